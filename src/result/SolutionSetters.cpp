// The setters of the counts, the solution statuses and the value lists.
#include <algorithm>
#include <functional>

#include "VqUtils/Conventions.h"
#include "result/ResultAccess.h"
#include "result/VqResult.h"

namespace vq {
namespace {

// Fills the optimization section of a result: its counts, then per solution a status, a few
// scalars, and lists of primal, objective and dual values. Most setters build a path to one
// element with createSolution and create or follow, then hand it to a store helper whose answer
// they return. Setters for a single list entry go through findSolution instead, so the list has to
// be sized first. The counts come before the dense setters, which take their array length from
// them. Whole-list, sizing and per-entry setters work on the same lists, so a call of one kind
// affects what the others find.
constexpr auto solutionStatusTypes =
    wordList("unbounded", "globallyOptimal", "locallyOptimal", "optimal", "bestSoFar", "feasible",
             "infeasible", "unsure", "error", "other");
constexpr auto substatusTypes = wordList("stoppedByLimit", "stoppedByBounds", "other");

/// Sizes the list and, if there are values, gives position i the index `indexAt(i)`.
template <class List, class IndexAt>
bool fillDense(List* list, const double* values, int n, IndexAt indexAt) {
  // A null list means that the path could not be created, so callers pass the outcome of create
  // straight in.
  if (list == nullptr) return false;
  const auto slots = resizeList(*list, n);
  // The list has been resized by now, so null values still leave n slots and count as success.
  // Otherwise the array must hold at least n numbers.
  if (values == nullptr) return true;
  for (int i = 0; i < n; ++i) storeEntry(&ensure(slots[i]), indexAt(i), values[i]);
  return true;
}

/// Fills the list at the path of the solution with the pairs; a missing pair is refused before
/// anything is created.
template <class Path>
bool fillSparse(VqResult& result, int solIdx, const Path& path,
                const std::vector<IndexValuePair*>& pairs) {
  // The whole vector is checked first, so a null in the last pair cannot leave a half-written
  // list.
  if (std::ranges::find(pairs, nullptr) != pairs.end()) return false;
  auto* list = create(createSolution(result, solIdx), path);
  if (list == nullptr) return false;
  const auto slots = resizeList(*list, countOf(pairs));
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Position and index are independent: the pairs (7, 2.5) and (3, 1.0) become entry 0 for index
    // 7 and entry 1 for index 3, in the order given.
    storeEntry(&ensure(slots[i]), pairs[i]->idx, pairs[i]->value);
  }
  return true;
}

}  // namespace

bool VqResult::setVariableNumber(int n) {
  // The sign test comes first, so a negative count is refused before the section is touched.
  return n >= 0 && store(&ensure(optimization).numberOfVariables, n);
}

bool VqResult::setObjectiveNumber(int n) {
  return n >= 0 && store(&ensure(optimization).numberOfObjectives, n);
}

bool VqResult::setConstraintNumber(int n) {
  return n >= 0 && store(&ensure(optimization).numberOfConstraints, n);
}

bool VqResult::setSolutionNumber(int n) {
  return n == 0 || (n > 0 && refill(&ensure(optimization), n));
}

bool VqResult::setSolutionStatus(int solIdx, std::string_view type, std::string_view description) {
  // A refused type stops the call, and the description then keeps its former text.
  return setSolutionStatusType(solIdx, type) && setSolutionStatusDescription(solIdx, description);
}

bool VqResult::setSolutionStatusType(int solIdx, std::string_view type) {
  return storeWord(
      create(createSolution(*this, solIdx), &Solution::status, &OptimizationSolutionStatus::type),
      type, solutionStatusTypes);
}

bool VqResult::setSolutionStatusDescription(int solIdx, std::string_view description) {
  return store(create(createSolution(*this, solIdx), &Solution::status,
                      &OptimizationSolutionStatus::description),
               description);
}

bool VqResult::setNumberOfSolutionSubstatuses(int solIdx, int n) {
  return sizeOnce(create(createSolution(*this, solIdx), &Solution::status), n);
}

bool VqResult::setSolutionSubstatusType(int solIdx, int substatusIdx, std::string_view type) {
  // The substatus is looked up, not created: setNumberOfSolutionSubstatuses has to have made the
  // entry at this position.
  return storeWord(follow(findSolution(*this, solIdx), &Solution::status, At{substatusIdx},
                          &OptimizationSolutionSubstatus::type),
                   type, substatusTypes);
}

bool VqResult::setSolutionSubstatusDescription(int solIdx, int substatusIdx,
                                               std::string_view description) {
  return store(follow(findSolution(*this, solIdx), &Solution::status, At{substatusIdx},
                      &OptimizationSolutionSubstatus::description),
               description);
}

bool VqResult::setSolutionMessage(int solIdx, std::string_view message) {
  return store(follow(createSolution(*this, solIdx), &Solution::message), message);
}

bool VqResult::setSolutionWeightedObjectives(int solIdx, bool weighted) {
  return store(follow(createSolution(*this, solIdx), &Solution::weightedObjectives), weighted);
}

bool VqResult::setSolutionTargetObjectiveIdx(int solIdx, int idx) {
  int* target = follow(createSolution(*this, solIdx), &Solution::targetObjectiveIdx);
  // The index is tested after the solution was requested, so a refused index can still leave a new
  // solution behind.
  return isObjectiveIndex(idx) && store(target, idx);
}

