// How each kind of node is recorded on a derivative tape.
#include <numbers>
#include <string_view>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "instance/derivatives/TapeRecorder.h"
#include "instance/expression/Nodes.h"
#include "instance/expression/Walk.h"

namespace vq {
namespace {

// Called at a node's first visit, before its children are recorded. What earlier nodes have pushed
// stays on the recorder.
[[noreturn]] void refuse(std::string_view name) {
  throw ErrorClass(concat(
      name, " operator not supported by current Algorithmic Differentiation implementation"));
}

/// One step of the walk, which leaves the value of every finished node on the recorder's stack.
int record(const VqnLNode& node, int visited, std::span<const int> varPositions,
           TapeRecorder& recorder) {
  // Waits until all operands are on the recorder's stack, the last child on top.
  const auto afterChildren = [&](Op op) {
    if (visited == node.numberOfChildren()) recorder.apply(op);
  };
  // Joins from left to right, as calculateFunction does: children a, b, c give a b op c op, so at
  // most two operands of the node are waiting at a time. A single child needs no operation and
  // stands for the whole node. Without children the node is visited just once, and the neutral
  // value is pushed in its place.
  const auto afterEachChild = [&](Op op, double valueOfNone) {
    if (node.numberOfChildren() == 0) recorder.constant(valueOfNone);
    if (visited >= 2) recorder.apply(op);
  };

  switch (node.kindCode) {
    case NodeKind::plus: afterChildren(Op::plus); break;
    case NodeKind::minus: afterChildren(Op::minus); break;
    case NodeKind::times: afterChildren(Op::times); break;
    case NodeKind::divide: afterChildren(Op::divide); break;
    case NodeKind::power: afterChildren(Op::power); break;
    case NodeKind::abs: afterChildren(Op::abs); break;
    case NodeKind::square: afterChildren(Op::square); break;
    case NodeKind::sqrt: afterChildren(Op::sqrt); break;
    case NodeKind::ln: afterChildren(Op::ln); break;
    case NodeKind::exp: afterChildren(Op::exp); break;
    case NodeKind::sin: afterChildren(Op::sin); break;
    case NodeKind::cos: afterChildren(Op::cos); break;
    case NodeKind::erf: afterChildren(Op::erf); break;
    case NodeKind::sum: afterEachChild(Op::plus, 0); break;
    case NodeKind::product: afterEachChild(Op::times, 1); break;
    case NodeKind::negate:
      // At the first visit the operand is not on the stack yet, and the recorder would negate
      // whatever lies on top.
      if (visited == 1) recorder.negate();
      break;
    case NodeKind::number: recorder.constant(asNumber(node).value); break;
    case NodeKind::pi: recorder.constant(std::numbers::pi); break;
    case NodeKind::e: recorder.constant(std::numbers::e); break;
    case NodeKind::variable:
      // The node's idx selects the entry of `varPositions` that holds the position on the tape, so
      // it must lie within that span; the -1 of a newly made variable does not.
      recorder.variable(varPositions[asVariable(node).idx], asVariable(node).coef);
      // Leaves at once, since children of a variable do not count. Going on would record them, and
      // the variable again after each.
      return leaveNode;
    case NodeKind::min: refuse("Min");
    case NodeKind::max: refuse("Max");
    case NodeKind::ifThenElse: refuse("if");
    case NodeKind::allDiff: refuse("AllDifferent");
  }
  return visited;
}

}  // namespace

// Adds exactly one operand to the recorder's stack and does not end the row, so the caller can
// still combine it with other terms before endRow.
void VqnLNode::constructADTape(std::span<const int> varPositions, TapeRecorder& recorder) const {
  walk(*this, [&](const VqnLNode& node, int visited) {
    return record(node, visited, varPositions, recorder);
  });
}

}  // namespace vq
