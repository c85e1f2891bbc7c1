// The elements of a result's optimization section: the solutions and the solver's other output.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VqUtils/Comparison.h"
#include "VqUtils/ListContainers.h"
#include "VqUtils/ListFields.h"
#include "result/SectionElements.h"

namespace vq {

/// A number or a text for one variable or constraint (0, 1, ...) or objective (-1, -2, ...).
template <class Value>
struct IndexedResult : Comparable<IndexedResult<Value>> {
  // The default means different things by list: among objectives -1 is the first objective, while
  // for variables and constraints, which count from 0, it matches none. An objective entry whose
  // idx was never set therefore looks like a real one.
  int idx = -1;
  // The braces matter for numbers: they start at 0.0 instead of an undefined value. Texts start
  // empty.
  Value value{};

  // Hands the members to the Comparable base in one place. A member added to the struct has to be
  // added here as well, or it takes no part.
  auto fields() const { return tieFields(idx, value); }
};

using VarValue = IndexedResult<double>;
using ObjValue = IndexedResult<double>;
using DualVarValue = IndexedResult<double>;
using VarValueString = IndexedResult<std::string>;
using OtherVarResult = IndexedResult<std::string>;
using OtherObjResult = IndexedResult<std::string>;
using OtherConResult = IndexedResult<std::string>;

// One template serves numbers and texts, and its two instantiations are distinct types. The entry
// aliases above are not: VarValue, ObjValue and DualVarValue all name the same type, so the
// compiler does not notice when one is used for another.
template <class Value>
struct VariableValueList : Comparable<VariableValueList<Value>> {
  // Stored beside the list, not derived from it, so code that changes the length of var has to
  // keep this number in step.
  int numberOfVar = 0;
  OwnedList<IndexedResult<Value>> var;

  auto fields() const { return tieFields(counted(numberOfVar, var)); }
  // Pairs the name and member of the count with the name and member of the list. Generic helpers
  // can then find the list of a struct without knowing what its members are called, which is why a
  // path can put an index directly after the struct.
  static constexpr ListFields listFields{"numberOfVar", &VariableValueList::numberOfVar, "var",
                                         &VariableValueList::var};
};

using VariableValues = VariableValueList<double>;
using VariableValuesString = VariableValueList<std::string>;

// The entries carry negative indexes, -1 for the first objective, so an idx has to be converted
// before it can serve as a position in obj.
struct ObjectiveValues : Comparable<ObjectiveValues> {
  int numberOfObj = 0;
  OwnedList<ObjValue> obj;

  auto fields() const { return tieFields(counted(numberOfObj, obj)); }
  static constexpr ListFields listFields{"numberOfObj", &ObjectiveValues::numberOfObj, "obj",
                                         &ObjectiveValues::obj};
};

// Holds dual values by constraint: the idx of an entry in con is a constraint number counted from
// 0, despite the alias DualVarValue.
struct DualVariableValues : Comparable<DualVariableValues> {
  int numberOfCon = 0;
  OwnedList<DualVarValue> con;

  auto fields() const { return tieFields(counted(numberOfCon, con)); }
  static constexpr ListFields listFields{"numberOfCon", &DualVariableValues::numberOfCon, "con",
                                         &DualVariableValues::con};
};

/// What the solver-specific results of variables, objectives and constraints have in common. Each
/// holds a text per index, or else the indexes per text: the enumerations.
struct OtherPartResult {
  int numberOfEnumerations = 0;
  std::string name;
  std::string value;
  std::string description;
  OwnedList<OtherOptionEnumeration> enumeration;

  // Has a name of its own so that the derived structs can nest it in their fields(). The base is
  // not Comparable itself; the comparison belongs to the derived types.
  auto sharedFields() const {
    return tieFields(name, value, description, counted(numberOfEnumerations, enumeration));
  }
  // Describes the enumerations. Each derived struct declares its own listFields, which hides this
  // one, so an object seen as OtherVariableResult offers var, and the enumerations are offered
  // when it is seen as OtherPartResult.
  static constexpr ListFields listFields{"numberOfEnumerations",
                                         &OtherPartResult::numberOfEnumerations, "enumeration",
                                         &OtherPartResult::enumeration};
};

struct OtherVariableResult : OtherPartResult, Comparable<OtherVariableResult> {
  int numberOfVar = 0;
  OwnedList<OtherVarResult> var;

  auto fields() const { return tieFields(sharedFields(), counted(numberOfVar, var)); }
  static constexpr ListFields listFields{"numberOfVar", &OtherVariableResult::numberOfVar, "var",
                                         &OtherVariableResult::var};
};

struct OtherObjectiveResult : OtherPartResult, Comparable<OtherObjectiveResult> {
  int numberOfObj = 0;
  OwnedList<OtherObjResult> obj;

  auto fields() const { return tieFields(sharedFields(), counted(numberOfObj, obj)); }
  static constexpr ListFields listFields{"numberOfObj", &OtherObjectiveResult::numberOfObj, "obj",
                                         &OtherObjectiveResult::obj};
};

struct OtherConstraintResult : OtherPartResult, Comparable<OtherConstraintResult> {
  int numberOfCon = 0;
  OwnedList<OtherConResult> con;

  auto fields() const { return tieFields(sharedFields(), counted(numberOfCon, con)); }
  static constexpr ListFields listFields{"numberOfCon", &OtherConstraintResult::numberOfCon, "con",
                                         &OtherConstraintResult::con};
};

// The three pointers start null, meaning that nothing was reported for that part. Numbers and
// texts have separate lists, and a solution may hold both.
struct VariableSolution : Comparable<VariableSolution> {
  int numberOfOtherVariableResults = 0;
  std::unique_ptr<VariableValues> values;
  std::unique_ptr<VariableValuesString> valuesString;
  std::unique_ptr<BasisStatus> basisStatus;
  OwnedList<OtherVariableResult> other;

