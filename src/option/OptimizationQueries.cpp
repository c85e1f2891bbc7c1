// VqOption: the queries of the optimization part.
#include <algorithm>
#include <type_traits>

#include "VqUtils/ErrorClass.h"
#include "option/OptimizationPaths.h"
#include "option/VqOption.h"

namespace vq {
namespace {

using namespace optionPaths;

template <ListHolder List>
int countOr(int absent, const List* list) {
  return list != nullptr ? countField(*list) : absent;
}

template <OptionForSolver Option>
std::vector<const Option*> meantFor(std::string_view solverName, EntrySpan<Option> options) {
  std::vector<const Option*> selected;
  for (const auto& option : options) {
    if (option && option->solver == solverName) selected.push_back(option.get());
  }
  return selected;
}

/// What the elements of a dense array stand for.
struct Axis {
  std::string_view countName;
  std::string_view outOfRange;
  bool objectives = false;
};

constexpr Axis variableAxis{"numberOfVariables", "Variable index out of range"};
constexpr Axis objectiveAxis{"numberOfObjectives", "Objective index out of range", true};
constexpr Axis constraintAxis{"numberOfConstraints", "Constraint index out of range"};

/// Rebuilds `dense` with n elements from one field of the list's entries.
template <class List, class Value>
std::span<const Value> spread(const List* list, Value List::Entry::*field, const Axis& axis, int n,
                              const std::type_identity_t<Value>& unset, Buffer<Value>& dense) {
  if (n < 0)
    throw ErrorClass(concat('"', axis.countName, "\" must be present to use dense methods"));
  if (list == nullptr) return {};

  dense = Buffer<Value>::ofSize(n);
  std::fill(dense.begin(), dense.end(), unset);
  for (const auto& entry : countedEntries(*list)) {
    if (!entry) continue;
    const int position = axis.objectives ? objectivePosition(entry->idx) : entry->idx;
    if (!inRange(position, n)) throw ErrorClass(std::string(axis.outOfRange));
    dense[position] = (*entry).*field;
  }
  return dense;
}

}  // namespace

int VqOption::getNumberOfVariables() const {
  return optimization ? optimization->numberOfVariables : -1;
}

int VqOption::getNumberOfObjectives() const {
  return optimization ? optimization->numberOfObjectives : -1;
}

int VqOption::getNumberOfConstraints() const {
  return optimization ? optimization->numberOfConstraints : -1;
}

int VqOption::getNumberOfInitVarValues() const {
  return countOr(-1, initialVariableValuesList.find(*this));
}

int VqOption::getNumberOfInitVarValuesString() const {
  return countOr(-1, initialVariableValuesStringList.find(*this));
}

int VqOption::getNumberOfInitialBasisVariables() const {
  return countOr(-1, initialBasisStatusList.find(*this));
}

int VqOption::getNumberOfIntegerVariableBranchingWeights() const {
  return countOr(-1, integerVariableBranchingWeightsList.find(*this));
}

int VqOption::getNumberOfSOS() const {
  return countOr(-1, sosVariableBranchingWeightsList.find(*this));
}

int VqOption::getNumberOfSOSVarBranchingWeights(int position) const {
  const auto* sets = sosVariableBranchingWeightsList.find(*this);
  if (sets == nullptr || position >= sets->numberOfSOS) return -1;
  return countOr(-1, entryAt(sets->sos, position));
}

int VqOption::getNumberOfInitObjValues() const {
  return countOr(-1, initialObjectiveValuesList.find(*this));
}

int VqOption::getNumberOfInitObjBounds() const {
  return countOr(-1, initialObjectiveBoundsList.find(*this));
}

int VqOption::getNumberOfInitConValues() const {
  return countOr(-1, initialConstraintValuesList.find(*this));
}

int VqOption::getNumberOfInitDualVarValues() const {
  return countOr(-1, initialDualValuesList.find(*this));
}

int VqOption::getNumberOfOtherVariableOptions() const {
  return countOr(0, variablesPart.find(*this));
}

int VqOption::getNumberOfOtherObjectiveOptions() const {
  return countOr(0, objectivesPart.find(*this));
}

int VqOption::getNumberOfOtherConstraintOptions() const {
  return countOr(-1, constraintsPart.find(*this));
}

int VqOption::getNumberOfSolverOptions() const {
  return countOr(-1, solverOptionsPart.find(*this));
}

EntrySpan<InitVarValue> VqOption::getInitVarValuesSparse() const {
  return countedEntries(initialVariableValuesList.require(*this));
}

EntrySpan<InitVarValueString> VqOption::getInitVarValuesStringSparse() const {
  return countedEntries(initialVariableValuesStringList.require(*this));
}

EntrySpan<InitBasStatus> VqOption::getInitBasisStatusSparse() const {
  return countedEntries(initialBasisStatusList.require(*this));
}

EntrySpan<BranchingWeight> VqOption::getIntegerVariableBranchingWeightsSparse() const {
  return countedEntries(integerVariableBranchingWeightsList.require(*this));
}

EntrySpan<SOSWeights> VqOption::getSOSVariableBranchingWeightsSparse() const {
  return countedEntries(sosVariableBranchingWeightsList.require(*this));
}

EntrySpan<InitObjValue> VqOption::getInitObjValuesSparse() const {
  return countedEntries(initialObjectiveValuesList.require(*this));
}

EntrySpan<InitObjBound> VqOption::getInitObjBoundsSparse() const {
  return countedEntries(initialObjectiveBoundsList.require(*this));
}

EntrySpan<InitConValue> VqOption::getInitConValuesSparse() const {
  return countedEntries(initialConstraintValuesList.require(*this));
}

EntrySpan<InitDualVarValue> VqOption::getInitDualVarValuesSparse() const {
  return countedEntries(initialDualValuesList.require(*this));
}

EntrySpan<OtherVariableOption> VqOption::getAllOtherVariableOptions() const {
  return countedEntries(variablesPart.require(*this));
}

EntrySpan<OtherObjectiveOption> VqOption::getAllOtherObjectiveOptions() const {
  return countedEntries(objectivesPart.require(*this));
}

EntrySpan<OtherConstraintOption> VqOption::getAllOtherConstraintOptions() const {
  return countedEntries(constraintsPart.require(*this));
}

EntrySpan<SolverOption> VqOption::getAllSolverOptions() const {
  return countedEntries(solverOptionsPart.require(*this));
}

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

std::span<const double> VqOption::getInitVarValuesDense() {
  return getInitVarValuesDense(getNumberOfVariables());
}

std::span<const double> VqOption::getInitVarValuesDense(int n) {
  return spread(initialVariableValuesList.find(*this), &InitVarValue::value, variableAxis, n,
                noInitialValue, initVarValuesDense);
}

std::span<const std::string> VqOption::getInitVarValuesStringDense() {
  return getInitVarValuesStringDense(getNumberOfVariables());
}

std::span<const std::string> VqOption::getInitVarValuesStringDense(int n) {
  return spread(initialVariableValuesStringList.find(*this), &InitVarValueString::value,
                variableAxis, n, {}, initVarValuesStringDense);
}

std::span<const std::string> VqOption::getInitBasisStatusDense() {
  return getInitBasisStatusDense(getNumberOfVariables());
}

std::span<const std::string> VqOption::getInitBasisStatusDense(int n) {
  return spread(initialBasisStatusList.find(*this), &InitBasStatus::value, variableAxis, n, {},
                initBasisStatusDense);
}

std::span<const double> VqOption::getIntegerVariableBranchingWeightsDense() {
  return getIntegerVariableBranchingWeightsDense(getNumberOfVariables());
}

std::span<const double> VqOption::getIntegerVariableBranchingWeightsDense(int n) {
  return spread(integerVariableBranchingWeightsList.find(*this), &BranchingWeight::value,
                variableAxis, n, noInitialValue, integerVariableBranchingWeightsDense);
}

std::span<const double> VqOption::getInitObjValuesDense() {
  return getInitObjValuesDense(getNumberOfObjectives());
}

std::span<const double> VqOption::getInitObjValuesDense(int n) {
  return spread(initialObjectiveValuesList.find(*this), &InitObjValue::value, objectiveAxis, n,
                noInitialValue, initObjValuesDense);
}

std::span<const double> VqOption::getInitObjLowerBoundsDense() {
  return getInitObjLowerBoundsDense(getNumberOfObjectives());
}

std::span<const double> VqOption::getInitObjLowerBoundsDense(int n) {
  return spread(initialObjectiveBoundsList.find(*this), &InitObjBound::lbValue, objectiveAxis, n,
                noInitialValue, initObjLowerBoundsDense);
}

std::span<const double> VqOption::getInitObjUpperBoundsDense() {
  return getInitObjUpperBoundsDense(getNumberOfObjectives());
}

std::span<const double> VqOption::getInitObjUpperBoundsDense(int n) {
  return spread(initialObjectiveBoundsList.find(*this), &InitObjBound::ubValue, objectiveAxis, n,
                noInitialValue, initObjUpperBoundsDense);
}

std::span<const double> VqOption::getInitConValuesDense() {
  return getInitConValuesDense(getNumberOfConstraints());
}

std::span<const double> VqOption::getInitConValuesDense(int n) {
  return spread(initialConstraintValuesList.find(*this), &InitConValue::value, constraintAxis, n,
                noInitialValue, initConValuesDense);
}

std::span<const double> VqOption::getInitDualVarLowerBoundsDense() {
  return getInitDualVarLowerBoundsDense(getNumberOfConstraints());
}

std::span<const double> VqOption::getInitDualVarLowerBoundsDense(int n) {
  return spread(initialDualValuesList.find(*this), &InitDualVarValue::lbDualValue, constraintAxis,
                n, 0.0, initDualVarLowerBoundsDense);
}

std::span<const double> VqOption::getInitDualVarUpperBoundsDense() {
  return getInitDualVarUpperBoundsDense(getNumberOfConstraints());
}

std::span<const double> VqOption::getInitDualVarUpperBoundsDense(int n) {
  return spread(initialDualValuesList.find(*this), &InitDualVarValue::ubDualValue, constraintAxis,
                n, 0.0, initDualVarUpperBoundsDense);
}

}  // namespace vq
