/*
 * Records the Mod trees on a tape and translates between the instance's variable indexes and the
 * tape's denser numbering. The constructor fixes that numbering and records one tape row per Mod
 * row. `moveTo` then gathers the nonlinear coordinates, which serve both row evaluation and the
 * Taylor sweeps. The Hessian's pattern is found on first request and kept, while its values are
 * refilled for each set of weights.
 */
#include "instance/RowTape.h"

#include <algorithm>
#include <string_view>

#include "instance/derivatives/TapeRecorder.h"
#include "instance/derivatives/TaylorSweeps.h"

namespace vq {
namespace {

void checkLength(std::span<const double> array, int expected, std::string_view operation) {
  if (countOf(array) == expected) return;
  throw ErrorClass(concat(operation, " needs ", expected, " values, not ", array.size()));
}

}  // namespace

RowTape::RowTape(const RowTrees& trees, int variableCount)
    : trees_(trees),
      positions_(variableCount, -1),
      point_(trees.nonlinearVariables().size()),
      partials_(point_.size()) {
  int count = 0;
  // With 6 variables of which 2 and 5 are nonlinear, the array becomes -1, -1, 0, -1, -1, 1.
  for (const int variable : trees.nonlinearVariables()) positions_[variable] = count++;

  TapeRecorder recorder(count);
  for (const RowTree& entry : trees.modMap()) {
    entry.tree->root->constructADTape(positions_, recorder);
    // Closes the row even if its tree is a constant, so that tape rows and Mod positions stay in
    // step.
    recorder.endRow();
  }
  tape_ = std::move(recorder).finish();
}

void RowTape::moveTo(std::span<const double> x) {
  std::ranges::transform(trees_.nonlinearVariables(), point_.begin(),
                         [x](int variable) { return x[variable]; });
  // Drops the higher coefficients, which belonged to a curve through the old point.
  curve_.resize(1);
  curve_[0] = point_;
}

const SparseHessianMatrix& RowTape::hessian() {
  if (tapeHessian_) return hessian_;

  TapeHessian found(tape_);
  const std::span<const int> variables = trees_.nonlinearVariables();
  hessian_.number = countOf(found.columns());
  hessian_.rowIndexes = Buffer<int>::ofSize(hessian_.number);
  hessian_.columnIndexes = Buffer<int>::ofSize(hessian_.number);
  hessian_.values = Buffer<double>::ofSize(hessian_.number);
  for (int p = 0; p < countOf(variables); ++p) {
    for (int entry = found.starts()[p]; entry < found.starts()[p + 1]; ++entry) {
      hessian_.rowIndexes[entry] = variables[p];
      hessian_.columnIndexes[entry] = variables[found.columns()[entry]];
      hessian_.values[entry] = 0;
    }
  }
  // Stored last, because its presence marks the arrays above as laid out.
  tapeHessian_.emplace(std::move(found));
  return hessian_;
}

void RowTape::fillHessian(std::span<const double> weights) {
  hessian();
  tapeHessian_->evaluate(weights, hessian_.values);
}

std::vector<double> RowTape::forward(int p, std::vector<double> coefficients) {
  checkLength(coefficients, tape_.variableCount(), "forwardAD");
  // Cuts off order p and above before the new coefficients are appended. With orders 0 to 3
  // present and p = 2, orders 0 and 1 stay and the new array becomes order 2.
  curve_.resize(p);
  curve_.push_back(std::move(coefficients));
  return sweepForward(tape_, curve_);
}

std::vector<double> RowTape::backward(int p, std::span<const double> weights) const {
  checkLength(weights, tape_.rowCount(), "reverseAD");
  return sweepBackward(tape_, Curve(curve_).first(p), weights);
}

}  // namespace vq
