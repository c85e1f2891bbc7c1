// Filling the element tree of an instance from plain values and arrays.
#include <algorithm>
#include <cstdint>

#include "instance/VqInstance.h"

namespace vq {
namespace {

/// Sets a list's count, and gives the list at least that many slots.
template <class T>
void setCount(int& count, OwnedList<T>& list, int number) {
  // The list grows but never shrinks here: with 5 slots and a number of 3, the count becomes 3 and
  // the last two elements stay in the list beyond it. Slots that are added are null until a
  // builder puts an element into them.
  count = number;
  if (countOf(list) < number) list.resize(number);
}

/// A slot that the count covers; null when there is no such slot.
template <class Part, class T>
std::unique_ptr<T>* slotOf(Part* part, int Part::*count, OwnedList<T> Part::*list, int position) {
  // Returns the address of the slot, not of the element, so that a caller can fill a slot that is
  // still null or replace what it holds. The position is tested against the covered slots: with a
  // count of 3, positions 0 to 2 are accepted.
  if (part == nullptr) return nullptr;
  const auto slots = firstEntries(part->*list, part->*count);
  return inRange(position, countOf(slots)) ? &slots[position] : nullptr;
}

// The texts are passed in because each bulk setter words its two errors differently.
struct BulkMessages {
  const char* noPart;
  const char* otherNumber;
};

/// The list of a part whose count must be `number`.
template <class Part, class T>
OwnedList<T>& listOfCount(Part* part, int Part::*count, OwnedList<T> Part::*list, int number,
                          BulkMessages messages) {
  // The bulk setters raise when the part or its count does not fit, whereas the single add-methods
  // return false. The count must therefore have been set, for example by setVariableNumber(),
  // before the arrays are handed over.
  if (part == nullptr) throw ErrorClass(messages.noPart);
  if (part->*count != number) throw ErrorClass(messages.otherNumber);
  return part->*list;
}

/// Copies an array, if it is given, into one field of the elements.
template <class T, class Value>
void copyInto(OwnedList<T>& list, Value T::*field, const Value* values) {
  if (values == nullptr) return;
  // Every element is dereferenced, so the list must have no null slots, and `values` must have at
  // least as many entries as the list. Callers meet the first condition by filling the list with
  // makeEntries() just before.
  for (auto& element : list) (*element).*field = *values++;
}

// An unrecognised type is not an error; the variable becomes type 'C'.
char knownType(char type) { return isVariableType(type) ? type : 'C'; }

void setCoefficients(Objective& objective, const SparseVector* vector) {
  if (vector == nullptr) return;
  // The smallest of the three lengths wins, so neither array is read past its end: a number of 4
  // with 3 indexes and 5 values gives 3 coefficients.
  const int count = std::min({vector->number, countOf(vector->indexes), countOf(vector->values)});
  objective.coef = makeEntries<ObjCoef>(count);
  objective.numberOfObjCoef = countOf(objective.coef);
  copyInto(objective.coef, &ObjCoef::idx, vector->indexes.data());
  copyInto(objective.coef, &ObjCoef::value, vector->values.data());
}

/// Whether every one of the arrays is given.
template <class... T>
bool allGiven(const T*... arrays) {
  return ((arrays != nullptr) && ...);
}

/// Whether the positions `begin` to `end` are `count` in number.
bool spans(int begin, int end, int count) { return std::int64_t{end} - begin + 1 == count; }

/// Adopts an array that is used from its beginning, and otherwise copies the range.
template <class T>
void store(NumberList<T>& list, T* array, int begin, int end) {
  // `end` is the last position used, hence the extra 1: a range from 3 to 5 covers three entries.
  const std::span range(array + begin, array + end + 1);
  Buffer<T> entries = begin == 0 ? Buffer<T>::adopt(range) : Buffer<T>::copyOf(range);
  // This has to happen before the assignment below replaces `list.el`. The comparison of addresses
  // covers a caller who hands in the very array that the list already holds: the old buffer must
  // not give up memory that the new one is about to use.
  keepArraysUnless(list.deleteArrays && list.el.data() != entries.data(), list.el);
  list.el = std::move(entries);
  // A copied range belongs to the list, whatever the flag said before. For an adopted array the
  // flag is left as the list had it.
  if (begin != 0) list.deleteArrays = true;
}

}  // namespace

// Each builder calls treeChanged() once it knows that it changes the tree, and before it does.

bool VqInstance::setInstanceName(std::string_view name) {
  treeChanged();
  ensure(instanceHeader).name = name;
  return true;
}

bool VqInstance::setInstanceSource(std::string_view source) {
  treeChanged();
  ensure(instanceHeader).source = source;
  return true;
}

bool VqInstance::setInstanceDescription(std::string_view description) {
  treeChanged();
  ensure(instanceHeader).description = description;
  return true;
}

// A list part or the coefficient part that a builder creates has had nothing derived from it: every
// get-method that reads it raises while it is absent, or reads it as empty.

bool VqInstance::setVariableNumber(int number) {
  Variables& variables = ensure(ensure(instanceData).variables);
  // A negative number is refused only after the part has been created, so the call can leave an
  // empty variables part behind.
  if (number < 0) return false;
  treeChanged();
  setCount(variables.numberOfVariables, variables.var, number);
  return true;
}

bool VqInstance::setObjectiveNumber(int number) {
  Objectives& objectives = ensure(ensure(instanceData).objectives);
  if (number < 0) return false;
  treeChanged();
  // Unlike variables, objectives start afresh: each slot is null after this call, even if the
  // number is the same as before.
  objectives.obj.clear();
  setCount(objectives.numberOfObjectives, objectives.obj, number);
  return true;
}

bool VqInstance::setConstraintNumber(int number) {
  Constraints& constraints = ensure(ensure(instanceData).constraints);
  if (number < 0) return false;
  treeChanged();
  // Only a number of 0 discards the constraints; any other number keeps the elements that are
  // already in the list.
  if (number == 0) constraints.con.clear();
  setCount(constraints.numberOfConstraints, constraints.con, number);
  return true;
}

bool VqInstance::addVariable(int index, std::string_view name, double lowerBound, double upperBound,
                             char type) {
  // The slot must already be covered by the count, so setVariableNumber() comes first; without it,
  // or with an index out of range, the call returns false and changes nothing.
  auto* slot = slotOf(dataPart(&InstanceData::variables), &Variables::numberOfVariables,
                      &Variables::var, index);
  if (slot == nullptr) return false;
  treeChanged();
  // A new object replaces whatever the slot held, so no field of an earlier variable at this index
  // survives. The reference is to the object that the slot now owns.
  Variable& variable = *(*slot = std::make_unique<Variable>());
  variable.name = name;
  variable.lb = lowerBound;
  variable.ub = upperBound;
  variable.type = knownType(type);
  return true;
}

bool VqInstance::addObjective(int index, std::string_view name, std::string_view maxOrMin,
                              double constant, double weight,
                              const SparseVector* objectiveCoefficients) {
  // Callers use objective indexes, while the list is addressed by position; objectivePosition()
  // converts one to the other before the range is tested.
  auto* slot = slotOf(dataPart(&InstanceData::objectives), &Objectives::numberOfObjectives,
                      &Objectives::obj, objectivePosition(index));
  if (slot == nullptr) return false;
  treeChanged();
  Objective& objective = *(*slot = std::make_unique<Objective>());
  objective.name = name;
  // By this point the slot holds a new objective with its name, so a refused sense returns false
  // with the tree already changed. That is why treeChanged() is called ahead of this test.
  if (!isObjectiveSense(maxOrMin)) return false;
  objective.maxOrMin = maxOrMin;
  objective.constant = constant;
  objective.weight = weight;
  setCoefficients(objective, objectiveCoefficients);
  return true;
}

bool VqInstance::addConstraint(int index, std::string_view name, double lowerBound,
                               double upperBound, double constant) {
  auto* slot = slotOf(dataPart(&InstanceData::constraints), &Constraints::numberOfConstraints,
                      &Constraints::con, index);
  if (slot == nullptr) return false;
  treeChanged();
  Constraint& constraint = *(*slot = std::make_unique<Constraint>());
  constraint.name = name;
  constraint.lb = lowerBound;
  constraint.ub = upperBound;
  constraint.constant = constant;
  return true;
}

bool VqInstance::setVariables(int number, const std::string* names, const double* lowerBounds,
                              const double* upperBounds, const char* types) {
  if (number <= 0) return false;
  auto& list = listOfCount(
      dataPart(&InstanceData::variables), &Variables::numberOfVariables, &Variables::var, number,
      {"There is no variables object", "input number of variables not equal to number in class"});
  treeChanged();
  // All earlier elements are dropped, including those from addVariable(). A field whose array is
  // null keeps the default of a new Variable.
  list = makeEntries<Variable>(number);
  copyInto(list, &Variable::name, names);
  copyInto(list, &Variable::lb, lowerBounds);
  copyInto(list, &Variable::ub, upperBounds);
  copyInto(list, &Variable::type, types);
  // Runs over every variable after the copy, so given types and defaults alike end up as
  // recognised ones.
  for (auto& variable : list) variable->type = knownType(variable->type);
  return true;
}

bool VqInstance::setObjectives(int number, const std::string* names, const std::string* maxOrMins,
                               const double* constants, const double* weights,
                               const SparseVector* const* objectiveCoefficients) {
  if (number < 0) return false;
  auto& list = listOfCount(
      dataPart(&InstanceData::objectives), &Objectives::numberOfObjectives, &Objectives::obj,
      number,
      {"there is no objectives object", "input number of objective not equal to number in class"});
  treeChanged();
  list = makeEntries<Objective>(number);
  copyInto(list, &Objective::name, names);
  for (int k = 0; maxOrMins != nullptr && k < number; ++k) {
    // The senses are checked one at a time as they are stored. If the sense at position 2 is
    // refused, the names and the first two senses are already in place, while constants, weights
    // and coefficients have not been copied.
    if (!isObjectiveSense(maxOrMins[k])) return false;
    list[k]->maxOrMin = maxOrMins[k];
  }
  copyInto(list, &Objective::constant, constants);
  copyInto(list, &Objective::weight, weights);
  for (int k = 0; objectiveCoefficients != nullptr && k < number; ++k) {
    setCoefficients(*list[k], objectiveCoefficients[k]);
  }
  return true;
}

bool VqInstance::setConstraints(int number, const std::string* names, const double* lowerBounds,
                                const double* upperBounds, const double* constants) {
  // Zero constraints is a success that touches nothing and does not even need a constraints part,
  // while setVariables() refuses a number of 0.
  if (number <= 0) return number == 0;
  auto& list = listOfCount(dataPart(&InstanceData::constraints), &Constraints::numberOfConstraints,
                           &Constraints::con, number,
                           {"there is no constraints object",
                            "input number of constraints not equal to number in class"});
  treeChanged();
  list = makeEntries<Constraint>(number);
  copyInto(list, &Constraint::name, names);
  copyInto(list, &Constraint::lb, lowerBounds);
  copyInto(list, &Constraint::ub, upperBounds);
  copyInto(list, &Constraint::constant, constants);
  return true;
}

bool VqInstance::setLinearConstraintCoefficients(int numberOfValues, bool columnMajor,
                                                 double* values, int valuesBegin, int valuesEnd,
                                                 int* indexes, int indexesBegin, int indexesEnd,
                                                 int* starts, int startsBegin, int startsEnd) {
  if (numberOfValues < 0) return false;
  auto& coefficients = ensure(ensure(instanceData).linearConstraintCoefficients);
  if (numberOfValues == 0) return true;
  // Everything is checked before treeChanged(), so a refusal leaves stored coefficients and
  // derived arrays alone. Values and indexes must each span exactly `numberOfValues` positions.
  // The starts need at least two entries, because a start array has one more entry than there are
  // columns or rows: positions 0 to 3 describe three of them.
  if (values == nullptr || valuesBegin < 0 || !spans(valuesBegin, valuesEnd, numberOfValues) ||
      indexes == nullptr || indexesBegin < 0 || !spans(indexesBegin, indexesEnd, numberOfValues) ||
      starts == nullptr || startsBegin < 0 || startsBegin >= startsEnd) {
    return false;
  }
  treeChanged();
  coefficients.numberOfValues = numberOfValues;
  // The arrays are not const because store() may adopt them: one whose range begins at 0 is used
  // in place, so later writes to it by the caller reach the instance.
  store(ensure(coefficients.start), starts, startsBegin, startsEnd);
  store(ensure(coefficients.value), values, valuesBegin, valuesEnd);
  // Which index vector holds an array tells the major order, so the other one, of a matrix given
  // before in the other order, is emptied.
  auto& stored = columnMajor ? coefficients.rowIdx : coefficients.colIdx;
  // For a column-major matrix the indexes are row numbers and go to `rowIdx`, leaving `colIdx`
  // empty; for a row-major one it is the reverse.
  auto& other = columnMajor ? coefficients.colIdx : coefficients.rowIdx;
  store(ensure(stored), indexes, indexesBegin, indexesEnd);
  other = std::make_unique<IntVector>();
  return true;
}

bool VqInstance::setQuadraticTerms(int number, const int* rowIndexes, const int* varOneIndexes,
                                   const int* varTwoIndexes, const double* coefficients, int begin,
                                   int end) {
  // The range is tested even for a number of 0, so such a call has to pass an empty range, for
  // example 0 to -1.
  if (number < 0 || !spans(begin, end, number)) return false;
  if (number == 0) {
    treeChanged();
    // No terms means no part at all, rather than a part with a count of 0. The arrays are not
    // looked at on this path and may be null.
    ensure(instanceData).quadraticCoefficients.reset();
    return true;
  }
  if (begin < 0 || !allGiven(rowIndexes, varOneIndexes, varTwoIndexes, coefficients)) return false;
  treeChanged();
  QuadraticCoefficients& part = ensure(ensure(instanceData).quadraticCoefficients);
  part.numberOfQuadraticTerms = number;
  part.qTerm = makeEntries<QuadraticTerm>(number);
  // Shifting each pointer by `begin` makes copyInto() start at the right entry: with `begin` 2,
  // the first term takes entry 2 of all four arrays.
  copyInto(part.qTerm, &QuadraticTerm::idx, rowIndexes + begin);
  copyInto(part.qTerm, &QuadraticTerm::idxOne, varOneIndexes + begin);
  copyInto(part.qTerm, &QuadraticTerm::idxTwo, varTwoIndexes + begin);
  copyInto(part.qTerm, &QuadraticTerm::coef, coefficients + begin);
  return true;
}

bool VqInstance::setQuadraticTermsInNonlinearExpressions(int number, const int* rowIndexes,
                                                         const int* varOneIndexes,
                                                         const int* varTwoIndexes,
                                                         const double* coefficients) {
  if (number < 0 ||
      (number > 0 && !allGiven(rowIndexes, varOneIndexes, varTwoIndexes, coefficients))) {
    return false;
  }
  treeChanged();
  NonlinearExpressions& part = ensure(ensure(instanceData).nonlinearExpressions);
  // All nonlinear expressions are discarded, not just quadratic ones, so expressions that must be
  // kept have to be added after this call. A number of 0 simply empties the list.
  part.nl.clear();
  for (int k = 0; k < number; ++k) {
    // Each term becomes an element of its own. Two terms of the same row give two elements with
    // that row index; they are not merged into one expression.
    part.nl.push_back(std::make_unique<Nl>(
        rowIndexes[k], makeQuadraticNode(varOneIndexes[k], varTwoIndexes[k], coefficients[k])));
  }
  // The count is taken from the finished list, so the two agree.
  part.numberOfNonlinearExpressions = countOf(part.nl);
  return true;
}

}  // namespace vq
