// Directional derivatives of any order on a tape. The solvers do not use them: a whole Jacobian or
// Hessian would take one sweep per variable.
#pragma once

#include <span>
#include <vector>

#include "instance/derivatives/Tape.h"

namespace vq {

/// A curve x(t) = curve[0] + curve[1] t + curve[2] t^2 + ... through the domain of a tape. It has
/// at least one coefficient, and each has an entry per variable.
using Curve = std::span<const std::vector<double>>;

/// For each row, the coefficient along the curve of the highest power of t that the curve has.
[[nodiscard]] std::vector<double> sweepForward(const Tape& tape, Curve curve);

/// The gradient of the weighted sum of the rows along a curve of p coefficients: entry p j + k is
/// the coefficient of t^k in the partial derivative by variable j.
[[nodiscard]] std::vector<double> sweepBackward(const Tape& tape, Curve curve,
                                                std::span<const double> weights);

}  // namespace vq
