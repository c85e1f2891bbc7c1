// Clp, the simplex solver; also the base and the second opinion of the branch-and-bound back ends.
#pragma once

#include <OsiClpSolverInterface.hpp>

#include "solvers/linear/OsiBackEnd.h"

namespace vq {

class ClpSolver : public OsiBackEnd<OsiClpSolverInterface> {
 public:
  void load(const LinearProblem& problem) override;
  void setStartingPoint(std::span<const double> values) override;

  /// Takes no notice of integrality.
  LinearOutcome solve() override;

 protected:
  [[nodiscard]] double objectiveAt(std::span<const double> values) const;
  [[nodiscard]] bool hasDualObjectiveLimit() const;

  const LinearProblem* problem_ = nullptr;

 private:
  [[nodiscard]] Ending reportedEnding() const;
  [[nodiscard]] bool isDoubtful(Ending reported) const;
  void solveInTwoPhases();
};

/// How the problem ends without its integrality.
[[nodiscard]] Ending endingOfRelaxation(const LinearProblem& problem);

}  // namespace vq
