// The ways of reaching into an option or result tree that their setters and getters are made of.
//
// A path is an element followed by steps. A step is a pointer to a member, a pair of steps, or a
// position in the list of the element reached so far:
//
//     follow(job.get(), &JobResult::timingInformation, At{2}, &Time::unit)
//
// It leads to a pointer, which is null when anything on the way is missing.
#pragma once

#include <string>
#include <type_traits>

#include "VqUtils/Elements.h"
#include "VqUtils/ListFields.h"

namespace vq {

/// A position; outside the list there is nothing. Any class with these two members is such a step.
struct At {
  [[nodiscard]] bool isWithin(int count) const { return inRange(position, count); }

  int position;
};

namespace detail {

enum class Missing { stop, create };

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
    return step.isWithin(countOf(slots)) ? contentOf<missing>(slots[step.position]) : nullptr;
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

template <class Value, class... Path>
Value valueAt(const Value& absent, const Path&... path) {
  const Value* field = follow(path...);
  return field == nullptr ? absent : *field;
}

template <class... Path>
std::string textAt(const Path&... path) {
  return valueAt(std::string(), path...);
}

/// The count of the list of the element at the end of the path.
template <class... Path>
int countAt(int absent, const Path&... path) {
  const auto* holder = follow(path...);
  return holder == nullptr ? absent : countField(*holder);
}

/// False for the null at the end of a broken path.
template <class Field, class Value>
bool store(Field* field, const Value& value) {
  if (field == nullptr) return false;
  *field = value;
  return true;
}

}  // namespace vq
