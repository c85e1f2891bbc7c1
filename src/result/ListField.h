// The description of a counted list, by which one piece of code serves every list of a result.
#pragma once

#include <string_view>
#include <vector>

#include "VqUtils/Elements.h"

namespace vq {

/// The two fields that make up a list of a `Holder`, with their names in a document. An element
/// class describes its list as the constant `list`.
template <class Holder, class Slot>
struct ListField {
  constexpr ListField(std::string_view countName, int Holder::*count, std::string_view entryName,
                      std::vector<Slot> Holder::*slots)
      : countName(countName), count(count), entryName(entryName), slots(slots) {}

  std::string_view countName;
  int Holder::*count;
  std::string_view entryName;
  std::vector<Slot> Holder::*slots;
};

template <class Holder>
int listCount(const Holder& holder) {
  return holder.*Holder::list.count;
}

/// The slots that the count covers.
template <class Holder>
auto listSlots(Holder& holder) {
  return firstEntries(holder.*Holder::list.slots, listCount(holder));
}

}  // namespace vq
