// What the setters and getters of a result need besides paths: checked positions, the sizing of
// lists, and the ways to a solution.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "VqUtils/TreePaths.h"
#include "result/VqResult.h"

namespace vq {

// Reading

inline constexpr double absentValue = std::numeric_limits<double>::quiet_NaN();

/// A position in a getter's path.
struct CheckedAt {
  /// Never false: outside the list it raises ErrorClass.
  [[nodiscard]] bool isWithin(int count) const;

  int position;
  std::string_view indexName;
  std::string_view getter;
  std::string_view afterName = "()";
};

// Writing. Those that answer a bool refuse the null at the end of a broken path.

inline bool storeWord(std::string* field, std::string_view word, WordList words) {
  return isOneOf(word, words) && store(field, word);
}

template <class Entry, class Value>
bool storeEntry(Entry* entry, int idx, const Value& value) {
  return store(follow(entry, &Entry::idx), idx) && store(&entry->value, value);
}

/// Gives the list n >= 0 slots; those that it gains are empty.
template <class Holder>
auto resizeList(Holder& holder, int n) {
  entriesField(holder).resize(n);
  countField(holder) = n;
  return countedEntries(holder);
}

/// Sets the count to n >= 0 and keeps every entry: slots are added, empty, only where the list has
/// fewer than n.
template <class Holder>
void recount(Holder& holder, int n) {
  if (std::ssize(entriesField(holder)) < n) entriesField(holder).resize(n);
  countField(holder) = n;
}

/// Replaces the entries of the list by n default ones.
template <class Holder>
bool refill(Holder* holder, int n) {
  if (holder == nullptr || n < 0) return false;
  resizeList(*holder, 0);
  resizeList(*holder, n);
  for (int i = 0; i < n; ++i) create(holder, At{i});
  return true;
}

/// The same for a list that has no slots yet.
template <class Holder>
bool sizeOnce(Holder* holder, int n) {
  return holder != nullptr && entriesField(*holder).empty() && refill(holder, n);
}

// Solutions

using Solution = OptimizationSolution;

inline constexpr std::pair primalValueList{&Solution::variables, &VariableSolution::values};
inline constexpr std::pair primalTextList{&Solution::variables, &VariableSolution::valuesString};
inline constexpr std::pair objectiveValueList{&Solution::objectives, &ObjectiveSolution::values};
inline constexpr std::pair dualValueList{&Solution::constraints, &ConstraintSolution::dualValues};

constexpr bool isObjectiveIndex(int idx) { return idx < 0; }

bool hasSolutions(const VqResult& result);

/// Null for an index outside the list and for an empty slot.
Solution* findSolution(const VqResult& result, int solIdx);

/// Fills an empty slot.
Solution* createSolution(VqResult& result, int solIdx);

/// Raises ErrorClass, in the getter's name, where there are no solutions or not so many.
Solution* checkedSolution(const VqResult& result, int solIdx, std::string_view getter);

}  // namespace vq
