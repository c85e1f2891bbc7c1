// VqOption: the setters of the optimization part.
#include <cmath>

#include "option/OptimizationPaths.h"
#include "option/VqOption.h"

namespace vq {

using namespace optionPaths;
using detail::Emptied;

bool VqOption::setNumberOfVariables(int number) {
  ensure(optimization).numberOfVariables = number;
  return true;
}

bool VqOption::setNumberOfObjectives(int number) {
  ensure(optimization).numberOfObjectives = number;
  return true;
}

bool VqOption::setNumberOfConstraints(int number) {
  ensure(optimization).numberOfConstraints = number;
  return true;
}

bool VqOption::setInitVarValuesSparse(int n, EntryArray<InitVarValue> entries) {
  return Emptied(initialVariableValuesList.create(*this))->setVar(n, entries);
}

bool VqOption::setInitVarValuesStringSparse(int n, EntryArray<InitVarValueString> entries) {
  return Emptied(initialVariableValuesStringList.create(*this))->setVar(n, entries);
}

bool VqOption::setInitBasisStatusSparse(int n, EntryArray<InitBasStatus> entries) {
  return Emptied(initialBasisStatusList.create(*this))->setVar(n, entries);
}

bool VqOption::setIntegerVariableBranchingWeightsSparse(int n,
                                                        EntryArray<BranchingWeight> entries) {
  return Emptied(integerVariableBranchingWeightsList.create(*this))->setVar(n, entries);
}

bool VqOption::setSOSVariableBranchingWeights(int n, EntryArray<SOSWeights> entries) {
  return Emptied(sosVariableBranchingWeightsList.create(*this))->setSOS(n, entries);
}

bool VqOption::setInitObjValuesSparse(int n, EntryArray<InitObjValue> entries) {
  return Emptied(initialObjectiveValuesList.create(*this))->setObj(n, entries);
}

bool VqOption::setInitObjBoundsSparse(int n, EntryArray<InitObjBound> entries) {
  return Emptied(initialObjectiveBoundsList.create(*this))->setObj(n, entries);
}

bool VqOption::setInitConValuesSparse(int n, EntryArray<InitConValue> entries) {
  return Emptied(initialConstraintValuesList.create(*this))->setCon(n, entries);
}

bool VqOption::setInitDualVarValuesSparse(int n, EntryArray<InitDualVarValue> entries) {
  return Emptied(initialDualValuesList.create(*this))->setCon(n, entries);
}

bool VqOption::setOtherVariableOptions(int n, EntryArray<OtherVariableOption> options) {
  return Emptied(variablesPart.create(*this))->setOther(n, options);
}

bool VqOption::setOtherObjectiveOptions(int n, EntryArray<OtherObjectiveOption> options) {
  return Emptied(objectivesPart.create(*this))->setOther(n, options);
}

bool VqOption::setOtherConstraintOptions(int n, EntryArray<OtherConstraintOption> options) {
  return Emptied(constraintsPart.create(*this))->setOther(n, options);
}

bool VqOption::setSolverOptions(int n, EntryArray<SolverOption> options) {
  return Emptied(solverOptionsPart.create(*this))->setSolverOptions(n, options);
}

bool VqOption::setInitVarValuesDense(int n, const double* values) {
  const Emptied list(initialVariableValuesList.create(*this));
  for (int i = 0; i < n; ++i) {
    if (!std::isnan(values[i])) list->addVar(i, values[i]);
  }
  return true;
}

bool VqOption::setInitVarValuesStringDense(int n, const std::string* values) {
  const Emptied list(initialVariableValuesStringList.create(*this));
  for (int i = 0; i < n; ++i) {
    if (!values[i].empty()) list->addVar(i, values[i]);
  }
  return true;
}

bool VqOption::setInitBasisStatusDense(int n, const std::string* values) {
  const Emptied list(initialBasisStatusList.create(*this));
  for (int i = 0; i < n; ++i) {
    if (isOneOf(values[i], basisStatusWords)) list->addVar(i, values[i]);
  }
  return true;
}

bool VqOption::setIntegerVariableBranchingWeightsDense(int n, const double* values) {
  const Emptied list(integerVariableBranchingWeightsList.create(*this));
  for (int i = 0; i < n; ++i) {
    if (!std::isnan(values[i])) list->addVar(i, values[i]);
  }
  return true;
}

bool VqOption::setInitObjValuesDense(int n, const double* values) {
  const Emptied list(initialObjectiveValuesList.create(*this));
  for (int i = 0; i < n; ++i) {
    if (!std::isnan(values[i])) list->addObj(objectiveRow(i), values[i]);
  }
  return true;
}

bool VqOption::setInitObjBoundsDense(int n, const double* lbValues, const double* ubValues) {
  const Emptied list(initialObjectiveBoundsList.create(*this));
  for (int i = 0; i < n; ++i) list->addObj(objectiveRow(i), lbValues[i], ubValues[i]);
  return true;
}

bool VqOption::setInitConValuesDense(int n, const double* values) {
  const Emptied list(initialConstraintValuesList.create(*this));
  for (int i = 0; i < n; ++i) {
    if (!std::isnan(values[i])) list->addCon(i, values[i]);
  }
  return true;
}

bool VqOption::setInitDualVarValuesDense(int n, const double* lbValues, const double* ubValues) {
  const Emptied list(initialDualValuesList.create(*this));
  for (int i = 0; i < n; ++i) {
    if (lbValues[i] != 0 || ubValues[i] != 0) list->addCon(i, lbValues[i], ubValues[i]);
  }
  return true;
}

bool VqOption::setAnotherInitVarValue(int idx, double value) {
  return initialVariableValuesList.create(*this).addVar(idx, value);
}

bool VqOption::setAnotherInitVarValueString(int idx, std::string_view value) {
  return initialVariableValuesStringList.create(*this).addVar(idx, value);
}

bool VqOption::setAnotherInitBasisStatus(int idx, std::string_view value) {
  return initialBasisStatusList.create(*this).addVar(idx, value);
}

bool VqOption::setAnotherIntegerVariableBranchingWeight(int idx, double value) {
  return integerVariableBranchingWeightsList.create(*this).addVar(idx, value);
}

bool VqOption::setAnotherSOSVariableBranchingWeight(int sosIdx, int numberOfVar, double groupWeight,
                                                    const int* idx, const double* value) {
  return sosVariableBranchingWeightsList.create(*this).addSOS(sosIdx, numberOfVar, groupWeight, idx,
                                                              value);
}

bool VqOption::setAnotherInitObjValue(int idx, double value) {
  return initialObjectiveValuesList.create(*this).addObj(idx, value);
}

bool VqOption::setAnotherInitObjBound(int idx, double lbValue, double ubValue) {
  return initialObjectiveBoundsList.create(*this).addObj(idx, lbValue, ubValue);
}

bool VqOption::setAnotherInitConValue(int idx, double value) {
  return initialConstraintValuesList.create(*this).addCon(idx, value);
}

bool VqOption::setAnotherInitDualVarValue(int idx, double lbDualValue, double ubDualValue) {
  return initialDualValuesList.create(*this).addCon(idx, lbDualValue, ubDualValue);
}

bool VqOption::setAnOtherVariableOption(const OtherVariableOption* option) {
  return variablesPart.create(*this).addOther(option);
}

bool VqOption::setAnOtherObjectiveOption(const OtherObjectiveOption* option) {
  return objectivesPart.create(*this).addOther(option);
}

bool VqOption::setAnOtherConstraintOption(const OtherConstraintOption* option) {
  return constraintsPart.create(*this).addOther(option);
}

bool VqOption::setAnotherSolverOption(std::string_view name, std::string_view value,
                                      std::string_view solver, std::string_view category,
                                      std::string_view type, std::string_view description) {
  return solverOptionsPart.create(*this).addSolverOption(name, value, solver, category, type,
                                                         description);
}

}  // namespace vq
