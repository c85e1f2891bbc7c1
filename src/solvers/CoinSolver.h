// The adapter for linear and mixed-integer programs: Clp, Cbc, DyLP, Vol and SYMPHONY.
#pragma once

#include <memory>
#include <string_view>

#include "solvers/DefaultSolver.h"

namespace vq {

class LinearSolver;
struct LinearOutcome;
struct LinearProblem;

/// The solver is the first of "clp", "vol", "dylp" and "symphony" that `solverName` contains. Any
/// other name becomes "cbc" for an instance with integer variables, and "clp" for one without.
class CoinSolver : public DefaultSolver {
 public:
  CoinSolver();

  void solve() override;
  void buildSolverInstance() override;
  void setSolverOptions() override;
  ~CoinSolver() override;

  /// A step of buildSolverInstance: takes over the instance's constraint matrix. False when its
  /// arrays are incomplete.
  bool setCoinPackedMatrix();

 private:
  [[nodiscard]] bool nameHas(std::string_view word) const;

  void chooseSolver();
  void checkInstance() const;
  void loadProblem();
  void applyOptions();
  void writeResult(const LinearOutcome& outcome);

  std::unique_ptr<LinearProblem> problem_;
  std::unique_ptr<LinearSolver> solverInterface_;  ///< borrows the problem
};

}  // namespace vq
