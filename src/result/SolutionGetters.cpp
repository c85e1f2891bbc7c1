// The getters of the counts, the solution statuses and the value lists.
#include "VqUtils/Conventions.h"
#include "VqUtils/ErrorClass.h"
#include "result/ResultAccess.h"
#include "result/VqResult.h"

namespace vq {
namespace {

// Answers queries by walking from the optimization section along member pointers to one value,
// with a fallback as the first argument of valueAt and countAt for a path that leads nowhere. The
// size getters go through refreshed, which passes the cached number in as that fallback and stores
// the outcome again, so the last known size survives when the section cannot supply one. Getters
// for one solution usually fetch it with checkedSolution, while the getters of optimal values use
// optimalSolution. The two that return pairs leave the ownership with the result.
int refreshed(int& cached, const OptimizationResult* section, int OptimizationResult::*count) {
  cached = valueAt(cached, section, count);
  return cached;
}

/// Null unless the solution exists and its status is one of the three optimal ones.
const Solution* optimalSolution(const VqResult& result, int solIdx) {
  const Solution* solution = findSolution(result, solIdx);
  const std::string type = textAt(solution, &Solution::status, &OptimizationSolutionStatus::type);
  // Leaving out the first letter makes the search match both "optimal" and a compound such as
  // "locallyOptimal", where the O is a capital. "unbounded" does not contain the text and gives
  // null. A missing solution gives null on either branch.
  return type.find("ptimal") == std::string::npos ? nullptr : solution;
}

/// The list's entries as new pairs, which join those of `owner`.
template <class List>
std::vector<IndexValuePair*> copyPairs(const List* list, OwnedList<IndexValuePair>& owner) {
  std::vector<IndexValuePair*> pairs;
  // No list and an empty list look the same to the caller: an empty vector.
  if (list == nullptr) return pairs;
  for (const auto& entry : countedEntries(*list)) {
    if (!entry) continue;
    // Each pair is allocated on its own, so pointers handed out earlier stay valid when owner
    // grows and moves its elements. Pairs of earlier calls are not removed here, so the store
    // grows with each call that finds entries.
    owner.push_back(std::make_unique<IndexValuePair>(IndexValuePair{entry->idx, entry->value}));
    pairs.push_back(owner.back().get());
  }
  return pairs;
}

}  // namespace

int VqResult::getVariableNumber() const {
  return refreshed(cachedVariableNumber, optimization.get(),
                   &OptimizationResult::numberOfVariables);
}

int VqResult::getObjectiveNumber() const {
  return refreshed(cachedObjectiveNumber, optimization.get(),
                   &OptimizationResult::numberOfObjectives);
}

int VqResult::getConstraintNumber() const {
  return refreshed(cachedConstraintNumber, optimization.get(),
                   &OptimizationResult::numberOfConstraints);
}

int VqResult::getSolutionNumber() const {
  // The section is dereferenced without a test of its own, so hasSolutions has to come first.
  return hasSolutions(*this) ? optimization->numberOfSolutions : 0;
}

// The pointer is not an owning one: the status remains part of the solution and must not be
// deleted by the caller.
OptimizationSolutionStatus* VqResult::getSolutionStatus(int solIdx) const {
  return follow(checkedSolution(*this, solIdx, __func__), &Solution::status);
}

std::string VqResult::getSolutionStatusType(int solIdx) const {
  return textAt(checkedSolution(*this, solIdx, __func__), &Solution::status,
                &OptimizationSolutionStatus::type);
}

std::string VqResult::getSolutionStatusDescription(int solIdx) const {
  return textAt(checkedSolution(*this, solIdx, __func__), &Solution::status,
                &OptimizationSolutionStatus::description);
}

int VqResult::getNumberOfSolutionSubstatuses(int solIdx) const {
  // The fallback of -1 keeps a missing status apart from a status with 0 substatuses.
  return countAt(-1, checkedSolution(*this, solIdx, __func__), &Solution::status);
}

std::string VqResult::getSolutionSubstatusType(int solIdx, int substatusIdx) const {
  return textAt(checkedSolution(*this, solIdx, __func__), &Solution::status,
                CheckedAt{substatusIdx, "solution substatus index", __func__},
                &OptimizationSolutionSubstatus::type);
}

std::string VqResult::getSolutionSubstatusDescription(int solIdx, int substatusIdx) const {
  return textAt(checkedSolution(*this, solIdx, __func__), &Solution::status, At{substatusIdx},
                &OptimizationSolutionSubstatus::description);
}

// Uses findSolution instead of checkedSolution, so a solution that is not found is answered with
// the fixed text. A solution without a message gives an empty string.
std::string VqResult::getSolutionMessage(int solIdx) const {
  return valueAt(std::string("there is no solution"), findSolution(*this, solIdx),
                 &Solution::message);
}

bool VqResult::getSolutionWeightedObjectives(int solIdx) const {
  return valueAt(false, checkedSolution(*this, solIdx, __func__), &Solution::weightedObjectives);
}

int VqResult::getSolutionTargetObjectiveIdx(int solIdx) const {
  // Objectives are numbered -1, -2 and so on, so the fallback 0 cannot be mistaken for one.
  return valueAt(0, checkedSolution(*this, solIdx, __func__), &Solution::targetObjectiveIdx);
}

int VqResult::getNumberOfPrimalVariableValues(int solIdx) const {
  return countAt(-1, checkedSolution(*this, solIdx, __func__), primalValueList);
}

int VqResult::getNumberOfVarValues(int solIdx) const {
  return countAt(-1, checkedSolution(*this, solIdx, __func__), primalValueList);
}

// varIdx is a position in the list, and the result is the variable stored there: position 0 may
// hold variable 4. The fallback is -1 because variables count from 0.
int VqResult::getVarValueIdx(int solIdx, int varIdx) const {
  return valueAt(-1, checkedSolution(*this, solIdx, __func__), primalValueList,
                 CheckedAt{varIdx, "varIdx", __func__}, &VarValue::idx);
}

double VqResult::getVarValue(int solIdx, int varIdx) const {
  return valueAt(absentValue, checkedSolution(*this, solIdx, __func__), primalValueList,
                 CheckedAt{varIdx, "varIdx", __func__}, &VarValue::value);
}

int VqResult::getNumberOfVarValuesString(int solIdx) const {
  return countAt(-1, checkedSolution(*this, solIdx, __func__), primalTextList);
}

int VqResult::getVarValueStringIdx(int solIdx, int varIdx) const {
  return valueAt(-1, checkedSolution(*this, solIdx, __func__), primalTextList,
                 CheckedAt{varIdx, "varIdx", __func__}, &VarValueString::idx);
}

std::string VqResult::getVarValueString(int solIdx, int varIdx) const {
  return textAt(checkedSolution(*this, solIdx, __func__), primalTextList,
                CheckedAt{varIdx, "varIdx", __func__}, &VarValueString::value);
}

int VqResult::getNumberOfObjValues(int solIdx) const {
  return countAt(-1, checkedSolution(*this, solIdx, __func__), objectiveValueList);
}

int VqResult::getObjValueIdx(int solIdx, int objIdx) const {
  // Falls back to 0, not to -1 as for variables, because -1 is the first objective.
  return valueAt(0, checkedSolution(*this, solIdx, __func__), objectiveValueList,
                 CheckedAt{objIdx, "objIdx", __func__}, &ObjValue::idx);
}

double VqResult::getObjValue(int solIdx, int objIdx) const {
  return valueAt(absentValue, checkedSolution(*this, solIdx, __func__), objectiveValueList,
                 CheckedAt{objIdx, "objIdx", __func__}, &ObjValue::value);
}

int VqResult::getNumberOfDualValues(int solIdx) const {
  return countAt(-1, checkedSolution(*this, solIdx, __func__), dualValueList);
}

int VqResult::getDualValueIdx(int solIdx, int conIdx) const {
  return valueAt(-1, checkedSolution(*this, solIdx, __func__), dualValueList,
                 CheckedAt{conIdx, "conIdx", __func__}, &DualVarValue::idx);
}

double VqResult::getDualValue(int solIdx, int conIdx) const {
  return valueAt(absentValue, checkedSolution(*this, solIdx, __func__), dualValueList,
                 CheckedAt{conIdx, "conIdx", __func__}, &DualVarValue::value);
}

// Note the order of the parameters: the objective comes before the solution. It throws when there
// are no solutions, when the chosen one is not optimal, and when objIdx is not the objective which
// that solution targets.
double VqResult::getOptimalObjValue(int objIdx, int solIdx) const {
  if (!hasSolutions(*this)) throw ErrorClass("No optimization or solution object defined");
  const Solution* solution = optimalSolution(*this, solIdx);
  if (solution == nullptr || solution->targetObjectiveIdx != objIdx) {
    throw ErrorClass("There is no optimal solution");
  }
  // objIdx is negative, so objectivePosition turns it into a list position. The entry is chosen by
  // that position; its own idx is not compared.
  return valueAt(absentValue, solution, objectiveValueList, At{objectivePosition(objIdx)},
                 &ObjValue::value);
}

// Not const, because the new pairs are added to optimalPrimalValues. The caller gets plain
// pointers into that store and must not delete them. Without a list to copy the vector is empty,
// whereas getOptimalObjValue throws for a solution that is not optimal.
std::vector<IndexValuePair*> VqResult::getOptimalPrimalVariableValues(int solIdx) {
  return copyPairs(follow(optimalSolution(*this, solIdx), primalValueList), optimalPrimalValues);
}

// Keeps its pairs in a store of their own, so primal and dual pairs do not mix.
std::vector<IndexValuePair*> VqResult::getOptimalDualVariableValues(int solIdx) {
  return copyPairs(follow(optimalSolution(*this, solIdx), dualValueList), optimalDualValues);
}

}  // namespace vq
