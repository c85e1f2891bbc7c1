/*
 * Prepares a linear program for the solvers and evaluates points against it. Normalizing comes
 * first: it rejects unusable numbers and brings bounds into a common form, on which the check for
 * contradictory bounds then builds. The other functions leave the problem unchanged and compute
 * costs, row activities, reduced costs and violations from vectors that the caller supplies. Those
 * vectors must match the problem's columns or rows in length, as nothing here checks it.
 */
#include "solvers/linear/LinearProblem.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "VqUtils/Conventions.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"

namespace vq {
namespace {

constexpr double boundTolerance = 1e-7;

/// The libraries hold to their tolerance after scaling, so their error grows with a row's terms.
constexpr double relativePrecision = 1e-7;

[[noreturn]] void refuse(std::string_view what, double value) {
  throw ErrorClass(concat("a linear solver cannot take ", what, " of ", value));
}

void checkCoefficients(std::span<const double> coefficients, std::string_view what) {
  for (const double value : coefficients) checkNumber(value, what);
}

/// `side` is -1 for lower bounds and 1 for upper ones.
void checkBounds(std::span<double> bounds, double side, std::string_view what) {
  // Multiplying by side lets one test serve both kinds. A lower bound of -1e30 becomes 1e30 and is
  // made infinite; a lower bound of 1e30 becomes -1e30 and is refused, as no number could meet it.
  for (double& bound : bounds) {
    if (std::isnan(bound) || side * bound <= -hugeNumber) refuse(what, bound);
    if (side * bound >= hugeNumber) bound = side * infiniteBound;
  }
}

// Pairs may overlap by the tolerance: 1 and 0.99999999 do not cross, 2 and 1 do. Lists of
// different lengths count as crossing.
bool cross(std::span<const double> lower, std::span<const double> upper) {
  return !std::ranges::equal(lower, upper,
                             [](double l, double u) { return l <= u + boundTolerance; });
}

}  // namespace

void checkNumber(double value, std::string_view what) {
  if (std::isnan(value) || std::abs(value) >= hugeNumber) refuse(what, value);
}

void LinearProblem::normalize() {
  checkCoefficients(costs, "an objective coefficient");
  // The span covers the first getNumElements() entries, so the columns must lie without gaps.
  checkCoefficients({matrix.getElements(), static_cast<std::size_t>(matrix.getNumElements())},
                    "a constraint coefficient");
  matrix.cleanMatrix();
  checkBounds(columnLower, -1, "a variable with a lower bound");
  checkBounds(columnUpper, 1, "a variable with an upper bound");
  checkBounds(rowLower, -1, "a constraint with a lower bound");
  checkBounds(rowUpper, 1, "a constraint with an upper bound");
  for (const int j : integerColumns) {
    // The tolerance keeps a bound that is whole but for rounding: 2.00000001 becomes 2, not 3.
    // Bounds of 1.2 and 1.8 become 2 and 1, which hasContradictoryBounds then reports.
    columnLower[j] = std::ceil(columnLower[j] - boundTolerance) + 0.0;  // never -0
    columnUpper[j] = std::floor(columnUpper[j] + boundTolerance);
  }
}

bool LinearProblem::hasContradictoryBounds() const {
  if (cross(columnLower, columnUpper) || cross(rowLower, rowUpper)) return true;
  std::vector<bool> used(rowCount());
  for (int k = 0; k < matrix.getNumElements(); ++k) used[matrix.getIndices()[k]] = true;
  for (int i = 0; i < rowCount(); ++i) {
    // A row without coefficients has activity 0, so a lower bound of 3 or an upper bound of -2
    // rules out every point.
    if (!used[i] && std::max(rowLower[i], -rowUpper[i]) > boundTolerance) return true;
  }
  return false;
}

std::vector<double> LinearProblem::minimizedCosts() const {
  std::vector<double> minimized = costs;
  for (double& cost : minimized) cost *= sense;
  return minimized;
}

double LinearProblem::costOf(std::span<const double> values) const {
  return std::inner_product(costs.begin(), costs.end(), values.begin(), 0.0);
}

std::vector<double> LinearProblem::rowActivities(std::span<const double> values) const {
  std::vector<double> activities(rowCount());
  matrix.times(values.data(), activities.data());
  return activities;
}

std::vector<double> LinearProblem::reducedCosts(std::span<const double> duals) const {
  std::vector<double> reduced(columnCount());
  matrix.transposeTimes(duals.data(), reduced.data());
  // Until here, reduced holds matrix'duals. With a cost of 5, entries 1 and 2 and duals of 1 each,
  // the result is 5 - 3 = 2. The costs are taken as given, without sense.
  std::ranges::transform(costs, reduced, reduced.begin(), std::minus());
  return reduced;
}

double LinearProblem::violationOf(std::span<const double> values) const {
  const std::vector<double> activities = rowActivities(values);
  // Starting at 0 makes 0 the answer when all rows hold. Column bounds and integrality are not
  // looked at.
  double violation = 0;
  for (int i = 0; i < rowCount(); ++i) {
    violation = std::max({violation, rowLower[i] - activities[i], activities[i] - rowUpper[i]});
  }
  return violation;
}

bool LinearProblem::admits(std::span<const double> values, double tolerance) const {
  const auto isWithin = [tolerance](double lower, double value, double upper, double size) {
    // For a size of 1e6 and a tolerance of 1e-6, the margin is about 0.1.
    const double margin = tolerance + relativePrecision * size;
    return lower - value <= margin && value - upper <= margin;
  };
  std::vector<double> rowSizes(rowCount());
  for (int j = 0; j < columnCount(); ++j) {
    if (!isWithin(columnLower[j], values[j], columnUpper[j], std::abs(values[j]))) return false;
    for (int k = matrix.getVectorFirst(j); k < matrix.getVectorLast(j); ++k) {
      // Sums absolute terms, since large ones may cancel: x - y at 1e6 each has activity 0 but
      // size 2e6, and its rounding error follows the size.
      rowSizes[matrix.getIndices()[k]] += std::abs(matrix.getElements()[k] * values[j]);
    }
  }
  const std::vector<double> activities = rowActivities(values);
  for (int i = 0; i < rowCount(); ++i) {
    if (!isWithin(rowLower[i], activities[i], rowUpper[i], rowSizes[i])) return false;
  }
  // Integrality gets the plain tolerance, with no allowance for size.
  return std::ranges::all_of(integerColumns, [&](int j) {
    return std::abs(values[j] - std::round(values[j])) <= tolerance;
  });
}

}  // namespace vq
