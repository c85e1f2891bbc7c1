// The AMPL Solver Library's numbering of the slots of its adjoints, followed while it reads a file
// without derivatives. It keeps a slot in the index field of each record that it makes, and when
// it closes a row or funnels a shared defined variable it maps the slots of what it has read since
// through a table. A file can make it look up that table outside its length, by an index that is
// no slot, or through the field of a record that holds something else.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vq {

/// The index field of the record that the library makes for the top node of a body.
struct BodyTop {
  enum class Field {
    noSlot,    ///< an operator's, which it marks as having no slot
    number,    ///< a number's, which shares its bytes with the low 32 bits of the value
    unset,     ///< a piecewise-linear term's, which it does not set
    variable,  ///< a variable's: its record is the variable's own
  };
  Field field = Field::noSlot;
  std::int32_t value = 0;  ///< the number's low 32 bits as an int, or the variable's index
};

class AdjointSlots {
 public:
  /// The counts of the variables, of the shared defined variables, which come first among the
  /// defined ones, and of all defined variables, and the library's `maxfwd`.
  AdjointSlots(int variables, int sharedDefined, int definedVariables, int maxForward);

  /// A linear term of the `V` segment being read, which names `variable`.
  void linearTerm(int variable);
  /// The end of that segment. Raises ErrorClass for what the library would look up outside its
  /// table, or read unset.
  void definition(int index, const BodyTop& top);
  /// A `C` or `O` segment. Raises ErrorClass when the library would look up its table outside its
  /// length, or change the body's number through it.
  void row(const BodyTop& top);

 private:
  /// A list of ints in `lists_`: where it begins, or none.
  using List = std::int64_t;
  static constexpr List none = -1;

  [[nodiscard]] std::int64_t fieldOf(const BodyTop& top) const;
  void singleUse(int position, const BodyTop& top);
  void shared(int position, const BodyTop& top);
  [[nodiscard]] int funnelKind(int position, int derivatives);
  void funnelNow(int kind);
  void addSharedUsedThrough(int position);
  void extendMap();
  void mapSlot(std::int64_t slot, std::int64_t to);
  void mapNewSlots(std::int64_t from);
  void requireMapped(const BodyTop& top) const;
  [[nodiscard]] List store(std::span<const int> list);
  [[nodiscard]] std::span<const int> listAt(List list) const;

  std::int64_t variables_;
  int sharedDefined_;
  int maxForward_;
  /// The library's `lasta`, `lasta0` and `amax1`: the next slot, the first one after the shared
  /// defined variables' slots, and the highest next slot that a row has seen.
  std::int64_t next_;
  std::int64_t firstFree_;
  std::int64_t highest_ = 0;
  /// The table, from the first slot on: up to it, each entry holds its own index. Its length, 0
  /// until it is made; an entry that the library has not written holds -1.
  std::int64_t mapLength_ = 0;
  std::vector<int> map_;
  bool rowsBegun_ = false;
  bool singleUseRead_ = false;  ///< since the last row
  /// The derivatives read since the library last dropped them, which the next row maps, and the
  /// largest index that they look up.
  bool derivativesOwed_ = false;
  std::int64_t farthestOwed_ = -1;
  std::vector<int> fields_;  ///< per defined variable, the index field of its record
  /// Per shared defined variable: the variables that it may be funnelled through, when it may;
  /// and the shared ones that its linear terms name, which are mapped with it.
  std::vector<List> funnelOf_;
  std::vector<List> namedBy_;
  std::vector<int> lists_;  ///< each list's length, then its entries
  /// Of the variable being read: the derivatives of its linear terms, and the largest index that
  /// they look up; its linear terms' variables, each once in the order in which they first come;
  /// then those that it may be funnelled through, and the shared ones mapped.
  int termDerivatives_ = 0;
  std::int64_t farthestTerm_ = -1;
  std::vector<int> named_;
  std::vector<int> through_;
  std::vector<int> mapped_;
  std::vector<bool> seen_;  ///< per variable and defined variable, while one is read
};

}  // namespace vq
