/*
 * Answers Ipopt's callbacks with sizes, bounds, values and derivatives taken from the instance.
 * The size callback comes first: it refuses what Ipopt cannot solve, prepares the instance for
 * differentiation and fixes the entry counts that the Jacobian and Hessian callbacks later rely
 * on. One sign is applied to the objective's value, gradient and Hessian multiplier alike, so
 * Ipopt sees either f or -f throughout. The evaluation callbacks pass on Ipopt's flag for a new
 * point, because the instance keeps state between calls. An exception leaves its message behind
 * before it travels on into Ipopt.
 */
#include "solvers/ipopt/IpoptProblem.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "VqUtils/Conventions.h"
#include "VqUtils/ErrorClass.h"
#include "instance/VqInstance.h"
#include "solvers/ProblemClass.h"
#include "solvers/StartingPoint.h"

namespace vq {
namespace {

/// An irregular number, unlikely to be a singular or stationary point of a model's functions.
constexpr double defaultStart = 1.7171;

void requireContinuous(VqInstance& instance) {
  if (hasIntegers(instance)) {
    throw ErrorClass("Ipopt does not solve integer programs -- please try Bonmin or Couenne");
  }
  if (hasSemiVariables(instance) || instance.getNumberOfStringVariables() > 0) {
    throw ErrorClass(
        "Ipopt does not solve programs with semi-continuous, semi-integer or string variables");
  }
}

/// Ipopt would take a NaN for no bound, and refuses crossed bounds without saying so.
void requireOrdered(std::span<const double> lower, std::span<const double> upper,
                    std::string_view what) {
  for (std::size_t i = 0; i < lower.size(); ++i) {
    // The comparison is false for a NaN on either side as well as for crossed bounds, so both are
    // refused; testing for lower > upper would let the NaN through. Equal bounds pass and fix the
    // variable or constraint.
    if (lower[i] <= upper[i]) continue;
    throw ErrorClass(concat(what, ' ', i, " has the bounds ", lower[i], " and ", upper[i]));
  }
}

/// An infinite constant is held as the largest double, which Ipopt would take for a value.
void requireFiniteConstant(double constant) {
  // A NaN constant fails this comparison too and is refused with the infinite ones.
  if (std::abs(constant) < infiniteBound) return;
  throw ErrorClass(concat("the objective has the constant ", constant));
}

bool allFinite(std::span<const double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

/// Without a free variable Ipopt looks at the one point there is, and calls it optimal even if the
/// objective or a constraint has no value there.
void requireValuesIfAllFixed(VqInstance& instance) {
  const std::span point = instance.getVariableLowerBounds();
  // Two empty lists are equal, so an instance without variables is checked as well.
  if (!std::ranges::equal(point, instance.getVariableUpperBounds())) return;
  const std::span f = instance.calculateAllObjectiveFunctionValues(point.data(), true);
  const std::span g = instance.calculateAllConstraintFunctionValues(point.data(), true);
  // Only the first objective is looked at, since it is the one handed to Ipopt, but every
  // constraint must have a finite value.
  if (!allFinite(firstEntries(f, 1)) || !allFinite(g)) {
    throw ErrorClass("no variable is free, and the objective or a constraint has no value");
  }
}

}  // namespace

// Without an objective the problem becomes a search for a feasible point: eval_f answers 0 and
// eval_grad_f a gradient of zeros.
bool IpoptProblem::hasObjective() const { return instance->getObjectiveNumber() > 0; }

bool IpoptProblem::isLinear() const { return !isNonlinear(*instance); }

bool IpoptProblem::isMaximisation() const {
  // Any text other than "min" counts as a maximisation. The test for an objective must stay in
  // front, because front() on an empty list is undefined.
  return hasObjective() && instance->getObjectiveMaxOrMins().front() != "min";
}

void IpoptProblem::announce(const double* x, bool newX) {
  // The last argument is the order of derivatives wanted: 0 here and for plain values, 1 for
  // gradients, 2 for the Hessian.
  if (newX) instance->getIterateResults(x, nullptr, nullptr, true, 0);
}

bool IpoptProblem::get_nlp_info(int& n, int& m, int& jacobianSize, int& hessianSize,
                                IndexStyleEnum& indexStyle) {
  return notingErrors([&] {
    // The refusals come before the derivative setup, so an unsuitable instance is turned away
    // before that work is done.
    requireContinuous(*instance);
    requireOrdered(instance->getVariableLowerBounds(), instance->getVariableUpperBounds(),
                   "variable");
    requireOrdered(instance->getConstraintLowerBounds(), instance->getConstraintUpperBounds(),
                   "constraint");
    if (hasObjective()) requireFiniteConstant(instance->getObjectiveConstants().front());
    n = instance->getVariableNumber();
    m = instance->getConstraintNumber();
    instance->initForAlgDiff();
    instance->m_bValuesFromTrees = true;
    // This count and the Hessian's come back as `size` in eval_jac_g and eval_h, which copy that
    // many entries. They must therefore be taken from the same patterns that those callbacks read.
    jacobianSize = instance->getJacobianSparsityPattern()->valueCount;
    // A linear instance reports no Hessian entries, which sends eval_h down its branch for size 0.
    const SparseHessianMatrix* hessian =
        isLinear() ? nullptr : instance->getLagrangianHessianSparsityPattern();
    hessianSize = hessian != nullptr ? hessian->number : 0;
    // Rows and columns count from 0, as the instance's own indexes do.
    indexStyle = C_STYLE;
    requireValuesIfAllFixed(*instance);
    return true;
  });
}

bool IpoptProblem::get_bounds_info(int /*n*/, double* xLower, double* xUpper, int /*m*/,
                                   double* gLower, double* gUpper) {
  return notingErrors([&] {
    // Infinite bounds need no translation: by default Ipopt takes anything beyond 1e19 in size for
    // no bound.
    std::ranges::copy(instance->getVariableLowerBounds(), xLower);
    std::ranges::copy(instance->getVariableUpperBounds(), xUpper);
    std::ranges::copy(instance->getConstraintLowerBounds(), gLower);
    std::ranges::copy(instance->getConstraintUpperBounds(), gUpper);
    return true;
  });
}

std::vector<double> IpoptProblem::startingPoint(bool reportRefusal) const {
  std::vector<double> x = pointNearest(defaultStart, *instance);
  try {
    // Values are written straight into x, so a refusal keeps the earlier ones. If the second of
    // three is out of bounds, the first stays and the other two variables keep their defaults,
    // unless the first entry named them too.
    if (option != nullptr) applyInitialValues(*option, *instance, x);
  } catch (const ErrorClass&) {
    // A refused initial value does not stop the solve. The flag only decides whether it is
    // reported; the point is the same either way.
    if (reportRefusal) {
      std::cout << "Error in IpoptProblem::get_starting_point (VqIpoptSolver, line 247)\n\n\n";
    }
  }
  return x;
}

bool IpoptProblem::get_starting_point(int n, bool /*wantX*/, double* x, bool wantZ, double* zLower,
                                      double* zUpper, int m, bool wantLambda, double* lambda) {
  return notingErrors([&] {
    std::ranges::copy(startingPoint(true), x);
    // A warm start asks for multipliers too, and would read whatever the arrays held.
    if (wantZ) std::fill_n(zLower, n, 0);
    if (wantZ) std::fill_n(zUpper, n, 0);
    if (wantLambda) std::fill_n(lambda, m, 0);

    // The values are dropped here; the call presents the starting point to the instance as a new
    // one.
    instance->calculateAllObjectiveFunctionValues(x, true);
    return true;
  });
}

bool IpoptProblem::eval_f(int /*n*/, const double* x, bool newX, double& value) {
  return notingErrors([&] {
    const auto values = instance->calculateAllObjectiveFunctionValues(x, nullptr, nullptr, newX, 0);
    // When maximising, f = 5 reaches Ipopt as -5. An empty list means that there is no objective.
    value = values.empty() ? 0 : objectiveSign_ * values.front();
    return true;
  });
}

bool IpoptProblem::eval_grad_f(int n, const double* x, bool newX, double* gradient) {
  return notingErrors([&] {
    if (hasObjective()) {
      std::ranges::transform(instance->calculateObjectiveFunctionGradient(x, nullptr, nullptr,
                                                                          objectiveRow(0), newX, 1),
                             gradient, [this](double partial) { return objectiveSign_ * partial; });
    } else {
      // The zeros do not depend on x, but later callbacks at this point will come with newX false
      // and rely on the instance knowing it.
      announce(x, newX);
      std::fill_n(gradient, n, 0);
    }
    return true;
  });
}

bool IpoptProblem::eval_g(int /*n*/, const double* x, bool newX, int /*m*/, double* values) {
  return notingErrors([&] {
    std::ranges::copy(instance->calculateAllConstraintFunctionValues(x, nullptr, nullptr, newX, 0),
                      values);
    return true;
  });
}

bool IpoptProblem::eval_jac_g(int /*n*/, const double* x, bool newX, int m, int size, int* rows,
                              int* columns, double* values) {
  return notingErrors([&] {
    // Ipopt asks for positions once with null `values`, then for numbers alone. It matches the two
    // by place, so the numbers must keep the order of the pattern.
    if (values != nullptr) {
      const auto* jacobian =
          instance->calculateAllConstraintFunctionGradients(x, nullptr, nullptr, newX, 1);
      std::copy_n(jacobian->values.data(), size, values);
      return true;
    }
    const SparseJacobianMatrix& pattern = *instance->getJacobianSparsityPattern();
    // Row i owns the entries from starts[i] up to, but not including, starts[i + 1]. Starts of 0,
    // 2, 3 give the rows 0, 0, 1.
    for (int i = 0; i < m; ++i) {
      std::fill(rows + pattern.starts[i], rows + pattern.starts[i + 1], i);
    }
    std::copy_n(pattern.indexes.data(), size, columns);
    return true;
  });
}

bool IpoptProblem::eval_h(int /*n*/, const double* x, bool newX, double objectiveFactor, int m,
                          const double* lambda, bool /*newLambda*/, int size, int* rows,
                          int* columns, double* values) {
  return notingErrors([&] {
    if (size == 0) {
      // In the call for positions x is null, and there is no point to announce.
      if (x != nullptr) announce(x, newX);
    } else if (values == nullptr) {
      // The instance holds the upper triangle; Ipopt takes the lower.
      const SparseHessianMatrix& pattern = *instance->getLagrangianHessianSparsityPattern();
      // Swapping the two lists transposes the pattern: the entry at row 0, column 2 is handed over
      // as row 2, column 0. The numbers need no change, as the matrix is symmetric.
      std::copy_n(pattern.columnIndexes.data(), size, rows);
      std::copy_n(pattern.rowIndexes.data(), size, columns);
    } else {
      // The instance refuses a null list of multipliers, even one for no rows.
      constexpr double none = 0;
      // One multiplier for each objective, and at least one so that front() exists. With two
      // objectives, a maximisation and a factor of 0.5 the list is -0.5, 0: later objectives add
      // nothing.
      std::vector<double> objectiveMultipliers(std::max(instance->getObjectiveNumber(), 1));
      objectiveMultipliers.front() = objectiveSign_ * objectiveFactor;
      // Lambda goes in unchanged, because only the objective is negated, never the constraints.
      const SparseHessianMatrix* hessian = instance->calculateLagrangianHessian(
          x, objectiveMultipliers.data(), m > 0 ? lambda : &none, newX, 2);
      std::copy_n(hessian->values.data(), size, values);
    }
    return true;
  });
}

bool IpoptProblem::intermediate_callback(Ipopt::AlgorithmMode /*mode*/, int /*iteration*/,
                                         double /*objective*/, double /*primalInfeasibility*/,
                                         double /*dualInfeasibility*/, double mu,
                                         double /*stepNorm*/, double /*regularization*/,
                                         double /*dualStep*/, double /*primalStep*/, int /*trials*/,
                                         const Ipopt::IpoptData* /*data*/,
                                         Ipopt::IpoptCalculatedQuantities* /*quantities*/) {
  return notingErrors([&] {
    // Squaring catches the growth while mu itself is still finite: 1e200 passes as a double, but
    // its square does not. Raising, rather than returning false, leaves a message for the adapter
    // to report.
    if (!std::isfinite(mu * mu)) throw ErrorClass("the numbers of the instance make it overflow");
    return true;
  });
}

}  // namespace vq
