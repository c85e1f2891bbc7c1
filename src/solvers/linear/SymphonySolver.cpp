// SYMPHONY, the branch-and-cut solver, through its Osi interface.

#include <OsiSymSolverInterface.hpp>

#include <algorithm>
#include <utility>

#include "VqUtils/Conventions.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "option/VqOption.h"
#include "solvers/linear/ClpSolver.h"
#include "solvers/linear/OsiOptions.h"

// Last, because of its macros.
#include <symphony.h>

namespace vq {
namespace {

constexpr int smallProblemSize = 200;  // coefficients

/// How far the search for any integer point may go.
constexpr int feasibilityNodeLimit = 1000;

/// The library reads a parameter as one line, into a buffer of 256 characters.
constexpr std::size_t longestParameter = 250;

bool isFree(double lower, double upper) {
  return lower == -infiniteBound && upper == infiniteBound;
}

/// The library takes a row without bounds for a violated one.
void dropFreeRows(LinearProblem& problem) {
  std::vector<int> freeRows;
  int kept = 0;
  for (int i = 0; i < problem.rowCount(); ++i) {
    if (isFree(problem.rowLower[i], problem.rowUpper[i])) {
      freeRows.push_back(i);
    } else {
      problem.rowLower[kept] = problem.rowLower[i];
      problem.rowUpper[kept++] = problem.rowUpper[i];
    }
  }
  problem.rowLower.resize(kept);
  problem.rowUpper.resize(kept);
  problem.matrix.deleteRows(countOf(freeRows), freeRows.data());
}

/// The library divides by the length of a bounded column, so an empty one gets its bounds as a row.
/// An empty matrix, which crashes it, first gets such a column.
void fillEmptyColumns(LinearProblem& problem) {
  CoinPackedMatrix& matrix = problem.matrix;
  if (matrix.getNumElements() == 0) {
    for (auto* list : {&problem.costs, &problem.columnLower, &problem.columnUpper}) {
      list->push_back(0);
    }
    matrix.setDimensions(problem.rowCount(), problem.columnCount());
  }
  std::vector<int> starts{0};
  std::vector<int> columns;
  for (int j = 0; j < problem.columnCount(); ++j) {
    if (matrix.getVectorSize(j) > 0 || isFree(problem.columnLower[j], problem.columnUpper[j])) {
      continue;
    }
    columns.push_back(j);
    starts.push_back(countOf(columns));
    problem.rowLower.push_back(problem.columnLower[j]);
    problem.rowUpper.push_back(problem.columnUpper[j]);
  }
  const std::vector<double> ones(columns.size(), 1);
  matrix.appendRows(countOf(columns), starts.data(), columns.data(), ones.data(),
                    problem.columnCount());
  matrix.removeGaps();
}

void loadMinimization(OsiSymSolverInterface& osi, LinearProblem problem) {
  dropFreeRows(problem);
  fillEmptyColumns(problem);
  osi.loadProblem(problem.matrix, problem.columnLower.data(), problem.columnUpper.data(),
                  problem.minimizedCosts().data(), problem.rowLower.data(),
                  problem.rowUpper.data());
  for (const int j : problem.integerColumns) osi.setInteger(j);
  osi.setSymParam("verbosity", -2);
  osi.setSymParam("prep_level", -1);  // its preprocessing crashes on some tiny problems
  // Probing can cut off the optimum. Only larger problems gain enough by it to take the risk.
  if (problem.matrix.getNumElements() <= smallProblemSize) {
    osi.setSymParam("generate_cgl_probing_cuts", DO_NOT_GENERATE);
  }
}

/// The Osi queries know only a few of the endings, and one of them always throws.
Ending run(OsiSymSolverInterface& osi) {
  osi.branchAndBound();
  switch (sym_get_status(osi.getSymphonyEnvironment())) {
    case TM_OPTIMAL_SOLUTION_FOUND:
    case PREP_OPTIMAL_SOLUTION_FOUND: return ending::optimal;
    case TM_NO_SOLUTION:
    case PREP_NO_SOLUTION: return ending::infeasible;
    case TM_UNBOUNDED: return ending::unbounded;
    case TM_TIME_LIMIT_EXCEEDED: return ending::timeLimit;
    case TM_NODE_LIMIT_EXCEEDED: return ending::nodeLimit;
    case TM_ITERATION_LIMIT_EXCEEDED: return ending::iterationLimit;
    case TM_TARGET_GAP_ACHIEVED: return ending::gapLimit;
    case TM_FOUND_FIRST_FEASIBLE: return ending::solutionLimit;
    default: return osi.isAbandoned() ? ending::abandoned : ending::undecided;
  }
}

/// It always minimizes, because the library's maxima can be wrong. It gets no starting point,
/// because after one that is optimal the library finds the problem infeasible.
class SymphonySolver final : public OsiBackEnd<OsiSymSolverInterface> {
 public:
  void load(const LinearProblem& problem) override {
    problem_ = &problem;
    loadMinimization(osi_, problem);
  }

