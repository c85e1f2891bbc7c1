// The Mod trees of an instance on one tape, addressed by the instance's variable indexes.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "VqUtils/SparseContainers.h"
#include "instance/RowTrees.h"
#include "instance/derivatives/Tape.h"
#include "instance/derivatives/TapeHessian.h"

namespace vq {

/// The tape's domain is the nonlinear variables, ascending; its rows are those of the Mod map, and
/// are named by their position there.
class RowTape {
 public:
  /// Records the trees as they are now. Raises ErrorClass for a kind that has no derivative.
  RowTape(const RowTrees& trees, int variableCount);
  RowTape(const RowTape&) = delete;

  /// Sets the point, from all variables of the instance, for `evaluate` and as a curve of order 0.
  void moveTo(std::span<const double> x);

  /// The value of a tree at that point. Its derivatives need this call first.
  double evaluate(int modPosition) { return tape_.evaluate(modPosition, point_.data()); }

  /// Calls take(i, partial) for the i-th variable of the tree, in ascending order.
  template <class Take>
  void differentiate(int modPosition, Take take) {
    tape_.addGradient(modPosition, partials_.data());
    int i = 0;
    for (const int variable : trees_.variablesOf(modPosition)) {
      take(i++, std::exchange(partials_[positions_[variable]], 0));
    }
  }

  /// The Hessian's upper triangle, by row and then by column, as last filled.
  const SparseHessianMatrix& hessian();

  /// Fills in the Hessian of the weighted sum of the trees.
  void fillHessian(std::span<const double> weights);

  /// The Taylor sweeps. `forward` makes `coefficients` the last ones of the curve, those of t^p;
  /// `backward` uses the curve up to t^(p-1). Both raise ErrorClass for an array of a wrong length.
  std::vector<double> forward(int p, std::vector<double> coefficients);
  [[nodiscard]] std::vector<double> backward(int p, std::span<const double> weights) const;

  /// The highest power of t in the curve; -1 at first.
  [[nodiscard]] int taylorOrder() const { return countOf(curve_) - 1; }

 private:
  const RowTrees& trees_;
  std::vector<int> positions_;  ///< by variable index, the place in the domain
  Tape tape_;
  std::vector<double> point_;
  std::vector<double> partials_;  ///< all 0 between calls
  std::vector<std::vector<double>> curve_;
  std::optional<TapeHessian> tapeHessian_;
  SparseHessianMatrix hessian_;
};

}  // namespace vq
