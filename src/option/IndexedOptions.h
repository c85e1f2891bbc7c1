// Options given per variable, objective or constraint: the entries, and the three shapes of list
// that hold them. Variables and constraints count from 0; objectives are -1, -2, ...
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "VqUtils/Comparison.h"
#include "VqUtils/Conventions.h"
#include "VqUtils/Words.h"
#include "option/OptionList.h"

namespace vq {

/// The initial value of an index for which none is given.
inline constexpr double noInitialValue = std::numeric_limits<double>::quiet_NaN();

// The default index -1 belongs to no variable, so an entry whose index was never set can be
// recognized. addVar refuses such an index, whereas setVar copies it untested.
struct InitVarValue : ListEntry<InitVarValue> {
  int idx = -1;
  double value = noInitialValue;

  auto fields() const { return tieFields(idx, value); }
  static constexpr detail::ArrayNames arrayNames{"InitVarValue", "var"};
};

struct InitVarValueString : ListEntry<InitVarValueString> {
  int idx = -1;
  std::string value;

  auto fields() const { return tieFields(idx, value); }
  static constexpr detail::ArrayNames arrayNames{"InitVarValueString", "var"};
};

// The one entry whose text is checked on adding: appendIndexed accepts a status only if
// basisStatusWords contains it. Entries that arrive through setVar skip that check.
struct InitBasStatus : ListEntry<InitBasStatus> {
  int idx = -1;
  std::string value = "unknown";

  auto fields() const { return tieFields(idx, value); }
  static constexpr detail::ArrayNames arrayNames{"InitBasStatus", "var"};
};

// A weight that was never set is 0, an ordinary number, and not the NaN that marks an absent
// initial value.
struct BranchingWeight : ListEntry<BranchingWeight> {
  int idx = -1;
  double value = 0;

  auto fields() const { return tieFields(idx, value); }
  static constexpr detail::ArrayNames arrayNames{"BranchingWeight", "var"};
};

// Here the default index -1 is a valid one, that of the first objective, so it does not reveal an
// index that was never set.
struct InitObjValue : ListEntry<InitObjValue> {
  int idx = -1;
  double value = noInitialValue;

  auto fields() const { return tieFields(idx, value); }
  static constexpr detail::ArrayNames arrayNames{"InitObjValue", "obj"};
};

// Without values of its own, an entry leaves the objective unbounded on both sides.
struct InitObjBound : ListEntry<InitObjBound> {
  int idx = -1;
  double lbValue = -infiniteBound;
  double ubValue = infiniteBound;

  auto fields() const { return tieFields(idx, lbValue, ubValue); }
  static constexpr detail::ArrayNames arrayNames{"InitObjBound", "obj"};
};

// The default index 0 is that of the first constraint, unlike the -1 of the variable entries.
struct InitConValue : ListEntry<InitConValue> {
  int idx = 0;
  double value = noInitialValue;

  auto fields() const { return tieFields(idx, value); }
  static constexpr detail::ArrayNames arrayNames{"InitConValue", "con"};
};

// The order of the members matters, because appendIndexed fills them by position: addCon(2, -1.0,
// 4.0) gives idx 2, lbDualValue -1 and ubDualValue 4.
struct InitDualVarValue : ListEntry<InitDualVarValue> {
  int idx = 0;
  double lbDualValue = 0;
  double ubDualValue = 0;

