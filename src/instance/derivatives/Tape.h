// A function from R^k to R^r, flattened for fast evaluation and differentiation.
#pragma once

#include <cstddef>
#include <vector>

#include "VqUtils/Elements.h"
#include "instance/derivatives/Operations.h"

namespace vq {

/// One operation of a row.
struct Step {
  explicit Step(Op op, bool swapped = false, bool whole = false)
      : op(op), swapped(swapped), whole(whole) {}

  Op op : 6;
  /// Of a divide or a power: the operand that comes first on the tape is b.
  bool swapped : 1;
  /// Of a plus or a minus: the sum is best treated as one unit by the HessianSweep.
  bool whole : 1;
};

/// Each component of the function (a row) is an expression tree, stored in postfix order as a
/// program for a stack machine. No intermediate result is used twice, which is what the sweeps
/// rely on. Of two operands, the one with more distinct variables comes first.
///
/// A program lies in three streams: its steps, the position of each variable step, and the numbers
/// of each step, which are its constant, if it has one, and then its partial derivatives:
///
///     abs                               slope
///     one operand and a curvature       slope, curvature
///     times                             by the first operand, by the second
///     divide, power                     the five BinaryPartials, a being the first operand
///
/// `evaluate` writes the partials, so that the backward sweeps only multiply and add.
class Tape {
 public:
  /// A place in the streams. The backward sweeps take what lies before it.
  struct Cursor {
    const Step* step;
    const int* variable;
    const double* number;

    Step takeStep() { return *--step; }
    int takeVariable() { return *--variable; }
    double takeNumber() { return *--number; }
    /// For an operation of one operand that has a curvature.
    UnaryPartials takeCurvedPartials(Op op) {
      const UnaryPartials partials{number[-2], number[-1]};
      number -= hasConstant(op) ? 3 : 2;
      return partials;
    }
    /// For an operation of one operand that has none.
    double takeSlope(Op op) {
      const double kept = takeNumber();
      return op == Op::shift ? 1 : op == Op::divideBy ? 1 / kept : kept;
    }
    BinaryPartials takeBinaryPartials(Op op) {
      if (op == Op::plus) return {.a = 1, .b = 1};
      if (op == Op::minus) return {.a = 1, .b = -1};
      number -= partialCount(op);
      if (op == Op::times) return {.a = number[0], .b = number[1], .ab = 1};
      return {number[0], number[1], number[2], number[3], number[4]};
    }
  };

  /// How many partials a step keeps.
  static constexpr int partialCount(Op op) {
    if (op >= Op::divide) return 5;
    if (op == Op::times || (op >= Op::square && op <= Op::reciprocal)) return 2;
    return op == Op::abs ? 1 : 0;
  }

  [[nodiscard]] int variableCount() const { return variableCount_; }
  [[nodiscard]] int rowCount() const { return countOf(starts_) - 1; }

  /// A lower bound on the entries in a triangle of the Hessian, known without computing it.
  [[nodiscard]] double leastHessianEntries() const { return leastHessianEntries_; }

  /// Where a row starts, and the row before it ends.
  [[nodiscard]] Cursor startOf(int row) const {
    const Offsets& at = starts_[row];
    return {steps_.data() + at.step, variables_.data() + at.variable, numbers_.data() + at.number};
  }

  /// The value of a row at a point of `variableCount` entries. The row's derivatives belong to
  /// that point from now on.
  double evaluate(int row, const double* point);

  /// Adds the gradient of an evaluated row to a dense vector; touches only the row's variables.
  void addGradient(int row, double* gradient);

 private:
  friend class TapeRecorder;

  struct Offsets {
    std::size_t step = 0;
    std::size_t variable = 0;
    std::size_t number = 0;
  };

  int variableCount_ = 0;
  double leastHessianEntries_ = 0;
  std::vector<Offsets> starts_{1};
  std::vector<Step> steps_;
  std::vector<int> variables_;
  std::vector<double> numbers_;
  std::vector<double> stack_;  ///< as deep as the deepest row needs it
};

}  // namespace vq
