/*
 * Translates an instance into a LinearProblem, hands that to the chosen library and records the
 * outcome. Building picks the library, checks the instance against it, fills problem_ and loads
 * it; the options need the loaded solver, so setSolverOptions builds first if that hasn't
 * happened. solve runs whatever is pending, solves, and turns the LinearOutcome into result and
 * resultText. The flags instanceBuilt and optionsApplied carry this order from one operation to
 * the next.
 */
#include "solvers/CoinSolver.h"

#include <cmath>

#include "VqUtils/Conventions.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "instance/VqInstance.h"
#include "option/VqOption.h"
#include "result/VqResult.h"
#include "solvers/ProblemClass.h"
#include "solvers/ResultRecording.h"
#include "solvers/StartingPoint.h"
#include "solvers/linear/IsolatedSolve.h"
#include "solvers/linear/OsiOptions.h"

namespace vq {
namespace {

std::vector<double> copyOf(std::span<const double> numbers) {
  return {numbers.begin(), numbers.end()};
}

/// A constraint bounds the sum of its terms and its constant; a solver's row has no constant.
std::vector<double> lessConstants(std::span<const double> bounds,
                                  std::span<const double> constants) {
  // With an upper bound of 10 and a constant of 3, the terms alone may reach 7. Infinite bounds
  // stay untouched, because shifting one could bring it below infiniteBound and make it look like
  // a real limit. There must be a constant for each bound.
  std::vector<double> shifted = copyOf(bounds);
  for (std::size_t i = 0; i < shifted.size(); ++i) {
    if (std::abs(shifted[i]) < infiniteBound) shifted[i] -= constants[i];
  }
  return shifted;
}

// Gives column indexes in ascending order: the types C, I, B yield 1 and 2.
std::vector<int> integerColumnsOf(std::span<const char> types) {
  std::vector<int> columns;
  for (int j = 0; j < countOf(types); ++j) {
    if (types[j] == 'B' || types[j] == 'I') columns.push_back(j);
  }
  return columns;
}

}  // namespace

CoinSolver::CoinSolver() : problem_(std::make_unique<LinearProblem>()) {}
// Defined here, where LinearProblem and LinearSolver are complete types, as unique_ptr needs that
// to delete them. Members are destroyed in reverse order, so the solver goes before the problem it
// borrows.
CoinSolver::~CoinSolver() = default;

bool CoinSolver::nameHas(std::string_view word) const {
  return solverName.find(word) != std::string::npos;
}

void CoinSolver::buildSolverInstance() {
  guard({.freshResult = true}, [this] {
    obtainInstance();
    // The choice comes before the check because it may rewrite solverName, which the check tests
    // and quotes.
    chooseSolver();
    checkInstance();
    if (!setCoinPackedMatrix()) throw ErrorClass("Problem generating coin packed matrix");
    loadProblem();
    // Set last, so that after a failure the next operation builds again instead of using a
    // half-loaded solver.
    instanceBuilt = true;
  });
}

void CoinSolver::chooseSolver() {
  if (nameHas("clp")) {
    solverInterface_ = makeClpSolver();
  } else if (nameHas("vol")) {
    solverInterface_ = makeVolSolver();
  } else if (nameHas("cplex") || nameHas("glpk")) {
    // Refused by name; otherwise these two would fall through to the default and quietly run
    // another solver.
    throw ErrorClass("a supported solver was not defined");
  } else if (nameHas("dylp")) {
    solverInterface_ = makeDylpSolver();
  } else if (nameHas("symphony")) {
    solverInterface_ = makeSymphonySolver();
  } else {
    // The new name is stored because the later checks, the choice of options and the result head
    // all read solverName.
    solverName = hasIntegers(*instance) ? "cbc" : "clp";
    solverInterface_ = hasIntegers(*instance) ? makeCbcSolver() : makeClpSolver();
  }
}

void CoinSolver::checkInstance() const {
  if (isNonlinear(*instance)) {
    throw ErrorClass("This ZENTRA Solver is not configured for nonlinear programming");
  }
  if (hasIntegers(*instance)) {
    for (const std::string_view solver : {"Clp", "Vol", "DyLP"}) {
      // The list has the spelling for the message, while solverName is in lower case.
      if (nameHas(toLower(solver))) {
        throw ErrorClass(concat(solver, " cannot do integer programming"));
      }
    }
  }
  if (hasSemiVariables(*instance)) {
    throw ErrorClass("Semi-integer and semi-continuous variables not supported");
  }
  const auto refuse = [this](std::string_view reason) {
    throw ErrorClass(concat("Coin solver:", solverName, ' ', reason));
  };
  if (instance->getObjectiveNumber() <= 0) refuse("needs an objective function");
  if (instance->getNumberOfStringVariables() > 0) refuse("can only handle numeric variables");
  if (solverName == "symphony" && instance->getLinearConstraintCoefficientNumber() == 0) {
    refuse("needs a positive number of variables");
  }
}

bool CoinSolver::setCoinPackedMatrix() {
  // The work passed to guard returns nothing, so the answer leaves through this captured variable.
  // Incomplete arrays give false; anything raised becomes an error result instead.
  bool complete = true;
  guard({.freshResult = true}, [&] {
    obtainInstance();
    const int rows = instance->getConstraintNumber();
    const int columns = instance->getVariableNumber();
    const int count = instance->getLinearConstraintCoefficientNumber();
    if (count <= 0) {
      problem_->matrix = CoinPackedMatrix();
      // Even without coefficients the matrix needs its dimensions, to agree with the bounds and
      // costs.
      problem_->matrix.setDimensions(rows, columns);
      return;
    }
    const SparseMatrix* stored = instance->getLinearConstraintCoefficientsInColumnMajor();
    complete = stored != nullptr && stored->indexes;
    if (!complete) return;
    // Copies the arrays in column order. The null lengths make the matrix derive them from the
    // starts: 0, 2, 3 means two entries in column 0 and one in column 1.
    problem_->matrix.copyOf(true, rows, columns, count, stored->values.data(),
                            stored->indexes.data(), stored->starts.data(), nullptr);
  });
  return complete;
}

void CoinSolver::loadProblem() {
  LinearProblem& problem = *problem_;
  const auto constants = instance->getConstraintConstants();
  for (const double constant : constants) checkNumber(constant, "a constraint constant");
  // Index 0 exists because checkInstance has refused an instance without an objective. The
  // constant itself is used later, in setSolverOptions.
  checkNumber(instance->getObjectiveConstants()[0], "an objective constant");
  problem.costs = instance->getDenseObjectiveCoefficients()[0];
  problem.columnLower = copyOf(instance->getVariableLowerBounds());
  problem.columnUpper = copyOf(instance->getVariableUpperBounds());
  problem.rowLower = lessConstants(instance->getConstraintLowerBounds(), constants);
  problem.rowUpper = lessConstants(instance->getConstraintUpperBounds(), constants);
  problem.integerColumns = integerColumnsOf(instance->getVariableTypes());
  // Osi's convention: 1 minimizes and -1 maximizes. Any text other than "min" counts as
  // maximizing.
  problem.sense = instance->getObjectiveMaxOrMins()[0] == "min" ? 1 : -1;
  problem.normalize();
  solverInterface_->load(problem);
}

void CoinSolver::setSolverOptions() {
  optionsApplied = true;
  // Stays outside the guard below, since building has its own and has already made the error
  // result when it raises.
  if (!instanceBuilt) buildSolverInstance();
  guard({.announce = true, .freshResult = true}, [this] {
    solverInterface_->setHint(OsiDoReducePrint, true, OsiHintTry);
    // Osi subtracts the offset from the objective, hence the sign: a constant of 5 becomes an
    // offset of -5 and adds 5 to the value.
    solverInterface_->setParameter(OsiObjOffset, -instance->getObjectiveConstants()[0]);
    obtainOption();
    if (hasSolverOptions()) applyOptions();
  });
}

void CoinSolver::applyOptions() {
  applyOsiOptions(solverOptionsFor("osi"), *solverInterface_);
  // Clp, DyLP and Vol also take the options addressed to "cbc".
  solverInterface_->setNativeOptions(solverOptionsFor(nameHas("symphony") ? "symphony" : "cbc"));
  if (option->getNumberOfInitVarValues() > 0) {
    // Starts from a complete point, which the given initial values then modify in place.
    std::vector<double> point = pointNearest(0, *instance);
    applyInitialValues(*option, *instance, point);
    solverInterface_->setStartingPoint(point);
  }
}

void CoinSolver::solve() {
  result = std::make_unique<VqResult>();
  runPendingOperations();
  recordHead(*result, *instance, solverName);
  // Without freshResult a failure keeps the head recorded above, and the error document is built
  // on it.
  guard({}, [this] { writeResult(solveInIsolation(*solverInterface_)); });
}

void CoinSolver::writeResult(const LinearOutcome& outcome) {
  recordNormalEnd(*result);
  result->setTime(outcome.cpuSeconds);
  // An undecided ending without any columns gets a warning message in place of a solution status.
  if (outcome.ending == ending::undecided && problem_->columnCount() == 0) {
    recordNoVariablesWarning(*result);
  } else {
    result->setSolutionStatus(onlySolution, outcome.ending.type,
                              concat(outcome.ending.description, outcome.details));
  }
  if (outcome.objective) recordObjective(*result, *outcome.objective);
  recordValues(*result, outcome.values);
  recordDuals(*result, outcome.duals);
  recordReducedCosts(*result, outcome.reducedCosts);
  // Comes last, since it renders whatever result holds at that moment.
  renderResult();
}

}  // namespace vq
