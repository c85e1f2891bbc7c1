#include "instance/derivatives/TapeHessian.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/MemoryBudget.h"

namespace vq {
namespace {

struct Pair {
  int row;
  int column;

  bool operator==(const Pair&) const = default;
};

/// A short expression can have a huge Hessian: the square of a sum of 100,000 variables has
/// 5 billion entries.
void requireRoomFor(double entries) {
  constexpr std::size_t peakBytesPerEntry = 4 * sizeof(Pair);
  if (entries > INT_MAX ||
      !MemoryBudget().claim(static_cast<std::int64_t>(entries), peakBytesPerEntry)) {
    throw ErrorClass("the Hessian of the Lagrangian has too many entries to fit in memory");
  }
}

/// Collects the distinct pairs among those it is given. Repeats are removed whenever the list has
/// doubled, so that the memory follows the number of distinct pairs.
class PairSet {
 public:
  explicit PairSet(int variableCount)
      : variableCount_(variableCount), slack_(8 * std::size_t{1024} + 8L * variableCount) {}

  void operator()(int i, int j, double /*value*/) {
    if (pairs_.size() == 2 * distinctCount_ + slack_) {
      removeRepeats();
      if (distinctCount_ > slack_) requireRoomFor(static_cast<double>(distinctCount_));
    }
    pairs_.push_back({i, j});
  }

  /// The pairs by row and then by column.
  std::vector<Pair> sorted() && {
    removeRepeats();
    return std::move(pairs_);
  }

 private:
  void removeRepeats() {
    sortBy(&Pair::column);
    sortBy(&Pair::row);
    pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
    distinctCount_ = pairs_.size();
  }

  /// A stable counting sort.
  void sortBy(int Pair::*key) {
    std::vector<std::size_t> next(variableCount_ + 1);
    for (const Pair& pair : pairs_) ++next[pair.*key + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    spare_.resize(pairs_.size());
    for (const Pair& pair : pairs_) spare_[next[pair.*key]++] = pair;
    pairs_.swap(spare_);
  }

  int variableCount_;
  std::size_t slack_;  ///< makes a sort worth its fixed cost
  std::size_t distinctCount_ = 0;
  std::vector<Pair> pairs_;
  std::vector<Pair> spare_;
};

}  // namespace

TapeHessian::TapeHessian(const Tape& tape)
    : tape_(tape), sweep_(tape.variableCount()), starts_(tape.variableCount() + 1) {
  requireRoomFor(tape.leastHessianEntries());
  PairSet found(tape.variableCount());
  for (int row = 0; row < tape.rowCount(); ++row) sweep_.run(tape, row, 1, found);

  const std::vector<Pair> pairs = std::move(found).sorted();
  requireRoomFor(static_cast<double>(pairs.size()));
  columns_.reserve(pairs.size());
  for (const auto [row, column] : pairs) {
    ++starts_[row + 1];
    columns_.push_back(column);
  }
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
}

// A table of the entry behind each product would be faster still, but a dense least-squares
// problem has hundreds of products per entry. Bands and dense blocks need no search, since their
// columns are consecutive from the diagonal or up to the last one.
inline int TapeHessian::entryOf(int i, int j) const {
  const int first = starts_[i];
  const int last = starts_[i + 1] - 1;
  if (j - i <= last - first && columns_[first + (j - i)] == j) return first + (j - i);
  const int earliest = std::max(first, last - (columns_[last] - j));
  if (columns_[earliest] == j) return earliest;
  return static_cast<int>(std::lower_bound(&columns_[earliest], &columns_[last], j) -
                          columns_.data());
}

void TapeHessian::evaluate(std::span<const double> weights, std::span<double> values) {
  std::ranges::fill(values, 0);
  auto add = [this, values](int i, int j, double value) { values[entryOf(i, j)] += value; };
  // From the last row, so that the tape is read in one direction throughout.
  for (int row = tape_.rowCount(); row-- > 0;) {
    if (weights[row] != 0) sweep_.run(tape_, row, weights[row], add);
  }
}

}  // namespace vq
