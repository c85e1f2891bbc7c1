// VqOption: the queries of the optimization part.
#include <algorithm>
#include <new>
#include <type_traits>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/MemoryBudget.h"
#include "option/OptimizationPaths.h"
#include "option/VqOption.h"

namespace vq {
namespace {

using namespace optionPaths;
using detail::required;

// The helpers for variables, objectives and constraints go through this one first, so the error
// names the outermost absent element: without an optimization part, variablesOf reports
// <optimization>, not <variables>.
const OptimizationOption& optimizationOf(const VqOption& option) {
  return required(option.optimization, "optimization");
}

const VariableOption& variablesOf(const VqOption& option) {
  return required(optimizationOf(option).variables, "variables");
}

const ObjectiveOption& objectivesOf(const VqOption& option) {
  return required(optimizationOf(option).objectives, "objectives");
}

const ConstraintOption& constraintsOf(const VqOption& option) {
  return required(optimizationOf(option).constraints, "constraints");
}

// Selects by exact, case-sensitive comparison and keeps the order of the list. The pointers are
// borrowed from the option tree, so they last no longer than the entries. When nothing matches,
// the result is an empty vector, not an error.
template <OptionForSolver Option>
std::vector<const Option*> meantFor(std::string_view solverName, EntrySpan<Option> options) {
  std::vector<const Option*> selected;
  for (const auto& option : options) {
    // isGiven has to come first: it is false for an empty slot, which must not be dereferenced,
    // and for a slot that the document left unfilled.
    if (isGiven(option) && option->solver == solverName) selected.push_back(option.get());
  }
  return selected;
}

/// What the elements of a dense array stand for.
struct Axis {
  // Quoted in the errors about an absent or too large count, so it has to be the name that the
  // document uses.
  std::string_view countName;
  std::string_view outOfRange;
  // True where the idx of an entry must pass through objectivePosition to become an array
  // position; other axes use idx as it stands.
  bool objectives = false;
};

constexpr Axis variableAxis{"numberOfVariables", "Variable index out of range"};
constexpr Axis objectiveAxis{"numberOfObjectives", "Objective index out of range", true};
constexpr Axis constraintAxis{"numberOfConstraints", "Constraint index out of range"};

/// Rebuilds `dense` with n elements from one field of the list's entries.
template <class List, class Value>
std::span<const Value> spread(const List* list, Value List::Entry::*field, const Axis& axis, int n,
                              const std::type_identity_t<Value>& unset, Buffer<Value>& dense) {
  // The overloads without n pass the stored count, which is -1 when it was not given, so that case
  // ends here. The test precedes the one for an absent list, so a negative n is an error even when
  // there is nothing to spread.
  if (n < 0) {
    throw ErrorClass(concat('"', axis.countName, "\" must be present to use dense methods"));
  }
  // An absent list gives an empty span, not n unset elements, and leaves the array of an earlier
  // call as it was. Callers must check the size before they index.
  if (list == nullptr) return {};
  // The count comes from the document, and a few bytes can declare more than memory holds. The
  // budget is what the machine or a limit allows in all, not what is still free, so the
  // allocation can fail even so; the array of an earlier call is given back first.
  const auto tooLarge = [&] {
    return ErrorClass(concat(axis.countName, " is too large to fit in memory"));
  };
  // Checked before the old array is released, so a refusal here leaves it intact. As an example, n
  // = 1000000000 with 8-byte doubles claims 8000000000 bytes.
  if (!MemoryBudget().claim(n, sizeof(Value))) throw tooLarge();
  // Spans that earlier calls returned for this same buffer are invalid from here on.
  dense = {};
  try {
    dense = Buffer<Value>::ofSize(n);
    // Elements that no entry names keep this value. Copying texts, here and in the loop below, may
    // allocate as well, which is why both stand inside the try block.
    std::fill(dense.begin(), dense.end(), unset);
    for (const auto& entry : countedEntries(*list)) {
      // The index and value of an unfilled slot are mere defaults, not data from the document.
      if (!isGiven(entry)) continue;
      // Undoes the objectiveRow(i) that the dense setters store for array position i.
      const int position = axis.objectives ? objectivePosition(entry->idx) : entry->idx;
      // Must precede the write, since dense has n elements: with n = 3 the last valid position is
      // 2. One bad index ends the whole query with an error.
      if (!inRange(position, n)) throw ErrorClass(std::string(axis.outOfRange));
      // With duplicate indexes the last entry wins: entries (2, 1.5) and (2, 4.0) leave 4.0 at
      // position 2.
      dense[position] = (*entry).*field;
    }
  } catch (const std::bad_alloc&) {
    // Releases the partly filled array first, because building the message needs memory too.
    dense = {};
    throw tooLarge();
  }
  // The span borrows the buffer, so it holds until the next call that rebuilds the same one.
  return dense;
}

}  // namespace

// Answers -1 both without an optimization part and when the count was not given. The dense getters
// without n rely on this, since spread turns a negative n into an error.
int VqOption::getNumberOfVariables() const {
  return valueAt(-1, optimization.get(), &OptimizationOption::numberOfVariables);
}

int VqOption::getNumberOfObjectives() const {
  return valueAt(-1, optimization.get(), &OptimizationOption::numberOfObjectives);
}

int VqOption::getNumberOfConstraints() const {
  return valueAt(-1, optimization.get(), &OptimizationOption::numberOfConstraints);
}

// The -1 is the answer for an absent list, which keeps it apart from 0, a list that is present
// without entries. The count may include slots that the document left unfilled.
int VqOption::getNumberOfInitVarValues() const {
  return countAt(-1, this, initialVariableValuesList);
}

int VqOption::getNumberOfInitVarValuesString() const {
  return countAt(-1, this, initialVariableValuesStringList);
}

int VqOption::getNumberOfInitialBasisVariables() const {
  return countAt(-1, this, initialBasisStatusList);
}

int VqOption::getNumberOfIntegerVariableBranchingWeights() const {
  return countAt(-1, this, integerVariableBranchingWeightsList);
}

int VqOption::getNumberOfSOS() const { return countAt(-1, this, sosVariableBranchingWeightsList); }

// Here position is the place of the set in the list, not its sosIdx; At takes the way one step
// further, into that set.
int VqOption::getNumberOfSOSVarBranchingWeights(int position) const {
  return countAt(-1, this, sosVariableBranchingWeightsList, At{position});
}

int VqOption::getNumberOfInitObjValues() const {
  return countAt(-1, this, initialObjectiveValuesList);
}

int VqOption::getNumberOfInitObjBounds() const {
  return countAt(-1, this, initialObjectiveBoundsList);
}

int VqOption::getNumberOfInitConValues() const {
  return countAt(-1, this, initialConstraintValuesList);
}

int VqOption::getNumberOfInitDualVarValues() const {
  return countAt(-1, this, initialDualValuesList);
}

// Without a variables part the answer is 0, as it is for objectives, whereas the constraint and
// solver option counts answer -1.
int VqOption::getNumberOfOtherVariableOptions() const { return countAt(0, this, variablesPart); }

int VqOption::getNumberOfOtherObjectiveOptions() const { return countAt(0, this, objectivesPart); }

int VqOption::getNumberOfOtherConstraintOptions() const {
  return countAt(-1, this, constraintsPart);
}

int VqOption::getNumberOfSolverOptions() const { return countAt(-1, this, solverOptionsPart); }

// Throws ErrorClass when the optimization part, the variables part or the list is absent, where
// the dense getter returns an empty span for an absent list. The slots are handed out as they are,
// so a reader should test each with isGiven before using it.
EntrySpan<InitVarValue> VqOption::getInitVarValuesSparse() const {
  return countedEntries(
      required(variablesOf(*this).initialVariableValues, "initialVariableValues"));
}

EntrySpan<InitVarValueString> VqOption::getInitVarValuesStringSparse() const {
  return countedEntries(
      required(variablesOf(*this).initialVariableValuesString, "initialVariableValuesString"));
}

EntrySpan<InitBasStatus> VqOption::getInitBasisStatusSparse() const {
  return countedEntries(required(variablesOf(*this).initialBasisStatus, "initialBasisStatus"));
}

EntrySpan<BranchingWeight> VqOption::getIntegerVariableBranchingWeightsSparse() const {
  return countedEntries(required(variablesOf(*this).integerVariableBranchingWeights,
                                 "integerVariableBranchingWeights"));
}

// Each slot is a whole set with a list of its own, so its var entries need the same care as the
// sets.
EntrySpan<SOSWeights> VqOption::getSOSVariableBranchingWeightsSparse() const {
  return countedEntries(
      required(variablesOf(*this).sosVariableBranchingWeights, "sosVariableBranchingWeights"));
}

EntrySpan<InitObjValue> VqOption::getInitObjValuesSparse() const {
  return countedEntries(
      required(objectivesOf(*this).initialObjectiveValues, "initialObjectiveValues"));
}

// Lower and upper bounds come together here, while the dense getters return them separately.
EntrySpan<InitObjBound> VqOption::getInitObjBoundsSparse() const {
  return countedEntries(
      required(objectivesOf(*this).initialObjectiveBounds, "initialObjectiveBounds"));
}

EntrySpan<InitConValue> VqOption::getInitConValuesSparse() const {
  return countedEntries(
      required(constraintsOf(*this).initialConstraintValues, "initialConstraintValues"));
}

EntrySpan<InitDualVarValue> VqOption::getInitDualVarValuesSparse() const {
  return countedEntries(required(constraintsOf(*this).initialDualValues, "initialDualValues"));
}

// The variables record is itself the list of other options, so it alone has to exist; without such
// options the span is empty.
EntrySpan<OtherVariableOption> VqOption::getAllOtherVariableOptions() const {
  return countedEntries(variablesOf(*this));
}

EntrySpan<OtherObjectiveOption> VqOption::getAllOtherObjectiveOptions() const {
  return countedEntries(objectivesOf(*this));
}

EntrySpan<OtherConstraintOption> VqOption::getAllOtherConstraintOptions() const {
  return countedEntries(constraintsOf(*this));
}

EntrySpan<SolverOption> VqOption::getAllSolverOptions() const {
  return countedEntries(required(optimizationOf(*this).solverOptions, "solverOptions"));
}

// Throws like getAllOtherVariableOptions when the variables part is absent; an empty result means
// that no given option names this solver.
std::vector<const OtherVariableOption*> VqOption::getOtherVariableOptions(
    std::string_view solverName) const {
  return meantFor(solverName, getAllOtherVariableOptions());
}

std::vector<const OtherObjectiveOption*> VqOption::getOtherObjectiveOptions(
    std::string_view solverName) const {
  return meantFor(solverName, getAllOtherObjectiveOptions());
}

std::vector<const OtherConstraintOption*> VqOption::getOtherConstraintOptions(
    std::string_view solverName) const {
  return meantFor(solverName, getAllOtherConstraintOptions());
}

std::vector<const SolverOption*> VqOption::getSolverOptions(std::string_view solverName) const {
  return meantFor(solverName, getAllSolverOptions());
}

// Needs a stored number of variables; without one, spread throws instead of guessing the size from
// the entries.
std::span<const double> VqOption::getInitVarValuesDense() {
  return getInitVarValuesDense(getNumberOfVariables());
}

// The caller's n takes precedence over the stored count and may differ from it, but an entry whose
// index is n or more makes the call fail.
std::span<const double> VqOption::getInitVarValuesDense(int n) {
  return spread(follow(this, initialVariableValuesList), &InitVarValue::value, variableAxis, n,
                noInitialValue, initVarValuesDense);
}

std::span<const std::string> VqOption::getInitVarValuesStringDense() {
  return getInitVarValuesStringDense(getNumberOfVariables());
}

std::span<const std::string> VqOption::getInitVarValuesStringDense(int n) {
  // The {} becomes an empty string for variables without an entry. It compiles because
  // type_identity_t keeps the unset value out of template deduction, leaving Value to come from
  // the field and the buffer.
  return spread(follow(this, initialVariableValuesStringList), &InitVarValueString::value,
                variableAxis, n, {}, initVarValuesStringDense);
}

std::span<const std::string> VqOption::getInitBasisStatusDense() {
  return getInitBasisStatusDense(getNumberOfVariables());
}

// An empty text marks a variable for which no status was given.
std::span<const std::string> VqOption::getInitBasisStatusDense(int n) {
  return spread(follow(this, initialBasisStatusList), &InitBasStatus::value, variableAxis, n, {},
                initBasisStatusDense);
}

std::span<const double> VqOption::getIntegerVariableBranchingWeightsDense() {
  return getIntegerVariableBranchingWeightsDense(getNumberOfVariables());
}

std::span<const double> VqOption::getIntegerVariableBranchingWeightsDense(int n) {
  return spread(follow(this, integerVariableBranchingWeightsList), &BranchingWeight::value,
                variableAxis, n, noInitialValue, integerVariableBranchingWeightsDense);
}

std::span<const double> VqOption::getInitObjValuesDense() {
  return getInitObjValuesDense(getNumberOfObjectives());
}

// The objective axis makes spread convert each idx, so element 0 belongs to the first objective.
std::span<const double> VqOption::getInitObjValuesDense(int n) {
  return spread(follow(this, initialObjectiveValuesList), &InitObjValue::value, objectiveAxis, n,
                noInitialValue, initObjValuesDense);
}

std::span<const double> VqOption::getInitObjLowerBoundsDense() {
  return getInitObjLowerBoundsDense(getNumberOfObjectives());
}

std::span<const double> VqOption::getInitObjLowerBoundsDense(int n) {
  return spread(follow(this, initialObjectiveBoundsList), &InitObjBound::lbValue, objectiveAxis, n,
                noInitialValue, initObjLowerBoundsDense);
}

std::span<const double> VqOption::getInitObjUpperBoundsDense() {
  return getInitObjUpperBoundsDense(getNumberOfObjectives());
}

// Reads the same entries as the lower bounds but fills another buffer, so a span of lower bounds
// stays valid across this call.
std::span<const double> VqOption::getInitObjUpperBoundsDense(int n) {
  return spread(follow(this, initialObjectiveBoundsList), &InitObjBound::ubValue, objectiveAxis, n,
                noInitialValue, initObjUpperBoundsDense);
}

std::span<const double> VqOption::getInitConValuesDense() {
  return getInitConValuesDense(getNumberOfConstraints());
}

std::span<const double> VqOption::getInitConValuesDense(int n) {
  return spread(follow(this, initialConstraintValuesList), &InitConValue::value, constraintAxis, n,
                noInitialValue, initConValuesDense);
}

std::span<const double> VqOption::getInitDualVarLowerBoundsDense() {
  return getInitDualVarLowerBoundsDense(getNumberOfConstraints());
}

// Unset elements are 0.0 here, not noInitialValue, in keeping with setInitDualVarValuesDense,
// which stores no entry for a pair of zeros. An absent entry and a stored 0 therefore look alike.
std::span<const double> VqOption::getInitDualVarLowerBoundsDense(int n) {
  return spread(follow(this, initialDualValuesList), &InitDualVarValue::lbDualValue, constraintAxis,
                n, 0.0, initDualVarLowerBoundsDense);
}

std::span<const double> VqOption::getInitDualVarUpperBoundsDense() {
  return getInitDualVarUpperBoundsDense(getNumberOfConstraints());
}

std::span<const double> VqOption::getInitDualVarUpperBoundsDense(int n) {
  return spread(follow(this, initialDualValuesList), &InitDualVarValue::ubDualValue, constraintAxis,
                n, 0.0, initDualVarUpperBoundsDense);
}

}  // namespace vq
