/*
 * Computes values, gradients, Jacobian rows and the Hessian for one point at a time. `moveTo`
 * stores the point and marks all results stale, and later requests refresh just the rows they
 * need. A row's result is its tree's share plus an affine part, with the tree's share coming from
 * the tree itself or from the tape. The per-row progress and the flags for whole arrays decide
 * what can be reused.
 */
#include "instance/RowEvaluator.h"

#include <algorithm>

#include "VqUtils/Conventions.h"

namespace vq {

RowEvaluator::RowEvaluator(RowTrees& trees, const SparseMatrix* linear, InstanceSize size,
                           std::vector<std::vector<double>>& objectiveGradients)
    : trees_(trees),
      size_(size),
      jacobian_(trees, linear, size.constraints),
      modPositions_(size.objectives + size.constraints, -1),
      point_(size.variables),
      objectiveValues_(size.objectives),
      constraintValues_(size.constraints),
      objectiveGradients_(objectiveGradients),
      weights_(trees.modMap().size()),
      progress_(modPositions_.size()) {
  // With 2 objectives, 3 constraints and Mod rows -1 and 2, the array becomes -1, 0, -1, -1, 1.
  int position = 0;
  for (const RowTree& entry : trees.modMap()) modPositions_[placeOf(entry.row)] = position++;
}

RowTape& RowEvaluator::tape() { return tape_ ? *tape_ : tape_.emplace(trees_, size_.variables); }

void RowEvaluator::moveTo(const double* x, AffineParts parts) {
  // A null point is accepted when the instance has no variables, since nothing is read from it
  // then.
  if (!x && !point_.empty()) throw ErrorClass("no point was given at which to evaluate");
  std::copy_n(x, point_.size(), point_.begin());
  parts_ = parts;
  std::ranges::fill(progress_, Progress::nothing);
  hasPoint_ = true;
  // The tape is not moved here. It follows when a row is first evaluated on it, so points that
  // need tree values alone cost no tape work.
  tapeIsAtPoint_ = hasConstraintValues_ = hasJacobian_ = hasHessian_ = false;
}

bool RowEvaluator::isAt(const double* x) const {
  // The comparison is exact, and a NaN coordinate is unequal even to itself, so such a point
  // counts as new.
  return hasPoint_ && std::equal(point_.begin(), point_.end(), x);
}

double RowEvaluator::value(int row) {
  if (progress_[placeOf(row)] == Progress::nothing) {
    const int position = modPositions_[placeOf(row)];
    if (position >= 0 && tape_) {
      evaluateOnTape(row);
    } else {
      VqExpressionTree* tree = position >= 0 ? trees_.modMap()[position].tree : nullptr;
      storedValue(row) =
          plusAffinePart(row, tree ? tree->calculateFunction(point_.data(), true) : 0);
      // A lower stage than `valueFromTape`: a later request for derivatives must still run the row
      // on the tape, which then stores the value again.
      progress_[placeOf(row)] = Progress::valueFromTree;
    }
  }
  return storedValue(row);
}

std::span<const double> RowEvaluator::objectiveValues() {
  for (int row = -size_.objectives; row < 0; ++row) value(row);
  return objectiveValues_;
}

std::span<const double> RowEvaluator::constraintValues() {
  if (!hasConstraintValues_) {
    for (int row = 0; row < size_.constraints; ++row) value(row);
    hasConstraintValues_ = true;
  }
  return constraintValues_;
}

void RowEvaluator::differentiate(int row) {
  if (progress_[placeOf(row)] == Progress::derivatives) return;
  const int position = modPositions_[placeOf(row)];
  if (position >= 0) {
    // The tape can differentiate a row only after evaluating it at this point, even if its value
    // is already known from the tree.
    evaluateOnTape(row);
  } else {
    value(row);
  }

  if (row < 0) {
    std::vector<double>& gradient = objectiveGradients_[objectivePosition(row)];
    // Starts from the linear coefficients, overwriting the gradient of the previous point. The
    // partials of the tree are then added on top.
    gradient = parts_.objectiveCoefficients[objectivePosition(row)];
    if (position >= 0) {
      const std::span<const int> variables = trees_.variablesOf(position);
      tape_->differentiate(position,
                           [&](int i, double partial) { gradient[variables[i]] += partial; });
    }
  } else if (position >= 0) {
    SparseJacobianMatrix& matrix = jacobian_.matrix;
    // A Jacobian row holds its constant entries first and then one entry per tree variable,
    // ascending. If the row starts at 10 with 2 constants, a tree of 3 variables fills entries 12
    // to 14.
    double* entries = matrix.values.data() + matrix.starts[row] + matrix.constantCounts[row];
    tape_->differentiate(position, [entries](int i, double partial) { entries[i] = partial; });
  }
  progress_[placeOf(row)] = Progress::derivatives;
}

void RowEvaluator::differentiateObjectives() {
  for (int row = -size_.objectives; row < 0; ++row) differentiate(row);
}

void RowEvaluator::differentiateConstraints() {
  if (hasJacobian_) return;
  // From the last row, so that the tape is read in one direction throughout.
  for (int row = size_.constraints; row-- > 0;) differentiate(row);
  hasJacobian_ = true;
}

double& RowEvaluator::storedValue(int row) {
  return row < 0 ? objectiveValues_[objectivePosition(row)] : constraintValues_[row];
}

double RowEvaluator::plusAffinePart(int row, double treeValue) const {
  double sum = treeValue;
  if (row < 0) {
    const std::vector<double>& coefficients = parts_.objectiveCoefficients[objectivePosition(row)];
    for (int j = 0; j < size_.variables; ++j) {
      // Skipping zero coefficients keeps an infinite coordinate from turning the sum into NaN.
      if (coefficients[j] != 0) sum += coefficients[j] * point_[j];
    }
    return sum + parts_.objectiveConstants[objectivePosition(row)];
  }
  const SparseJacobianMatrix& matrix = jacobian_.matrix;
  // Sums the constant entries alone. The others are partials of the tree, whose value is already
  // in `treeValue`.
  for (int k = matrix.starts[row]; k < matrix.starts[row] + matrix.constantCounts[row]; ++k) {
    sum += matrix.values[k] * point_[matrix.indexes[k]];
  }
  return sum + parts_.constraintConstants[row];
}

void RowEvaluator::evaluateOnTape(int row) {
  Progress& progress = progress_[placeOf(row)];
  // Relies on the order of the enumerators. A row that already has derivatives passes too and
  // keeps its stage.
  if (progress >= Progress::valueFromTape) return;
  if (!tapeIsAtPoint_) {
    tape().moveTo(point_);
    tapeIsAtPoint_ = true;
  }
  storedValue(row) = plusAffinePart(row, tape_->evaluate(modPositions_[placeOf(row)]));
  progress = Progress::valueFromTape;
}

void RowEvaluator::computeHessian() {
  for (const RowTree& entry : trees_.modMap()) evaluateOnTape(entry.row);
  // Uses `tape()` because without Mod rows the loop above has not recorded one.
  tape().fillHessian(weights_);
  hasHessian_ = true;
}

}  // namespace vq