  auto fields() const { return tieFields(idx, lbDualValue, ubDualValue); }
  static constexpr detail::ArrayNames arrayNames{"InitDualVarValue", "con"};
};

/// What sets the `other` options of variables, objectives and constraints apart.
struct OtherOptionKind {
  // The index of an entry before one is set: the first valid index of its sort, thus 0 or -1.
  int defaultIndex;
  // Names the entries within one option, whereas optionArray names the list of the options
  // themselves.
  detail::ArrayNames entryArray;
  detail::ArrayNames optionArray;
  // The message with which copyFrom refuses a source whose count is below 0.
  std::string_view negativeCount;
};

inline constexpr OtherOptionKind otherVariableKind{
    0,
    {"OtherVarOption", "<var>"},
    {"otherVariableOptions", "<other>"},
    "the number of variables in otherVariableOption cannot be negative."};
inline constexpr OtherOptionKind otherObjectiveKind{
    -1,
    {"OtherObjOption", "<obj>"},
    {"otherObjectiveOptions", "<other>"},
    "the number of objectives in otherObjectiveOption cannot be negative."};
inline constexpr OtherOptionKind otherConstraintKind{
    0,
    {"OtherConOption", "<con>"},
    {"otherConstraintOptions", "<other>"},
    "the number of constraints in otherConstraintOption cannot be negative."};

// Kind is a reference to one of the constants above, so each constant makes a type of its own.
// OtherVarOption and OtherConOption have the same members and the same default index, yet cannot
// be mixed up.
template <const OtherOptionKind& Kind>
struct OtherOptionEntry : ListEntry<OtherOptionEntry<Kind>> {
  int idx = Kind.defaultIndex;
  std::string value;
  std::string lbValue;
  std::string ubValue;

  auto fields() const { return tieFields(idx, value, lbValue, ubValue); }
  // Lets OtherIndexedOption reach the names and the message of the kind through its entry type.
  static constexpr const OtherOptionKind& kind = Kind;
  static constexpr detail::ArrayNames arrayNames = Kind.entryArray;
};

using OtherVarOption = OtherOptionEntry<otherVariableKind>;
using OtherObjOption = OtherOptionEntry<otherObjectiveKind>;
using OtherConOption = OtherOptionEntry<otherConstraintKind>;

namespace detail {

inline double asField(double value) { return value; }
// The conversion has to be explicit, since a std::string is not built implicitly from a
// string_view. It also makes the entry independent of the caller's buffer.
inline std::string asField(std::string_view text) { return std::string(text); }

// Builds an entry from its index and values and appends it. The index is not tested here: its
// valid range depends on the shape, so addVar, addObj and addCon do that first.
template <class List, class... Values>
bool appendIndexed(List& list, int idx, Values... values) {
  // The empty braces stand for the ListEntry base; the index and the values follow in the order of
  // the members. For InitVarValue, index 3 and value 1.5 give {{}, 3, 1.5}.
  const typename List::Entry entry{{}, idx, asField(values)...};
  // The test must be discarded at compile time for the other entries: `value` is a number in some
  // of them, and InitObjBound has no such member.
  if constexpr (std::is_same_v<typename List::Entry, InitBasStatus>) {
    if (!isOneOf(entry.value, basisStatusWords)) {
      return refuseOption(concat("Illegal basis status ", entry.value));
    }
  }
  return appendToList(list, &entry);
}

}  // namespace detail

// In the three shapes, `Values` are the fields of an entry after its index. The set operation fills
// the list once with copies of n entries and tests none of them; the add operation appends one.

template <class VarEntry, class... Values>
struct VarOptionEntries {
  using Entry = VarEntry;

  bool setVar(int n, EntryArray<Entry> entries) {
    return detail::fillList(*this, n, entries, Entry::arrayNames);
  }
  bool addVar(int idx, Values... values) {
    // Only the lower end is tested, as the number of variables is not known here. A refused call
    // returns before the list is touched.
    if (idx < 0) return detail::refuseOption("the index of a variable cannot be negative.");
    return detail::appendIndexed(*this, idx, values...);
  }

  int numberOfVar = 0;
  OwnedList<Entry> var;

  // Ties the names of the count and the list to the members, which are called differently in each
  // of the three shapes.
  static constexpr ListFields listFields{"numberOfVar", &VarOptionEntries::numberOfVar, "var",
                                         &VarOptionEntries::var};
};

template <class ObjEntry, class... Values>
struct ObjOptionEntries {
  using Entry = ObjEntry;

  bool setObj(int n, EntryArray<Entry> entries) {
    return detail::fillList(*this, n, entries, Entry::arrayNames);
  }
  bool addObj(int idx, Values... values) {
    // The sign rule is the reverse of that for variables and constraints: 0 is refused, and -1 is
    // the first index accepted.
    if (idx >= 0) return detail::refuseOption("the index of an objective must be negative.");
    return detail::appendIndexed(*this, idx, values...);
  }

