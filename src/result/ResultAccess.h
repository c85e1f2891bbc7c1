// The few ways of reaching into a result tree from which all its setters and getters are made.
//
// A path is an element followed by steps. A step is a pointer to a member, a pair of them, or a
// position in the list of the element reached so far:
//
//     follow(job.get(), &JobResult::timingInformation, At{2}, &Time::unit)
//
// It leads to a pointer, which is null when anything on the way is missing.
#pragma once

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "result/VqResult.h"

namespace vq {

/// A position; outside the list there is nothing.
struct At {
  int position;
};

/// A position for a getter; outside the list it raises ErrorClass.
struct CheckedAt {
  int position;
  std::string_view indexName;
  std::string_view getter;
  std::string_view afterName = "()";
};

namespace detail {

enum class Missing { stop, create };

[[noreturn]] void raiseOutOfRange(const CheckedAt& step);

/// The child that a field or slot owns, or the field itself if it is a plain value.
template <Missing missing, class Field>
auto* contentOf(Field& field) {
  if constexpr (!requires { field.get(); }) {
    return &field;
  } else if constexpr (missing == Missing::create) {
    return &ensure(field);
  } else {
    return field.get();
  }
}

template <Missing missing, class Node, class Step>
auto* takeStep(Node& node, const Step& step) {
  if constexpr (std::is_member_pointer_v<Step>) {
    return contentOf<missing>(node.*step);
  } else {
    const auto slots = countedEntries(node);
    const bool inside = inRange(step.position, std::ssize(slots));
    if constexpr (std::is_same_v<Step, CheckedAt>) {
      if (!inside) raiseOutOfRange(step);
    }
    return inside ? contentOf<missing>(slots[step.position]) : nullptr;
  }
}

template <Missing missing, class Node>
Node* walk(Node* node) {
  return node;
}

template <Missing missing, class Node, class Step, class... Rest>
auto* walk(Node* node, const Step& step, const Rest&... rest) {
  if constexpr (requires { step.second; }) {
    return walk<missing>(node, step.first, step.second, rest...);
  } else {
    return walk<missing>(node == nullptr ? nullptr : takeStep<missing>(*node, step), rest...);
  }
}

}  // namespace detail

template <class Node, class... Steps>
auto* follow(Node* start, const Steps&... steps) {
  return detail::walk<detail::Missing::stop>(start, steps...);
}

/// Follows a path and creates the elements that are missing on it, but no slots.
template <class Node, class... Steps>
auto* create(Node* start, const Steps&... steps) {
  return detail::walk<detail::Missing::create>(start, steps...);
}

// Reading

inline constexpr double absentValue = std::numeric_limits<double>::quiet_NaN();

template <class Value, class... Path>
Value valueAt(const Value& absent, const Path&... path) {
  const Value* field = follow(path...);
  return field == nullptr ? absent : *field;
}

template <class... Path>
std::string textAt(const Path&... path) {
  return valueAt(std::string(), path...);
}

/// The count of the list of the element at the end of the path, or -1.
template <class... Path>
int countAt(const Path&... path) {
  const auto* holder = follow(path...);
  return holder == nullptr ? -1 : countField(*holder);
}

// Writing. Each of these refuses the null at the end of a broken path.

template <class Field, class Value>
bool store(Field* field, const Value& value) {
  if (field == nullptr) return false;
  *field = value;
  return true;
}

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

/// Replaces the entries of the list by n default ones.
template <class Holder>
bool refill(Holder* holder, int n) {
  if (holder == nullptr || n < 0) return false;
  resizeList(*holder, 0);
  for (auto& slot : resizeList(*holder, n)) detail::contentOf<detail::Missing::create>(slot);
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
