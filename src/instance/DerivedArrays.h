// The flat arrays that solvers want, derived from the element tree on first request.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "VqUtils/SparseContainers.h"
#include "instance/InstanceElements.h"
#include "instance/InstanceSize.h"

namespace vq {

/// A value that is filled in when first asked for.
template <class T>
class Derived {
 public:
  /// Calls `fill(value)` unless that has succeeded before and the source is not `modified`. A fill
  /// that raises is tried again by the next request, so nobody sees a half-filled value.
  template <class Fill>
  T& get(bool modified, Fill&& fill) {
    if (modified || !filled_) {
      filled_ = false;
      fill(value_);
      filled_ = true;
    }
    return value_;
  }

  void invalidate() { filled_ = false; }

 private:
  T value_;
  bool filled_ = false;
};

// Every `fill` checks the first `count` elements, raises ErrorClass for a bad one, and reuses the
// arrays of an earlier fill.

struct VariableArrays {
  void fill(std::span<const std::unique_ptr<Variable>> list, int count);

  std::vector<char> types;
  std::vector<double> lowerBounds;
  std::vector<double> upperBounds;
  int integerCount = 0;
  int binaryCount = 0;
  int semiContinuousCount = 0;
  int semiIntegerCount = 0;
  int stringCount = 0;
};

struct ObjectiveArrays {
  void fill(std::span<const std::unique_ptr<Objective>> list, int count);

  std::vector<std::string> maxOrMins;
  std::vector<int> coefficientNumbers;
  std::vector<double> constants;
  std::vector<double> weights;
};

struct ConstraintArrays {
  void fill(std::span<const std::unique_ptr<Constraint>> list, int count);

  std::vector<char> types;
  std::vector<double> lowerBounds;
  std::vector<double> upperBounds;
  std::vector<double> constants;
};

/// An objective's coefficients without the placeholders.
void fillSparseRow(SparseVector& row, const Objective& objective, InstanceSize size);

/// An objective's coefficient for every variable; of a repeated index, the last.
void fillDenseRow(std::vector<double>& row, const Objective& objective, InstanceSize size);

/// The term, after checking that it is there and that its indexes are the instance's.
const QuadraticTerm& checkedTerm(const QuadraticTerm* term, InstanceSize size);

/// The linear coefficients in both major orders: a view of the stored arrays, and their transpose.
class CoefficientMatrices {
 public:
  /// Views the `count` coefficients; none without `coefficients`. Raises ErrorClass unless they
  /// form a matrix of that size.
  void fill(LinearConstraintCoefficients* coefficients, int count, InstanceSize size);

  [[nodiscard]] bool storedColumnMajor() const { return !stored_ || stored_->columnMajor; }

  /// Null when there are no coefficients.
  const SparseMatrix* inMajor(bool columnMajor);

 private:
  std::unique_ptr<SparseMatrix> stored_;
  int minorDimension_ = 0;
  Derived<std::unique_ptr<SparseMatrix>> transposed_;
};

/// Everything that the get-methods of an instance remember. Names and coefficient rows are apart
/// from their groups so that they are copied only for a caller who asks for them.
struct DerivedArrays {
  std::string instanceName;
  std::string instanceSource;
  std::string instanceDescription;

  std::optional<int> variableCount;
  std::optional<int> objectiveCount;
  std::optional<int> constraintCount;
  std::optional<int> linearCoefficientCount;
  std::optional<int> quadraticTermCount;
  std::optional<int> nlElementCount;

  Derived<VariableArrays> variables;
  Derived<ObjectiveArrays> objectives;
  Derived<ConstraintArrays> constraints;
  Derived<std::vector<std::string>> variableNames;
  Derived<std::vector<std::string>> objectiveNames;
  Derived<std::vector<std::string>> constraintNames;
  Derived<OwnedList<SparseVector>> sparseObjectives;
  Derived<std::vector<std::vector<double>>> denseObjectives;
  Derived<CoefficientMatrices> matrices;
  Derived<std::unique_ptr<QuadraticTerms>> quadraticTerms;
  Derived<std::vector<int>> quadraticRows;

  /// The tree has changed: the header texts and the counts are read again, and every group is
  /// derived again on its next request, into the arrays that it has where their sizes allow.
  void treeChanged();
};

}  // namespace vq
