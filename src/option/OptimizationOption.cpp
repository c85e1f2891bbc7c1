/*
 * Fills the SOS branching weights, the `other` options and the solver options, either from a whole
 * array or one element at a time. The set operations hand their array to fillList, and the add
 * operations end in appendToList. addSOS and addSolverOption first test their arguments and build
 * the element locally, so a refused argument leaves the list untouched.
 */
#include "option/OptimizationOption.h"

#include <cmath>

namespace vq {

using detail::appendIndexed;
using detail::appendToList;
using detail::fillList;
using detail::refuseOption;

namespace {

constexpr std::string_view negativeSetSize =
    "the number of variables in the SOS cannot be negative.";

/// The document has no form for a NaN group weight.
constexpr std::string_view nanGroupWeight = "the group weight of the SOS cannot be NaN.";

}  // namespace

// Both tests come before the first write, so a refused source changes nothing here. The entries
// are appended, so the target should have none yet.
bool SOSWeights::copyFrom(const SOSWeights& source) {
  if (source.numberOfVar < 0) return refuseOption(negativeSetSize);
  if (std::isnan(source.groupWeight)) return refuseOption(nanGroupWeight);
  copySlotFrom(source);
  sosIdx = source.sosIdx;
  groupWeight = source.groupWeight;
  for (const auto& weight : countedEntries(source)) appendToList(*this, weight.get());
  return true;
}

bool SOSVariableBranchingWeights::setSOS(int n, EntryArray<SOSWeights> sets) {
  return fillList(*this, n, sets, {"SOS", "sos"});
}

// The arrays `idx` and `value` run in parallel and must each hold numberOfVar elements. With a
// count of 0 neither is read, and the set is added without variables.
bool SOSVariableBranchingWeights::addSOS(int sosIdx, int numberOfVar, double groupWeight,
                                         const int* idx, const double* value) {
  if (sosIdx < 0) return refuseOption("the index of the SOS cannot be negative.");
  if (numberOfVar < 0) return refuseOption(negativeSetSize);
  if (std::isnan(groupWeight)) return refuseOption(nanGroupWeight);
  // The set is completed before it joins the list, so the list does not hold a half-filled one
  // while the loop runs.
  SOSWeights set;
  set.sosIdx = sosIdx;
  set.groupWeight = groupWeight;
  for (int k = 0; k < numberOfVar; ++k) appendIndexed(set, idx[k], value[k]);
  return appendToList(*this, &set);
}

bool VariableOption::setOther(int n, EntryArray<OtherVariableOption> options) {
  return fillList(*this, n, options, OtherVariableOption::arrayNames);
}

bool VariableOption::addOther(const OtherVariableOption* option) {
  return appendToList(*this, option);
}

bool ObjectiveOption::setOther(int n, EntryArray<OtherObjectiveOption> options) {
  return fillList(*this, n, options, OtherObjectiveOption::arrayNames);
}

bool ObjectiveOption::addOther(const OtherObjectiveOption* option) {
  return appendToList(*this, option);
}

bool ConstraintOption::setOther(int n, EntryArray<OtherConstraintOption> options) {
  return fillList(*this, n, options, OtherConstraintOption::arrayNames);
}

bool ConstraintOption::addOther(const OtherConstraintOption* option) {
  return appendToList(*this, option);
}

bool SolverOptions::setSolverOptions(int n, EntryArray<SolverOption> options) {
  return fillList(*this, n, options, {"solverOptions", "<solverOption>"});
}

bool SolverOptions::addSolverOption(std::string_view name, std::string_view value,
                                    std::string_view solver, std::string_view category,
                                    std::string_view type, std::string_view description) {
  // Only the name is required; the other five texts may be empty and are taken as they are.
  if (name.empty()) return refuseOption("the name of a solver option cannot be empty.");
  // Designators have to follow the order in which SolverOption declares its members. They also
  // keep six texts of one type from being mixed up.
  const SolverOption option{.name = std::string(name),
                            .value = std::string(value),
                            .solver = std::string(solver),
                            .category = std::string(category),
                            .type = std::string(type),
                            .description = std::string(description)};
  return appendToList(*this, &option);
}

}  // namespace vq
