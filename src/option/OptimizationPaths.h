// The ways from the root of an option tree to the lists of its optimization part.
#pragma once

#include <memory>
#include <string_view>

#include "VqUtils/ErrorClass.h"
#include "option/VqOption.h"

namespace vq::optionPaths {

struct Root {
  static const VqOption* find(const VqOption& option) { return &option; }
  static const VqOption& require(const VqOption& option) { return option; }
  static VqOption& create(VqOption& option) { return option; }
};

/// The way to a record: that to its parent, and one step more.
template <class ParentPath, class Parent, class Record>
class Path {
 public:
  constexpr Path(ParentPath parent, std::unique_ptr<Record> Parent::*child,
                 std::string_view element)
      : parent_(parent), child_(child), element_(element) {}

  /// Null when a record on the way is absent.
  const Record* find(const VqOption& option) const {
    const Parent* parent = parent_.find(option);
    return parent != nullptr ? (parent->*child_).get() : nullptr;
  }

  /// Raises ErrorClass for the first record on the way that is absent.
  const Record& require(const VqOption& option) const {
    if (const auto& record = parent_.require(option).*child_) return *record;
    throw ErrorClass(concat('<', element_, "> object must be defined before getting the data"));
  }

  /// Creates the records on the way that are absent.
  Record& create(VqOption& option) const { return ensure(parent_.create(option).*child_); }

 private:
  ParentPath parent_;
  std::unique_ptr<Record> Parent::*child_;
  std::string_view element_;
};

inline constexpr Path optimizationPart{Root{}, &VqOption::optimization, "optimization"};

inline constexpr Path variablesPart{optimizationPart, &OptimizationOption::variables, "variables"};
inline constexpr Path objectivesPart{optimizationPart, &OptimizationOption::objectives,
                                     "objectives"};
inline constexpr Path constraintsPart{optimizationPart, &OptimizationOption::constraints,
                                      "constraints"};
inline constexpr Path solverOptionsPart{optimizationPart, &OptimizationOption::solverOptions,
                                        "solverOptions"};

inline constexpr Path initialVariableValuesList{
    variablesPart, &VariableOption::initialVariableValues, "initialVariableValues"};
inline constexpr Path initialVariableValuesStringList{
    variablesPart, &VariableOption::initialVariableValuesString, "initialVariableValuesString"};
inline constexpr Path initialBasisStatusList{variablesPart, &VariableOption::initialBasisStatus,
                                             "initialBasisStatus"};
inline constexpr Path integerVariableBranchingWeightsList{
    variablesPart, &VariableOption::integerVariableBranchingWeights,
    "integerVariableBranchingWeights"};
inline constexpr Path sosVariableBranchingWeightsList{
    variablesPart, &VariableOption::sosVariableBranchingWeights, "sosVariableBranchingWeights"};
inline constexpr Path initialObjectiveValuesList{
    objectivesPart, &ObjectiveOption::initialObjectiveValues, "initialObjectiveValues"};
inline constexpr Path initialObjectiveBoundsList{
    objectivesPart, &ObjectiveOption::initialObjectiveBounds, "initialObjectiveBounds"};
inline constexpr Path initialConstraintValuesList{
    constraintsPart, &ConstraintOption::initialConstraintValues, "initialConstraintValues"};
inline constexpr Path initialDualValuesList{constraintsPart, &ConstraintOption::initialDualValues,
                                            "initialDualValues"};

}  // namespace vq::optionPaths
