// VqOption: the setters of the optimization part.
#include <cmath>

#include "option/OptimizationPaths.h"
#include "option/VqOption.h"

namespace vq {

using namespace optionPaths;
using detail::Emptied;

// Creates the optimization part if there is none. The entries already stored are not compared with
// the new count here; a dense getter does that when it spreads them.
bool VqOption::setNumberOfVariables(int number) {
  return store(&ensure(optimization).numberOfVariables, number);
}

bool VqOption::setNumberOfObjectives(int number) {
  return store(&ensure(optimization).numberOfObjectives, number);
}

bool VqOption::setNumberOfConstraints(int number) {
  return store(&ensure(optimization).numberOfConstraints, number);
}

// Replaces the whole list. Emptied clears it first, because fillList refuses a list with entries,
// and keeps the former entries alive until the statement ends, so the array may come from this
// list's own sparse getter. After a refusal, such as n = -1, the list stays empty; the former
// entries do not come back.
bool VqOption::setInitVarValuesSparse(int n, EntryArray<InitVarValue> entries) {
  return Emptied(*create(this, initialVariableValuesList))->setVar(n, entries);
}

bool VqOption::setInitVarValuesStringSparse(int n, EntryArray<InitVarValueString> entries) {
  return Emptied(*create(this, initialVariableValuesStringList))->setVar(n, entries);
}

bool VqOption::setInitBasisStatusSparse(int n, EntryArray<InitBasStatus> entries) {
  return Emptied(*create(this, initialBasisStatusList))->setVar(n, entries);
}

bool VqOption::setIntegerVariableBranchingWeightsSparse(int n,
                                                        EntryArray<BranchingWeight> entries) {
  return Emptied(*create(this, integerVariableBranchingWeightsList))->setVar(n, entries);
}

// The sets are copied deeply. If copyFrom refuses one of them, fillList stores none, so the list
// ends up empty instead of partly filled.
bool VqOption::setSOSVariableBranchingWeights(int n, EntryArray<SOSWeights> entries) {
  return Emptied(*create(this, sosVariableBranchingWeightsList))->setSOS(n, entries);
}

bool VqOption::setInitObjValuesSparse(int n, EntryArray<InitObjValue> entries) {
  return Emptied(*create(this, initialObjectiveValuesList))->setObj(n, entries);
}

bool VqOption::setInitObjBoundsSparse(int n, EntryArray<InitObjBound> entries) {
  return Emptied(*create(this, initialObjectiveBoundsList))->setObj(n, entries);
}

bool VqOption::setInitConValuesSparse(int n, EntryArray<InitConValue> entries) {
  return Emptied(*create(this, initialConstraintValuesList))->setCon(n, entries);
}

bool VqOption::setInitDualVarValuesSparse(int n, EntryArray<InitDualVarValue> entries) {
  return Emptied(*create(this, initialDualValuesList))->setCon(n, entries);
}

// The variables part acts as the list of other options here, so initial values, basis status and
// branching weights in that part are kept.
bool VqOption::setOtherVariableOptions(int n, EntryArray<OtherVariableOption> options) {
  return Emptied(*create(this, variablesPart))->setOther(n, options);
}

bool VqOption::setOtherObjectiveOptions(int n, EntryArray<OtherObjectiveOption> options) {
  return Emptied(*create(this, objectivesPart))->setOther(n, options);
}

bool VqOption::setOtherConstraintOptions(int n, EntryArray<OtherConstraintOption> options) {
  return Emptied(*create(this, constraintsPart))->setOther(n, options);
}

bool VqOption::setSolverOptions(int n, EntryArray<SolverOption> options) {
  return Emptied(*create(this, solverOptionsPart))->setSolverOptions(n, options);
}

// Turns an array into sparse entries: NaN marks a variable without a value, so {1.5, NaN, 0} gives
// the entries (0, 1.5) and (2, 0). With n = 0 the array is not read, yet the former entries are
// still removed.
bool VqOption::setInitVarValuesDense(int n, const double* values) {
  const Emptied list(*create(this, initialVariableValuesList));
  for (int i = 0; i < n; ++i) {
    // A comparison with == could not find these elements, since NaN is unequal even to itself.
    if (!std::isnan(values[i])) list->addVar(i, values[i]);
  }
  return true;
}

bool VqOption::setInitVarValuesStringDense(int n, const std::string* values) {
  const Emptied list(*create(this, initialVariableValuesStringList));
  for (int i = 0; i < n; ++i) {
    // An empty text means no value, matching what the dense getter returns for a variable without
    // an entry.
    if (!values[i].empty()) list->addVar(i, values[i]);
  }
  return true;
}

bool VqOption::setInitBasisStatusDense(int n, const std::string* values) {
  const Emptied list(*create(this, initialBasisStatusList));
  for (int i = 0; i < n; ++i) {
    // A text outside basisStatusWords gives its variable no entry, and the method still answers
    // true.
    if (isOneOf(values[i], basisStatusWords)) list->addVar(i, values[i]);
  }
  return true;
}

bool VqOption::setIntegerVariableBranchingWeightsDense(int n, const double* values) {
  const Emptied list(*create(this, integerVariableBranchingWeightsList));
  for (int i = 0; i < n; ++i) {
    // A weight of 0 is stored like any other number; NaN alone leaves a variable out.
    if (!std::isnan(values[i])) list->addVar(i, values[i]);
  }
  return true;
}

bool VqOption::setInitObjValuesDense(int n, const double* values) {
  const Emptied list(*create(this, initialObjectiveValuesList));
  for (int i = 0; i < n; ++i) {
    // Entries hold the objective's own index, not the array position, so i is converted here and
    // converted back by spread.
    if (!std::isnan(values[i])) list->addObj(objectiveRow(i), values[i]);
  }
  return true;
}

bool VqOption::setInitObjBoundsDense(int n, const double* lbValues, const double* ubValues) {
  const Emptied list(*create(this, initialObjectiveBoundsList));
  // There is no NaN test, so the list gets an entry for each of the n objectives, even one whose
  // bounds are both NaN.
  for (int i = 0; i < n; ++i) list->addObj(objectiveRow(i), lbValues[i], ubValues[i]);
  return true;
}

bool VqOption::setInitConValuesDense(int n, const double* values) {
  const Emptied list(*create(this, initialConstraintValuesList));
  for (int i = 0; i < n; ++i) {
    if (!std::isnan(values[i])) list->addCon(i, values[i]);
  }
  return true;
}

bool VqOption::setInitDualVarValuesDense(int n, const double* lbValues, const double* ubValues) {
  const Emptied list(*create(this, initialDualValuesList));
  for (int i = 0; i < n; ++i) {
    // One nonzero bound is enough for an entry: lower {0, 0} and upper {0, 2.5} give the single
    // entry (1, 0, 2.5). Pairs of zeros can be left out because the dense getters fill gaps with
    // 0.0. NaN differs from 0, so it is stored.
    if (lbValues[i] != 0 || ubValues[i] != 0) list->addCon(i, lbValues[i], ubValues[i]);
  }
  return true;
}

// Adds to the list instead of replacing it: there is no Emptied here, so earlier entries stay, and
// create makes the list on first use.
bool VqOption::setAnotherInitVarValue(int idx, double value) {
  return create(this, initialVariableValuesList)->addVar(idx, value);
}

bool VqOption::setAnotherInitVarValueString(int idx, std::string_view value) {
  return create(this, initialVariableValuesStringList)->addVar(idx, value);
}

bool VqOption::setAnotherInitBasisStatus(int idx, std::string_view value) {
  return create(this, initialBasisStatusList)->addVar(idx, value);
}

bool VqOption::setAnotherIntegerVariableBranchingWeight(int idx, double value) {
  return create(this, integerVariableBranchingWeightsList)->addVar(idx, value);
}

// Adds one complete set after those already present; groupWeight belongs to the set as a whole,
// value to its single variables.
bool VqOption::setAnotherSOSVariableBranchingWeight(int sosIdx, int numberOfVar, double groupWeight,
                                                    const int* idx, const double* value) {
  return create(this, sosVariableBranchingWeightsList)
      ->addSOS(sosIdx, numberOfVar, groupWeight, idx, value);
}

// Takes the index as the entries store it, without the objectiveRow conversion that the dense
// setters apply to array positions.
bool VqOption::setAnotherInitObjValue(int idx, double value) {
  return create(this, initialObjectiveValuesList)->addObj(idx, value);
}

bool VqOption::setAnotherInitObjBound(int idx, double lbValue, double ubValue) {
  return create(this, initialObjectiveBoundsList)->addObj(idx, lbValue, ubValue);
}

bool VqOption::setAnotherInitConValue(int idx, double value) {
  return create(this, initialConstraintValuesList)->addCon(idx, value);
}

// Has no test for zeros, unlike the dense setter, so a pair of zeros is passed on as well.
bool VqOption::setAnotherInitDualVarValue(int idx, double lbDualValue, double ubDualValue) {
  return create(this, initialDualValuesList)->addCon(idx, lbDualValue, ubDualValue);
}

// Adds to the other options of the variables part, creating the part if needed.
bool VqOption::setAnOtherVariableOption(const OtherVariableOption* option) {
  return create(this, variablesPart)->addOther(option);
}

bool VqOption::setAnOtherObjectiveOption(const OtherObjectiveOption* option) {
  return create(this, objectivesPart)->addOther(option);
}

bool VqOption::setAnOtherConstraintOption(const OtherConstraintOption* option) {
  return create(this, constraintsPart)->addOther(option);
}

// The texts are passed on in the order of the parameters. Since all six have the same type, the
// compiler cannot notice two that are swapped.
bool VqOption::setAnotherSolverOption(std::string_view name, std::string_view value,
                                      std::string_view solver, std::string_view category,
                                      std::string_view type, std::string_view description) {
  return create(this, solverOptionsPart)
      ->addSolverOption(name, value, solver, category, type, description);
}

}  // namespace vq