bool VqResult::setPrimalVariableValuesDense(int solIdx, const double* values) {
  const int n = getVariableNumber();
  // A count that was never set reads -1 and is refused, while 0 goes on and yields an empty list.
  return n >= 0 && fillDense(create(createSolution(*this, solIdx), primalValueList), values, n,
                             std::identity());
}

bool VqResult::setObjectiveValuesDense(int solIdx, const double* values) {
  const int n = getObjectiveNumber();
  // With no objectives there is nothing to store, which is success even for null values; an unset
  // count of -1 fails.
  if (n <= 0) return n == 0;
  return values != nullptr && fillDense(create(createSolution(*this, solIdx), objectiveValueList),
                                        values, n, objectiveRow);
}

bool VqResult::setDualVariableValuesDense(int solIdx, const double* values) {
  // Zero constraints succeed without looking at the values. An unset count of -1 is not 0, so it
  // passes on and is refused there.
  return getConstraintNumber() == 0 || setConstraintValuesDense(solIdx, values);
}

bool VqResult::setConstraintValuesDense(int solIdx, const double* values) {
  const int n = getConstraintNumber();
  if (n <= 0) return false;
  ConstraintSolution* part = create(createSolution(*this, solIdx), &Solution::constraints);
  if (part == nullptr) return false;
  // Null values must not reach fillDense, which would leave a sized list; the duals are dropped
  // instead and the constraints element stays.
  if (values != nullptr) return fillDense(&ensure(part->dualValues), values, n, std::identity());
  part->dualValues.reset();
  return true;
}

bool VqResult::setPrimalVariableValuesSparse(int solIdx,
                                             const std::vector<IndexValuePair*>& pairs) {
  return fillSparse(*this, solIdx, primalValueList, pairs);
}

bool VqResult::setObjectiveValuesSparse(int solIdx, const std::vector<IndexValuePair*>& pairs) {
  // No pairs means success with an existing list left as it is, whereas the primal setter above
  // resizes its list to zero.
  return pairs.empty() || fillSparse(*this, solIdx, objectiveValueList, pairs);
}

bool VqResult::setDualVariableValuesSparse(int solIdx, const std::vector<IndexValuePair*>& pairs) {
  return pairs.empty() || fillSparse(*this, solIdx, dualValueList, pairs);
}

bool VqResult::setNumberOfPrimalVariableValues(int solIdx, int n) {
  // With 5 variables, 1 to 5 pass. An unset count of -1 refuses every n.
  if (n <= 0 || n > getVariableNumber()) return false;
  auto* list = create(createSolution(*this, solIdx), primalValueList);
  if (list == nullptr || !list->var.empty()) return false;
  resizeList(*list, n);
  return true;
}

bool VqResult::setNumberOfObjectiveValues(int solIdx, int n) {
  if (n <= 0 || n > getObjectiveNumber()) return false;
  auto* list = create(createSolution(*this, solIdx), objectiveValueList);
  if (list == nullptr) return false;
  // Entries already present do not cause a refusal here, unlike in
  // setNumberOfPrimalVariableValues.
  recount(*list, n);
  return true;
}

bool VqResult::setNumberOfDualVariableValues(int solIdx, int n) {
  if (n <= 0 || n > getConstraintNumber()) return false;
  auto* list = create(createSolution(*this, solIdx), dualValueList);
  if (list == nullptr) return false;
  recount(*list, n);
  return true;
}

bool VqResult::setNumberOfVarValues(int solIdx, int n) {
  // Sizes the same list as setNumberOfPrimalVariableValues, but without comparing n with the
  // number of variables.
  return sizeOnce(create(createSolution(*this, solIdx), primalValueList), n);
}

bool VqResult::setVarValue(int solIdx, int varIdx, int idx, double value) {
  // The index kind is tested before the lookup. For example, varIdx 2 with idx 7 writes the third
  // entry and labels it as variable 7.
  return !isObjectiveIndex(idx) &&
         storeEntry(follow(findSolution(*this, solIdx), primalValueList, At{varIdx}), idx, value);
}

bool VqResult::setNumberOfVarValuesString(int solIdx, int n) {
  // Text values have a list of their own, so sizing the numeric one does not prepare this one.
  return sizeOnce(create(createSolution(*this, solIdx), primalTextList), n);
}

bool VqResult::setVarValueString(int solIdx, int varIdx, int idx, std::string_view value) {
  return !isObjectiveIndex(idx) &&
         storeEntry(follow(findSolution(*this, solIdx), primalTextList, At{varIdx}), idx, value);
}

bool VqResult::setNumberOfObjValues(int solIdx, int n) {
  return sizeOnce(create(createSolution(*this, solIdx), objectiveValueList), n);
}

bool VqResult::setObjValue(int solIdx, int objIdx, int idx, double value) {
  // Here the index must be an objective index, the reverse of the test for variables and
  // constraints, so no idx suits both kinds.
  return isObjectiveIndex(idx) &&
         storeEntry(follow(findSolution(*this, solIdx), objectiveValueList, At{objIdx}), idx,
                    value);
}

bool VqResult::setNumberOfDualValues(int solIdx, int n) {
  return sizeOnce(create(createSolution(*this, solIdx), dualValueList), n);
}

bool VqResult::setDualValue(int solIdx, int conIdx, int idx, double value) {
  // conIdx is the position in the list and idx the constraint it stands for; setNumberOfDualValues
  // or a whole-list setter has to have made that position.
  return !isObjectiveIndex(idx) &&
         storeEntry(follow(findSolution(*this, solIdx), dualValueList, At{conIdx}), idx, value);
}

}  // namespace vq
