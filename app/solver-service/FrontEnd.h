// The option structure of a run, and the six requests that work on it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "solver-service/Options.h"

namespace vq {

class VqSolverAgent;

/// A request that fails, for whatever reason, delivers an error result in place of its reply. It
/// raises ErrorClass only when a result cannot be written.
class FrontEnd {
 public:
  enum class Browser { launch, leave };

  vqOptionsStruc options;

  void reset_options();

  /// Read the file that the options name as the user's own text, which no request replaces.
  void loadInstanceText();
  void loadOptionText();
  /// The nl file, as it is named. A request converts this text only where it came from a pipe or
  /// device, which cannot be read again; a regular file is read again by the AMPL library.
  void loadNlText();

  /// Forgets VqiL text that was made from an nl or MPS file.
  void dropConvertedInstance();

  /// Solves at the service location or, when there is none, in this process.
  void solve();

  // The job methods of a remote service.
  void send();
  void getJobID();
  void retrieve();
  void kill();
  void knock();

  /// Delivers a result with the status "error" and this message. A message that is such a result
  /// already, from a solver or the service, is delivered as it is.
  void errorResult(std::string_view message, Browser browser) const;

 private:
  /// False when the request has failed and its error result has been delivered.
  bool attempt(Browser browserOnError, const std::function<void()>& request);
  void deliverResult(std::string_view result, Browser browser) const;
  /// Writes a reply to its file. A named pipe whose reader has left is not opened again for the
  /// error result of the same request, which would wait for another reader: it fails as it did.
  void writeReply(const std::string& file, std::string_view text) const;
  /// Makes a request whose reply is VqpL text, and delivers that.
  void askAboutProcess(const std::function<std::string(VqSolverAgent&)>& request);

  [[nodiscard]] std::string solveLocally() const;
  [[nodiscard]] std::string solveRemotely();

  /// Leaves `vqilText` empty when no nl or MPS file is named.
  void convertInstanceIfNeeded();
  void getVqiLFromNl();
  void getVqiLFromMps();
  static void getVqiLFromGams();

  [[nodiscard]] VqSolverAgent agent() const;
  /// The user's option text or, without one, a text that holds the job ID, if there is one.
  const std::string& jobOptions();
  /// The same for the methods that make no sense without a job.
  const std::string& optionsNamingAJob();

  /// The text that `loadNlText` read from a stream, as long as the options still name that file.
  [[nodiscard]] const std::string* streamedNlText() const;

  // Which texts in `options` the program has made, and so has to keep from going stale.
  bool instanceTextConverted_ = false;
  bool optionTextBuilt_ = false;
  std::string streamedNlPath_;  ///< the nl file whose text was read from a stream, if one was

  struct FailedPipe {
    dev_t device;
    ino_t inode;
    std::string message;
  };
  mutable std::optional<FailedPipe> failedPipe_;  ///< of this request
};

}  // namespace vq
