#include "solvers/linear/CbcArguments.h"

#include <CbcSolver.hpp>

#include <algorithm>
#include <cctype>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "VqUtils/Words.h"
#include "option/VqOption.h"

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

/// Why the driver must not get the argument; empty when it may. The driver itself complains of an
/// unknown name and goes on.
std::string_view objectionTo(std::string_view argument, std::span<const CbcOrClpParam> commands) {
  const std::size_t nameEnd = std::min(argument.find('='), argument.size());
  const std::string name(argument.substr(0, nameEnd));
  const std::string_view value = argument.substr(std::min(nameEnd + 1, argument.size()));
  if (std::isalpha(static_cast<unsigned char>(name[0])) == 0) return "is not the name of an option";
  if (name == "stdin" || value == "stdin" || value == "-" || value == "--") {
    return "would read standard input";
  }

  const auto command = std::ranges::find_if(commands, [&](const CbcOrClpParam& candidate) {
    return candidate.matches(name) == 1;  // in full, or abbreviated no further than allowed
  });
  if (command == commands.end()) return "";
  if (isOneOf(command->name(), refusedCommands)) return "would keep Cbc from solving the instance";
  if (value.empty() && !isOneOf(command->name(), bareCommands)) return "needs a value";
  return "";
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
  return arguments;
}

}  // namespace vq
