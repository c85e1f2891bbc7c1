// The common part of the back ends that call a library's own interface, for want of an Osi one.
#pragma once

#include <optional>

#include "solvers/linear/LinearSolver.h"

namespace vq {

/// Keeps the Osi parameters that such a library has a counterpart for.
class NativeBridge : public LinearSolver {
 public:
  void load(const LinearProblem& problem) override { problem_ = &problem; }
  void setHint(OsiHintParam hint, bool wanted, OsiHintStrength strength) override;
  void setParameter(OsiIntParam parameter, int value) override;
  void setParameter(OsiDblParam parameter, double value) override;

 protected:
  /// The outcome at a point, with the objective and the reduced costs that belong to it.
  [[nodiscard]] LinearOutcome outcomeAt(Ending ending, std::vector<double> values,
                                        std::vector<double> duals) const;

  const LinearProblem* problem_ = nullptr;
  std::optional<int> iterationLimit_;
  std::optional<double> primalTolerance_;
  std::optional<double> dualTolerance_;

 private:
  double objectiveOffset_ = 0;
};

}  // namespace vq
