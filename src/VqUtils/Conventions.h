// How the instance, option and result models write "no bound" and address their rows.
#pragma once

#include <limits>

namespace vq {

/// An infinite bound or limit is held as the largest finite double, or its negative.
inline constexpr double infiniteBound = std::numeric_limits<double>::max();

/// Constraints are the rows 0, 1, ...; the objective at position k is the row -(k + 1).
constexpr int objectiveRow(int position) { return -1 - position; }
constexpr int objectivePosition(int row) { return -1 - row; }

}  // namespace vq
