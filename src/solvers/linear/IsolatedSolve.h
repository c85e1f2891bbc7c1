// Runs a linear solver where it cannot take the program down with it.
#pragma once

#include "solvers/linear/LinearSolver.h"

namespace vq {

/// Solves in a child process without standard input, and times the run. The libraries call exit(),
/// fail assertions and crash, even on documented options (Cbc's "strategy 2"), and they keep
/// settings in static variables. Any such end, like any exception, raises ErrorClass here.
///
/// To debug a back end: `set follow-fork-mode child` in gdb.
[[nodiscard]] LinearOutcome solveInIsolation(LinearSolver& solver);

}  // namespace vq