  auto fields() const {
    return tieFields(values, valuesString, basisStatus,
                     counted(numberOfOtherVariableResults, other));
  }
  static constexpr ListFields listFields{"numberOfOtherVariableResults",
                                         &VariableSolution::numberOfOtherVariableResults, "other",
                                         &VariableSolution::other};
};

struct ObjectiveSolution : Comparable<ObjectiveSolution> {
  int numberOfOtherObjectiveResults = 0;
  std::unique_ptr<ObjectiveValues> values;
  std::unique_ptr<BasisStatus> basisStatus;
  OwnedList<OtherObjectiveResult> other;

  auto fields() const {
    return tieFields(values, basisStatus, counted(numberOfOtherObjectiveResults, other));
  }
  static constexpr ListFields listFields{"numberOfOtherObjectiveResults",
                                         &ObjectiveSolution::numberOfOtherObjectiveResults, "other",
                                         &ObjectiveSolution::other};
};

// Mirrors the objective solution, with dual values in the place of the objective values.
struct ConstraintSolution : Comparable<ConstraintSolution> {
  int numberOfOtherConstraintResults = 0;
  std::unique_ptr<DualVariableValues> dualValues;
  std::unique_ptr<BasisStatus> basisStatus;
  OwnedList<OtherConstraintResult> other;

  auto fields() const {
    return tieFields(dualValues, basisStatus, counted(numberOfOtherConstraintResults, other));
  }
  static constexpr ListFields listFields{"numberOfOtherConstraintResults",
                                         &ConstraintSolution::numberOfOtherConstraintResults,
                                         "other", &ConstraintSolution::other};
};

/// A named list of texts.
struct ItemizedResult : Comparable<ItemizedResult> {
  std::string name;
  std::string category;
  std::string description;
  int numberOfItems = 0;
  // The texts are held by value, so an entry can be empty but not null. Entries of the OwnedList
  // members are owning pointers and need a null test.
  std::vector<std::string> item;

  auto fields() const {
    return tieFields(name, category, description, counted(numberOfItems, item));
  }
  static constexpr ListFields listFields{"numberOfItems", &ItemizedResult::numberOfItems, "item",
                                         &ItemizedResult::item};
};

using OtherSolutionResult = ItemizedResult;
using SolverOutput = ItemizedResult;

// OtherSolutionResult and SolverOutput are the same type. The wrappers around them differ, and
// with them the names of the count and the list.
struct OtherSolutionResults : Comparable<OtherSolutionResults> {
  int numberOfOtherSolutionResults = 0;
  OwnedList<OtherSolutionResult> otherSolutionResult;

  auto fields() const {
    return tieFields(counted(numberOfOtherSolutionResults, otherSolutionResult));
  }
  static constexpr ListFields listFields{
      "numberOfOtherSolutionResults", &OtherSolutionResults::numberOfOtherSolutionResults,
      "otherSolutionResult", &OtherSolutionResults::otherSolutionResult};
};

struct OtherSolverOutput : Comparable<OtherSolverOutput> {
  int numberOfSolverOutputs = 0;
  OwnedList<SolverOutput> solverOutput;

  auto fields() const { return tieFields(counted(numberOfSolverOutputs, solverOutput)); }
  static constexpr ListFields listFields{"numberOfSolverOutputs",
                                         &OtherSolverOutput::numberOfSolverOutputs, "solverOutput",
                                         &OtherSolverOutput::solverOutput};
};

struct OptimizationSolutionSubstatus : Comparable<OptimizationSolutionSubstatus> {
  std::string type;
  std::string description;

  auto fields() const { return tieFields(type, description); }
};

using OptimizationSolutionStatus = ResultStatus<OptimizationSolutionSubstatus>;

struct OptimizationSolution : Comparable<OptimizationSolution> {
  // Defaults to the first objective, not to "no objective". VqResult::getOptimalObjValue compares
  // its objIdx with this, so an untouched solution answers for objective -1.
  int targetObjectiveIdx = -1;
  bool weightedObjectives = false;
  std::unique_ptr<OptimizationSolutionStatus> status;
  std::string message;
  std::unique_ptr<VariableSolution> variables;
  std::unique_ptr<ObjectiveSolution> objectives;
  std::unique_ptr<ConstraintSolution> constraints;
  std::unique_ptr<OtherSolutionResults> otherSolutionResults;

  auto fields() const {
    return tieFields(targetObjectiveIdx, weightedObjectives, status, message, variables, objectives,
                     constraints, otherSolutionResults);
  }
};

/// A count of -1 has not been set.
struct OptimizationResult : Comparable<OptimizationResult> {
  // Starts at -1 while the other list counts in this header start at 0. A new section thus has a
  // count of -1 beside an empty list, so the number must be tested before it is used as a size.
  int numberOfSolutions = -1;
  // This and the next two are sizes of the problem. No list in this struct belongs to them, so
  // fields() ties them as plain numbers and pairs only numberOfSolutions with a list.
  int numberOfVariables = -1;
  int numberOfObjectives = -1;
  int numberOfConstraints = -1;
  OwnedList<OptimizationSolution> solution;
  std::unique_ptr<OtherSolverOutput> otherSolverOutput;

  auto fields() const {
    return tieFields(numberOfVariables, numberOfObjectives, numberOfConstraints,
                     counted(numberOfSolutions, solution), otherSolverOutput);
  }
  static constexpr ListFields listFields{"numberOfSolutions",
                                         &OptimizationResult::numberOfSolutions, "solution",
                                         &OptimizationResult::solution};
};

}  // namespace vq
