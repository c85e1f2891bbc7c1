#include "instance-formats/nl/AdjointSlots.h"

#include <algorithm>
#include <numeric>

#include "VqUtils/Elements.h"
#include "VqUtils/ErrorClass.h"
#include "instance-formats/nl/NlScreening.h"

namespace vq {
namespace {

/// The table is made this much longer than the slots handed out when it is first made.
constexpr std::int64_t spareSlots = 100;
constexpr int unwritten = -1;

void require(bool sound) {
  if (!sound) throw ErrorClass(std::string(damagedNl));
}

}  // namespace

AdjointSlots::AdjointSlots(int variables, int sharedDefined, int definedVariables, int maxForward)
    : variables_(variables),
      sharedDefined_(sharedDefined),
      maxForward_(maxForward),
      next_(std::int64_t{variables} + 1),
      firstFree_(next_),
      fields_(definedVariables),
      funnelOf_(sharedDefined, none),
      namedBy_(sharedDefined, none),
      seen_(std::int64_t{variables} + definedVariables) {
  // Until its segment is read, a defined variable's record holds its own index.
  std::iota(fields_.begin(), fields_.end(), variables);
}

/// Each derivative, of the body and of each linear term, names the slot of what it is taken from,
/// but a linear term names its variable's index instead; none is made from the mark of no slot,
/// which is the first defined variable's index.
void AdjointSlots::linearTerm(int variable) {
  if (variable != variables_) {
    ++termDerivatives_;
    farthestTerm_ = std::max<std::int64_t>(farthestTerm_, variable);
  }
  if (!seen_[variable]) named_.push_back(variable);
  seen_[variable] = true;
}

void AdjointSlots::definition(int index, const BodyTop& top) {
  for (const int variable : named_) seen_[variable] = false;
  // The library asks whether the body's field holds the mark of no slot.
  require(top.field != BodyTop::Field::unset);
  const int position = static_cast<int>(index - variables_);
  if (position < sharedDefined_) {
    shared(position, top);
  } else {
    singleUse(position, top);
  }
  termDerivatives_ = 0;
  farthestTerm_ = -1;
  named_.clear();
}

/// The slot that the library takes the body's derivative from.
std::int64_t AdjointSlots::fieldOf(const BodyTop& top) const {
  if (top.field == BodyTop::Field::noSlot) return variables_;
  const std::int64_t position = top.value - variables_;
  // The library refuses an index out of range itself.
  return inRange(position, std::ssize(fields_)) ? fields_[position] : top.value;
}

/// A variable for one row alone (`cexp1_read`): the first of those before a row starts again from
/// the slots after the shared ones.
void AdjointSlots::singleUse(int position, const BodyTop& top) {
  if (!singleUseRead_) {
    highest_ = std::max(highest_, next_);
    next_ = firstFree_;
    singleUseRead_ = true;
    derivativesOwed_ = false;
    farthestOwed_ = -1;
  }
  fields_[position] = static_cast<int>(next_++);
  if (top.field != BodyTop::Field::number && fieldOf(top) != variables_) {
    derivativesOwed_ = true;
    farthestOwed_ = std::max(farthestOwed_, fieldOf(top));
  }
  if (termDerivatives_ > 0) {
    derivativesOwed_ = true;
    farthestOwed_ = std::max(farthestOwed_, farthestTerm_);
  }
}

/// A variable shared by rows (`cexp_read`). Its derivatives are looked up at once when it is
/// funnelled, and otherwise later, when one funnelled after it copies them, by a table at least
/// as long as the slots handed out by then.
void AdjointSlots::shared(int position, const BodyTop& top) {
  const std::int64_t first = next_++;
  int derivatives = termDerivatives_;
  std::int64_t farthest = farthestTerm_;
  if (top.field != BodyTop::Field::number && fieldOf(top) != variables_) {
    ++derivatives;
    farthest = std::max(farthest, fieldOf(top));
  }

  const int kind = funnelKind(position, derivatives);
  if (kind == 0) {
    require(farthest < (mapLength_ > 0 ? std::max(mapLength_, next_) : next_ + spareSlots));
    fields_[position] = static_cast<int>(first);
    firstFree_ = next_;
  } else {
    if (mapLength_ < next_) extendMap();
    require(farthest < mapLength_);
    funnelNow(kind);
    // The funnel's pass maps the body's field as a row's.
    if (kind == 2) requireMapped(top);
    fields_[position] = static_cast<int>(firstFree_++);
    next_ = firstFree_;
  }
  // That pass takes the named ones off the list that the library keeps of them.
  if (kind != 2) addSharedUsedThrough(position);
  // What came before is dropped; the next row maps these derivatives, or the funnel's, whose
  // slots are all handed out.
  derivativesOwed_ = kind != 0 || derivatives > 0;
  farthestOwed_ = -1;
}

/// `funnelkind`: 0 when the variable is not funnelled, 1 when its derivatives are mapped at once,
/// 2 when its body is mapped as a row's. A variable may be funnelled through the variables of its
/// linear terms and of the shared variables that they name, when these are few enough.
int AdjointSlots::funnelKind(int position, int derivatives) {
  const std::int64_t named = std::ssize(named_);
  if (named == 0 || maxForward_ <= 0) return 0;
  const int copied = derivatives > 3 * named ? 1 : 0;

  // Too many to funnel through as soon as there are more than `maxfwd`.
  through_.clear();
  const auto add = [&](int variable) {
    if (std::ranges::find(through_, variable) == through_.end()) through_.push_back(variable);
    return std::ssize(through_) <= maxForward_;
  };
  for (const int term : named_) {
    if (term < variables_) {
      if (!add(term)) return copied;
      continue;
    }
    const List funnel = funnelOf_[term - variables_];
    if (funnel == none) return copied;
    for (const int variable : listAt(funnel)) {
      if (!add(variable)) return copied;
    }
  }
  funnelOf_[position] = store(through_);
  return derivatives > 3 * std::ssize(through_) ? 2 : copied;
}

/// The table's entries for the shared variables that the linear terms name, from the first slot
/// on: when the derivatives are mapped at once, in the reverse order of the terms; when the body
/// is, in the order of the variables, with those that these name in turn. Then the slots handed
/// out since the shared ones.
void AdjointSlots::funnelNow(int kind) {
  std::int64_t to = variables_ + 1;
  mapped_.clear();
  for (const int term : named_) {
    if (term >= variables_) mapped_.push_back(term);
  }
  if (kind == 1) {
    std::for_each(mapped_.rbegin(), mapped_.rend(),
                  [&](int term) { mapSlot(fields_[term - variables_], to++); });
  } else {
    for (const int term : mapped_) seen_[term] = true;
    for (std::size_t i = 0; i < mapped_.size(); ++i) {
      for (const int used : listAt(namedBy_[mapped_[i] - variables_])) {
        if (!seen_[used]) mapped_.push_back(used);
        seen_[used] = true;
      }
    }
    for (const int term : mapped_) seen_[term] = false;
    std::ranges::sort(mapped_);
    for (const int term : mapped_) mapSlot(fields_[term - variables_], to++);
  }
  mapNewSlots(to);
}

void AdjointSlots::addSharedUsedThrough(int position) {
  mapped_.clear();
  for (const int term : named_) {
    if (term >= variables_) mapped_.push_back(term);
  }
  if (!mapped_.empty()) namedBy_[position] = store(mapped_);
}

/// `imap_alloc`
void AdjointSlots::extendMap() {
  mapLength_ = mapLength_ > 0 ? mapLength_ + next_ : std::max(highest_, next_) + spareSlots;
  map_.resize(mapLength_ - variables_ - 1, unwritten);
}

void AdjointSlots::mapSlot(std::int64_t slot, std::int64_t to) {
  const std::int64_t entry = slot - variables_ - 1;
  if (inRange(entry, std::ssize(map_))) map_[entry] = static_cast<int>(to);
}

/// `derpadjust`
void AdjointSlots::mapNewSlots(std::int64_t from) {
  for (std::int64_t slot = firstFree_; slot < next_; ++slot) mapSlot(slot, from++);
}

/// `co_read`, with `comsubs` mapping what it owes.
void AdjointSlots::row(const BodyTop& top) {
  highest_ = std::max(highest_, next_);
  if (!rowsBegun_) {
    rowsBegun_ = true;
    if (mapLength_ < next_) extendMap();
  }
  if (!singleUseRead_) {
    next_ = firstFree_;
    derivativesOwed_ = false;
    farthestOwed_ = -1;
  }
  singleUseRead_ = false;
  if (mapLength_ < next_) extendMap();
  if (!derivativesOwed_) return;
  require(farthestOwed_ < mapLength_);
  mapNewSlots(variables_ + 1);
  requireMapped(top);
}

/// The library replaces the field of a body that is not a variable by its entry in the table,
/// which must be its own index, or a number changes.
void AdjointSlots::requireMapped(const BodyTop& top) const {
  switch (top.field) {
    case BodyTop::Field::variable:
    case BodyTop::Field::noSlot: return;
    case BodyTop::Field::unset: return require(false);
    case BodyTop::Field::number: {
      const std::int64_t entry = std::int64_t{top.value} - variables_ - 1;
      return require(entry < 0 ? top.value >= 0
                               : inRange(entry, std::ssize(map_)) && map_[entry] == top.value);
    }
  }
}

AdjointSlots::List AdjointSlots::store(std::span<const int> list) {
  const List at = std::ssize(lists_);
  lists_.push_back(static_cast<int>(list.size()));
  lists_.insert(lists_.end(), list.begin(), list.end());
  return at;
}

std::span<const int> AdjointSlots::listAt(List list) const {
  if (list == none) return {};
  return {lists_.data() + list + 1, static_cast<std::size_t>(lists_[list])};
}

}  // namespace vq
