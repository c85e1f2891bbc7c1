#include "solvers/linear/CbcArguments.h"

#include <CbcSolver.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "VqUtils/Words.h"
#include "option/VqOption.h"
#include "solvers/linear/OsiOptions.h"

namespace vq {
namespace {

/// They end the run, or replace or rewrite the problem.
constexpr auto refusedCommands =
    wordList("end", "exit", "quit", "stop", "environment", "sleep", "import", "restoreModel",
             "reverse", "reallyScale", "fakeBound", "outDuplicates", "unitTest", "miplib", "netlib",
             "netlibBarrier", "netlibDual", "netlibPrimal", "netlibTune");

/// Every other command takes a value.
constexpr auto bareCommands =
    wordList("allSlack", "barrier", "branchAndCut", "doHeuristic", "dualSimplex", "eitherSimplex",
             "guess", "help", "initialSolve", "maximize", "minimize", "network", "plusMinus",
             "primalSimplex", "solve", "statistics", "tightLP");

/// The actions that read or write the file named by their value.
constexpr CbcOrClpParameterType fileActions[] = {
    CLP_PARAM_ACTION_IMPORT,        CLP_PARAM_ACTION_EXPORT,           CLP_PARAM_ACTION_RESTORE,
    CLP_PARAM_ACTION_SAVE,          CLP_PARAM_ACTION_SOLUTION,         CLP_PARAM_ACTION_SAVESOL,
    CLP_PARAM_ACTION_BASISIN,       CLP_PARAM_ACTION_BASISOUT,         CLP_PARAM_ACTION_DEBUG,
    CLP_PARAM_ACTION_MODELIN,       CLP_PARAM_ACTION_CSVSTATISTICS,    CLP_PARAM_ACTION_PARAMETRICS,
    CLP_PARAM_ACTION_GMPL_SOLUTION, CLP_PARAM_ACTION_NEXTBESTSOLUTION, CBC_PARAM_ACTION_PRIORITYIN,
    CBC_PARAM_ACTION_MIPSTART};

/// The others take a value that begins with "\" for a whole path, as one that begins with "/";
/// these take it for a name in the folder.
constexpr CbcOrClpParameterType actionsWithSlashRootOnly[] = {
    CLP_PARAM_ACTION_IMPORT, CLP_PARAM_ACTION_MODELIN, CLP_PARAM_ACTION_SOLUTION,
    CLP_PARAM_ACTION_NEXTBESTSOLUTION, CLP_PARAM_ACTION_GMPL_SOLUTION};

// The driver copies a command, the text before "=", into a buffer of 200 characters, and what it
// prints into CoinMessageHandler's buffer. Each holds a character fewer, for the end of the text.
constexpr std::size_t longestName = 199;
constexpr std::size_t longestMessage = COIN_MESSAGE_HANDLER_MAX_BUFFER_SIZE - 1;
/// It tells of a file that it cannot open in "Unable to open file %s".
constexpr std::size_t longestFileName = longestMessage - 20;
/// mipStart's file goes into a line of 256 characters, "Reading: %s, line %d - first column in
/// mipstart file should be numeric, ignoring.", beside the number of a line.
constexpr std::size_t longestMipStartFile = 256 - 1 - 77 - std::numeric_limits<int>::digits10 - 2;

/// "name=value" as the driver splits it, at the first "=".
std::pair<std::string_view, std::string_view> split(std::string_view argument) {
  const std::size_t nameEnd = std::min(argument.find('='), argument.size());
  return {argument.substr(0, nameEnd), argument.substr(std::min(nameEnd + 1, argument.size()))};
}

/// The command that the driver takes the name for: in full, or abbreviated no further than
/// allowed. Null for one that it does not know.
const CbcOrClpParam* commandNamed(std::string_view name, std::span<const CbcOrClpParam> commands) {
  const std::string wanted(name);
  const auto command = std::ranges::find_if(
      commands, [&](const CbcOrClpParam& candidate) { return candidate.matches(wanted) == 1; });
  return command == commands.end() ? nullptr : &*command;
}

/// Why the driver must not get the argument; empty when it may. The driver itself complains of an
/// unknown name and goes on.
std::string_view objectionTo(std::string_view argument, std::span<const CbcOrClpParam> commands) {
  const auto [name, value] = split(argument);
  if (name.empty() || std::isalpha(static_cast<unsigned char>(name[0])) == 0) {
    return "is not the name of an option";
  }
  if (name == "stdin" || value == "stdin" || value == "-" || value == "--") {
    return "would read standard input";
  }

  const CbcOrClpParam* command = commandNamed(name, commands);
  if (command == nullptr) return "";
  if (isOneOf(command->name(), refusedCommands)) return "would keep Cbc from solving the instance";
  if (value.empty() && !isOneOf(command->name(), bareCommands)) return "needs a value";
  return "";
}

template <std::size_t size>
bool isAmong(CbcOrClpParameterType type, const CbcOrClpParameterType (&types)[size]) {
  return std::ranges::find(types, type) != std::end(types);
}

/// The length of the file name that the driver makes of an action's value: as it stands after "/",
/// with the home folder for "~", else in the folder of the last "directory" command.
std::size_t fileNameLength(CbcOrClpParameterType action, std::string_view value,
                           std::size_t folderLength) {
  if (value.starts_with('/') ||
      (value.starts_with('\\') && !isAmong(action, actionsWithSlashRootOnly))) {
    return value.size();
  }
  if (value.starts_with('~')) {
    const char* home = std::getenv("HOME");
    return home == nullptr ? value.size() : std::strlen(home) + value.size() - 1;
  }
  return folderLength + value.size();
}

/// Whether the driver prints its command line: the first argument that names the log level
/// decides, as the driver reads it, or else the driver's settings, which say yes.
bool printsCommandLine(std::span<const char* const> line) {
  const auto isNonZero = [](const char* text) {  // as atoi reads it
    return static_cast<int>(std::strtol(text, nullptr, 10)) != 0;
  };
  for (std::size_t i = 1; i < line.size(); ++i) {
    const std::string_view argument = line[i];
    if (argument.starts_with("log")) {
      const std::size_t equals = argument.find('=');
      return equals != std::string_view::npos && isNonZero(line[i] + equals + 1);
    }
    if (argument.starts_with("-log") && i + 1 < line.size()) return isNonZero(line[i + 1]);
  }
  return true;
}

/// "command line - ", each argument and a blank, and the strategy unless an argument names one.
std::size_t printedLength(std::span<const char* const> line) {
  std::size_t length = std::string_view("command line - ").size();
  bool namesStrategy = false;
  for (const std::string_view argument : line) {
    length += argument.size() + 1;
    namesStrategy = namesStrategy || argument.find("strat") != std::string_view::npos;
  }
  return namesStrategy ? length : length + std::string_view("(default strategy 1)").size();
}

/// Raises where the driver would copy a text into a buffer too small for it: the name of an
/// option, the file name that it makes of a value, and the command line that it prints first, also
/// as a second run has it.
void checkLengths(const std::vector<std::string>& arguments,
                  std::span<const CbcOrClpParam> commands) {
  std::size_t folderLength = std::string_view("./").size();
  for (const std::string& argument : arguments) {
    const auto [name, value] = split(std::string_view(argument).substr(1));
    checkOptionLength(name.size(), longestName, "a Cbc option is");
    const CbcOrClpParam* command = commandNamed(name, commands);
    if (command == nullptr) continue;
    if (command->type() == CLP_PARAM_ACTION_DIRECTORY) {
      folderLength = value.size() + (value.ends_with('/') ? 0 : 1);
    } else if (isAmong(command->type(), fileActions)) {
      const bool mipStart = command->type() == CBC_PARAM_ACTION_MIPSTART;
      checkOptionLength(fileNameLength(command->type(), value, folderLength),
                        mipStart ? longestMipStartFile : longestFileName, "a Cbc option is");
    }
  }
  std::vector<std::string> secondRun = arguments;
  secondRun.emplace_back(cbcWithoutPreprocessing);
  const std::vector<const char*> line = cbcCommandLine(secondRun);
  if (printsCommandLine(line)) {
    checkOptionLength(printedLength(line), longestMessage, "the Cbc options are");
  }
}

}  // namespace

std::vector<std::string> cbcArguments(SolverOptionList options) {
  const CbcSolverUsefulData driver;
  std::vector<std::string> arguments;
  for (const SolverOption* option : options) {
    const std::string argument =
        option->value.empty() ? option->name : concat(option->name, '=', option->value);
    if (const auto objection = objectionTo(argument, driver.parameters_); !objection.empty()) {
      throw ErrorClass(concat("the Cbc option \"", argument, "\" ", objection));
    }
    arguments.push_back(concat('-', argument));
  }
  checkLengths(arguments, driver.parameters_);
  return arguments;
}

std::vector<const char*> cbcCommandLine(const std::vector<std::string>& arguments) {
  std::vector<const char*> line{"Vq"};
  for (const std::string& argument : arguments) line.push_back(argument.c_str());
  line.insert(line.end(), {"-solve", "-quit"});
  return line;
}

}  // namespace vq
