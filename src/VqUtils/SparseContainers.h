// The containers in which sparse data passes from the instance model to its users.
#pragma once

#include <vector>

#include "VqUtils/Buffer.h"

namespace vq {

// The sized constructors leave the entries unset. A container whose `deleteArrays` is cleared
// leaves its arrays to whoever has lent or taken them.

struct SparseVector {
  SparseVector() = default;
  explicit SparseVector(int n)
      : number(n), indexes(Buffer<int>::ofSize(n)), values(Buffer<double>::ofSize(n)) {}
  ~SparseVector() { keepArraysUnless(deleteArrays, indexes, values); }

  bool deleteArrays = true;
  int number = 0;
  Buffer<int> indexes;
  Buffer<double> values;
};

/// Compressed storage: column or row k has the entries starts[k] to starts[k + 1] - 1.
struct SparseMatrix {
  SparseMatrix() = default;
  SparseMatrix(bool columnMajor, int startCount, int valueCount)
      : columnMajor(columnMajor),
        startCount(startCount),
        valueCount(valueCount),
        starts(Buffer<int>::ofSize(startCount)),
        indexes(Buffer<int>::ofSize(valueCount)),
        values(Buffer<double>::ofSize(valueCount)) {}
  ~SparseMatrix() { keepArraysUnless(deleteArrays, starts, indexes, values); }

  /// Shows nothing; a matrix has no display form.
  bool display(int /*secondaryDimension*/) const { return true; }

  bool deleteArrays = true;
  bool columnMajor = true;
  int startCount = 0;
  int valueCount = 0;
  Buffer<int> starts;
  Buffer<int> indexes;  ///< rows when column-major, else columns
  Buffer<double> values;
};

/// Compressed by rows, one per constraint.
struct SparseJacobianMatrix {
  SparseJacobianMatrix() = default;
  SparseJacobianMatrix(int startCount, int valueCount)
      : startCount(startCount),
        valueCount(valueCount),
        starts(Buffer<int>::ofSize(startCount)),
        constantCounts(Buffer<int>::ofSize(startCount)),
        indexes(Buffer<int>::ofSize(valueCount)),
        values(Buffer<double>::ofSize(valueCount)) {}
  ~SparseJacobianMatrix() {
    keepArraysUnless(deleteArrays, starts, constantCounts, indexes, values);
  }

  bool deleteArrays = true;
  int startCount = 0;
  int valueCount = 0;
  Buffer<int> starts;
  Buffer<int> constantCounts;  ///< how many of a row's first entries are constant derivatives
  Buffer<int> indexes;
  Buffer<double> values;
};

/// The upper triangle of a symmetric matrix, as coordinates.
struct SparseHessianMatrix {
  ~SparseHessianMatrix() { keepArraysUnless(deleteArrays, rowIndexes, columnIndexes, values); }

  bool deleteArrays = true;
  int number = 0;
  Buffer<int> rowIndexes;
  Buffer<int> columnIndexes;
  Buffer<double> values;
};

/// Term t adds coefficients[t] * x[varOneIndexes[t]] * x[varTwoIndexes[t]] to row rowIndexes[t].
struct QuadraticTerms {
  std::vector<int> rowIndexes;
  std::vector<int> varOneIndexes;
  std::vector<int> varTwoIndexes;
  std::vector<double> coefficients;
};

}  // namespace vq
