/*
 * Runs a row forward as a stack program to get its value, and backward to get its gradient. The
 * forward run leaves the partials of the steps in numbers_, among the constants, and the backward
 * run consumes them in reverse, so a row must be evaluated before its gradient is taken. Both use
 * stack_ from its beginning as scratch space, so two runs on one tape must not overlap.
 */
#include "instance/derivatives/Tape.h"

namespace vq {
namespace {

// The operations are template arguments so that a step costs one jump, not one per question asked
// about it.

/// Applies the operation to a, keeps its partials and moves past its numbers.
template <Op op>
double applyUnary(double a, double*& number) {
  // The constant is read and stepped over, not overwritten, so the row can be evaluated again at
  // another point. The operations without kept partials get their slope from it in takeSlope.
  const auto [value, partials] = expandUnary(op, a, hasConstant(op) ? *number++ : 0);
  if constexpr (Tape::partialCount(op) > 0) *number++ = partials.slope;
  if constexpr (Tape::partialCount(op) > 1) *number++ = partials.curvature;
  return value;
}

template <Op op>
double applyBinary(double first, double second, bool swapped, double*& number) {
  auto [value, partials] =
      swapped ? expandBinary(op, second, first) : expandBinary(op, first, second);
  // From here on, a means the operand that is first on the tape. For 6 / 2 with the 2 first, the
  // partials by numerator and denominator are 0.5 and -1.5, and they are kept as -1.5, 0.5.
  if (swapped) partials = partials.swapped();
  if constexpr (Tape::partialCount(op) > 0) {
    *number++ = partials.a;
    *number++ = partials.b;
  }
  if constexpr (Tape::partialCount(op) > 2) {
    *number++ = partials.aa;
    *number++ = partials.ab;
    *number++ = partials.bb;
  }
  return value;
}

}  // namespace

double Tape::evaluate(int row, const double* point) {
  const Step* const end = startOf(row + 1).step;
  const int* variable = startOf(row).variable;
  double* number = numbers_.data() + starts_[row].number;
  double top = 0;
  double* below = stack_.data();

  for (const Step* step = startOf(row).step; step != end; ++step) {
    switch (step->op) {
      case Op::constant: return *number;
      // The row's first variable pushes the initial 0, which is never used but takes a slot, so
      // the stack needs one slot per live value. For x - y, it holds 0 and x while top is y.
      case Op::variable:
        *below++ = top;
        top = point[*variable++];
        break;
      case Op::shift: top = applyUnary<Op::shift>(top, number); break;
      case Op::scale: top = applyUnary<Op::scale>(top, number); break;
      case Op::divideBy: top = applyUnary<Op::divideBy>(top, number); break;
      case Op::abs: top = applyUnary<Op::abs>(top, number); break;
      case Op::square: top = applyUnary<Op::square>(top, number); break;
      case Op::sqrt: top = applyUnary<Op::sqrt>(top, number); break;
      case Op::ln: top = applyUnary<Op::ln>(top, number); break;
      case Op::exp: top = applyUnary<Op::exp>(top, number); break;
      case Op::sin: top = applyUnary<Op::sin>(top, number); break;
      case Op::cos: top = applyUnary<Op::cos>(top, number); break;
      case Op::erf: top = applyUnary<Op::erf>(top, number); break;
      case Op::raiseTo: top = applyUnary<Op::raiseTo>(top, number); break;
      case Op::exponential: top = applyUnary<Op::exponential>(top, number); break;
      case Op::reciprocal: top = applyUnary<Op::reciprocal>(top, number); break;
      case Op::plus: top = applyBinary<Op::plus>(*--below, top, false, number); break;
      case Op::minus: top = applyBinary<Op::minus>(*--below, top, false, number); break;
      case Op::times: top = applyBinary<Op::times>(*--below, top, false, number); break;
      // Only divide and power look at swapped: plus and times are symmetric, and the recorder
      // turns a swapped minus into a plus.
      case Op::divide: top = applyBinary<Op::divide>(*--below, top, step->swapped, number); break;
      case Op::power: top = applyBinary<Op::power>(*--below, top, step->swapped, number); break;
    }
  }
  return top;
}

// Read backward, a row is its tree from the root down, second operands first. The adjoint is the
// derivative of the row by the current node; those of the first operands wait on the stack.
void Tape::addGradient(int row, double* gradient) {
  // The end of the row is the start of the next one, and the cursor takes what lies before it.
  Cursor at = startOf(row + 1);
  double adjoint = 1;
  double* waiting = stack_.data();
  // The second operand lies directly before its operation, so it is visited next while the first
  // one waits. For x * y at (3, 5), 5 waits for x and y receives 3.
  const auto branch = [&](const BinaryPartials& partials) {
    *waiting++ = adjoint * partials.a;
    adjoint *= partials.b;
  };

  while (true) {
    switch (const Op op = at.takeStep().op) {
      case Op::constant: return;
      case Op::variable:
        gradient[at.takeVariable()] += adjoint;
        // A leaf ends a subtree; with nothing waiting, the whole row has been read.
        if (waiting == stack_.data()) return;
        adjoint = *--waiting;
        break;
      // The slope is 1, but the call is still needed to move the cursor past the constant.
      case Op::shift: adjoint *= at.takeSlope(Op::shift); break;
      case Op::scale: adjoint *= at.takeSlope(Op::scale); break;
      case Op::divideBy:
      case Op::abs: adjoint *= at.takeSlope(op); break;
      case Op::plus: branch(at.takeBinaryPartials(Op::plus)); break;
      case Op::minus: branch(at.takeBinaryPartials(Op::minus)); break;
      case Op::times: branch(at.takeBinaryPartials(Op::times)); break;
      case Op::divide:
      case Op::power: branch(at.takeBinaryPartials(op)); break;
      default: adjoint *= at.takeCurvedPartials(op).slope;
    }
  }
}

}  // namespace vq
