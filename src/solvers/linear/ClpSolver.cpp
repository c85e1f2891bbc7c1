#include "solvers/linear/ClpSolver.h"

#include "VqUtils/Conventions.h"

namespace vq {
namespace {

constexpr double negligibleRate = 1e-5;
constexpr double madeUpValue = 1e9;

/// Whether no column or row can improve the objective by moving towards a missing bound, and none
/// has run far in that direction.
bool areSettled(double sense, const double* values, const double* rates,
                std::span<const double> lower, std::span<const double> upper) {
  for (std::size_t k = 0; k < lower.size(); ++k) {
    const double rate = sense * rates[k];
    const bool falls = rate > negligibleRate || values[k] < -madeUpValue;
    const bool rises = rate < -negligibleRate || values[k] > madeUpValue;
    if ((falls && lower[k] == -infiniteBound) || (rises && upper[k] == infiniteBound)) return false;
  }
  return true;
}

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
  // With an empty matrix Clp forgets the sense.
  if (problem_->matrix.getNumElements() == 0) outcome.reducedCosts = problem_->costs;
  return outcome;
}

Ending ClpSolver::reportedEnding() const {
  if (osi_.isProvenOptimal()) return ending::optimal;
  if (osi_.isProvenPrimalInfeasible()) return ending::infeasible;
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
  return !areSettled(problem.sense, osi_.getColSolution(), osi_.getReducedCost(),
                     problem.columnLower, problem.columnUpper) ||
         !areSettled(problem.sense, osi_.getRowActivity(), osi_.getRowPrice(), problem.rowLower,
                     problem.rowUpper);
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
