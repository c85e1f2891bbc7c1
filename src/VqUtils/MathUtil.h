// Conversion of a sparse matrix between column-major and row-major storage.
#pragma once

#include <memory>

#include "VqUtils/SparseContainers.h"

namespace vq {

class MathUtil {
 public:
  /// The same matrix in the other major order, which has `dimension` lines, each sorted by index;
  /// null when an array is missing or the matrix has no line. The caller vouches for the starts
  /// and for every index being below `dimension`.
  [[nodiscard]] static std::unique_ptr<SparseMatrix>
  convertLinearConstraintCoefficientMatrixToTheOtherMajor(bool columnMajor, int startCount,
                                                          int valueCount, const int* starts,
                                                          const int* indexes, const double* values,
                                                          int dimension);
};

}  // namespace vq
