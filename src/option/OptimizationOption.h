// The part of an option tree that concerns the problem: starting values, branching weights and the
// options of the solvers.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "VqUtils/Comparison.h"
#include "option/IndexedOptions.h"
#include "option/OptionList.h"

namespace vq {

/// The branching weights of one special ordered set.
struct SOSWeights : VarOptionEntries<BranchingWeight, double>, ListEntry<SOSWeights> {
  /// Makes a new set a deep copy of another; refuses one whose count is negative.
  bool copyFrom(const SOSWeights& source);

  // A slot made by the reader counts as unfilled while it still holds -1 here, 1 as the weight and
  // the default var list; setting sosIdx to 3 alone makes wasGiven() true.
  int sosIdx = -1;
  double groupWeight = 1;

  // wasGiven() compares these fields with those of a default set, so a member left out here could
  // change without the slot counting as given.
  auto fields() const { return tieFields(sosIdx, groupWeight, counted(numberOfVar, var)); }
};

struct SOSVariableBranchingWeights : Comparable<SOSVariableBranchingWeights> {
  // VqOption calls this on a list that Emptied has just cleared, since fillList refuses a list
  // that still has entries.
  bool setSOS(int n, EntryArray<SOSWeights> sets);
  bool addSOS(int sosIdx, int numberOfVar, double groupWeight, const int* idx, const double* value);

  // Changes together with sos: fillList stores n beside n copies, appendToList counts the entries
  // afresh, and Emptied sets 0. Code that edits sos directly has to update this too.
  int numberOfSOS = 0;
  OwnedList<SOSWeights> sos;

  auto fields() const { return tieFields(counted(numberOfSOS, sos)); }
  static constexpr ListFields listFields{"numberOfSOS", &SOSVariableBranchingWeights::numberOfSOS,
                                         "sos", &SOSVariableBranchingWeights::sos};
};

// Holds a list of its own, other, and five more lists behind pointers. A null pointer means that
// the element is absent, which differs from a list without entries: a sparse getter throws for the
// first and returns an empty span for the second.
struct VariableOption : Comparable<VariableOption> {
  bool setOther(int n, EntryArray<OtherVariableOption> options);
  bool addOther(const OtherVariableOption* option);

  int numberOfOtherVariableOptions = 0;
  std::unique_ptr<InitVariableValues> initialVariableValues;
  std::unique_ptr<InitVariableValuesString> initialVariableValuesString;
  std::unique_ptr<InitialBasisStatus> initialBasisStatus;
  std::unique_ptr<IntegerVariableBranchingWeights> integerVariableBranchingWeights;
  std::unique_ptr<SOSVariableBranchingWeights> sosVariableBranchingWeights;
  OwnedList<OtherVariableOption> other;

  auto fields() const {
    return tieFields(initialVariableValues, initialVariableValuesString, initialBasisStatus,
                     integerVariableBranchingWeights, sosVariableBranchingWeights,
                     counted(numberOfOtherVariableOptions, other));
  }
  // Makes other the list of this record, so countedEntries(variablesOf(*this)) yields the other
  // options, and Emptied clears just them and leaves the five pointers as they are.
  static constexpr ListFields listFields{"numberOfOtherVariableOptions",
                                         &VariableOption::numberOfOtherVariableOptions, "other",
                                         &VariableOption::other};
};

// The entries number objectives differently from array positions: the dense setters store
// objectiveRow(i), and the dense getters turn idx back with objectivePosition.
struct ObjectiveOption : Comparable<ObjectiveOption> {
  bool setOther(int n, EntryArray<OtherObjectiveOption> options);
  bool addOther(const OtherObjectiveOption* option);

  int numberOfOtherObjectiveOptions = 0;
  std::unique_ptr<InitObjectiveValues> initialObjectiveValues;
  // One entry carries both bounds of an objective; the dense getters spread them into two separate
  // arrays.
  std::unique_ptr<InitObjectiveBounds> initialObjectiveBounds;
  OwnedList<OtherObjectiveOption> other;

