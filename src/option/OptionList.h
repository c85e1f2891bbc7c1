// What the lists of the option tree share: a count beside the entries, filled once or appended to.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VqUtils/Comparison.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/ListFields.h"
#include "VqUtils/Text.h"

namespace vq {

namespace detail {
struct Slots;
}  // namespace detail

/// An entry of a list. The reader makes all the slots that a list's count asks for before it reads
/// the entries, and a document may fill fewer; a slot that nothing filled holds the entry's
/// defaults, and so may a given entry. So each entry keeps whether it was given, and its copies
/// keep it too. The fields are public, and the sparse getters hand the slots out to be filled: a
/// slot that a caller has changed since the reader made it counts as given.
template <class T>
class ListEntry : public Comparable<T> {
 public:
  /// False for a slot that a document left unfilled and that still holds what it was made with.
  [[nodiscard]] bool wasGiven() const { return given_ || !holdsWhatItWasMadeWith(); }

  /// An unfilled slot equals no entry that was given.
  [[nodiscard]] bool IsEqual(const T* other) const {
    return Comparable<T>::IsEqual(other) && wasGiven() == other->wasGiven();
  }

 protected:
  /// For the deep copies of entries that hold a list.
  void copySlotFrom(const ListEntry& source) { given_ = source.given_; }

 private:
  friend struct detail::Slots;

  /// The reader makes its slots with the defaults of an entry (detail::Slots::unfilled).
  [[nodiscard]] bool holdsWhatItWasMadeWith() const {
    static const T made{};
    const T& self = static_cast<const T&>(*this);
    if constexpr (ListHolder<T>) {
      if (!entriesField(self).empty()) return false;
    }
    return detail::identical(self.fields(), made.fields());
  }

  bool given_ = true;
};

/// Whether a slot holds an entry that a document or a setter gave: it is neither empty nor left
/// unfilled by a document.
template <class Entry>
bool isGiven(const std::unique_ptr<Entry>& slot) {
  return slot != nullptr && slot->wasGiven();
}

/// The entries of a list, borrowed until the list changes.
template <class T>
using EntrySpan = std::span<const std::unique_ptr<T>>;

/// The array of entries given to a setter: the caller's own pointers, or the data of an EntrySpan.
template <class T>
class EntryArray {
 public:
  EntryArray(std::nullptr_t) {}
  EntryArray(const T* const* pointers) : pointers_(pointers) {}
  EntryArray(const std::unique_ptr<T>* owners) : owners_(owners) {}

  const T* operator[](int i) const {
    return pointers_ != nullptr ? pointers_[i] : owners_[i].get();
  }

 private:
  const T* const* pointers_ = nullptr;
  const std::unique_ptr<T>* owners_ = nullptr;
};

namespace detail {

/// How every setter of the option tree refuses: prints the text as a line and answers false.
bool refuseOption(std::string_view text);

/// The record that a query needs; ErrorClass, which names its element, when it is absent.
template <class Record>
const Record& required(const std::unique_ptr<Record>& record, std::string_view element,
                       std::string_view contents = "data") {
  if (record) return *record;
  throw ErrorClass(concat('<', element, "> object must be defined before getting the ", contents));
}

/// How the reader makes the slots of a list and fills them.
struct Slots {
  template <class Entry>
  static OwnedList<Entry> unfilled(int count) {
    auto slots = makeEntries<Entry>(count);
    for (auto& slot : slots) slot->given_ = false;
    return slots;
  }

  template <class Entry>
  static Entry& fill(Entry& slot) {
    slot.given_ = true;
    return slot;
  }
};

/// What the two refusals of fillList call the array.
struct ArrayNames {
  std::string_view whenUsed;
  std::string_view whenNegative;
};

inline bool appendCopy(std::vector<std::string>& texts, const std::string& text) {
  texts.push_back(text);
  return true;
}

/// False after a refusal, which only an entry with a list of its own can bring about.
template <class Entry>
bool appendCopy(OwnedList<Entry>& entries, const Entry* entry) {
  if (entry == nullptr) {
    entries.emplace_back();
  } else if constexpr (ListHolder<Entry>) {
    auto copy = std::make_unique<Entry>();
    if (!copy->copyFrom(*entry)) return false;
    entries.push_back(std::move(copy));
  } else {
    entries.push_back(std::make_unique<Entry>(*entry));
  }
  return true;
}

/// Gives a list without entries copies of the n entries of the array; a refusal changes nothing.
template <ListHolder List, class Array>
bool fillList(List& list, int n, Array array, const ArrayNames& names) {
  if (!entriesField(list).empty()) {
    return refuseOption(concat(names.whenUsed, " array previously used."));
  }
  if (n < 0) {
    return refuseOption(concat("length of ", names.whenNegative, " array cannot be negative."));
  }
  std::remove_reference_t<decltype(entriesField(list))> copies;
  copies.reserve(n);
  for (int i = 0; i < n; ++i) {
    if (!appendCopy(copies, array[i])) return false;
  }
  entriesField(list) = std::move(copies);
  countField(list) = n;
  return true;
}

/// Appends a copy of a text, or of the entry that a pointer designates.
template <ListHolder List, class Entry>
bool appendToList(List& list, const Entry& entry) {
  if (!appendCopy(entriesField(list), entry)) return false;
  countField(list) = countOf(entriesField(list));
  return true;
}

/// Empties a list for a setter, as in Emptied(list)->setVar(n, array). The former entries live as
/// long as this object, because the array may be those very entries.
template <ListHolder List>
class Emptied {
 public:
  explicit Emptied(List& list) : list_(&list), former_(std::exchange(entriesField(list), {})) {
    countField(list) = 0;
  }

  List* operator->() const { return list_; }

 private:
  List* list_;
  std::remove_reference_t<decltype(entriesField(std::declval<List&>()))> former_;
};

}  // namespace detail
}  // namespace vq
