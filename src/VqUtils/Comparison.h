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

template <class T>
bool same(const std::unique_ptr<T>& first, const std::unique_ptr<T>& second);
template <class Entry>
bool same(const Counted<Entry>& first, const Counted<Entry>& second);
template <class... Fields>
bool same(const std::tuple<Fields...>& first, const std::tuple<Fields...>& second);

/// Numbers and texts compare exactly, so a NaN equals nothing; elements compare deeply.
template <class T>
bool same(const T& first, const T& second) {
  if constexpr (requires { first.IsEqual(&second); }) {
    return first.IsEqual(&second);
  } else {
    return first == second;
  }
}

template <class T>
bool same(const std::unique_ptr<T>& first, const std::unique_ptr<T>& second) {
  return isEqual(first.get(), second.get());
}

template <class Entry>
bool same(const Counted<Entry>& first, const Counted<Entry>& second) {
  return first.count == second.count &&
         std::equal(first.entries.begin(), first.entries.end(), second.entries.begin(),
                    second.entries.end(),
                    [](const Entry& a, const Entry& b) { return same(a, b); });
}

template <class... Fields>
bool same(const std::tuple<Fields...>& first, const std::tuple<Fields...>& second) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (same(std::get<I>(first), std::get<I>(second)) && ...);
  }
  (std::index_sequence_for<Fields...>{});
}

/// As `same`, but a NaN is identical to a NaN: whether an element still holds what another
/// holds, such as the values it was made with.
template <class T>
bool identical(const T& first, const T& second) {
  if constexpr (std::is_floating_point_v<T>) {
    return first == second || (std::isnan(first) && std::isnan(second));
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return (identical(std::get<I>(first), std::get<I>(second)) && ...);
    }
    (std::make_index_sequence<std::tuple_size_v<T>>{});
  } else {
    return same(first, second);
  }
}

}  // namespace detail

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
