// A linear or mixed-integer program as the back ends take it.
#pragma once

#include <CoinPackedMatrix.hpp>

#include <span>
#include <string_view>
#include <vector>

#include "VqUtils/Elements.h"

namespace vq {

/// The libraries disagree on where infinity begins; this is the least of their limits.
inline constexpr double hugeNumber = 1e20;

/// Raises for a coefficient or a constant that is huge or NaN.
void checkNumber(double value, std::string_view what);

/// Optimize costs'x subject to rowLower <= matrix x <= rowUpper and columnLower <= x <=
/// columnUpper. The objective's constant arrives later, as a parameter.
struct LinearProblem {
  [[nodiscard]] int columnCount() const { return countOf(costs); }
  [[nodiscard]] int rowCount() const { return countOf(rowLower); }

  /// Raises for a number that no library can work with. Adds up the repeated entries of the matrix
  /// and drops its zeros. Makes huge bounds infinite, and those of integer columns whole, which
  /// SYMPHONY would round outwards.
  void normalize();

  /// Whether a pair of bounds, or the bounds of a row without coefficients, rule out every point.
  [[nodiscard]] bool hasContradictoryBounds() const;

  /// The costs of the minimization that has the same solutions.
  [[nodiscard]] std::vector<double> minimizedCosts() const;

  [[nodiscard]] double costOf(std::span<const double> values) const;
  [[nodiscard]] std::vector<double> rowActivities(std::span<const double> values) const;

  /// costs - matrix'duals
  [[nodiscard]] std::vector<double> reducedCosts(std::span<const double> duals) const;

  /// The most by which the values miss a bound of a row.
  [[nodiscard]] double violationOf(std::span<const double> values) const;

  /// Whether the values meet every bound and are whole where they must be, within the tolerance
  /// and the precision that large terms allow.
  [[nodiscard]] bool admits(std::span<const double> values, double tolerance) const;

  CoinPackedMatrix matrix;  ///< by columns
  std::vector<double> costs;
  std::vector<double> columnLower;
  std::vector<double> columnUpper;
  std::vector<double> rowLower;
  std::vector<double> rowUpper;
  std::vector<int> integerColumns;
  double sense = 1;  ///< 1 to minimize, -1 to maximize
};

}  // namespace vq
