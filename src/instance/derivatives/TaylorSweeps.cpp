/*
 * Carries truncated power series in t through the steps of a tape, in place of numbers. Both
 * sweeps expand each row they need forwards on a stack of series. The forward sweep keeps just the
 * last coefficient of the row's series. The backward sweep keeps the partials instead and uses
 * them up from the end, while it reads the steps in reverse.
 */
#include "instance/derivatives/TaylorSweeps.h"

#include <cstddef>
#include <utility>

#include "instance/derivatives/Series.h"

namespace vq {
namespace {

Series takeLast(std::vector<Series>& stack) {
  Series last = std::move(stack.back());
  stack.pop_back();
  return last;
}

/// The row along the curve. Pushes the partials of every step on `partials`, first operand first.
Series expandRow(const Tape& tape, int row, Curve curve, std::vector<Series>& partials) {
  std::vector<Series> stack;
  for (auto at = tape.startOf(row); at.step != tape.startOf(row + 1).step; ++at.step) {
    const Op op = at.step->op;
    // The constant precedes the room for the step's partials, which is passed over unread so that
    // the next step finds its own constant.
    const double c = hasConstant(op) ? *at.number++ : 0;
    at.number += Tape::partialCount(op);

    SeriesExpansion result;
    if (op == Op::constant) {
      result.value.resize(curve.size());
      result.value[0] = c;
    } else if (op == Op::variable) {
      for (const auto& coefficient : curve) result.value.push_back(coefficient[*at.variable]);
      ++at.variable;
    } else if (operandCount(op) == 1) {
      result = expandUnary(op, takeLast(stack), c);
      partials.push_back(std::move(result.byA));
    } else {
      const Series second = takeLast(stack);
      const Series first = takeLast(stack);
      // A swapped step has its operands on the tape in exchanged order. They change places for the
      // operation, and their partials change back, since `partials` follows the tape.
      const bool swapped = at.step->swapped;
      result = swapped ? expandBinary(op, second, first) : expandBinary(op, first, second);
      partials.push_back(std::move(swapped ? result.byB : result.byA));
      partials.push_back(std::move(swapped ? result.byA : result.byB));
    }
    stack.push_back(std::move(result.value));
  }
  return takeLast(stack);
}

/// Tape::addGradient with series for numbers.
void addRowGradient(const Tape& tape, int row, Curve curve, double weight,
                    std::vector<double>& gradient) {
  std::vector<Series> partials;
  expandRow(tape, row, curve, partials);

  std::vector<Series> adjoints{Series(curve.size())};
  adjoints[0][0] = weight;
  // A step takes one adjoint and leaves one per operand, so the stack runs empty at the row's
  // first step: for x_0 * x_1 it holds 1, 2, 1, 0.
  for (auto at = tape.startOf(row + 1); !adjoints.empty();) {
    const Op op = at.takeStep().op;
    const Series adjoint = takeLast(adjoints);
    if (op == Op::variable) {
      const std::size_t start = curve.size() * at.takeVariable();
      for (std::size_t k = 0; k < curve.size(); ++k) gradient[start + k] += adjoint[k];
    }
    // The second operand's adjoint ends on top, because in reverse its steps come next.
    for (const Series& partial : std::span(partials).last(operandCount(op))) {
      adjoints.push_back(multiply(adjoint, partial));
    }
    partials.resize(partials.size() - operandCount(op));
  }
}

}  // namespace

std::vector<double> sweepForward(const Tape& tape, Curve curve) {
  std::vector<double> result(tape.rowCount());
  for (int row = 0; row < tape.rowCount(); ++row) {
    std::vector<Series> partials;
    result[row] = expandRow(tape, row, curve, partials).back();
  }
  return result;
}

std::vector<double> sweepBackward(const Tape& tape, Curve curve, std::span<const double> weights) {
  std::vector<double> gradient(curve.size() * tape.variableCount());
  for (int row = 0; row < tape.rowCount(); ++row) {
    // Skipping a weight of 0 also keeps infinite and NaN partials out of the gradient, as 0 times
    // them would be NaN.
    if (weights[row] != 0) addRowGradient(tape, row, curve, weights[row], gradient);
  }
  return gradient;
}

}  // namespace vq
