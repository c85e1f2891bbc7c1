/*
 * Builds the point a solver starts from in two steps: a default inside the bounds, then the user's
 * initial values written over it. The second step changes the caller's point in place and expects
 * one entry for each variable.
 */
#include "solvers/StartingPoint.h"

#include <algorithm>
#include <cmath>

#include "VqUtils/Conventions.h"
#include "VqUtils/ErrorClass.h"
#include "instance/VqInstance.h"
#include "option/VqOption.h"

namespace vq {

std::vector<double> pointNearest(double target, VqInstance& instance) {
  const auto lowerBounds = instance.getVariableLowerBounds();
  std::vector<double> point(lowerBounds.size());
  std::ranges::transform(lowerBounds, instance.getVariableUpperBounds(), point.begin(),
                         [target](double lower, double upper) {
                           // With target 1.7171, bounds [2, 5] give 2, [0, 1] give 1 and [0, 10]
                           // give 1.7171. Unlike std::clamp, this stays defined when the bounds
                           // are crossed.
                           return lower > target ? lower : std::min(upper, target);
                         });
  return point;
}

void applyInitialValues(const VqOption& option, VqInstance& instance, std::span<double> point) {
  if (option.getNumberOfInitVarValues() <= 0) return;
  const auto lower = instance.getVariableLowerBounds();
  const auto upper = instance.getVariableUpperBounds();
  for (const auto& entry : option.getInitVarValuesSparse()) {
    if (!isGiven(entry)) continue;  // an empty slot, or one that a document left unfilled
    const int j = entry->idx;
    if (!inRange(j, countOf(point))) {
      throw ErrorClass("Illegal index value in variable initialization");
    }
    // A NaN fails both comparisons below, so without this skip it would be written into the point.
    if (std::isnan(entry->value)) continue;
    // An infinite entry becomes ±infiniteBound, so it passes where the variable's own bound is
    // that value.
    const double value = std::clamp(entry->value, -infiniteBound, infiniteBound);
    if (value < lower[j] || value > upper[j]) throw ErrorClass("Initial value outside of bounds");
    point[j] = value;
  }
}

}  // namespace vq
