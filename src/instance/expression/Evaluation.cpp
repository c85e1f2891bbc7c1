// The value of an expression at a point. A node's operands are the functionValue of its children.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "instance/derivatives/Operations.h"
#include "instance/expression/Nodes.h"
#include "instance/expression/Walk.h"

namespace vq {
namespace {

using Operands = std::span<const NodePtr>;

template <class Combine>
double fold(double value, Operands operands, Combine combine) {
  for (const NodePtr& operand : operands) value = combine(value, operand->functionValue);
  return value;
}

/// The first operand, replaced by each later one that is better: so a NaN neither replaces nor is
/// replaced.
template <class Better>
double best(Operands operands, Better better) {
  if (operands.empty()) return std::numeric_limits<double>::quiet_NaN();
  return fold(operands[0]->functionValue, operands.subspan(1),
              [&](double held, double next) { return better(next, held) ? next : held; });
}

/// Out of line, or its sorting would burden the evaluation of every other kind.
[[gnu::noinline]] bool allDifferent(Operands operands) {
  std::vector<double> values;
  values.reserve(operands.size());
  for (const NodePtr& operand : operands) {
    if (!std::isnan(operand->functionValue)) values.push_back(operand->functionValue);
  }
  std::sort(values.begin(), values.end());
  return std::adjacent_find(values.begin(), values.end()) == values.end();
}

int selectedBranch(const VqnLNode& ifNode) {
  return ifNode.children()[0]->functionValue >= 0 ? 1 : 2;
}

/// The next child whose value the node needs, or leaveNode.
int nextOperand(const VqnLNode& node, int visited) {
  if (visited == node.numberOfChildren() || node.kindCode == NodeKind::variable) return leaveNode;
  if (node.kindCode != NodeKind::ifThenElse || visited == 0) return visited;
  return visited == 1 ? selectedBranch(node) : leaveNode;
}

double valueOf(const VqnLNode& node, const double* x) {
  const Operands operands = node.children();
  const auto at = [&](int position) { return operands[position]->functionValue; };
  switch (node.kindCode) {
    case NodeKind::plus: return at(0) + at(1);
    case NodeKind::sum: return fold(0, operands, std::plus());
    case NodeKind::minus: return at(0) - at(1);
    case NodeKind::negate: return -at(0);
    case NodeKind::times: return at(0) * at(1);
    case NodeKind::divide: return at(0) / at(1);
    case NodeKind::power: return std::pow(at(0), at(1));
    case NodeKind::product: return fold(1, operands, std::multiplies());
    case NodeKind::abs: return std::fabs(at(0));
    case NodeKind::square: return at(0) * at(0);
    case NodeKind::sqrt: return std::sqrt(at(0));
    case NodeKind::ln: return std::log(at(0));
    case NodeKind::exp: return std::exp(at(0));
    case NodeKind::sin: return std::sin(at(0));
    case NodeKind::cos: return std::cos(at(0));
    case NodeKind::min: return best(operands, std::less());
    case NodeKind::max: return best(operands, std::greater());
    case NodeKind::erf: return approximateErf(at(0));
    case NodeKind::number: return asNumber(node).value;
    case NodeKind::pi: return std::numbers::pi;
    case NodeKind::e: return std::numbers::e;
    case NodeKind::variable: return asVariable(node).coef * x[asVariable(node).idx];
    case NodeKind::ifThenElse: return at(selectedBranch(node));
    case NodeKind::allDiff: return allDifferent(operands) ? 1 : 0;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double VqnLNode::calculateFunction(const double* x) {
  // Solvers evaluate every row in every iteration; a walker that stays spares them all allocation.
  thread_local Walker<VqnLNode> walker;
  walker.walk(*this, [x](VqnLNode& node, int visited) {
    const int next = nextOperand(node, visited);
    if (next == leaveNode) node.functionValue = valueOf(node, x);
    return next;
  });
  return functionValue;
}

}  // namespace vq
