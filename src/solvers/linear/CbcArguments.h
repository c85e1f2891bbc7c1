// Options as arguments of Cbc's command driver, which is really an interactive program.
#pragma once

#include <string>
#include <vector>

#include "solvers/linear/LinearSolver.h"

namespace vq {

/// "-name" or "-name=value" for each option. Raises for one that would make the driver read
/// standard input, swallow the next argument, or do anything but solve the problem that it was
/// given.
[[nodiscard]] std::vector<std::string> cbcArguments(SolverOptionList options);

}  // namespace vq
