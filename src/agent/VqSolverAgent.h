// The client of a remote solver service: each method is one SOAP call on a connection of its own.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "agent/VqhL.h"

namespace vq {

/// A failure of the connection raises ErrorClass. When the service's reply holds no answer, as with
/// a SOAP fault, a method gives a VqrL error document in its place: see isErrorDocument. There is
/// no time-out, since a solve may take hours.
class VqSolverAgent : public VqhL {
 public:
  /// The location is [http://]host[:port][/path]. Raises ErrorClass for a port outside 0 to 65535
  /// and for a blank or a control character.
  explicit VqSolverAgent(std::string_view location);

  std::string solve(std::string_view vqil, std::string_view vqol) override;
  std::string getJobID(std::string_view vqol) override;
  bool send(std::string_view vqil, std::string_view vqol) override;
  std::string kill(std::string_view vqol) override;
  std::string retrieve(std::string_view vqol) override;
  std::string knock(std::string_view vqpl, std::string_view vqol) override;

  /// The error document that made the last `send` answer false; empty if it got none.
  [[nodiscard]] const std::string& sendError() const { return sendError_; }

  /// Posts a file as form data and gives the whole HTTP response.
  std::string fileUpload(std::string_view fileName, std::string_view content) const;

  std::string serviceHost;
  std::uint16_t servicePort = 80;
  std::string servicePath = "/";

 private:
  struct Input {
    std::string_view name;
    std::string_view document;
  };

  [[nodiscard]] std::string request(std::string_view method,
                                    std::initializer_list<Input> inputs) const;
  [[nodiscard]] std::string call(std::string_view method,
                                 std::initializer_list<Input> inputs) const;

  std::string sendError_;
};

}  // namespace vq
