// The options addressed to "osi": parameters and hints that mean the same to every linear solver.
#pragma once

#include "solvers/linear/LinearSolver.h"

namespace vq {

/// An option's type says what kind of setting its name stands for. Others are passed over.
void applyOsiOptions(SolverOptionList options, LinearSolver& solver);

}  // namespace vq
