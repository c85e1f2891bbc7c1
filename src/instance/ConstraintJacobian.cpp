/*
 * Lays out the constraint Jacobian in two passes over the linear coefficients. The first counts
 * the constant entries of each row, which fixes the row starts; the second stores those entries or
 * folds them into the row's tree. The public matrix then borrows the finished vectors.
 */
#include "instance/ConstraintJacobian.h"

#include <algorithm>
#include <span>

namespace vq {
namespace {

/// Calls visit(row, variable, value) in the order of storage.
template <class Visit>
void forEachCoefficient(const SparseMatrix* linear, Visit visit) {
  if (!linear) return;
  for (int line = 0; line + 1 < linear->startCount; ++line) {
    for (int k = linear->starts[line]; k < linear->starts[line + 1]; ++k) {
      const int index = linear->indexes[k];
      visit(linear->columnMajor ? index : line, linear->columnMajor ? line : index,
            linear->values[k]);
    }
  }
}

}  // namespace

ConstraintJacobian::ConstraintJacobian(RowTrees& trees, const SparseMatrix* linear,
                                       int constraintCount)
    : starts_(constraintCount + 1), constantCounts_(constraintCount) {
  if (linear && !linear->indexes) {
    throw ErrorClass("the linear constraint coefficients have neither row nor column indexes");
  }
  // Maps a constraint to its place in the Mod map, with -1 for a row without a tree. Negative rows
  // are not constraints and are passed over.
  std::vector<int> modPositions(constraintCount, -1);
  for (int position = 0; const RowTree& entry : trees.modMap()) {
    if (entry.row >= 0) modPositions[entry.row] = position;
    ++position;
  }
  const auto treeVariables = [&](int row) {
    return modPositions[row] < 0 ? std::span<const int>() : trees.variablesOf(modPositions[row]);
  };

  forEachCoefficient(linear, [&](int row, int variable, double /*value*/) {
    // The binary search relies on the tree's variables being in ascending order.
    if (!std::ranges::binary_search(treeVariables(row), variable)) ++constantCounts_[row];
  });
  for (int row = 0; row < constraintCount; ++row) {
    // With linear terms in variables 0 and 2 and a tree over 1 and 2, the row has 1 constant entry
    // and 2 tree entries, stored as 0, 1, 2.
    starts_[row + 1] = starts_[row] + constantCounts_[row] + countOf(treeVariables(row));
  }
  indexes_.resize(starts_.back());
  values_.resize(starts_.back());

  std::vector<int> next = starts_;
  forEachCoefficient(linear, [&](int row, int variable, double value) {
    if (!std::ranges::binary_search(treeVariables(row), variable)) {
      indexes_[next[row]] = variable;
      values_[next[row]++] = value;
    } else if (value != 0) {
      trees.foldLinearTerm(modPositions[row], variable, value);
    }
  });
  trees.linearTermsFolded = true;
  for (int row = 0; row < constraintCount; ++row) {
    // The second pass has moved next[row] just past the constant entries, which is where the
    // tree's variables belong.
    std::ranges::copy(treeVariables(row), indexes_.begin() + next[row]);
  }

  matrix.deleteArrays = false;
  matrix.startCount = countOf(starts_);
  matrix.valueCount = countOf(values_);
  matrix.starts = Buffer<int>::borrow(starts_);
  matrix.constantCounts = Buffer<int>::borrow(constantCounts_);
  matrix.indexes = Buffer<int>::borrow(indexes_);
  matrix.values = Buffer<double>::borrow(values_);
}

}  // namespace vq
