// Cbc, the branch-and-cut solver, run through its command driver on top of Clp.
//
// Its preprocessing gets about one in 400 small random problems wrong: the point is infeasible, or
// is not the optimum. It is too valuable to switch off, so its answers are checked instead.

#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <ClpEventHandler.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <utility>

#include "solvers/linear/CbcArguments.h"
#include "solvers/linear/ClpSolver.h"

namespace vq {
namespace {

/// Up to this many coefficients, a second opinion takes only milliseconds.
constexpr int smallProblemSize = 300;

/// With fewer, an assertion in the library fails.
constexpr int leastColumns = 3;

constexpr double tolerance = 1e-5;

double marginAround(double value) { return tolerance * std::max(1.0, std::abs(value)); }

/// The iteration limits at which simplex solves of a run have stopped, on whichever copy of the
/// problem: preprocessing and search work on copies, and the copies carry copies of the watch. With
/// Cbc's `threads` option several copies solve at once.
class IterationStops {
 public:
  void add(int limit) {
    const std::scoped_lock lock(mutex_);
    limits_.insert(limit);
  }

  [[nodiscard]] bool reached(int limit) const {
    const std::scoped_lock lock(mutex_);
    return limits_.contains(limit);
  }

 private:
  mutable std::mutex mutex_;
  std::set<int> limits_;
};

class StopWatch final : public ClpEventHandler {
 public:
  explicit StopWatch(IterationStops& stops) : stops_(&stops) {}

  int event(Event which) override {
    // Clp tells of a stop by its status, but the primal simplex method, called from the dual one,
    // stops after an iteration's event without another. Strong branching solves from a hot start
    // under a limit of its own and needs no finished solve: such a stop says nothing of the user's
    // limit, even where the two are equal.
    if (model_ != nullptr && model_->numberIterations() >= model_->maximumIterations() &&
        (which == endOfIteration || model_->problemStatus() == stoppedStatus) &&
        (model_->specialOptions() & (inFastDual | mayStopUnfinished)) == 0) {
      stops_->add(model_->maximumIterations());
    }
    return -1;  // carry on
  }

  [[nodiscard]] ClpEventHandler* clone() const override { return new StopWatch(*this); }

 private:
  // Clp's codes.
  static constexpr int stoppedStatus = 3;
  static constexpr unsigned inFastDual = 16384;
  static constexpr unsigned mayStopUnfinished = 1048576;

  IterationStops* stops_;
};

/// Cbc's command driver asks it at each stage of a run whether to go on; 0 is yes.
int goOn(CbcModel* /*model*/, int /*stage*/) { return 0; }

/// `cutShort`: a solve has stopped at the user's iteration limit. Cbc takes such a solve for a
/// finished one and concludes from it: then it has proven neither optimality nor infeasibility,
/// and the limit is named unless another limit has ended the run.
Ending endingOf(const CbcModel& model, bool hasDualObjectiveLimit, bool cutShort) {
  if (model.isProvenOptimal()) return cutShort ? ending::iterationLimit : ending::optimal;
  if (model.isProvenInfeasible()) {
    // It says so too when the clock has cut a solve short, or when nothing beats a cutoff. Only a
    // search that no limit cut short has shown the latter.
    if (cutShort) return ending::iterationLimit;
    if (model.maximumSecondsReached()) return ending::timeLimit;
    const bool cutOff = hasDualObjectiveLimit || std::abs(model.getCutoff()) < hugeNumber;
    return cutOff ? ending::dualObjectiveLimit : ending::integerInfeasible;
  }
  if (model.isContinuousUnbounded()) return ending::relaxationUnbounded;
  if (model.isProvenDualInfeasible()) {
    return cutShort ? ending::iterationLimit : ending::relaxationDualInfeasible;
  }
  if (model.isNodeLimitReached()) return ending::nodeLimit;
  if (model.isSecondsLimitReached()) return ending::timeLimit;
  if (model.isSolutionLimitReached()) return ending::solutionLimit;
  if (cutShort) return ending::iterationLimit;
  if (model.isAbandoned()) return ending::abandoned;
  return ending::unknown;
}

class CbcBackEnd final : public ClpSolver {
 public:
  void load(const LinearProblem& problem) override {
    ClpSolver::load(problem);
    osi_.setInteger(problem.integerColumns.data(), countOf(problem.integerColumns));
  }

  void setNativeOptions(SolverOptionList options) override { arguments_ = cbcArguments(options); }

