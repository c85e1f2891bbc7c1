// Runs the built program as a user would, and keeps what it printed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/TemporaryFolder.h"
#include "support/XmlDocument.h"

namespace vq::test {

struct Run {
  int status = 0;  ///< the exit status, or minus the number of the signal that ended it
  std::string output;
  std::string errors;

  /// The result documents in the output, in order.
  [[nodiscard]] std::vector<std::string> results() const;

  /// The one result document in the output; fails the test when there is not exactly one.
  [[nodiscard]] XmlDocument result() const;
};

/// A signal sent to a traced run at the first system call at which `when` holds; the run then
/// goes on untraced. With `ignored`, the program starts with that signal ignored.
struct Interruption {
  int signal = 0;
  std::function<bool()> when;
  bool ignored = false;
};

/// A working folder in which `examples` leads to the project's examples.
class Program : public TemporaryFolder {
 public:
  Program();

  /// With these arguments, and nothing on standard input.
  Run run(const std::vector<std::string>& arguments) const;

  /// Without arguments, with these lines typed at the prompt.
  Run type(std::string_view lines) const;

  /// With these arguments, `variables` ("NAME=value") added to its environment, and nothing on
  /// standard input, interrupted as said. A run that ends before `when` holds is not signalled.
  Run interrupted(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& variables,
                  const Interruption& interruption) const;

  /// As part of a shell command, in which "$0" is the program.
  Run shell(const std::string& command) const;

  [[nodiscard]] std::string read(std::string_view name) const;

  /// Makes a browser of this name, which prints its arguments and the last line of its file.
  void installBrowser(std::string_view name) const;

 private:
  Run execute(std::vector<std::string> command, std::string_view input) const;
  /// How a run ended, from its `waitpid` status, and what it printed.
  [[nodiscard]] Run finished(int status) const;
};

/// The message of an error result; a remark in brackets for any other document.
[[nodiscard]] std::string errorIn(const XmlDocument& result);

/// NaN when the result has none.
[[nodiscard]] double objectiveIn(const XmlDocument& result);

}  // namespace vq::test
