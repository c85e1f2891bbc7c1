// What a remote solver service offers. Every argument is the text of a whole document.
#pragma once

#include <string>
#include <string_view>

namespace vq {

class VqhL {
 public:
  virtual ~VqhL() = default;

  /// Waits for the solve and gives its VqrL result.
  virtual std::string solve(std::string_view vqil, std::string_view vqol) = 0;

  /// A new job ID. The four operations below find theirs in the options.
  virtual std::string getJobID(std::string_view vqol) = 0;

  /// Submits a job; true when the service has accepted it.
  virtual bool send(std::string_view vqil, std::string_view vqol) = 0;

  /// Ends a job and gives VqpL process information.
  virtual std::string kill(std::string_view vqol) = 0;

  /// The VqrL result of a job.
  virtual std::string retrieve(std::string_view vqol) = 0;

  /// The VqpL answer to a VqpL request for process information.
  virtual std::string knock(std::string_view vqpl, std::string_view vqol) = 0;
};

}  // namespace vq
