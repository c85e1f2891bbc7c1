// The setters of basis statuses, solver-specific results and solver outputs.
#include <algorithm>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "result/ResultAccess.h"
#include "result/VqResult.h"

namespace vq {
namespace {

/// Calls `visit` with the member of a solution that the object letter names.
template <class Visit>
auto visitPart(char object, std::string_view setter, Visit visit) {
  // The return type is deduced, so `visit` must answer one type for all three member pointers; a
  // lambda whose results would differ has to state a common type, as the one in
  // setOtherOptionEnumeration does.
  switch (object) {
    case 'v': return visit(&Solution::variables);
    case 'o': return visit(&Solution::objectives);
    case 'c': return visit(&Solution::constraints);
    // The letters are case-sensitive, so 'V' lands here too. The setter's name is passed in
    // because __func__ would name visitPart at this place.
    default: throw ErrorClass(concat("target object not implemented in ", setter));
  }
}

// Objective indexes are negative, those of variables and constraints are not, and the whole list
// must lie on the side that the letter asks for. With 'o', {-1, -2} fits and {-1, 0} does not;
// with 'v', {0, 3} fits. An empty list fits even if the pointer is null.
bool indexesFit(char object, const int* indexes, int n) {
  if (n <= 0) return true;
  return indexes != nullptr && std::all_of(indexes, indexes + n, [&](int idx) {
           return isObjectiveIndex(idx) == (object == 'o');
         });
}

/// Sets the three texts and makes n entries, of which `fillEntry(i, entry)` sets each.
template <class FillEntry>
bool fillOther(OtherVariableResult* other, std::string_view name, std::string_view value,
               std::string_view description, int n, FillEntry fillEntry) {
  if (other == nullptr) return false;
  other->name = name;
  other->value = value;
  other->description = description;
  // The old entries are dropped and each new slot gets an entry, which is what lets the loop
  // dereference var[i]. Callers must rule out a negative n: refill's answer is not looked at, and
  // the texts are already set by then.
  refill(other, n);
  for (int i = 0; i < n; ++i) fillEntry(i, *other->var[i]);
  return true;
}

// The position in `values` is the index of the variable, so the entries cover the variables from 0
// on without gaps.
template <class Value>
bool fillOtherDense(VqResult& result, int solIdx, int otherIdx, std::string_view name,
                    std::string_view value, std::string_view description,
                    std::span<const Value> values) {
  const int n = result.getVariableNumber();
  // Too few values are refused before the record is touched, while surplus ones are ignored: with
  // 3 variables, 2 values give false and 5 values give entries for the first 3.
  if (n < 0 || n > std::ssize(values)) return false;
  return fillOther(follow(findSolution(result, solIdx), &Solution::variables, At{otherIdx}), name,
                   value, description, n, [&](int i, OtherVarResult& entry) {
                     entry.idx = i;
                     append(entry.value, values[i]);
                   });
}

}  // namespace

bool VqResult::setBasisStatus(int solIdx, char object, int status, const int* indexList, int n) {
  Solution* solution = createSolution(*this, solIdx);
  // This comes before the letter is looked at, so an unknown letter raises an error only when the
  // solution is there.
  if (solution == nullptr) return false;
  BasisStatus* basis = visitPart(
      object, __func__, [&](auto part) { return &ensure(ensure(solution->*part).basisStatus); });
  // The index check stands first, so the basis status never receives a null list together with n >
  // 0.
  return indexesFit(object, indexList, n) && basis->setBasisStatusIntVector(status, indexList, n);
}

// Fills one enumeration of an existing record. The record's list of enumerations has to be sized
// beforehand, for variables with setOtherVariableResultNumberOfEnumerations, since only a slot
// within that list can be filled.
bool VqResult::setOtherOptionEnumeration(int solIdx, int otherIdx, char object, int enumIdx,
                                         std::string_view value, std::string_view description,
                                         const int* indexList, int n) {
  Solution* solution = findSolution(*this, solIdx);
  if (solution == nullptr) return false;
  // The three record types share the base OtherPartResult, and the stated return type turns their
  // different pointers into that one.
  OtherPartResult* other = visitPart(object, __func__, [&](auto part) -> OtherPartResult* {
    return follow(solution, part, At{otherIdx});
  });
  // Working on the base pointer selects the list of enumerations and not the record's list of
  // entries. The slot is filled before the indexes are checked, so it stays filled even if they
  // are refused.
  OtherOptionEnumeration* enumeration = create(other, At{enumIdx});
  return enumeration != nullptr && indexesFit(object, indexList, n) &&
         enumeration->setOtherOptionEnumeration(value, description, indexList, n);
}

// Has to come before the setters of single records, which look records up and do not add them. A
// missing variables section is created, provided solIdx lies in the list of solutions. The first
// call with n > 0 fixes the size: after 2, a call with 3 gives false, but after 0 the list can
// still be sized.
bool VqResult::setNumberOfOtherVariableResults(int solIdx, int n) {
  return sizeOnce(create(createSolution(*this, solIdx), &Solution::variables), n);
}

bool VqResult::setAnOtherVariableResultSparse(int solIdx, int otherIdx, std::string_view name,
                                              std::string_view value, std::string_view description,
                                              const int* indexList, const std::string* values,
                                              int n) {
  // Null arrays pass only with n = 0, which leaves the record with its texts and no entries.
  // Checking here keeps a refused call from changing anything.
  if (n < 0 || (n > 0 && (indexList == nullptr || values == nullptr))) return false;
  return fillOther(follow(findSolution(*this, solIdx), &Solution::variables, At{otherIdx}), name,
                   value, description, n, [&](int i, OtherVarResult& entry) {
                     // The arrays are paired by position: {4, 7} with {"a", "b"} puts "a" at
                     // variable 4 and "b" at variable 7.
                     storeEntry(&entry, indexList[i], values[i]);
                   });
}

bool VqResult::setAnOtherVariableResultDense(int solIdx, int otherIdx, std::string_view name,
                                             std::string_view value, std::string_view description,
                                             std::span<const std::string> values) {
  return fillOtherDense(*this, solIdx, otherIdx, name, value, description, values);
}

// The numbers are kept as text, because an entry's value is a string whichever overload filled it.
bool VqResult::setAnOtherVariableResultDense(int solIdx, int otherIdx, std::string_view name,
                                             std::string_view value, std::string_view description,
                                             std::span<const double> values) {
  return fillOtherDense(*this, solIdx, otherIdx, name, value, description, values);
}

// A negative variable number refuses the text before the record is looked up; the setters of the
// value and the description do the same.
bool VqResult::setOtherVariableResultName(int solIdx, int otherIdx, std::string_view name) {
  return getVariableNumber() >= 0 && store(follow(findSolution(*this, solIdx), &Solution::variables,
                                                  At{otherIdx}, &OtherPartResult::name),
                                           name);
}

bool VqResult::setOtherVariableResultValue(int solIdx, int otherIdx, std::string_view value) {
  return getVariableNumber() >= 0 && store(follow(findSolution(*this, solIdx), &Solution::variables,
                                                  At{otherIdx}, &OtherPartResult::value),
                                           value);
}

bool VqResult::setOtherVariableResultDescription(int solIdx, int otherIdx,
                                                 std::string_view description) {
  return getVariableNumber() >= 0 && store(follow(findSolution(*this, solIdx), &Solution::variables,
                                                  At{otherIdx}, &OtherPartResult::description),
                                           description);
}

// Replaces the entries on each call, so it can be repeated, in contrast to the sizing of the list
// of records; indexes and values set earlier are lost.
bool VqResult::setOtherVariableResultNumberOfVar(int solIdx, int otherIdx, int n) {
  return refill(follow(findSolution(*this, solIdx), &Solution::variables, At{otherIdx}), n);
}

// varIdx is the slot in the record's list and idx the variable that the slot speaks of, so slot 0
// may hold variable 7. Its value is then set with varIdx 0 too.
bool VqResult::setOtherVariableResultVarIdx(int solIdx, int otherIdx, int varIdx, int idx) {
  return store(follow(findSolution(*this, solIdx), &Solution::variables, At{otherIdx}, At{varIdx},
                      &OtherVarResult::idx),
               idx);
}

bool VqResult::setOtherVariableResultVar(int solIdx, int otherIdx, int varIdx,
                                         std::string_view value) {
  return store(follow(findSolution(*this, solIdx), &Solution::variables, At{otherIdx}, At{varIdx},
                      &OtherVarResult::value),
               value);
}

// The explicit OtherPartResult makes refill work on the base class and its list of enumerations.
// If the type were deduced, it would be the record's own, and the variable entries would be
// replaced instead.
bool VqResult::setOtherVariableResultNumberOfEnumerations(int solIdx, int otherIdx, int n) {
  return refill<OtherPartResult>(
      follow(findSolution(*this, solIdx), &Solution::variables, At{otherIdx}), n);
}

bool VqResult::setNumberOfOtherObjectiveResults(int solIdx, int n) {
  return sizeOnce(create(createSolution(*this, solIdx), &Solution::objectives), n);
}

bool VqResult::setOtherObjectiveResultName(int solIdx, int otherIdx, std::string_view name) {
  return getObjectiveNumber() >= 0 &&
         store(follow(findSolution(*this, solIdx), &Solution::objectives, At{otherIdx},
                      &OtherPartResult::name),
               name);
}

bool VqResult::setOtherObjectiveResultValue(int solIdx, int otherIdx, std::string_view value) {
  return getObjectiveNumber() >= 0 &&
         store(follow(findSolution(*this, solIdx), &Solution::objectives, At{otherIdx},
                      &OtherPartResult::value),
               value);
}

bool VqResult::setOtherObjectiveResultDescription(int solIdx, int otherIdx,
                                                  std::string_view description) {
  return getObjectiveNumber() >= 0 &&
         store(follow(findSolution(*this, solIdx), &Solution::objectives, At{otherIdx},
                      &OtherPartResult::description),
               description);
}

bool VqResult::setOtherObjectiveResultNumberOfObj(int solIdx, int otherIdx, int n) {
  return refill(follow(findSolution(*this, solIdx), &Solution::objectives, At{otherIdx}), n);
}

// Objectives are numbered below zero, so -1 is stored and 0 is refused before the path is
// followed.
bool VqResult::setOtherObjectiveResultObjIdx(int solIdx, int otherIdx, int objIdx, int idx) {
  return isObjectiveIndex(idx) && store(follow(findSolution(*this, solIdx), &Solution::objectives,
                                               At{otherIdx}, At{objIdx}, &OtherObjResult::idx),
                                        idx);
}

bool VqResult::setOtherObjectiveResultObj(int solIdx, int otherIdx, int objIdx,
                                          std::string_view value) {
  return store(follow(findSolution(*this, solIdx), &Solution::objectives, At{otherIdx}, At{objIdx},
                      &OtherObjResult::value),
               value);
}

// This is the base-class list again, so the entries set by setOtherObjectiveResultObj stay as they
// are.
bool VqResult::setOtherObjectiveResultNumberOfEnumerations(int solIdx, int otherIdx, int n) {
  return refill<OtherPartResult>(
      follow(findSolution(*this, solIdx), &Solution::objectives, At{otherIdx}), n);
}

bool VqResult::setNumberOfOtherConstraintResults(int solIdx, int n) {
  return sizeOnce(create(createSolution(*this, solIdx), &Solution::constraints), n);
}

bool VqResult::setOtherConstraintResultName(int solIdx, int otherIdx, std::string_view name) {
  return getConstraintNumber() >= 0 &&
         store(follow(findSolution(*this, solIdx), &Solution::constraints, At{otherIdx},
                      &OtherPartResult::name),
               name);
}

bool VqResult::setOtherConstraintResultValue(int solIdx, int otherIdx, std::string_view value) {
  return getConstraintNumber() >= 0 &&
         store(follow(findSolution(*this, solIdx), &Solution::constraints, At{otherIdx},
                      &OtherPartResult::value),
               value);
}

bool VqResult::setOtherConstraintResultDescription(int solIdx, int otherIdx,
                                                   std::string_view description) {
  return getConstraintNumber() >= 0 &&
         store(follow(findSolution(*this, solIdx), &Solution::constraints, At{otherIdx},
                      &OtherPartResult::description),
               description);
}

bool VqResult::setOtherConstraintResultNumberOfCon(int solIdx, int otherIdx, int n) {
  return refill(follow(findSolution(*this, solIdx), &Solution::constraints, At{otherIdx}), n);
}

// conIdx picks the slot and idx is written into it; the two need not be equal.
bool VqResult::setOtherConstraintResultConIdx(int solIdx, int otherIdx, int conIdx, int idx) {
  return store(follow(findSolution(*this, solIdx), &Solution::constraints, At{otherIdx}, At{conIdx},
                      &OtherConResult::idx),
               idx);
}

bool VqResult::setOtherConstraintResultCon(int solIdx, int otherIdx, int conIdx,
                                           std::string_view value) {
  return store(follow(findSolution(*this, solIdx), &Solution::constraints, At{otherIdx}, At{conIdx},
                      &OtherConResult::value),
               value);
}

// Typed as the base for the same reason as with variables: without it the constraint entries would
// be discarded.
bool VqResult::setOtherConstraintResultNumberOfEnumerations(int solIdx, int otherIdx, int n) {
  return refill<OtherPartResult>(
      follow(findSolution(*this, solIdx), &Solution::constraints, At{otherIdx}), n);
}

// These results belong to the solution as a whole, so no number of variables, objectives or
// constraints is asked for in this group.
bool VqResult::setNumberOfOtherSolutionResults(int solIdx, int n) {
  return sizeOnce(create(createSolution(*this, solIdx), &Solution::otherSolutionResults), n);
}

bool VqResult::setOtherSolutionResultName(int solIdx, int otherIdx, std::string_view name) {
  return store(follow(findSolution(*this, solIdx), &Solution::otherSolutionResults, At{otherIdx},
                      &OtherSolutionResult::name),
               name);
}

bool VqResult::setOtherSolutionResultCategory(int solIdx, int otherIdx, std::string_view category) {
  return store(follow(findSolution(*this, solIdx), &Solution::otherSolutionResults, At{otherIdx},
                      &OtherSolutionResult::category),
               category);
}

bool VqResult::setOtherSolutionResultDescription(int solIdx, int otherIdx,
                                                 std::string_view description) {
  return store(follow(findSolution(*this, solIdx), &Solution::otherSolutionResults, At{otherIdx},
                      &OtherSolutionResult::description),
               description);
}

// The list of results must exist already, for it is only followed, but an empty slot in it is
// filled. The items are sized once, so this call does not throw away items that are present.
bool VqResult::setOtherSolutionResultNumberOfItems(int solIdx, int otherIdx, int n) {
  auto* list = follow(findSolution(*this, solIdx), &Solution::otherSolutionResults);
  return sizeOnce(create(list, At{otherIdx}), n);
}

// The items are plain strings, so the path ends at the slot and needs no member after it.
bool VqResult::setOtherSolutionResultItem(int solIdx, int otherIdx, int itemIdx,
                                          std::string_view item) {
  return store(follow(findSolution(*this, solIdx), &Solution::otherSolutionResults, At{otherIdx},
                      At{itemIdx}),
               item);
}

// Solver outputs hang on the optimization section itself and take no solution index. That section
// is not created here, so without it the answer is false.
bool VqResult::setNumberOfSolverOutputs(int n) {
  return sizeOnce(create(optimization.get(), &OptimizationResult::otherSolverOutput), n);
}

bool VqResult::setSolverOutputName(int otherIdx, std::string_view name) {
  return store(follow(optimization.get(), &OptimizationResult::otherSolverOutput, At{otherIdx},
                      &SolverOutput::name),
               name);
}

bool VqResult::setSolverOutputCategory(int otherIdx, std::string_view category) {
  return store(follow(optimization.get(), &OptimizationResult::otherSolverOutput, At{otherIdx},
                      &SolverOutput::category),
               category);
}

bool VqResult::setSolverOutputDescription(int otherIdx, std::string_view description) {
  return store(follow(optimization.get(), &OptimizationResult::otherSolverOutput, At{otherIdx},
                      &SolverOutput::description),
               description);
}

// Works like setOtherSolutionResultNumberOfItems: the list must exist, the slot is filled on
// demand, and the items are sized once.
bool VqResult::setSolverOutputNumberOfItems(int otherIdx, int n) {
  auto* list = follow(optimization.get(), &OptimizationResult::otherSolverOutput);
  return sizeOnce(create(list, At{otherIdx}), n);
}

// Both indexes must lie within the sizes set before; setting an item again overwrites it.
bool VqResult::setSolverOutputItem(int otherIdx, int itemIdx, std::string_view item) {
  return store(
      follow(optimization.get(), &OptimizationResult::otherSolverOutput, At{otherIdx}, At{itemIdx}),
      item);
}

}  // namespace vq
