// How the attributes that the VqoL reader has gathered become an entry of a list of the tree.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "VqUtils/MemoryBudget.h"
#include "option/VqOption.h"
#include "option/vqol/VqoLRules.h"

namespace vq {

/// The attributes of one entry. The texts point into the scanner's copy of the document.
struct VqoLAttributes {
  using Attribute = vqolRules::Attribute;

  auto& operator[](Attribute attribute) { return texts[static_cast<int>(attribute)]; }
  const auto& operator[](Attribute attribute) const { return texts[static_cast<int>(attribute)]; }

  // Each leaves the field at its default unless the attribute is given.
  void copy(Attribute attribute, std::string& field) const;
  void copy(Attribute attribute, double& field) const;

  void store(std::string& entry) const { copy(Attribute::value, entry); }
  void store(OtherOption& entry) const;
  void store(PathPair& entry) const;
  void store(SOSWeights& entry) const;
  void store(InitDualVarValue& entry) const;

  template <OptionForSolver Option>
  void store(Option& entry) const {
    copy(Attribute::name, entry.name);
    copy(Attribute::value, entry.value);
    copy(Attribute::solver, entry.solver);
    copy(Attribute::category, entry.category);
    copy(Attribute::type, entry.type);
    copy(Attribute::description, entry.description);
  }

  /// An index with a value, with bounds, or with both.
  template <class Entry>
  void store(Entry& entry) const {
    entry.idx = index;
    if constexpr (requires { entry.value; }) copy(Attribute::value, entry.value);
    if constexpr (requires { entry.lbValue; }) {
      copy(Attribute::lower, entry.lbValue);
      copy(Attribute::upper, entry.ubValue);
    }
  }

  template <class Entry>
  void store(std::unique_ptr<Entry>& entry) const {
    store(detail::Slots::fill(*entry));
  }

  /// Set for every attribute that is given; the two numeric ones have their values below.
  std::array<std::optional<std::string_view>, vqolRules::attributeCount> texts;
  int index = 0;
  double groupWeight = 0;
};

/// A list of the tree, whatever its class.
class VqoLSlots {
 public:
  virtual ~VqoLSlots() = default;

  [[nodiscard]] virtual std::string_view countName() const = 0;

  /// Gives the list `count` unfilled slots with the defaults of an entry; false when they do not
  /// fit in the budget.
  [[nodiscard]] virtual bool allocate(int count, MemoryBudget& budget) = 0;

  virtual void store(int slot, const VqoLAttributes& attributes) = 0;

  /// The list that an entry holds; null when the entries hold none.
  [[nodiscard]] virtual std::unique_ptr<VqoLSlots> innerList(int slot) = 0;
};

template <ListHolder List>
class VqoLSlotsOf final : public VqoLSlots {
 public:
  explicit VqoLSlotsOf(List& list) : list_(list) {}

  std::string_view countName() const override { return List::listFields.countName; }

  bool allocate(int count, MemoryBudget& budget) override {
    // The budget is what a limit allows in all, not what is still free: the allocation can fail
    // even so, and leaves the list as it was.
    try {
      if (!fill(entriesField(list_), count, budget)) return false;
    } catch (const std::bad_alloc&) {
      return false;
    }
    countField(list_) = count;
    return true;
  }

  void store(int slot, const VqoLAttributes& attributes) override {
    attributes.store(entriesField(list_)[slot]);
  }

  std::unique_ptr<VqoLSlots> innerList(int slot) override {
    auto& entry = entriesField(list_)[slot];
    if constexpr (requires { countField(*entry); }) {
      return std::make_unique<VqoLSlotsOf<std::remove_reference_t<decltype(*entry)>>>(*entry);
    } else {
      return nullptr;
    }
  }

 private:
  static bool fill(std::vector<std::string>& texts, int count, MemoryBudget& budget) {
    if (!budget.claim(count, sizeof(std::string))) return false;
    texts.resize(count);
    return true;
  }

  template <class Entry>
  static bool fill(OwnedList<Entry>& entries, int count, MemoryBudget& budget) {
    if (!budget.claim(count, bytesPerOwnedEntry<Entry>)) return false;
    entries = detail::Slots::unfilled<Entry>(count);
    return true;
  }

  List& list_;
};

}  // namespace vq
