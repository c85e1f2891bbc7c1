/*
 * Fills and compares the lists that carry more than numbers. Both setters hand their indexes to
 * `NumberList::assign`, which copies them, and treat a negative n as an empty list.
 */
#include "VqUtils/ListContainers.h"

#include "VqUtils/ErrorClass.h"

namespace vq {

bool BasisStatus::setBasisStatusIntVector(int status, const int* indexes, int n) {
  if (status < 1 || status > countOf(lists)) {
    throw ErrorClass("Unknown basis status encountered in setBasisStatusIntVector");
  }
  // Codes count from 1, so status 3 reaches lists[2], `atUpper`. The list is created on first use
  // and replaced afterwards.
  ensure(this->*lists[status - 1]).assign({indexes, indexes + std::max(n, 0)});
  return true;
}

bool OtherOptionEnumeration::setOtherOptionEnumeration(std::string_view newValue,
                                                       std::string_view newDescription,
                                                       const int* indexes, int n) {
  value = newValue;
  description = newDescription;
  assign({indexes, indexes + std::max(n, 0)});
  return true;
}

bool OtherOptionEnumeration::IsEqual(const OtherOptionEnumeration* other) const {
  return other != nullptr && value == other->value && description == other->description &&
         IntVector::IsEqual(other);
}

}  // namespace vq