  int numberOfObj = 0;
  OwnedList<Entry> obj;

  static constexpr ListFields listFields{"numberOfObj", &ObjOptionEntries::numberOfObj, "obj",
                                         &ObjOptionEntries::obj};
};

template <class ConEntry, class... Values>
struct ConOptionEntries {
  using Entry = ConEntry;

  bool setCon(int n, EntryArray<Entry> entries) {
    return detail::fillList(*this, n, entries, Entry::arrayNames);
  }
  bool addCon(int idx, Values... values) {
    if (idx < 0) return detail::refuseOption("the index of a constraint cannot be negative.");
    return detail::appendIndexed(*this, idx, values...);
  }

  int numberOfCon = 0;
  OwnedList<Entry> con;

  static constexpr ListFields listFields{"numberOfCon", &ConOptionEntries::numberOfCon, "con",
                                         &ConOptionEntries::con};
};

/// An element that holds nothing but its entries.
template <class Entries>
struct IndexedOptionList : Entries, Comparable<IndexedOptionList<Entries>> {
  // Reaches the count and the entries through helpers, because this type does not know whether its
  // base calls them var, obj or con.
  auto fields() const { return tieFields(counted(countField(*this), entriesField(*this))); }
};

using InitVariableValues = IndexedOptionList<VarOptionEntries<InitVarValue, double>>;
using InitVariableValuesString =
    IndexedOptionList<VarOptionEntries<InitVarValueString, std::string_view>>;
using InitialBasisStatus = IndexedOptionList<VarOptionEntries<InitBasStatus, std::string_view>>;
using IntegerVariableBranchingWeights =
    IndexedOptionList<VarOptionEntries<BranchingWeight, double>>;
using InitObjectiveValues = IndexedOptionList<ObjOptionEntries<InitObjValue, double>>;
using InitObjectiveBounds = IndexedOptionList<ObjOptionEntries<InitObjBound, double, double>>;
using InitConstraintValues = IndexedOptionList<ConOptionEntries<InitConValue, double>>;
using InitDualVariableValues =
    IndexedOptionList<ConOptionEntries<InitDualVarValue, double, double>>;

/// A named option with a value, a lower and an upper bound, all texts, for some indexes.
template <template <class...> class Entries, class OtherEntry>
struct OtherIndexedOption
    : Entries<OtherEntry, std::string_view, std::string_view, std::string_view>,
      ListEntry<OtherIndexedOption<Entries, OtherEntry>> {
  std::string name;
  // The value of the option as a whole; each entry has a `value` of its own for its index.
  std::string value;
  std::string solver;
  std::string category;
  std::string type = "string";
  std::string description;

  // The order must match the std::tie in copyFrom. All six members are strings, so a swapped pair
  // would compile and put texts into the wrong members.
  auto texts() const { return std::tie(name, value, solver, category, type, description); }
  auto fields() const {
    return tieFields(texts(), counted(countField(*this), entriesField(*this)));
  }
  static constexpr detail::ArrayNames arrayNames = OtherEntry::kind.optionArray;

  /// Makes a new option a deep copy of another; refuses one whose count is negative.
  bool copyFrom(const OtherIndexedOption& source) {
    // Tested before anything is written, so a refused source leaves this option as it was.
    if (countField(source) < 0) return detail::refuseOption(OtherEntry::kind.negativeCount);
    // The base depends on the template parameters, so its member is found only through `this`.
    this->copySlotFrom(source);
    std::tie(name, value, solver, category, type, description) = source.texts();
    // Entries are appended, not replaced. That is why the option must be new: entries it already
    // had would stay in front of the copies.
    for (const auto& entry : countedEntries(source)) detail::appendToList(*this, entry.get());
    return true;
  }
};

using OtherVariableOption = OtherIndexedOption<VarOptionEntries, OtherVarOption>;
using OtherObjectiveOption = OtherIndexedOption<ObjOptionEntries, OtherObjOption>;
using OtherConstraintOption = OtherIndexedOption<ConOptionEntries, OtherConOption>;

}  // namespace vq
