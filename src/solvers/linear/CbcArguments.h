// Options as arguments of Cbc's command driver, which is really an interactive program.
#pragma once

#include <string>
#include <vector>

#include "solvers/linear/LinearSolver.h"

namespace vq {

/// What a second run adds to the arguments.
inline constexpr const char* cbcWithoutPreprocessing = "-preprocess=off";

/// "-name" or "-name=value" for each option. Raises for one that would make the driver read
/// standard input, swallow the next argument, or do anything but solve the problem that it was
/// given, and for texts longer than the driver's buffers hold, also in a second run.
[[nodiscard]] std::vector<std::string> cbcArguments(SolverOptionList options);

/// The driver's command line for one run: a program name, the arguments, and the commands that
/// solve and end. It points into `arguments`.
[[nodiscard]] std::vector<const char*> cbcCommandLine(const std::vector<std::string>& arguments);

}  // namespace vq
