#include "option/vqol/VqoLListReader.h"

#include "VqUtils/Conventions.h"
#include "VqUtils/Text.h"

namespace vq {
namespace {

using vqolRules::Attribute;
using vqolRules::EntryRules;
using vqolRules::IndexKind;

std::string_view indexName(IndexKind kind) {
  switch (kind) {
    case IndexKind::variable: return "variable index";
    case IndexKind::objective: return "objective index";
    case IndexKind::constraint: return "constraint index";
    case IndexKind::sos: return "SOS index";
  }
  return {};
}

/// How many indexes of a kind there are; negative when the document does not say.
int indexCount(IndexKind kind, const OptimizationOption& sizes) {
  switch (kind) {
    case IndexKind::variable: return sizes.numberOfVariables;
    case IndexKind::objective: return sizes.numberOfObjectives;
    case IndexKind::constraint: return sizes.numberOfConstraints;
    case IndexKind::sos: break;
  }
  return -1;
}

/// What the refusal of a repeated attribute calls it.
std::string_view attributeName(Attribute attribute, const EntryRules& rules) {
  switch (attribute) {
    case Attribute::index: return indexName(rules.indexKind);
    case Attribute::groupWeight: return "group weight";
    case Attribute::name: return "name attribute";
    case Attribute::value: return rules.value;
    case Attribute::description: return "description attribute";
    case Attribute::solver: return "solver attribute";
    case Attribute::category: return "category attribute";
    case Attribute::type: return "type attribute";
    case Attribute::from: return R"("from" attribute)";
    case Attribute::to: return R"("to" attribute)";
    case Attribute::makeCopy: return R"("makeCopy" attribute)";
    case Attribute::lower: return rules.lower;
    case Attribute::upper: return rules.upper;
  }
  return {};
}

}  // namespace

void VqoLListReader::declareCount(int count) {
  OpenList& list = lists_.back();
  const std::string_view name = list.slots->countName();
  if (list.count) refuse(concat("only one ", name, " attribute allowed"));
  if (count < list.rules->leastCount) refuse(list.rules->badCount);
  if (!list.slots->allocate(count, budget_)) refuse(concat(name, " is too large to fit in memory"));
  list.count = count;
}

void VqoLListReader::endList() {
  const OpenList& list = lists_.back();
  const auto& rules = *list.rules;
  if (list.filled < list.count.value_or(0) && !rules.tooFew.empty()) refuseLength(rules.tooFew);
  if (!list.count && !rules.missingCount.empty()) refuse(rules.missingCount);
  lists_.pop_back();
}

void VqoLListReader::beginEntry() {
  const OpenList& list = lists_.back();
  if (list.filled >= list.count.value_or(0)) refuseLength(list.rules->tooMany);
  entries_.push_back({list.rules});
  if (const auto* inner = list.rules->inner) {
    lists_.push_back({list.slots->innerList(list.filled), inner});
  }
}

void VqoLListReader::index(int idx, const OptimizationOption& sizes) {
  attribute(Attribute::index, {});
  const EntryRules& rules = entries_.back().rules->entry;
  const bool objective = rules.indexKind == IndexKind::objective;
  const int position = objective ? objectivePosition(idx) : idx;
  if (position < 0) {
    refuse(concat(indexName(rules.indexKind), " must be ", objective ? "negative" : "nonnegative"));
  }
  const int count = indexCount(rules.indexKind, sizes);
  if (count >= 0 && position >= count) refuse(rules.indexTooFar);
  entries_.back().attributes.index = idx;
}

void VqoLListReader::groupWeight(double weight) {
  attribute(Attribute::groupWeight, {});
  entries_.back().attributes.groupWeight = weight;
}

void VqoLListReader::attribute(Attribute attribute, std::string_view text) {
  OpenEntry& entry = entries_.back();
  if (entry.attributes[attribute]) {
    refuse(concat("only one ", attributeName(attribute, entry.rules->entry), " allowed"));
  }
  entry.attributes[attribute] = text;
}

void VqoLListReader::endEntry() {
  const OpenEntry& entry = entries_.back();
  if (entry.rules->inner != nullptr) endList();
  for (const auto& [attribute, missing] : entry.rules->entry.required) {
    if (!missing.empty() && !entry.attributes[attribute]) refuse(missing);
  }
  OpenList& list = lists_.back();
  list.slots->store(list.filled++, entry.attributes);
  entries_.pop_back();
}

void VqoLListReader::addTextEntry(std::string_view text) {
  beginEntry();
  attribute(Attribute::value, text);
  endEntry();
}

void VqoLListReader::refuseLength(std::string_view message) const {
  const std::string_view element = lists_.back().element;
  if (element.empty()) refuse(message);
  refuse(concat(message, " in <", element, "> element"));
}

}  // namespace vq