  auto fields() const {
    return tieFields(initialObjectiveValues, initialObjectiveBounds,
                     counted(numberOfOtherObjectiveOptions, other));
  }
  static constexpr ListFields listFields{"numberOfOtherObjectiveOptions",
                                         &ObjectiveOption::numberOfOtherObjectiveOptions, "other",
                                         &ObjectiveOption::other};
};

struct ConstraintOption : Comparable<ConstraintOption> {
  bool setOther(int n, EntryArray<OtherConstraintOption> options);
  bool addOther(const OtherConstraintOption* option);

  int numberOfOtherConstraintOptions = 0;
  std::unique_ptr<InitConstraintValues> initialConstraintValues;
  // An entry carries a lower and an upper value. Constraints without an entry read as 0 in the
  // dense arrays, so the dense setter can drop pairs of zeros.
  std::unique_ptr<InitDualVariableValues> initialDualValues;
  OwnedList<OtherConstraintOption> other;

  auto fields() const {
    return tieFields(initialConstraintValues, initialDualValues,
                     counted(numberOfOtherConstraintOptions, other));
  }
  static constexpr ListFields listFields{"numberOfOtherConstraintOptions",
                                         &ConstraintOption::numberOfOtherConstraintOptions, "other",
                                         &ConstraintOption::other};
};

// Has no list of its own, so appendCopy duplicates it with the copy constructor, which carries
// given_ along. A given option whose six texts are all empty therefore still differs from an
// unfilled slot.
struct SolverOption : ListEntry<SolverOption> {
  std::string name;
  std::string value;
  std::string solver;  ///< the solver that the option is meant for
  std::string category;
  std::string type;  ///< interpreted by that solver's adapter
  std::string description;

  auto fields() const { return tieFields(name, value, solver, category, type, description); }
};

/// A SolverOption, or an `other` option of variables, objectives or constraints: the same six
/// texts.
template <class T>
concept OptionForSolver = requires(T option) {
  // The presence of solver is all that is tested, because that is the text meantFor selects by.
  option.solver;
};

struct SolverOptions : Comparable<SolverOptions> {
  bool setSolverOptions(int n, EntryArray<SolverOption> options);
  bool addSolverOption(std::string_view name, std::string_view value, std::string_view solver,
                       std::string_view category, std::string_view type,
                       std::string_view description);

  int numberOfSolverOptions = 0;
  OwnedList<SolverOption> solverOption;

  auto fields() const { return tieFields(counted(numberOfSolverOptions, solverOption)); }
  static constexpr ListFields listFields{"numberOfSolverOptions",
                                         &SolverOptions::numberOfSolverOptions, "solverOption",
                                         &SolverOptions::solverOption};
};

// Counts and parts are independent: setting a count creates this record without the parts, and
// setting a part leaves the counts alone.
struct OptimizationOption : Comparable<OptimizationOption> {
  /// In a comparison, a count of 0 matches every count.
  struct LooseCount {
    // Not transitive: 3 matches 0 and 0 matches 5, yet 3 does not match 5. The -1 of a count that
    // was not given matches -1 and 0, but not 5.
    bool operator==(const LooseCount& that) const { return n == that.n || n == 0 || that.n == 0; }
    int n;
  };

  // -1 means "not given".
  int numberOfVariables = -1;
  int numberOfObjectives = -1;
  int numberOfConstraints = -1;

  // Null while the element is absent. Queries reach the record through required, which throws
  // ErrorClass, or through follow, which yields null.
  std::unique_ptr<VariableOption> variables;
  std::unique_ptr<ObjectiveOption> objectives;
  std::unique_ptr<ConstraintOption> constraints;
  std::unique_ptr<SolverOptions> solverOptions;

  // The counts are wrapped so that records with 0 and 5 variables can still be equal, provided
  // that the rest matches.
  auto fields() const {
    return tieFields(LooseCount{numberOfVariables}, LooseCount{numberOfObjectives},
                     LooseCount{numberOfConstraints}, variables, objectives, constraints,
                     solverOptions);
  }
};

}  // namespace vq
