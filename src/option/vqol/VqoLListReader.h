// The actions of the VqoL grammar that fill lists: counts, entries and their attributes.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "VqUtils/MemoryBudget.h"
#include "option/vqol/VqoLEntries.h"
#include "option/vqol/VqoLInput.h"
#include "option/vqol/VqoLRules.h"

namespace vq {

/// Lists and entries nest, and each action concerns the innermost one that is open.
class VqoLListReader {
 public:
  explicit VqoLListReader(const VqoLInput& input) : input_(input) {}

  /// `element`, if given, is named in the refusals of too many and too few entries.
  template <ListHolder List>
  void beginList(List& list, const vqolRules::ListRules& rules, std::string_view element = {}) {
    lists_.push_back({std::make_unique<VqoLSlotsOf<List>>(list), &rules, element});
  }
  void declareCount(int count);
  void endList();

  /// An entry that holds a list begins and ends that list too.
  void beginEntry();
  void index(int idx, const OptimizationOption& sizes);
  void groupWeight(double weight);
  void attribute(vqolRules::Attribute attribute, std::string_view text);
  void endEntry();

  void addTextEntry(std::string_view text);

 private:
  struct OpenList {
    std::unique_ptr<VqoLSlots> slots;
    const vqolRules::ListRules* rules;
    std::string_view element;
    std::optional<int> count;
    int filled = 0;
  };

  struct OpenEntry {
    const vqolRules::ListRules* rules;
    VqoLAttributes attributes;
  };

  [[noreturn]] void refuse(std::string_view message) const { vqolerror(input_, message); }
  [[noreturn]] void refuseLength(std::string_view message) const;

  const VqoLInput& input_;
  MemoryBudget budget_;
  std::vector<OpenList> lists_;
  std::vector<OpenEntry> entries_;
};

}  // namespace vq
