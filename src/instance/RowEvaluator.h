// The values and derivatives of an instance's rows at the current point.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "instance/ConstraintJacobian.h"
#include "instance/RowTape.h"
#include "instance/RowTrees.h"

namespace vq {

/// What the rows have besides their trees and the constant entries of the Jacobian; borrowed.
struct AffineParts {
  std::span<const std::vector<double>> objectiveCoefficients;
  std::span<const double> objectiveConstants;
  std::span<const double> constraintConstants;
};

/// Every result belongs to the point of the last `moveTo`, which must come first. It is computed
/// when first asked for, and each row remembers how far it has got, so the order of the requests
/// does not matter.
///
/// Values come from the trees until the tape has been recorded, and from the tape after that: it
/// does the same arithmetic several times faster, and prepares the derivatives on the way.
class RowEvaluator {
 public:
  /// Lays out the Jacobian. The trees and the gradient rows, one per objective, are borrowed.
  RowEvaluator(RowTrees& trees, const SparseMatrix* linear, InstanceSize size,
               std::vector<std::vector<double>>& objectiveGradients);

  [[nodiscard]] InstanceSize size() const { return size_; }

  /// Recorded on first request, which is always after the linear terms have been folded.
  RowTape& tape();
  [[nodiscard]] int taylorOrder() const { return tape_ ? tape_->taylorOrder() : -1; }

  void moveTo(const double* x, AffineParts parts);
  [[nodiscard]] bool hasPoint() const { return hasPoint_; }
  [[nodiscard]] bool isAt(const double* x) const;

  double value(int row);
  std::span<const double> objectiveValues();
  std::span<const double> constraintValues();

  /// Brings an objective's gradient row, or a constraint's row of the Jacobian, up to date.
  void differentiate(int row);
  void differentiateObjectives();
  void differentiateConstraints();
  [[nodiscard]] const SparseJacobianMatrix& jacobian() const { return jacobian_.matrix; }

  /// Brings the tape's Hessian up to date for the multipliers that multiplierOf(row) gives.
  template <class MultiplierOf>
  void fillHessian(MultiplierOf multiplierOf) {
    for (auto weight = weights_.begin(); const RowTree& entry : trees_.modMap()) {
      const double multiplier = multiplierOf(entry.row);
      if (std::exchange(*weight++, multiplier) != multiplier) hasHessian_ = false;
    }
    if (!hasHessian_) computeHessian();
  }
  [[nodiscard]] bool hasHessian() const { return hasHessian_; }

 private:
  enum class Progress : std::uint8_t { nothing, valueFromTree, valueFromTape, derivatives };

  /// The arrays by row start with the last objective.
  [[nodiscard]] int placeOf(int row) const { return size_.objectives + row; }

  double& storedValue(int row);
  [[nodiscard]] double plusAffinePart(int row, double treeValue) const;
  void evaluateOnTape(int row);
  void computeHessian();

  const RowTrees& trees_;
  InstanceSize size_;
  ConstraintJacobian jacobian_;
  std::vector<int> modPositions_;  ///< by row; -1 without a tree
  std::optional<RowTape> tape_;

  std::vector<double> point_;
  AffineParts parts_;
  std::vector<double> objectiveValues_;
  std::vector<double> constraintValues_;
  std::vector<std::vector<double>>& objectiveGradients_;
  std::vector<double> weights_;  ///< of the Mod rows in the Hessian

  std::vector<Progress> progress_;  ///< by row
  bool hasPoint_ = false;
  bool tapeIsAtPoint_ = false;
  bool hasConstraintValues_ = false;
  bool hasJacobian_ = false;
  bool hasHessian_ = false;
};

}  // namespace vq
