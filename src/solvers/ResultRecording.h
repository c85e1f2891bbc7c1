// How the adapters fill a result, which always describes one solution of one objective.
#pragma once

#include <span>
#include <string_view>

namespace vq {

class VqInstance;
class VqResult;

/// The position of that solution, for the setters of VqResult.
inline constexpr int onlySolution = 0;

/// The solver's name behind "ZENTRA ", the instance's name and its sizes. Comes before the others.
void recordHead(VqResult& result, VqInstance& instance, std::string_view solver);

/// The service's name and the general status "normal": the solver ran, whatever it found.
void recordNormalEnd(VqResult& result);

/// The solution's message for an instance without variables.
void recordNoVariablesWarning(VqResult& result);

void recordObjective(VqResult& result, double value);

// One number for each variable or constraint; an empty list records nothing. A dual value or a
// reduced cost is the rate at which the objective grows with the active bound, in either sense.
void recordValues(VqResult& result, std::span<const double> values);
void recordDuals(VqResult& result, std::span<const double> duals);
void recordReducedCosts(VqResult& result, std::span<const double> reducedCosts);

}  // namespace vq
