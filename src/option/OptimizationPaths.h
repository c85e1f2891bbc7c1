// The ways from the root of an option tree to the lists of its optimization part.
#pragma once

#include <utility>

#include "VqUtils/TreePaths.h"
#include "option/VqOption.h"

namespace vq::optionPaths {

// A way is a pair of the way so far and the next member pointer, so a step must be a member of the
// record that the step before leads to. Dense queries walk a way with follow, which yields null
// when a record is absent; setters walk it with create, which makes the absent records.
inline constexpr std::pair variablesPart{&VqOption::optimization, &OptimizationOption::variables};
inline constexpr std::pair objectivesPart{&VqOption::optimization, &OptimizationOption::objectives};
inline constexpr std::pair constraintsPart{&VqOption::optimization,
                                           &OptimizationOption::constraints};
// Ends at a record that is itself a list, so countAt and create use it without a further step.
inline constexpr std::pair solverOptionsPart{&VqOption::optimization,
                                             &OptimizationOption::solverOptions};

// Nested pairs make longer ways: here optimization, then variables, then initialVariableValues.
inline constexpr std::pair initialVariableValuesList{variablesPart,
                                                     &VariableOption::initialVariableValues};
inline constexpr std::pair initialVariableValuesStringList{
    variablesPart, &VariableOption::initialVariableValuesString};
inline constexpr std::pair initialBasisStatusList{variablesPart,
                                                  &VariableOption::initialBasisStatus};
inline constexpr std::pair integerVariableBranchingWeightsList{
    variablesPart, &VariableOption::integerVariableBranchingWeights};
inline constexpr std::pair sosVariableBranchingWeightsList{
    variablesPart, &VariableOption::sosVariableBranchingWeights};
inline constexpr std::pair initialObjectiveValuesList{objectivesPart,
                                                      &ObjectiveOption::initialObjectiveValues};
// Serves lower and upper bounds alike, since one entry holds both; the dense getters differ in the
// field they read.
inline constexpr std::pair initialObjectiveBoundsList{objectivesPart,
                                                      &ObjectiveOption::initialObjectiveBounds};
inline constexpr std::pair initialConstraintValuesList{constraintsPart,
                                                       &ConstraintOption::initialConstraintValues};
inline constexpr std::pair initialDualValuesList{constraintsPart,
                                                 &ConstraintOption::initialDualValues};

}  // namespace vq::optionPaths
