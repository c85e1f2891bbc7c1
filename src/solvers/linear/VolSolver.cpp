// Vol, the volume algorithm: a subgradient ascent on the Lagrangian dual that also averages a
// primal point. The point is approximate and the library always claims success, so the verdict is
// ours.

#include <VolVolume.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "VqUtils/Conventions.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "solvers/linear/NativeBridge.h"

namespace vq {
namespace {

// Stands in for either tolerance that was not set: the largest violation of a constraint and the
// relative gap.
constexpr double defaultTolerance = 1e-6;
constexpr double noDualBound = 1e31;  // the library's own

/// A constraint with one multiplier: an equation, or one finite bound of a row.
struct Side {
  int row;
  double bound;
  // A lower bound needs a multiplier >= 0 and an upper bound one <= 0. At a feasible point bound -
  // activity then has the opposite sign, so the penalty can't raise L above the true cost.
  double leastMultiplier;
  double greatestMultiplier;
};

// A row with bounds 2 and 5 gives two sides, {2, 0..1e31} and {5, -1e31..0}. An equation gives one
// side of either sign and a free row none, so an index into the sides is not a row index.
std::vector<Side> sidesOf(const LinearProblem& problem) {
  std::vector<Side> sides;
  for (int i = 0; i < problem.rowCount(); ++i) {
    const double lower = problem.rowLower[i];
    const double upper = problem.rowUpper[i];
    if (lower == upper) {
      sides.push_back({i, lower, -noDualBound, noDualBound});
      continue;
    }
    if (lower > -infiniteBound) sides.push_back({i, lower, 0, noDualBound});
    if (upper < infiniteBound) sides.push_back({i, upper, -noDualBound, 0});
  }
  return sides;
}

// A view of the library's own storage, valid only while the vector lives and keeps its array.
std::span<const double> entriesOf(const VOL_dvector& vector) {
  return {vector.v, static_cast<std::size_t>(vector.size())};
}

/// L(u) = min over the columns' bounds of sense * c'x + u'(b - Ax), a lower bound for every u.
class Lagrangian final : public VOL_user_hooks {
 public:
  explicit Lagrangian(const LinearProblem& problem) : sides(sidesOf(problem)), problem_(problem) {}

  /// The duals of the rows, in the problem's own sense.
  [[nodiscard]] std::vector<double> dualsOf(const VOL_dvector& multipliers) const {
    std::vector<double> duals(problem_.rowCount());
    // The two sides of a ranged row add up, and a row without sides keeps dual 0. With sense -1,
    // multipliers 3 and -1 give -3 + 1 = -2.
    for (int k = 0; k < countOf(sides); ++k) duals[sides[k].row] += problem_.sense * multipliers[k];
    return duals;
  }

  int compute_rc(const VOL_dvector& multipliers, VOL_dvector& reducedCosts) override {
    std::ranges::transform(problem_.reducedCosts(dualsOf(multipliers)), reducedCosts.v,
                           [this](double cost) { return problem_.sense * cost; });
    return 0;
  }

  // Without the rows each column can be minimised alone: a reduced cost of -2 on bounds 0 to 4
  // picks 4. The choice reads a bound directly, hence the demand for finite ones in load().
  int solve_subproblem(const VOL_dvector& multipliers, const VOL_dvector& reducedCosts,
                       double& value, VOL_dvector& x, VOL_dvector& residuals,
                       double& cost) override {
    for (int j = 0; j < problem_.columnCount(); ++j) {
      x[j] = reducedCosts[j] >= 0 ? problem_.columnLower[j] : problem_.columnUpper[j];
    }
    const std::vector<double> activities = problem_.rowActivities(entriesOf(x));
    // Both start as the cost in the minimising sense. Only value then collects the multiplier
    // terms that make it L(u).
    value = cost = problem_.sense * problem_.costOf(entriesOf(x));
    for (int k = 0; k < countOf(sides); ++k) {
      residuals[k] = sides[k].bound - activities[sides[k].row];
      value += multipliers[k] * residuals[k];
    }
    return 0;
  }

  int heuristics(const VOL_problem& /*volume*/, const VOL_dvector& /*x*/, double& value) override {
    value = std::numeric_limits<double>::max();  // none
    return 0;
  }

  const std::vector<Side> sides;

 private:
  const LinearProblem& problem_;
};

class VolSolver final : public NativeBridge {
 public:
  void load(const LinearProblem& problem) override {
    // An infinite bound could end up in x and from there in the activities and the cost.
    for (int j = 0; j < problem.columnCount(); ++j) {
      if (problem.columnLower[j] == -infiniteBound || problem.columnUpper[j] == infiniteBound) {
        throw ErrorClass(concat("Vol needs a finite lower and upper bound on every variable, ",
                                "which variable ", j, " does not have"));
      }
    }
    NativeBridge::load(problem);
  }

  LinearOutcome solve() override {
    // The subproblem takes one bound without comparing it with the other, so contradictory bounds
    // would go unnoticed there.
    if (problem_->hasContradictoryBounds()) return {.ending = ending::infeasible};
    Lagrangian lagrangian(*problem_);
    VOL_problem volume;
    configure(volume, lagrangian.sides);
    if (volume.solve(lagrangian) < 0) return {.ending = ending::abandoned};

    const auto point = entriesOf(volume.psol);
    LinearOutcome outcome =
        outcomeAt(ending::optimal, {point.begin(), point.end()}, lagrangian.dualsOf(volume.dsol));
    const double cost = problem_->sense * problem_->costOf(point);
    // Both numbers are in the minimising sense. The divisor is at least 1, so a cost near zero
    // doesn't inflate the gap: 200 against 199 gives 0.005, and 0.001 against 0.003 gives 0.002.
    const double gap = std::abs(cost - volume.value) / std::max(1.0, std::abs(cost));
    const double violation = problem_->violationOf(point);
    if (violation <= allowedViolation() && gap <= allowedGap()) return outcome;

    // The counter passes the limit only when the iterations are used up. Otherwise the library
    // stopped by its own tests, yet the point missed ours.
    const bool stopped = volume.iter() > volume.parm.maxsgriters;
    outcome.ending = stopped ? ending::iterationLimit : ending::approximate;
    outcome.details = concat(": largest constraint violation ", violation, ", relative gap ", gap);
    return outcome;
  }

 private:
  [[nodiscard]] double allowedViolation() const {
    return primalTolerance_.value_or(defaultTolerance);
  }
  [[nodiscard]] double allowedGap() const { return dualTolerance_.value_or(defaultTolerance); }

  void configure(VOL_problem& volume, std::span<const Side> sides) const {
    volume.psize = problem_->columnCount();
    volume.dsize = countOf(sides);
    // The transforms below write through the raw pointer and don't grow the vector, so the space
    // must exist first. Its order is that of the sides, which dualsOf() relies on.
    volume.dual_lb.allocate(volume.dsize);
    volume.dual_ub.allocate(volume.dsize);
    std::ranges::transform(sides, volume.dual_lb.v, &Side::leastMultiplier);
    std::ranges::transform(sides, volume.dual_ub.v, &Side::greatestMultiplier);

    volume.parm.printflag = 0;
    volume.parm.primal_abs_precision = allowedViolation();
    volume.parm.gap_abs_precision = volume.parm.gap_rel_precision = allowedGap();
    if (iterationLimit_) volume.parm.maxsgriters = *iterationLimit_;
  }
};

}  // namespace

std::unique_ptr<LinearSolver> makeVolSolver() { return std::make_unique<VolSolver>(); }

}  // namespace vq