  using OsiBackEnd::setParameter;
  void setParameter(OsiDblParam parameter, double value) override {
    if (parameter == OsiObjOffset) {
      objectiveOffset_ = value;
    } else {
      OsiBackEnd::setParameter(parameter, value);
    }
  }

  void setNativeOptions(SolverOptionList options) override {
    for (const SolverOption* option : options) {
      checkParameter(*option);
      parameters_.emplace_back(option->name, option->value);
      if (option->name == "upper_bound") hasCutoff_ = true;
    }
  }

  LinearOutcome solve() override {
    if (problem_->hasContradictoryBounds()) return {.ending = ending::infeasible};
    // Not before the run is isolated: the library's answer to a bad value is exit().
    for (const auto& [name, value] : parameters_) osi_.setSymParam(name, value);
    LinearOutcome outcome{.ending = corrected(run(osi_))};
    if (outcome.ending == ending::infeasible || outcome.ending == ending::unbounded ||
        outcome.ending == ending::relaxationUnbounded) {
      return outcome;
    }
    if (const double* values = osi_.getColSolution()) {
      outcome.values.assign(values, values + problem_->columnCount());
      outcome.objective = problem_->costOf(outcome.values) - objectiveOffset_;
    }
    return outcome;
  }

 private:
  /// Gives the common mistakes a clear message. The library can be asked about most parameters.
  void checkParameter(const SolverOption& option) const {
    checkOptionLength(option.name.size() + option.value.size(), longestParameter,
                      "a SYMPHONY option is");
    int integer = 0;
    double number = 0;
    if ((osi_.getSymParam(option.name, integer) || osi_.getSymParam(option.name, number)) &&
        parseDouble(option.value).length == 0) {
      throw ErrorClass(concat("the SYMPHONY option \"", option.name, "\" needs a number"));
    }
  }

  /// The library takes over Clp's mistakes about unbounded problems, and calls a problem unbounded
  /// without knowing that it has a feasible point.
  [[nodiscard]] Ending corrected(Ending reported) const {
    const Ending relaxation = endingOfRelaxation(*problem_);
    if (relaxation == ending::unbounded) return endingWithUnboundedRelaxation();
    if (reported == ending::unbounded) {
      return relaxation == ending::infeasible ? ending::infeasible : ending::abandoned;
    }
    if (reported != ending::infeasible || relaxation != ending::optimal) return reported;
    if (hasCutoff_) return ending::dualObjectiveLimit;
    return problem_->integerColumns.empty() ? ending::abandoned : reported;
  }

  [[nodiscard]] Ending endingWithUnboundedRelaxation() const {
    if (problem_->integerColumns.empty()) return ending::unbounded;
    LinearProblem withoutCosts = *problem_;
    std::ranges::fill(withoutCosts.costs, 0);
    OsiSymSolverInterface search;
    loadMinimization(search, std::move(withoutCosts));
    search.setSymParam("node_limit", feasibilityNodeLimit);
    const Ending feasibility = run(search);
    if (feasibility == ending::optimal) return ending::unbounded;
    return feasibility == ending::infeasible ? ending::infeasible : ending::relaxationUnbounded;
  }

  const LinearProblem* problem_ = nullptr;
  double objectiveOffset_ = 0;
  bool hasCutoff_ = false;  ///< then "infeasible" only means that nothing beats it
  std::vector<std::pair<std::string, std::string>> parameters_;
};

}  // namespace

std::unique_ptr<LinearSolver> makeSymphonySolver() { return std::make_unique<SymphonySolver>(); }

}  // namespace vq
