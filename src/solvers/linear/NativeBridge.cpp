/*
 * Stores the parameters set before a solve and builds the outcome of a point from the loaded
 * problem. Limits and tolerances stay empty until a usable value arrives, so a derived class can
 * tell a setting from the library's default.
 */
#include "solvers/linear/NativeBridge.h"

#include <utility>

#include "VqUtils/ErrorClass.h"

namespace vq {

void NativeBridge::setHint(OsiHintParam /*hint*/, bool /*wanted*/, OsiHintStrength strength) {
  if (strength == OsiForceDo) throw ErrorClass("OsiForceDo: this solver cannot be forced");
}

// Like Clp, both pass over a value that makes no sense.

void NativeBridge::setParameter(OsiIntParam parameter, int value) {
  if (parameter == OsiMaxNumIteration && value >= 0) iterationLimit_ = value;
}

void NativeBridge::setParameter(OsiDblParam parameter, double value) {
  // NaN fails both comparisons and is passed over like a negative value.
  const bool isTolerance = value > 0 && value <= 1e10;
  if (parameter == OsiPrimalTolerance && isTolerance) primalTolerance_ = value;
  if (parameter == OsiDualTolerance && isTolerance) dualTolerance_ = value;
  if (parameter == OsiObjOffset) objectiveOffset_ = value;
}

LinearOutcome NativeBridge::outcomeAt(Ending ending, std::vector<double> values,
                                      std::vector<double> duals) const {
  LinearOutcome outcome{.ending = ending, .values = std::move(values), .duals = std::move(duals)};
  // Reads outcome.values because the parameter has been moved from. The offset is subtracted, so a
  // cost of 12 with an offset of 2 gives 10. load must have come first.
  outcome.objective = problem_->costOf(outcome.values) - objectiveOffset_;
  outcome.reducedCosts = problem_->reducedCosts(outcome.duals);
  return outcome;
}

}  // namespace vq
