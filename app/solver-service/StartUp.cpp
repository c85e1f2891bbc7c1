#include "solver-service/StartUp.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "VqUtils/VersionInfo.h"
#include "solver-service/FrontEnd.h"
#include "solver-service/HelpTexts.h"
#include "solver-service/InputOutput.h"
#include "solver-service/InteractiveLoop.h"
#include "solver-service/ScanOptions.h"
#include "solvers/Failure.h"

namespace vq {
namespace {

constexpr std::size_t longestCommandLine = 5000;

void prepareProcess() {
  // Output that nobody reads, or that exceeds a limit, is a failure to report, not a sudden end.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // Left ignored by the parent, this one would hide how a solver's process has ended.
  std::signal(SIGCHLD, SIG_DFL);

  // A pipe or file that took the number of a closed stream would receive what is printed. The
  // stand-in is opened the wrong way round, so that the stream still fails.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
  }
}

std::string joined(std::span<const std::string_view> arguments) {
  std::string text = " ";
  for (const std::string_view argument : arguments) append(text, argument, ' ');
  if (text.size() > longestCommandLine) {
    throw ErrorClass("the command line has too many characters");
  }
  return text;
}

void readInputDocuments(FrontEnd& frontEnd) {
  vqOptionsStruc& options = frontEnd.options;
  if (!options.vqolPath.empty()) frontEnd.loadOptionText();
  if (!options.vqilPath.empty()) frontEnd.loadInstanceText();
  if (!options.vqplInputPath.empty()) options.vqplInputText = readNamedFile(options.vqplInputPath);
}

void dispatch(FrontEnd& frontEnd) {
  const std::string& method = frontEnd.options.serviceMethod;
  if (method.empty() || method == "solve") return frontEnd.solve();
  if (method == "send") return frontEnd.send();
  if (method == "getJobID") return frontEnd.getJobID();
  if (method == "retrieve") return frontEnd.retrieve();
  if (method == "kill") return frontEnd.kill();
  if (method == "knock") return frontEnd.knock();
}

void performRequest(FrontEnd& frontEnd, std::span<const std::string_view> arguments) {
  vqOptionsStruc& options = frontEnd.options;
  scanOptions(joined(arguments), options);
  if (!options.configPath.empty()) scanOptions(readNamedFile(options.configPath), options);

  if (options.helpWanted) return print("\n\n", get_help(), '\n');
  if (options.versionWanted) return print("\n\n", get_version(), '\n');
  options.solver = toLower(options.solver);
  readInputDocuments(frontEnd);
  dispatch(frontEnd);
}

/// Delivers the exception being handled as an error result or, when that fails too, as plain text
/// on whichever stream still works.
void reportFailure(const FrontEnd& frontEnd) {
  const std::string message = messageOfCurrentFailure();
  try {
    frontEnd.errorResult(message, FrontEnd::Browser::launch);
  } catch (...) {
    std::ostream& out = std::cout.flush() ? std::cout : std::cerr;
    out << message << '\n';
    if (const std::string second = messageOfCurrentFailure(); second != message) {
      out << second << '\n';
    }
  }
}

}  // namespace

int runProgram(std::span<const std::string_view> arguments) {
  prepareProcess();
  std::cout << getVersionInfo();
  FrontEnd frontEnd;
  try {
    if (arguments.empty()) {
      runInteractiveLoop(frontEnd, std::cin);
    } else {
      performRequest(frontEnd, arguments);
    }
    return EXIT_SUCCESS;
  } catch (...) {
    reportFailure(frontEnd);
    return EXIT_FAILURE;
  }
}

}  // namespace vq
