// The seam between CoinSolver and the five libraries: load, set options, solve.
#pragma once

#include <OsiSolverParameters.hpp>

#include <memory>
#include <span>
#include <string>

#include "solvers/linear/LinearOutcome.h"
#include "solvers/linear/LinearProblem.h"

namespace vq {

struct SolverOption;
using SolverOptionList = std::span<const SolverOption* const>;

/// One run of one library. A setting for which the library has no counterpart has no effect.
/// Operations raise ErrorClass or CoinError. Only `solve` can do worse; see solveInIsolation.
class LinearSolver {
 public:
  virtual ~LinearSolver() = default;

  /// Comes first. The problem has been normalized, and outlives the solver.
  virtual void load(const LinearProblem& problem) = 0;

  /// Raises for the strength OsiForceDo, which no library can promise.
  virtual void setHint(OsiHintParam hint, bool wanted, OsiHintStrength strength) = 0;
  virtual void setParameter(OsiIntParam parameter, int value) = 0;
  virtual void setParameter(OsiDblParam parameter, double value) = 0;
  virtual void setText(OsiStrParam /*parameter*/, const std::string& /*value*/) {}

  /// Options in the library's own vocabulary.
  virtual void setNativeOptions(SolverOptionList /*options*/) {}
  virtual void setStartingPoint(std::span<const double> /*values*/) {}

  [[nodiscard]] virtual LinearOutcome solve() = 0;
};

// For continuous problems.
[[nodiscard]] std::unique_ptr<LinearSolver> makeClpSolver();
[[nodiscard]] std::unique_ptr<LinearSolver> makeDylpSolver();
[[nodiscard]] std::unique_ptr<LinearSolver> makeVolSolver();

// For problems with integer columns too.
[[nodiscard]] std::unique_ptr<LinearSolver> makeCbcSolver();
[[nodiscard]] std::unique_ptr<LinearSolver> makeSymphonySolver();

}  // namespace vq
