/*
 * Derives flat arrays and matrix views from the instance's tree of objects, and checks the tree on
 * the way. The fill functions take a list and its declared count, and raise an error when elements
 * are missing or values are out of range. The linear coefficient matrix is borrowed in its stored
 * order, while the other order is built on request from that view. After a change to the tree,
 * treeChanged marks the results as out of date.
 */
#include "instance/DerivedArrays.h"

#include <algorithm>

#include "VqUtils/MathUtil.h"

namespace vq {
namespace {

/// Raises the message unless the first `count` slots hold an element each; gives those slots.
template <class T>
auto definedEntries(std::span<const std::unique_ptr<T>> list, int count, const char* message) {
  // May come back shorter than `count`, hence the size test before the search for null elements.
  const auto entries = firstEntries(list, count);
  if (countOf(entries) < count ||
      std::find(entries.begin(), entries.end(), nullptr) != entries.end()) {
    throw ErrorClass(message);
  }
  return entries;
}

template <class... Arrays>
void resizeAll(std::size_t size, Arrays&... arrays) {
  (arrays.resize(size), ...);
}

// A count above the length of the array and a null element raise the same message as a negative
// count.
auto coefficientsOf(const Objective& objective) {
  constexpr auto inconsistent =
      "objective coefficient number inconsistent with objective coefficient array";
  if (objective.numberOfObjCoef < 0) throw ErrorClass(inconsistent);
  return definedEntries<ObjCoef>(objective.coef, objective.numberOfObjCoef, inconsistent);
}

/// Calls `use(index, value)` for every coefficient but the placeholders.
template <class Use>
void forEachCoefficient(const Objective& objective, InstanceSize size, Use use) {
  for (const auto& coefficient : coefficientsOf(objective)) {
    // An index of -1 with value 0 is skipped before the range check, which is there for real
    // coefficients. An index of -1 with another value does reach the check.
    if (coefficient->idx == -1 && coefficient->value == 0) continue;
    size.checkVariable(coefficient->idx, "an objective coefficient");
    use(coefficient->idx, coefficient->value);
  }
}

// The infinite lower bound is tested first, so only finite equal bounds give E. For example, 3 and
// 3 give E, 3 and infinity G, 1 and 4 R, minus infinity and 4 L, and two infinite bounds U.
char constraintType(double lb, double ub) {
  if (lb == -infiniteBound) return ub == infiniteBound ? 'U' : 'L';
  if (lb == ub) return 'E';
  return ub == infiniteBound ? 'G' : 'R';
}

template <class T>
bool hasArray(const std::unique_ptr<NumberList<T>>& list) {
  return list && list->el;
}

/// The first `count` entries of a list's array.
template <class T>
Buffer<T> borrowed(const std::unique_ptr<NumberList<T>>& list, int count) {
  // A longer array is accepted and cut to `count`. The result is a view, so the list must outlive
  // it.
  if (!hasArray(list) || countOf(list->el) < count) {
    throw ErrorClass("a list of the linear constraint coefficients is too short");
  }
  return Buffer<T>::borrow(firstEntries(list->el, count));
}

// Expects startCount to be at least 1 and the starts to be that long, which fill ensures through
// borrowed. Once it passes, walking the values from start to start stays within the arrays.
void checkMatrix(const SparseMatrix& matrix, InstanceSize size) {
  const Buffer<int>& starts = matrix.starts;
  if (starts[0] != 0 || starts[matrix.startCount - 1] != matrix.valueCount ||
      !std::is_sorted(starts.begin(), starts.end())) {
    throw ErrorClass(
        "the starts of the linear constraint coefficients must rise from 0 to numberOfValues");
  }
  constexpr std::string_view holder = "a linear constraint coefficient";
  for (const int index : matrix.indexes) {
    if (matrix.columnMajor) {
      size.checkConstraint(index, holder);
    } else {
      size.checkVariable(index, holder);
    }
  }
}

}  // namespace

void VariableArrays::fill(std::span<const std::unique_ptr<Variable>> list, int count) {
  // From here on the list has exactly `count` elements, so the loop can index it and dereference
  // without further tests.
  list = definedEntries(list, count, "processVariables(): var element was never defined");
  resizeAll(list.size(), types, lowerBounds, upperBounds);
  for (int j = 0; j < count; ++j) {
    const Variable& variable = *list[j];
    if (!isVariableType(variable.type)) throw ErrorClass("unknown variable type");
    types[j] = variable.type;
    lowerBounds[j] = variable.lb;
    upperBounds[j] = variable.ub;
  }
  // Counted from the finished array, so the totals agree with `types` even after a refill.
  const auto countType = [&](char type) {
    return static_cast<int>(std::ranges::count(types, type));
  };
  integerCount = countType('I');
  binaryCount = countType('B');
  semiContinuousCount = countType('D');
  semiIntegerCount = countType('J');
  stringCount = countType('S');
}

void ObjectiveArrays::fill(std::span<const std::unique_ptr<Objective>> list, int count) {
  // Returns before the arrays are touched, so they keep the size and content they had.
  if (list.empty() && count > 0) return;  // a count without a list is not an error
  list = definedEntries(list, count, "processObjectives(): obj element was never defined");
  resizeAll(list.size(), maxOrMins, coefficientNumbers, constants, weights);
  for (int k = 0; k < count; ++k) {
    const Objective& objective = *list[k];
    if (!isObjectiveSense(objective.maxOrMin)) throw ErrorClass("wrong objective maxOrMin");
    maxOrMins[k] = objective.maxOrMin;
    // Placeholders are included in this number, whereas fillSparseRow leaves them out.
    coefficientNumbers[k] = countOf(coefficientsOf(objective));
    constants[k] = objective.constant;
    weights[k] = objective.weight;
  }
}

void ConstraintArrays::fill(std::span<const std::unique_ptr<Constraint>> list, int count) {
  if (list.empty() && count > 0) return;  // a count without a list is not an error
  list = definedEntries(list, count, "processConstraints(): con element was never defined");
  resizeAll(list.size(), types, lowerBounds, upperBounds, constants);
  for (int i = 0; i < count; ++i) {
    const Constraint& constraint = *list[i];
    // Besides crossed bounds, this refuses a lower bound of plus infinity and an upper bound of
    // minus infinity, which no finite value can meet.
    if (constraint.lb == infiniteBound || constraint.ub == -infiniteBound ||
        constraint.lb > constraint.ub) {
      throw ErrorClass(concat("Constraint  ", i, " is infeasible"));
    }
    types[i] = constraintType(constraint.lb, constraint.ub);
    lowerBounds[i] = constraint.lb;
    upperBounds[i] = constraint.ub;
    constants[i] = constraint.constant;
  }
}

// Goes over the coefficients twice: first to count and check them, then to store them. An error in
// an index is thus raised before the row changes.
void fillSparseRow(SparseVector& row, const Objective& objective, InstanceSize size) {
  int count = 0;
  forEachCoefficient(objective, size, [&](int, double) { ++count; });
  // Buffers of the right length are used again; otherwise both are replaced together, so they keep
  // the same length.
  if (!row.indexes || countOf(row.indexes) != count) {
    row.indexes = Buffer<int>::ofSize(count);
    row.values = Buffer<double>::ofSize(count);
  }
  // Serves as the write position in the second pass and ends up as the number of entries.
  row.number = 0;
  forEachCoefficient(objective, size, [&](int index, double value) {
    row.indexes[row.number] = index;
    row.values[row.number++] = value;
  });
}

void fillDenseRow(std::vector<double>& row, const Objective& objective, InstanceSize size) {
  // Clears what an earlier fill left, so variables without a coefficient read as 0. If an index
  // occurs twice, the later value stands.
  row.assign(size.variables, 0);
  forEachCoefficient(objective, size, [&](int index, double value) { row[index] = value; });
}

// The reference is to the caller's term, not to a copy, and lives only as long as that term.
const QuadraticTerm& checkedTerm(const QuadraticTerm* term, InstanceSize size) {
  if (term == nullptr) throw ErrorClass("a qTerm element was never defined");
  constexpr std::string_view holder = "a quadratic term";
  size.checkRow(term->idx, holder);
  size.checkVariable(term->idxOne, holder);
  size.checkVariable(term->idxTwo, holder);
  return *term;
}

void CoefficientMatrices::fill(LinearConstraintCoefficients* coefficients, int count,
                               InstanceSize size) {
  // The other order was computed from the previous matrix, so it must be dropped on every path,
  // including the early return.
  transposed_.invalidate();
  // An array of row indexes means storage by columns. Without one the matrix is taken as stored by
  // rows.
  const bool columnMajor = coefficients != nullptr && hasArray(coefficients->rowIdx);
  if (columnMajor && coefficients->value && hasArray(coefficients->colIdx)) {
    throw ErrorClass("ambiguous linear constraint coefficient major");
  }
  if (coefficients == nullptr || !hasArray(coefficients->value)) {
    stored_.reset();  // a view of the arrays of an earlier fill would outlive them
    return;
  }

  SparseMatrix& matrix = ensure(stored_);
  matrix.deleteArrays = false;
  matrix.columnMajor = columnMajor;
  matrix.valueCount = count;
  // One start per line plus the closing one: 4 variables stored by columns need 5 starts.
  matrix.startCount = (columnMajor ? size.variables : size.constraints) + 1;
  matrix.starts = borrowed(coefficients->start, matrix.startCount);
  matrix.values = borrowed(coefficients->value, count);
  const auto& indexes = columnMajor ? coefficients->rowIdx : coefficients->colIdx;
  // Absent indexes are passed on as an empty buffer. ConstraintJacobian raises an error when it
  // meets such a matrix.
  matrix.indexes = hasArray(indexes) ? borrowed(indexes, count) : Buffer<int>();
  checkMatrix(matrix, size);

  // The length of a stored line, which is the number of lines once the matrix is turned to the
  // other order.
  minorDimension_ = columnMajor ? size.constraints : size.variables;
}

// Gives null when there is no matrix and the stored view when the order already fits. Otherwise
// the converted matrix is kept in transposed_ until the next fill.
const SparseMatrix* CoefficientMatrices::inMajor(bool columnMajor) {
  if (!stored_ || stored_->columnMajor == columnMajor) return stored_.get();
  const auto transpose = [&](std::unique_ptr<SparseMatrix>& transposed) {
    transposed = MathUtil::convertLinearConstraintCoefficientMatrixToTheOtherMajor(
        stored_->columnMajor, stored_->startCount, stored_->valueCount, stored_->starts.data(),
        stored_->indexes.data(), stored_->values.data(), minorDimension_);
  };
  return transposed_.get(false, transpose).get();
}

void DerivedArrays::treeChanged() {
  instanceName.clear();
  instanceSource.clear();
  instanceDescription.clear();
  // An empty optional marks a count as unknown, which differs from a count of 0.
  variableCount = objectiveCount = constraintCount = std::nullopt;
  linearCoefficientCount = quadraticTermCount = nlElementCount = std::nullopt;
  const auto invalidate = [](auto&... groups) { (groups.invalidate(), ...); };
  // A new group of derived data has to be added to this list, or it would keep values from before
  // the change.
  invalidate(variables, objectives, constraints, variableNames, objectiveNames, constraintNames,
             sparseObjectives, denseObjectives, matrices, quadraticTerms, quadraticRows);
}

}  // namespace vq
