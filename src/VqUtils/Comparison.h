// Deep comparison of document trees: the IsEqual of every element class.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "VqUtils/Elements.h"

namespace vq {

/// A list with its count field. Two are equal when the counts are, and the entries they cover.
template <class Entry>
struct Counted {
  int count;
  std::span<const Entry> entries;
};

template <class List>
Counted<typename List::value_type> counted(int count, const List& list) {
  return {count, firstEntries(list, count)};
}

/// std::tie that also takes temporaries, such as counted(...).
template <class... Fields>
std::tuple<Fields...> tieFields(Fields&&... fields) {
  return {std::forward<Fields>(fields)...};
}

namespace detail {

void traceComparison(std::string_view className, bool hasFirst, bool hasSecond);

template <class T>
void trace(const T* first, const T* second) {
  if constexpr (requires { T::tracedAs; }) {
    traceComparison(T::tracedAs, first != nullptr, second != nullptr);
  }
}

}  // namespace detail

/// IsEqual for two elements of which either may be absent: absent equals only absent.
template <class T>
bool isEqual(const T* first, const T* second) {
  if (first != nullptr) return first->IsEqual(second);
  detail::trace(first, second);
  return second == nullptr;
}

namespace detail {

/// How numbers compare: exactly, so that a NaN equals nothing, or as values, a NaN matching a NaN.
enum class Numbers { exact, asValues };

template <Numbers Rule = Numbers::exact, class T>
bool same(const std::unique_ptr<T>& first, const std::unique_ptr<T>& second);
template <Numbers Rule = Numbers::exact, class Entry>
bool same(const Counted<Entry>& first, const Counted<Entry>& second);
template <Numbers Rule = Numbers::exact, class... Fields>
bool same(const std::tuple<Fields...>& first, const std::tuple<Fields...>& second);

/// Texts compare exactly; elements compare deeply, through IsEqual where numbers are exact.
template <Numbers Rule = Numbers::exact, class T>
bool same(const T& first, const T& second) {
  if constexpr (Rule == Numbers::exact && requires { first.IsEqual(&second); }) {
    return first.IsEqual(&second);
  } else if constexpr (requires { first.fields(); }) {
    return same<Rule>(first.fields(), second.fields());
  } else if constexpr (Rule == Numbers::asValues && std::is_floating_point_v<T>) {
    return first == second || (std::isnan(first) && std::isnan(second));
  } else {
    return first == second;
  }
}

template <Numbers Rule, class T>
bool same(const std::unique_ptr<T>& first, const std::unique_ptr<T>& second) {
  if constexpr (Rule == Numbers::exact) {
    return isEqual(first.get(), second.get());
  } else {
    return first && second ? same<Rule>(*first, *second) : first == second;
  }
}

template <Numbers Rule, class Entry>
bool same(const Counted<Entry>& first, const Counted<Entry>& second) {
  return first.count == second.count &&
         std::equal(first.entries.begin(), first.entries.end(), second.entries.begin(),
                    second.entries.end(),
                    [](const Entry& a, const Entry& b) { return same<Rule>(a, b); });
}

template <Numbers Rule, class... Fields>
bool same(const std::tuple<Fields...>& first, const std::tuple<Fields...>& second) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (same<Rule>(std::get<I>(first), std::get<I>(second)) && ...);
  }
  (std::index_sequence_for<Fields...>{});
}

}  // namespace detail

/// Whether an element holds what it holds when it is made, a NaN matching a NaN.
template <class T>
bool holdsItsDefaults(const T& element) {
  static const T made;
  return detail::same<detail::Numbers::asValues>(element.fields(), made.fields());
}

/// The entries of a list that were given. A document fills the slots of a list from the first and
/// leaves those it does not reach with their defaults, so a run of slots at the end that hold their
/// defaults, or nothing, were not given.
template <class Entry>
std::span<const std::unique_ptr<Entry>> givenEntries(
    std::span<const std::unique_ptr<Entry>> slots) {
  std::size_t end = slots.size();
  while (end > 0 && (slots[end - 1] == nullptr || holdsItsDefaults(*slots[end - 1]))) --end;
  return slots.first(end);
}

/// Gives IsEqual to an element class that lists what is compared, in order:
///
///     struct Objective : Comparable<Objective> {
///       ...
///       auto fields() const { return tieFields(name, counted(numberOfObjCoef, coef)); }
///     };
///
/// A class with a constant `tracedAs` reports each comparison under that name on standard output.
template <class T>
struct Comparable {
  [[nodiscard]] bool IsEqual(const T* other) const {
    const T* self = static_cast<const T*>(this);
    detail::trace(self, other);
    return other != nullptr && detail::same(self->fields(), other->fields());
  }
};

}  // namespace vq
