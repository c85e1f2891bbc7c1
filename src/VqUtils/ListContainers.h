// The number lists that documents carry: plain ones, basis statuses and enumerations.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "VqUtils/Buffer.h"
#include "VqUtils/Comparison.h"

namespace vq {

template <class T>
struct NumberList : Comparable<NumberList<T>> {
  NumberList() = default;
  /// Leaves the n entries unset.
  explicit NumberList(int n) : numberOfEl(n), el(Buffer<T>::ofSize(n)) {}
  ~NumberList() { keepArraysUnless(deleteArrays, el); }

  /// Replaces the list by a copy of `numbers`, which may be its own entries.
  void assign(std::span<const T> numbers) {
    auto copy = Buffer<T>::copyOf(numbers);
    keepArraysUnless(deleteArrays, el);
    deleteArrays = true;
    numberOfEl = countOf(copy);
    el = std::move(copy);
  }

  [[nodiscard]] std::span<const T> entries() const { return firstEntries(el, numberOfEl); }
  auto fields() const { return tieFields(counted(numberOfEl, el)); }

  bool deleteArrays = true;  ///< cleared: `el` is left to whoever has lent or taken it
  int numberOfEl = 0;
  Buffer<T> el;
};

using IntVector = NumberList<int>;
using DoubleVector = NumberList<double>;

/// The indexes of the variables, objectives or constraints of a solution, by basis status.
struct BasisStatus : Comparable<BasisStatus> {
  /// Stores a copy of the n indexes. The codes 1 to 6 name the lists in their order here; any other
  /// raises ErrorClass.
  bool setBasisStatusIntVector(int status, const int* indexes, int n);

  auto fields() const { return tieFields(basic, atLower, atUpper, isFree, superbasic, unknown); }

  std::unique_ptr<IntVector> basic;
  std::unique_ptr<IntVector> atLower;
  std::unique_ptr<IntVector> atUpper;
  std::unique_ptr<IntVector> isFree;
  std::unique_ptr<IntVector> superbasic;
  std::unique_ptr<IntVector> unknown;

  /// The lists in the order of their codes, which is that of basisStatusWords.
  static constexpr std::array lists{&BasisStatus::basic,      &BasisStatus::atLower,
                                    &BasisStatus::atUpper,    &BasisStatus::isFree,
                                    &BasisStatus::superbasic, &BasisStatus::unknown};
};

/// One value of a solver-specific result, with the indexes that take it.
struct OtherOptionEnumeration : IntVector {
  using IntVector::IntVector;

  /// Stores both texts and a copy of the n indexes.
  bool setOtherOptionEnumeration(std::string_view newValue, std::string_view newDescription,
                                 const int* indexes, int n);
  [[nodiscard]] bool IsEqual(const OtherOptionEnumeration* other) const;

  std::string value;
  std::string description;
};

}  // namespace vq
