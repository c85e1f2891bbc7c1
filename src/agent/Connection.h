// One TCP connection to a service, closed with the object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "VqUtils/FileDescriptor.h"

namespace vq {

/// Every operation blocks, goes on after a signal, and raises ErrorClass when it fails.
class Connection {
 public:
  /// Connects to the first IPv4 address of the host.
  Connection(const std::string& host, std::uint16_t port);

  void sendAll(std::string_view bytes) const;

  /// All that arrives until the peer closes the connection.
  [[nodiscard]] std::string receiveAll() const;

 private:
  FileDescriptor socket_;
};

}  // namespace vq
