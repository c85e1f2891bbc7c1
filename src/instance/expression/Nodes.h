// The 24 classes of expression node, and the ways to make them.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "instance/expression/VqnLNode.h"

namespace vq {
namespace detail {

/// A node with as many children as its kind prescribes.
template <NodeKind Kind>
class FixedNode final : public VqnLNode {
 public:
  FixedNode() : VqnLNode(facts) { useSlots(ownSlots_); }
  ~FixedNode() override { deleteChildren(); }

 private:
  static constexpr NodeKindFacts facts = factsOf(Kind);
  std::array<NodePtr, facts.arity> ownSlots_;
};

/// A node with any number of children, and none at first.
template <NodeKind Kind>
class ListNode : public VqnLNode {
 public:
  ListNode() : VqnLNode(facts) {}
  ~ListNode() override { deleteChildren(); }

  void setNumberOfChildren(int count) final {
    deleteChildren();
    count = std::max(count, 0);
    ownSlots_ = std::make_unique<NodePtr[]>(count);
    useSlots(std::span(ownSlots_.get(), count));
  }

 private:
  static constexpr NodeKindFacts facts = factsOf(Kind);
  std::unique_ptr<NodePtr[]> ownSlots_;
};

/// A text that nearly always has its default, and then takes a quarter of the room of a string.
template <const std::string_view& Default>
class RareText {
 public:
  RareText& operator=(std::string_view text) {
    text_ = text == Default ? nullptr : std::make_unique<std::string>(text);
    return *this;
  }
  operator std::string_view() const { return text_ ? std::string_view(*text_) : Default; }
  bool operator==(std::string_view text) const { return std::string_view(*this) == text; }

 private:
  std::unique_ptr<std::string> text_;
};

inline constexpr std::string_view defaultNumberType = "real";
inline constexpr std::string_view defaultNumberId;

}  // namespace detail

using VqnLNodePlus = detail::FixedNode<NodeKind::plus>;
using VqnLNodeSum = detail::ListNode<NodeKind::sum>;
using VqnLNodeMinus = detail::FixedNode<NodeKind::minus>;
using VqnLNodeNegate = detail::FixedNode<NodeKind::negate>;
using VqnLNodeTimes = detail::FixedNode<NodeKind::times>;
using VqnLNodeDivide = detail::FixedNode<NodeKind::divide>;
using VqnLNodePower = detail::FixedNode<NodeKind::power>;
using VqnLNodeProduct = detail::ListNode<NodeKind::product>;
using VqnLNodeAbs = detail::FixedNode<NodeKind::abs>;
using VqnLNodeSquare = detail::FixedNode<NodeKind::square>;
using VqnLNodeSqrt = detail::FixedNode<NodeKind::sqrt>;
using VqnLNodeLn = detail::FixedNode<NodeKind::ln>;
using VqnLNodeExp = detail::FixedNode<NodeKind::exp>;
using VqnLNodeSin = detail::FixedNode<NodeKind::sin>;
using VqnLNodeCos = detail::FixedNode<NodeKind::cos>;
using VqnLNodeMin = detail::ListNode<NodeKind::min>;
using VqnLNodeMax = detail::ListNode<NodeKind::max>;
using VqnLNodeErf = detail::FixedNode<NodeKind::erf>;
using VqnLNodePI = detail::FixedNode<NodeKind::pi>;
using VqnLNodeE = detail::FixedNode<NodeKind::e>;
using VqnLNodeIf = detail::FixedNode<NodeKind::ifThenElse>;
using VqnLNodeAllDiff = detail::ListNode<NodeKind::allDiff>;

struct VqnLNodeNumber final : VqnLNode {
  explicit VqnLNodeNumber(double value = 0) : VqnLNode(facts), value(value) {}

  double value;
  detail::RareText<detail::defaultNumberType> type;
  detail::RareText<detail::defaultNumberId> id;

 private:
  static constexpr NodeKindFacts facts = factsOf(NodeKind::number);
};

/// Stands for coef * x[idx]. It may have children, which count for neither value nor variables.
struct VqnLNodeVariable final : detail::ListNode<NodeKind::variable> {
  explicit VqnLNodeVariable(int idx = -1, double coef = 1) : coef(coef), idx(idx) {}

  double coef;
  int idx;
};

/// The node as what its kind code says it is.
inline const VqnLNodeNumber& asNumber(const VqnLNode& node) {
  return static_cast<const VqnLNodeNumber&>(node);
}
inline const VqnLNodeVariable& asVariable(const VqnLNode& node) {
  return static_cast<const VqnLNodeVariable&>(node);
}

/// A node of the kind in its constructed state.
[[nodiscard]] NodePtr makeNode(NodeKind kind);

/// A node with its children: makeNode(NodeKind::plus, makeVariable(0), makeNumber(1)).
template <class... Children>
[[nodiscard]] NodePtr makeNode(NodeKind kind, NodePtr first, Children... others) {
  NodePtr node = makeNode(kind);
  node->setNumberOfChildren(1 + sizeof...(others));
  auto slot = node->children().begin();
  *slot = std::move(first);
  ((*++slot = std::move(others)), ...);
  return node;
}

[[nodiscard]] inline std::unique_ptr<VqnLNodeNumber> makeNumber(double value) {
  return std::make_unique<VqnLNodeNumber>(value);
}

[[nodiscard]] inline std::unique_ptr<VqnLNodeVariable> makeVariable(int idx, double coef = 1) {
  return std::make_unique<VqnLNodeVariable>(idx, coef);
}

}  // namespace vq
