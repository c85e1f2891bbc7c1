#include "solvers/linear/ClpSolver.h"

#include <cmath>

#include "VqUtils/Conventions.h"

namespace vq {
namespace {

constexpr double negligibleRate = 1e-5;
constexpr double madeUpValue = 1e9;

/// A column or a row of a solution.
struct Entry {
  double lower;
  double value;
  double upper;
  double rate;  ///< of the minimized objective
  bool basic;

  /// Whether it would improve the objective by moving towards a missing bound, or rests far out in
  /// that direction.
  [[nodiscard]] bool isAdrift() const {
    const bool falls = rate > negligibleRate || (!basic && value < -madeUpValue);
    const bool rises = rate < -negligibleRate || (!basic && value > madeUpValue);
    return (falls && lower == -infiniteBound) || (rises && upper == infiniteBound);
  }
};

}  // namespace

void ClpSolver::load(const LinearProblem& problem) {
  problem_ = &problem;
  osi_.loadProblem(problem.matrix, problem.columnLower.data(), problem.columnUpper.data(),
                   problem.costs.data(), problem.rowLower.data(), problem.rowUpper.data());
  osi_.setObjSense(problem.sense);
}

void ClpSolver::setStartingPoint(std::span<const double> values) {
  osi_.setColSolution(values.data());
}

LinearOutcome ClpSolver::solve() {
  if (problem_->hasContradictoryBounds()) return {.ending = ending::infeasible};
  osi_.initialSolve();
  if (isDoubtful(reportedEnding())) solveInTwoPhases();

  const int columns = problem_->columnCount();
  LinearOutcome outcome{.ending = reportedEnding(),
                        .objective = osi_.getObjValue(),
                        .values = {osi_.getColSolution(), osi_.getColSolution() + columns},
                        .duals = {osi_.getRowPrice(), osi_.getRowPrice() + problem_->rowCount()},
                        .reducedCosts = {osi_.getReducedCost(), osi_.getReducedCost() + columns}};
  if (outcome.ending != ending::optimal) outcome.objective = objectiveAt(outcome.values);
  // With an empty matrix Clp forgets the sense.
  if (problem_->matrix.getNumElements() == 0) outcome.reducedCosts = problem_->costs;
  return outcome;
}

double ClpSolver::objectiveAt(std::span<const double> values) const {
  double offset = 0;
  osi_.getDblParam(OsiObjOffset, offset);
  return problem_->costOf(values) - offset;
}

bool ClpSolver::hasDualObjectiveLimit() const {
  return std::abs(osi_.getModelPtr()->dualObjectiveLimit()) < hugeNumber;
}

Ending ClpSolver::reportedEnding() const {
  if (osi_.isProvenOptimal()) return ending::optimal;
  if (osi_.isProvenPrimalInfeasible()) {
    // It says so too when it has merely passed the dual objective limit.
    const bool passed = hasDualObjectiveLimit() && osi_.getModelPtr()->secondaryStatus() == 1;
    return passed ? ending::dualObjectiveLimit : ending::infeasible;
  }
  if (osi_.isProvenDualInfeasible()) return ending::unbounded;
  if (osi_.isPrimalObjectiveLimitReached()) return ending::primalObjectiveLimit;
  if (osi_.isDualObjectiveLimitReached()) return ending::dualObjectiveLimit;
  if (osi_.isIterationLimitReached()) return ending::iterationLimit;
  if (osi_.isAbandoned()) return ending::abandoned;
  return ending::undecided;
}

// Where bounds are missing, Clp's presolve and dual simplex method call some unbounded problems
// infeasible or optimal, some infeasible ones unbounded, and leave values at made-up bounds.
bool ClpSolver::isDoubtful(Ending reported) const {
  if (reported != ending::optimal) {
    return reported == ending::infeasible || reported == ending::unbounded;
  }
  const LinearProblem& problem = *problem_;
  const ClpSimplex& simplex = *osi_.getModelPtr();
  for (int j = 0; j < problem.columnCount(); ++j) {
    const Entry column{problem.columnLower[j], osi_.getColSolution()[j], problem.columnUpper[j],
                       problem.sense * osi_.getReducedCost()[j],
                       simplex.getColumnStatus(j) == ClpSimplex::basic};
    if (column.isAdrift()) return true;
  }
  for (int i = 0; i < problem.rowCount(); ++i) {
    const Entry row{problem.rowLower[i], osi_.getRowActivity()[i], problem.rowUpper[i],
                    problem.sense * osi_.getRowPrice()[i],
                    simplex.getRowStatus(i) == ClpSimplex::basic};
    if (row.isAdrift()) return true;
  }
  return false;
}

// Without costs a problem cannot be unbounded, and from a feasible point the primal simplex method
// cannot find it infeasible.
void ClpSolver::solveInTwoPhases() {
  ClpSimplex& simplex = *osi_.getModelPtr();
  simplex.setLogLevel(0);
  osi_.setObjective(std::vector<double>(problem_->columnCount()).data());
  simplex.allSlackBasis(true);
  simplex.primal();
  osi_.setObjective(problem_->costs.data());
  if (simplex.isProvenOptimal()) simplex.primal();
}

Ending endingOfRelaxation(const LinearProblem& problem) {
  ClpSolver solver;
  solver.load(problem);
  solver.setHint(OsiDoReducePrint, true, OsiHintTry);
  return solver.solve().ending;
}

std::unique_ptr<LinearSolver> makeClpSolver() { return std::make_unique<ClpSolver>(); }

}  // namespace vq
