// A TCP server on a free port of the loopback address, for the lifetime of one test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "VqUtils/FileDescriptor.h"

namespace vq::test {

/// The server's end of one connection.
class Client {
 public:
  explicit Client(int socket) : socket_(socket) {}

  /// An HTTP head and as much body as its Content-Length says, or less if the client leaves.
  [[nodiscard]] std::string readRequest() const;

  void write(std::string_view bytes) const;

  /// Makes the close a reset.
  void resetOnClose() const;

 private:
  FileDescriptor socket_;
};

/// Serves one connection at a time, on a thread of its own, and closes each when `serve` returns.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::function<void(const Client&)> serve);
  ~LoopbackServer();

  [[nodiscard]] std::uint16_t port() const { return port_; }

  /// "http://127.0.0.1:<port>/solver/service"
  [[nodiscard]] std::string location() const;

 private:
  FileDescriptor listener_;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

/// The body of an HTTP message whose lines end in LF or in CR LF.
[[nodiscard]] std::string_view httpBodyOf(std::string_view message);

}  // namespace vq::test
