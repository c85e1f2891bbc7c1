// The description of a counted list, by which one piece of code serves every list of a model,
// whatever its fields are called.
#pragma once

#include <string_view>
#include <vector>

#include "VqUtils/Elements.h"

namespace vq {

/// A class that holds a list describes it by a constant `listFields` of this type.
template <class Holder, class Entry>
struct ListFields {
  constexpr ListFields(std::string_view countName, int Holder::*count, std::string_view entryName,
                       std::vector<Entry> Holder::*entries)
      : countName(countName), count(count), entryName(entryName), entries(entries) {}

  std::string_view countName;  ///< the attribute that carries the count
  int Holder::*count;
  std::string_view entryName;  ///< the element of one entry
  std::vector<Entry> Holder::*entries;
};

template <class T>
concept ListHolder = requires {
  T::listFields;
};

template <ListHolder Holder>
auto& countField(Holder& holder) {
  return holder.*Holder::listFields.count;
}

template <ListHolder Holder>
auto& entriesField(Holder& holder) {
  return holder.*Holder::listFields.entries;
}

/// The entries that the count covers.
template <ListHolder Holder>
auto countedEntries(Holder& holder) {
  return firstEntries(entriesField(holder), countField(holder));
}

}  // namespace vq
