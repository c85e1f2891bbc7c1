// The options addressed to "osi": parameters and hints that mean the same to every linear solver.
#pragma once

#include <cstddef>
#include <string_view>

#include "solvers/linear/LinearSolver.h"

namespace vq {

/// An option's type says what kind of setting its name stands for. Others are passed over.
void applyOsiOptions(SolverOptionList options, LinearSolver& solver);

/// The libraries copy option texts into buffers of fixed size, unchecked. Raises "`subject` too
/// long", as in "a SYMPHONY option is too long", where `length` characters exceed `longest`.
void checkOptionLength(std::size_t length, std::size_t longest, std::string_view subject);

}  // namespace vq
