// The operations of a tape on truncated power series.
#pragma once

#include <vector>

#include "instance/derivatives/Operations.h"

namespace vq {

/// The first Taylor coefficients of a function of t at 0; never empty. The series that meet in an
/// operation have the same length.
using Series = std::vector<double>;

/// A coefficient 0 wins over an infinite or undefined one: a direction in which an operand does
/// not move is not spoilt by a singularity of that operand.
[[nodiscard]] Series multiply(const Series& a, const Series& b);

/// An operation's result and its partial derivatives, all as functions of t.
struct SeriesExpansion {
  Series value;
  Series byA;
  Series byB;  ///< empty when there is one operand
};

[[nodiscard]] SeriesExpansion expandUnary(Op op, const Series& a, double c);
[[nodiscard]] SeriesExpansion expandBinary(Op op, const Series& a, const Series& b);

}  // namespace vq
