/*
 * Accepts TCP connections on the loopback address and passes them one after another to a callback
 * on a background thread. The constructor has the socket listening and the port known before the
 * thread starts, so a client may connect as soon as it returns. The destructor ends the accept
 * loop and waits for the thread, so a callback that never returns would block it. Client does the
 * blocking reads and writes for one connection.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "VqUtils/Text.h"

namespace vq::test {
namespace {

constexpr auto npos = std::string_view::npos;

/// Where the body begins; npos while the head is not whole.
std::size_t headLength(std::string_view message) {
  // Looks for a line end followed directly by an empty line. In "A\r\n\r\nxy" the first LF is at 2
  // and CR LF follows, so the body begins at 5.
  for (std::size_t end = message.find('\n'); end != npos; end = message.find('\n', end + 1)) {
    if (message.substr(end).starts_with("\n\n")) return end + 2;
    if (message.substr(end).starts_with("\n\r\n")) return end + 3;
  }
  return npos;
}

bool isWholeRequest(const std::string& request) {
  constexpr std::string_view field = "Content-Length: ";
  const std::size_t head = headLength(request);
  const std::size_t length = request.find(field);
  if (head == npos) return false;
  // Without a Content-Length, length is npos, which is greater than head, so the request is whole
  // once its head is. The same goes for a match that lies in the body.
  return length > head ||
         request.size() - head >= std::strtoul(&request[length + field.size()], nullptr, 10);
}

}  // namespace

std::string_view httpBodyOf(std::string_view message) {
  // An unfinished head gives npos, and substr throws for a position past the end; the clamp yields
  // an empty body instead.
  return message.substr(std::min(headLength(message), message.size()));
}

std::string Client::readRequest() const {
  std::string request;
  std::vector<char> block(1 << 16);
  while (!isWholeRequest(request)) {
    const ssize_t received = recv(socket_.get(), block.data(), block.size(), 0);
    if (received > 0) {
      request.append(block.data(), received);
    } else if (received == 0 || errno != EINTR) {
      break;
    }
  }
  return request;
}

void Client::write(std::string_view bytes) const {
  const int on = 1;  // each write travels by itself
  setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished peer
    // into an error instead of a SIGPIPE, which would by default end the process.
    const ssize_t sent = send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(sent);
    } else if (errno != EINTR) {
      break;
    }
  }
}

void Client::resetOnClose() const {
  const linger none{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket_.get(), SOL_SOCKET, SO_LINGER, &none, sizeof none);
}

LoopbackServer::LoopbackServer(std::function<void(const Client&)> serve)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, so the kernel picks a free one; getsockname then writes it into this same
  // address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_.get(), generic, size) != 0 || listen(listener_.get(), SOMAXCONN) != 0 ||
      getsockname(listener_.get(), generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(),
                            "cannot listen on the loopback address");
  }
  port_ = ntohs(address.sin_port);

  thread_ = std::thread([this, serve = std::move(serve)] {
    while (true) {
      const int socket = accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC);
      if (socket >= 0) {
        serve(Client(socket));
      } else if (errno != EINTR && errno != ECONNABORTED) {
        return;
      }
    }
  });
}

LoopbackServer::~LoopbackServer() {
  shutdown(listener_.get(), SHUT_RDWR);  // makes accept fail
  // Must follow the shutdown, or accept could block forever. Destroying a thread that is still
  // joinable would call std::terminate.
  thread_.join();
}

std::string LoopbackServer::location() const {
  return concat("http://127.0.0.1:", port_, "/solver/service");
}

}  // namespace vq::test
