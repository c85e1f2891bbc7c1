#include "agent/Connection.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <vector>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "VqUtils/Uninterrupted.h"

namespace vq {
namespace {

constexpr std::size_t receiveBlockSize = std::size_t{256} * 1024;

sockaddr_in ResolveName(const std::string& host) {
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) {
    throw ErrorClass(concat("cannot resolve the domain name:  ", host));
  }
  sockaddr_in address{};
  std::memcpy(&address, found->ai_addr, sizeof address);
  freeaddrinfo(found);
  return address;
}

}  // namespace

Connection::Connection(const std::string& host, std::uint16_t port)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  if (!socket_) throw ErrorClass("failure creating socket");
  sockaddr_in address = ResolveName(host);
  address.sin_port = htons(port);
  // On Linux a repeated connect waits for the attempt that was interrupted.
  const int status = uninterrupted([&] {
    return connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  });
  if (status < 0) {
    throw ErrorClass(concat("failure connecting with remote socket at address: ", host));
  }
}

void Connection::sendAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    // Without the flag, a peer that has closed would end this process with SIGPIPE.
    const ssize_t sent = uninterrupted(
        [&] { return send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); });
    if (sent <= 0) throw ErrorClass("send() sent a different number of bytes than expected");
    bytes.remove_prefix(sent);
  }
}

std::string Connection::receiveAll() const {
  std::string bytes;
  std::vector<char> block(receiveBlockSize);
  while (true) {
    const ssize_t received =
        uninterrupted([&] { return recv(socket_.get(), block.data(), block.size(), 0); });
    if (received < 0) throw ErrorClass("socket error receiving data");
    if (received == 0) return bytes;
    bytes.append(block.data(), received);
  }
}

}  // namespace vq
