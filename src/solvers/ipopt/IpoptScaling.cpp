// The scaling that Ipopt would compute itself, for the problems that reach it under "user-scaling".
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "VqUtils/Conventions.h"
#include "instance/VqInstance.h"
#include "solvers/ipopt/IpoptProblem.h"

namespace vq {
namespace {

using FixedVariables = GradientScaling::FixedVariables;

// Ipopt's own comparisons: a NaN on the right wins, one on the left loses.
double larger(double a, double b) { return a > b ? a : b; }
double smaller(double a, double b) { return a < b ? a : b; }

/// The largest magnitude, as Ipopt's vectors find it: from the first entry on, only a strictly
/// larger one replaces it. 0 for no entries.
class Largest {
 public:
  void add(double value) {
    const double size = std::abs(value);
    if (empty_ || size > largest_) largest_ = size;
    empty_ = false;
  }
  [[nodiscard]] double value() const { return largest_; }

 private:
  double largest_ = 0;
  bool empty_ = true;
};

/// The columns that Ipopt looks at, and whether it adds a row x_j = bound for each fixed one.
struct Columns {
  std::vector<bool> counted;
  bool fixedAsRows = false;
};

/// Ipopt treats fixed variables by the setting, unless that leaves fewer variables than equations;
/// then it relaxes their bounds instead.
Columns columnsSeen(VqInstance& instance, FixedVariables treatment, int equations) {
  const std::span lower = instance.getVariableLowerBounds();
  const std::span upper = instance.getVariableUpperBounds();
  const int n = countOf(lower);
  std::vector<bool> fixed(n);
  for (int j = 0; j < n; ++j) fixed[j] = lower[j] == upper[j];
  const int fixedCount = static_cast<int>(std::ranges::count(fixed, true));
  const int variables = treatment == FixedVariables::removed ? n - fixedCount : n;
  if (fixedCount > 0 && variables < equations && variables != 0) {
    treatment = FixedVariables::relaxed;
  }
  const bool keepsFixed = treatment != FixedVariables::removed;
  Columns columns{.counted = std::vector<bool>(n)};
  for (int j = 0; j < n; ++j) columns.counted[j] = keepsFixed || !fixed[j];
  columns.fixedAsRows = treatment == FixedVariables::equations && fixedCount > 0;
  return columns;
}

double objectiveFactor(std::span<const double> gradient, const std::vector<bool>& counted,
                       const GradientScaling& settings) {
  Largest largest;
  for (std::size_t j = 0; j < gradient.size(); ++j) {
    if (counted[j]) largest.add(gradient[j]);
  }
  double factor = 1;
  if (settings.objectiveTarget == 0) {
    if (largest.value() > settings.maxGradient) factor = settings.maxGradient / largest.value();
  } else if (largest.value() != 0) {
    factor = settings.objectiveTarget / largest.value();
  }
  return larger(factor, settings.minFactor);
}

/// The factors of one group of rows, given the largest |entry| of each row (at least the smallest
/// normal double); empty when Ipopt leaves the group unscaled.
std::vector<double> groupFactors(const std::vector<double>& rowLargest, double extraRowLargest,
                                 const GradientScaling& settings) {
  if (rowLargest.empty()) return {};
  Largest largest;
  for (const double value : rowLargest) largest.add(value);
  if (extraRowLargest > 0) largest.add(extraRowLargest);
  std::vector<double> factors(rowLargest.size());
  if (settings.constraintTarget <= 0) {
    if (!(largest.value() > settings.maxGradient)) return {};
    std::ranges::transform(rowLargest, factors.begin(), [&](double value) {
      double factor = 1 / value;
      factor *= settings.maxGradient;
      return smaller(factor, 1);
    });
  } else {
    std::ranges::fill(factors, settings.constraintTarget / largest.value());
  }
  if (settings.minFactor > 0) {
    for (double& factor : factors) factor = larger(factor, settings.minFactor);
  }
  return factors;
}

}  // namespace

bool IpoptProblem::get_scaling_parameters(double& objectiveScaling, bool& scaleVariables, int /*n*/,
                                          double* /*variableScaling*/, bool& scaleConstraints,
                                          int m, double* constraintScaling) {
  return notingErrors([&] {
    objectiveScaling = 1;
    scaleVariables = scaleConstraints = false;
    if (!isMaximisation()) return true;

    const std::span lower = instance->getConstraintLowerBounds();
    const std::span upper = instance->getConstraintUpperBounds();
    std::vector<bool> equality(m);
    for (int i = 0; i < m; ++i) equality[i] = lower[i] == upper[i];
    const int equalities = static_cast<int>(std::ranges::count(equality, true));
    const Columns columns = columnsSeen(*instance, gradientScaling.fixedVariables, equalities);

    const std::vector<double> x = startingPoint(false);
    objectiveScaling = objectiveFactor(instance->calculateObjectiveFunctionGradient(
                                           x.data(), nullptr, nullptr, objectiveRow(0), true, 1),
                                       columns.counted, gradientScaling);
    if (m == 0) return true;

    const SparseJacobianMatrix& jacobian =
        *instance->calculateAllConstraintFunctionGradients(x.data(), nullptr, nullptr, true, 1);
    std::vector<double> rowLargest[2];  // inequalities, equalities
    for (int i = 0; i < m; ++i) {
      double largest = std::numeric_limits<double>::min();
      for (int k = jacobian.starts[i]; k < jacobian.starts[i + 1]; ++k) {
        if (columns.counted[jacobian.indexes[k]]) {
          largest = larger(largest, std::abs(jacobian.values[k]));
        }
      }
      rowLargest[equality[i] ? 1 : 0].push_back(largest);
    }
    const std::vector<double> factors[2] = {
        groupFactors(rowLargest[0], 0, gradientScaling),
        groupFactors(rowLargest[1], columns.fixedAsRows ? 1 : 0, gradientScaling)};
    if (factors[0].empty() && factors[1].empty()) return true;

    scaleConstraints = true;
    std::size_t next[2] = {0, 0};
    for (int i = 0; i < m; ++i) {
      const int group = equality[i] ? 1 : 0;
      const std::size_t position = next[group]++;
      constraintScaling[i] = factors[group].empty() ? 1 : factors[group][position];
    }
    return true;
  });
}

}  // namespace vq
