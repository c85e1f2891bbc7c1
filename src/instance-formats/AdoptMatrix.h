// The last step of both converters.
#pragma once

#include "VqUtils/SparseContainers.h"
#include "instance/VqInstance.h"

namespace vq {

/// Makes the arrays of the matrix the instance's linear coefficients, without copying them.
inline void adoptMatrix(VqInstance& instance, SparseMatrix& matrix) {
  const int count = matrix.valueCount;
  if (count == 0) return;
  matrix.deleteArrays = !instance.setLinearConstraintCoefficients(
      count, matrix.columnMajor, matrix.values.data(), 0, count - 1, matrix.indexes.data(), 0,
      count - 1, matrix.starts.data(), 0, matrix.startCount - 1);
}

}  // namespace vq
