#include "VqUtils/MathUtil.h"

#include <algorithm>
#include <numeric>

namespace vq {

std::unique_ptr<SparseMatrix> MathUtil::convertLinearConstraintCoefficientMatrixToTheOtherMajor(
    bool columnMajor, int startCount, int valueCount, const int* starts, const int* indexes,
    const double* values, int dimension) {
  if (starts == nullptr || startCount < 2 || indexes == nullptr || values == nullptr) return {};
  auto result = std::make_unique<SparseMatrix>(!columnMajor, dimension + 1, valueCount);

  // A counting sort. Each new start begins as the end of its line and moves down as the line is
  // filled from the back, which keeps the order of the given entries.
  Buffer<int>& next = result->starts;
  std::fill(next.begin(), next.end(), 0);
  for (int j = starts[0]; j < starts[startCount - 1]; ++j) ++next[indexes[j]];
  std::partial_sum(next.begin(), next.end(), next.begin());

  for (int line = startCount - 2; line >= 0; --line) {
    for (int j = starts[line + 1] - 1; j >= starts[line]; --j) {
      const int position = --next[indexes[j]];
      result->indexes[position] = line;
      result->values[position] = values[j];
    }
  }
  return result;
}

}  // namespace vq
