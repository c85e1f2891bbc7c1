// The point that a solver starts from: initial values where they are given, a default elsewhere.
#pragma once

#include <span>
#include <vector>

namespace vq {

class VqInstance;
class VqOption;

/// For each variable, the value within its bounds that is nearest to `target`.
[[nodiscard]] std::vector<double> pointNearest(double target, VqInstance& instance);

/// Writes the initial values of the options into `point`, in their order; a NaN is no value. Raises
/// at the first whose index names no variable or whose value is outside that variable's bounds,
/// leaving those before it in place.
void applyInitialValues(const VqOption& option, VqInstance& instance, std::span<double> point);

}  // namespace vq
