// The shapes that the three document trees are made of: optional children and counted lists.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

namespace vq {

/// A list that owns its entries; a null entry is an empty slot.
template <class T>
using OwnedList = std::vector<std::unique_ptr<T>>;

/// The child, created with its defaults if it is absent.
template <class T>
T& ensure(std::unique_ptr<T>& child) {
  if (!child) child = std::make_unique<T>();
  return *child;
}

/// The size of a list as the documents count it.
template <class List>
int countOf(const List& list) {
  return static_cast<int>(std::size(list));
}

/// Whether 0 <= index < count.
constexpr bool inRange(std::ptrdiff_t index, std::ptrdiff_t count) {
  return index >= 0 && index < count;
}

/// The entry at a position; null for an empty slot and outside the list.
template <class T>
T* entryAt(const OwnedList<T>& list, std::ptrdiff_t position) {
  return inRange(position, std::ssize(list)) ? list[position].get() : nullptr;
}

/// The entries that a count field covers, and never more than the list has.
template <class List>
auto firstEntries(List& list, std::ptrdiff_t count) {
  return std::span(std::data(list), std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list)));
}

/// A list of `count` entries with their defaults; a negative count gives an empty list.
template <class T>
OwnedList<T> makeEntries(int count) {
  OwnedList<T> list(std::max(count, 0));
  for (auto& entry : list) entry = std::make_unique<T>();
  return list;
}

}  // namespace vq
