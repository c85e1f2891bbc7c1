// Turns expressions, given in postfix order, into a tape.
#pragma once

#include <cstdint>
#include <vector>

#include "instance/derivatives/Tape.h"

namespace vq {

/// Works like a stack calculator: `constant` and `variable` push an operand, `apply` replaces the
/// topmost operands by their result, and `endRow` takes the one that is left as the next row.
///
/// Constants are folded and operands exchanged, but nothing is done that would round differently:
/// a row has the value of its expression as written. The one exception is a term with a factor of
/// exactly 0 (0 times a, a times 0, 0 / a): it is the constant 0, so that it has no derivatives,
/// also where a is infinite or undefined.
class TapeRecorder {
 public:
  explicit TapeRecorder(int variableCount);

  void constant(double value);
  /// coefficient times the variable at a position in [0, variableCount).
  void variable(int position, double coefficient = 1);
  void negate() { applyUnary(Op::scale, -1); }
  /// Any operation that has operands and no constant.
  void apply(Op op);
  void endRow();

  [[nodiscard]] Tape finish() && { return std::move(tape_); }

 private:
  static constexpr int none = -1;

  /// A step of the unfinished row. The steps are linked so that two operands can be joined in
  /// either order at no cost.
  struct Link {
    Step step;
    int next = none;
    double argument = 0;  ///< the step's constant, or the position of its variable
  };

  struct Operand {
    int first = none;  ///< its steps; none for a constant
    int last = none;
    double value = 0;  ///< of a constant

    std::int64_t firstLeaf = 0;   ///< the variable steps are numbered as they come
    int width = 0;                ///< its distinct variables
    int shared = 0;               ///< how many of them occur in the operand above it too
    std::int64_t addedWidth = 0;  ///< of a sum: the widths of all its terms but the first
    double leastHessianEntries = 0;

    [[nodiscard]] bool isConstant() const { return first == none; }
  };

  void append(Operand& operand, Step step, double argument = 0);
  void countRepetition(int position);
  void applyUnary(Op op, double c);
  void applyBinary(Op op);
  void applyWithConstant(Op op, double c, bool constantIsFirst);
  void join(Op op, Operand& a, Operand b);

  Tape tape_;
  std::vector<Link> links_;
  std::vector<Operand> operands_;
  std::int64_t leafCount_ = 0;
  std::vector<std::int64_t> lastLeafOf_;  ///< by position
};

}  // namespace vq
