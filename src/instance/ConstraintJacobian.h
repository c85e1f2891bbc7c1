// The layout of the Jacobian of an instance's constraints.
#pragma once

#include <vector>

#include "VqUtils/SparseContainers.h"
#include "instance/RowTrees.h"

namespace vq {

/// A row starts with its constant entries: the linear coefficients, in stored order, of variables
/// that its tree does not have. Then come the variables of its Mod tree, ascending. Its other
/// linear terms become part of that tree, so that the tree's partials are the complete ones.
class ConstraintJacobian {
 public:
  /// Lays the matrix out and folds the linear terms. `linear` may be null.
  ConstraintJacobian(RowTrees& trees, const SparseMatrix* linear, int constraintCount);

  /// Borrows its arrays from this object. The entries that are not constant start as 0.
  SparseJacobianMatrix matrix;

 private:
  std::vector<int> starts_;
  std::vector<int> constantCounts_;
  std::vector<int> indexes_;
  std::vector<double> values_;
};

}  // namespace vq
