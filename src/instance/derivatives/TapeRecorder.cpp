/*
 * Builds the rows of a tape from calls in postfix order. An operand on the stack operands_ is
 * either a folded constant or a chain of steps in links_, so that joining two operands relinks
 * their chains without moving steps. Widths and a lower bound on the Hessian entries are kept
 * along the way. endRow copies the finished chain into the streams of the tape and clears the
 * stack for the next row.
 */
#include "instance/derivatives/TapeRecorder.h"

#include <algorithm>
#include <utility>

namespace vq {

TapeRecorder::TapeRecorder(int variableCount) : lastLeafOf_(variableCount, none) {
  tape_.variableCount_ = variableCount;
}

void TapeRecorder::constant(double value) {
  operands_.push_back({.value = value, .firstLeaf = leafCount_});
}

void TapeRecorder::variable(int position, double coefficient) {
  countRepetition(position);
  operands_.push_back({.firstLeaf = leafCount_, .width = 1});
  // This must follow countRepetition, which needs the previous occurrence.
  lastLeafOf_[position] = leafCount_++;
  append(operands_.back(), Step(Op::variable), position);
  applyUnary(Op::scale, coefficient);
}

void TapeRecorder::apply(Op op) {
  if (operandCount(op) == 1) {
    applyUnary(op, 0);
  } else {
    applyBinary(op);
  }
}

void TapeRecorder::endRow() {
  Operand& row = operands_.back();
  if (row.isConstant()) append(row, Step(Op::constant), row.value);

  std::size_t depth = 0;
  for (int at = row.first; at != none; at = links_[at].next) {
    const auto& [step, next, argument] = links_[at];
    tape_.steps_.push_back(step);
    if (hasConstant(step.op)) tape_.numbers_.push_back(argument);
    // Reserves the places that Tape::evaluate fills, after the constant as it expects.
    for (int i = 0; i < Tape::partialCount(step.op); ++i) tape_.numbers_.push_back(0);
    if (step.op == Op::variable) tape_.variables_.push_back(static_cast<int>(argument));
    // A variable adds a value, an operation of two operands removes one. The depth grows by at
    // most 1 per step, so one more slot is enough.
    depth += 1 - operandCount(step.op);
    if (depth > tape_.stack_.size()) tape_.stack_.push_back(0);
  }
  tape_.starts_.push_back({tape_.steps_.size(), tape_.variables_.size(), tape_.numbers_.size()});
  tape_.leastHessianEntries_ = std::max(tape_.leastHessianEntries_, row.leastHessianEntries);
  // leafCount_ runs on, so leaves of earlier rows precede every operand of the next row, and
  // lastLeafOf_ needs no reset.
  links_.clear();
  operands_.clear();
}

void TapeRecorder::append(Operand& operand, Step step, double argument) {
  const int link = countOf(links_);
  (operand.isConstant() ? operand.first : links_[operand.last].next) = link;
  operand.last = link;
  links_.push_back({step, none, argument});
}

// Widths are counted without sets: a repeated variable is charged to the operand that holds its
// previous occurrence, and taken off when that operand is joined with the one above it.
void TapeRecorder::countRepetition(int position) {
  // Operands cover consecutive ranges of leaves in stack order. With first leaves 0, 3 and 5, a
  // previous occurrence at leaf 4 belongs to the operand that starts at 3.
  const auto above =
      std::ranges::upper_bound(operands_, lastLeafOf_[position], {}, &Operand::firstLeaf);
  if (above != operands_.begin()) ++std::prev(above)->shared;
}

void TapeRecorder::applyUnary(Op op, double c) {
  Operand& a = operands_.back();
  if (a.isConstant()) {
    a.value = expandUnary(op, a.value, c).value;
    return;
  }
  // A factor of exactly 0 wins over the operand, as in strongZeroProduct, and every base to the
  // power 0 is 1: the result is a constant, on which no derivative and no entry of the Hessian
  // can depend, whatever the operand's slope.
  const bool isZero = (op == Op::scale || op == Op::reciprocal) && c == 0;
  if (isZero || (op == Op::raiseTo && c == 0)) {
    a = {.value = isZero ? 0.0 : 1.0, .firstLeaf = a.firstLeaf};
    return;
  }
  // Adding 0, multiplying by 1 and raising to the power 1 need no step.
  if (op == Op::shift ? c == 0 : (op == Op::scale || op == Op::raiseTo) && c == 1) return;

  append(a, Step(op), c);
  if (op >= Op::square) {
    a.addedWidth = 0;
    // A curved function couples all its variables: width 3 gives a full triangle of 6 entries.
    a.leastHessianEntries = 0.5 * a.width * (a.width + 1);
  }
}

void TapeRecorder::applyBinary(Op op) {
  Operand b = operands_.back();
  operands_.pop_back();
  Operand& a = operands_.back();
  if (a.isConstant() && b.isConstant()) {
    a.value = expandBinary(op, a.value, b.value).value;
  } else if (b.isConstant()) {
    applyWithConstant(op, b.value, false);
  } else if (a.isConstant()) {
    // The result also covers the leaves of the constant operand, which may have been folded from
    // variables.
    b.firstLeaf = a.firstLeaf;
    applyWithConstant(op, std::exchange(a, b).value, true);
  } else {
    join(op, a, b);
  }
  operands_.back().shared = 0;
}

void TapeRecorder::applyWithConstant(Op op, double c, bool constantIsFirst) {
  switch (op) {
    case Op::plus: return applyUnary(Op::shift, c);
    case Op::minus:
      if (constantIsFirst) negate();
      // x - 5 becomes a shift by -5, and 5 - x a negation followed by a shift by 5.
      return applyUnary(Op::shift, constantIsFirst ? c : -c);
    case Op::times: return applyUnary(Op::scale, c);
    case Op::divide: return applyUnary(constantIsFirst ? Op::reciprocal : Op::divideBy, c);
    default: return applyUnary(constantIsFirst ? Op::exponential : Op::raiseTo, c);
  }
}

void TapeRecorder::join(Op op, Operand& a, Operand b) {
  // Saved before the swap, because the joined range starts at the lower operand whichever comes
  // first on the tape.
  const std::int64_t firstLeaf = a.firstLeaf;
  const int shared = std::min({a.shared, a.width, b.width});
  const bool swapped = b.width > a.width;
  if (swapped) {
    // a - b becomes -b + a, so no swapped minus reaches the tape.
    if (op == Op::minus) {
      append(b, Step(Op::scale), -1);
      op = Op::plus;
    }
    std::swap(a, b);
  }

  const bool isSum = op == Op::plus || op == Op::minus;
  // Pairs of unshared variables from both sides occur in neither operand, so they add to the
  // larger count. Widths 3 and 2 with 1 shared give 2 new pairs. The factor 1.0 keeps the product
  // out of integer arithmetic.
  const double newPairs = isSum ? 0 : 1.0 * (a.width - shared) * (b.width - shared);
  a.leastHessianEntries = std::max(a.leastHessianEntries, b.leastHessianEntries) + newPairs;
  a.firstLeaf = firstLeaf;
  a.width += b.width - shared;
  a.addedWidth = isSum ? a.addedWidth + b.width : 0;

  links_[a.last].next = b.first;
  a.last = b.last;
  // Two variables added give 2 * 1 >= 2, a whole sum; one variable added to a curved operand of
  // width 10 gives 2 < 11.
  const bool whole = 2 * a.addedWidth >= a.width;  // see HessianSweep
  append(a, Step(op, swapped, whole));
}

}  // namespace vq
