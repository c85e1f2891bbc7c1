/*
 * Builds a table of one maker function per entry of nodeKinds at compile time, from which makeNode
 * picks the one for a kind.
 */
#include "instance/expression/Nodes.h"

#include <cstddef>

namespace vq {
namespace {

template <NodeKind Kind>
NodePtr make() {
  // Number and variable have classes of their own and must be sorted out before the arity is
  // asked: by its arity a variable would become a plain list node, without the coef and idx that
  // asVariable relies on.
  if constexpr (Kind == NodeKind::number) {
    return std::make_unique<VqnLNodeNumber>();
  } else if constexpr (Kind == NodeKind::variable) {
    return std::make_unique<VqnLNodeVariable>();
  } else if constexpr (factsOf(Kind).arity == anyArity) {
    return std::make_unique<detail::ListNode<Kind>>();
  } else {
    return std::make_unique<detail::FixedNode<Kind>>();
  }
}

/// One maker for each entry of nodeKinds.
template <std::size_t... Position>
constexpr auto makersOf(std::index_sequence<Position...>) {
  return std::array{&make<nodeKinds[Position].kind>...};
}

}  // namespace

NodePtr makeNode(NodeKind kind) {
  static constexpr auto makers = makersOf(std::make_index_sequence<nodeKinds.size()>());
  // The codes have gaps, so the index is the position of the facts within nodeKinds: minus, code
  // 1003, is at 2.
  return makers[&factsOf(kind) - nodeKinds.data()]();
}

}  // namespace vq