  LinearOutcome solve() override {
    if (problem_->hasContradictoryBounds()) return {.ending = ending::integerInfeasible};
    while (osi_.getNumCols() < leastColumns) osi_.addCol(0, nullptr, nullptr, 0.0, 0.0, 0.0);

    auto [outcome, sense] = run(arguments_);
    // An option such as "maximize" has turned it round, and no second opinion applies.
    if (sense != problem_->sense) return ifSound(std::move(outcome));
    const bool small = problem_->matrix.getNumElements() <= smallProblemSize;
    const bool accurate = isAccurate(outcome);
    if (small || !accurate || outcome.ending == ending::integerInfeasible ||
        outcome.ending == ending::relaxationUnbounded) {
      // Cbc takes over Clp's mistakes about infeasible and unbounded problems.
      const Ending relaxation = endingOfRelaxation(*problem_);
      if (relaxation == ending::unbounded) return {.ending = ending::relaxationUnbounded};
      if (relaxation == ending::infeasible && outcome.values.empty()) {
        return {.ending = ending::integerInfeasible};
      }
    }
    if (!accurate) {
      arguments_.emplace_back(cbcWithoutPreprocessing);
      LinearOutcome second = ifSound(run(arguments_).outcome);
      if (second.objective || !isSound(outcome)) outcome = std::move(second);
    }
    return small ? audited(std::move(outcome)) : outcome;
  }

 private:
  struct Run {
    LinearOutcome outcome;
    double sense;
  };

  [[nodiscard]] Run run(const std::vector<std::string>& arguments) const {
    std::vector<const char*> argv = cbcCommandLine(arguments);
    IterationStops stops;
    OsiClpSolverInterface watched(osi_);
    StopWatch watch(stops);
    watched.getModelPtr()->passInEventHandler(&watch);
    CbcModel model(watched);
    // The command driver keeps its settings in `settings`, which CbcMain0 fills with the defaults
    // of the `cbc` command and CbcMain1 starts from. The overloads without it each make a set of
    // their own, and the second one is not the command's: no feasibility pump, no rounding or
    // greedy heuristic, other branching.
    CbcSolverUsefulData settings;
    settings.noPrinting_ = false;  // the "log" option decides, as on the command line
    CbcMain0(model, settings);
    CbcMain1(countOf(argv), argv.data(), model, goOn, settings);

    int iterationLimit = 0;  // the user's, by either option
    model.solver()->getIntParam(OsiMaxNumIteration, iterationLimit);
    LinearOutcome outcome{
        .ending = endingOf(model, hasDualObjectiveLimit(), stops.reached(iterationLimit))};
    if (model.bestSolution() != nullptr) {
      const double* values = model.solver()->getColSolution();
      outcome.values.assign(values, values + problem_->columnCount());
      outcome.objective = model.getObjValue();
    }
    return {std::move(outcome), model.solver()->getObjSense()};
  }

  /// Whether the point, if there is one, is feasible and has the objective value reported.
  [[nodiscard]] bool isSound(const LinearOutcome& outcome) const {
    if (!outcome.objective) return true;
    const double objective = objectiveAt(outcome.values);
    return std::abs(objective) < hugeNumber && problem_->admits(outcome.values, tolerance) &&
           std::abs(objective - *outcome.objective) <= marginAround(objective);
  }

  /// The same without an allowance for large terms. Less is worth a second run, but no failure.
  [[nodiscard]] bool isAccurate(const LinearOutcome& outcome) const {
    return !outcome.objective ||
           (isSound(outcome) && problem_->violationOf(outcome.values) <= tolerance);
  }

  /// Without a point that is no solution. Where the user's limit has cut a solve short, that is
  /// still why nothing is proven.
  [[nodiscard]] LinearOutcome ifSound(LinearOutcome outcome) const {
    if (isSound(outcome)) return outcome;
    const bool cutShort = outcome.ending == ending::iterationLimit;
    return {.ending = cutShort ? ending::iterationLimit : ending::abandoned};
  }

  /// The outcome, unless a short plain search proves a better one.
  [[nodiscard]] LinearOutcome audited(LinearOutcome outcome) const {
    if (outcome.ending != ending::optimal && outcome.ending != ending::integerInfeasible &&
        outcome.ending != ending::abandoned) {
      return outcome;
    }
    LinearOutcome plain =
        run({"-log=0", "-preprocess=off", "-cuts=off", "-heuristics=off", "-maxNodes=500"}).outcome;
    if (plain.ending != ending::optimal || !plain.objective) return outcome;
    if (!outcome.objective) return isSound(plain) ? plain : outcome;
    const bool better =
        isAccurate(plain) &&
        problem_->sense * (*outcome.objective - *plain.objective) > marginAround(*plain.objective);
    return better ? plain : outcome;
  }

  std::vector<std::string> arguments_{"-log=0"};
};

}  // namespace

std::unique_ptr<LinearSolver> makeCbcSolver() { return std::make_unique<CbcBackEnd>(); }

}  // namespace vq
