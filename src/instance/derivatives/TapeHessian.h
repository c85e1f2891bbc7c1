// The sparse Hessian of a weighted sum of the rows of a tape.
#pragma once

#include <span>
#include <vector>

#include "instance/derivatives/HessianSweep.h"
#include "instance/derivatives/Tape.h"

namespace vq {

/// The entries are those of the upper triangle that the shape of some row allows to be other than
/// 0, ordered by row and then by column.
class TapeHessian {
 public:
  /// Finds the entries; raises when there are more than can be held. The tape is borrowed.
  explicit TapeHessian(const Tape& tape);

  /// Variable i has the entries starts()[i] to starts()[i + 1] - 1.
  [[nodiscard]] std::span<const int> starts() const { return starts_; }
  [[nodiscard]] std::span<const int> columns() const { return columns_; }

  /// One value per entry, from one weight per row. Rows of weight 0 are left out, whatever their
  /// derivatives; the others must have been evaluated.
  void evaluate(std::span<const double> weights, std::span<double> values);

 private:
  [[nodiscard]] int entryOf(int i, int j) const;

  const Tape& tape_;
  HessianSweep sweep_;
  std::vector<int> starts_;
  std::vector<int> columns_;
};

}  // namespace vq
