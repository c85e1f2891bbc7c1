// The structure of trees: linking, listing, comparing and deleting nodes.
#include "instance/expression/VqnLNode.h"

#include <algorithm>
#include <utility>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "instance/expression/Nodes.h"
#include "instance/expression/Walk.h"

namespace vq {
namespace {

enum class TopOfStack { firstChild, lastChild };

/// Links a list in which every node comes after its operands. The front of the list serves as the
/// stack of finished subtrees.
NodePtr linkOperandsFirst(OwnedList<VqnLNode> nodes, TopOfStack order) {
  constexpr auto malformed = "the list of nodes is not one whole expression";
  auto stackEnd = nodes.begin();
  for (NodePtr& entry : nodes) {
    NodePtr node = std::move(entry);
    if (!node || node->numberOfChildren() > stackEnd - nodes.begin()) throw ErrorClass(malformed);
    const std::span<NodePtr> slots = node->children();
    const auto operands = stackEnd - node->numberOfChildren();
    if (order == TopOfStack::firstChild) std::reverse(operands, stackEnd);
    std::move(operands, stackEnd, slots.begin());
    *operands = std::move(node);
    stackEnd = operands + 1;
  }
  if (stackEnd - nodes.begin() != 1) throw ErrorClass(malformed);
  return std::move(nodes.front());
}

void appendPrefix(VqnLNode& root, NodeList& nodes) {
  walk(root, [&](VqnLNode& node, int visited) {
    if (visited == 0) nodes.push_back(&node);
    return visited;
  });
}

void appendPostfix(VqnLNode& root, NodeList& nodes) {
  walk(root, [&](VqnLNode& node, int visited) {
    if (visited == node.numberOfChildren()) nodes.push_back(&node);
    return visited;
  });
}

/// Whether two nodes are of one kind and have children in the same slots.
bool sameShape(const VqnLNode& first, const VqnLNode& second) {
  return first.kindCode == second.kindCode &&
         std::ranges::equal(first.children(), second.children(),
                            [](const NodePtr& a, const NodePtr& b) { return !a == !b; });
}

}  // namespace

void VqnLNode::setNumberOfChildren(int count) {
  if (count == numberOfChildren_) return;
  throw ErrorClass(concat("a ", factsOf(kindCode).token, " node cannot have ", count, " children"));
}

// A destructor must not allocate, so this is the one walk without a Walker: on the way down, the
// slot that a child has left holds the chain of the ancestors. A node is deleted only when it has
// no children left.
void VqnLNode::deleteChildren() noexcept {
  while (numberOfChildren_ > 0) {
    NodePtr node = std::move(slots_[--numberOfChildren_]);
    NodePtr parent;
    while (node) {
      if (node->numberOfChildren_ == 0) {
        node = std::exchange(parent, nullptr);
        if (node) parent = std::move(node->slots_[--node->numberOfChildren_]);
      } else if (NodePtr& slot = node->children().back(); slot) {
        NodePtr child = std::exchange(slot, std::move(parent));
        parent = std::exchange(node, std::move(child));
      } else {
        --node->numberOfChildren_;
      }
    }
  }
}

NodePtr VqnLNode::cloneVqnLNode() const { return makeNode(kindCode); }

void VqnLNode::getVariableIndexMap(std::map<int, int>* variables) const {
  walk(*this, [&](const VqnLNode& node, int visited) {
    if (node.kindCode != NodeKind::variable) return visited;
    variables->try_emplace(asVariable(node).idx, countOf(*variables));
    return leaveNode;
  });
}

bool VqnLNode::IsEqual(const VqnLNode* other) const {
  bool equal = other != nullptr;
  std::vector<const VqnLNode*> twins{other};  // the path in the other tree
  walk(*this, [&](const VqnLNode& node, int visited) {
    if (equal && visited == 0) equal = sameShape(node, *twins.back());
    if (!equal) return leaveNode;
    if (visited == node.numberOfChildren()) {
      twins.pop_back();
    } else if (const NodePtr& twin = twins.back()->children()[visited]) {
      twins.push_back(twin.get());
    }
    return visited;
  });
  return equal;
}

NodeList VqnLNode::preOrderVqnLNodeTraversal(NodeList* nodes) {
  appendPrefix(*this, *nodes);
  return *nodes;
}

NodeList VqnLNode::postOrderVqnLNodeTraversal(NodeList* nodes) {
  appendPostfix(*this, *nodes);
  return *nodes;
}

NodeList VqnLNode::getPrefixFromExpressionTree() {
  NodeList nodes;
  appendPrefix(*this, nodes);
  return nodes;
}

NodeList VqnLNode::getPostfixFromExpressionTree() {
  NodeList nodes;
  appendPostfix(*this, nodes);
  return nodes;
}

NodePtr VqnLNode::createExpressionTreeFromPrefix(OwnedList<VqnLNode> nodes) {
  std::reverse(nodes.begin(), nodes.end());
  return linkOperandsFirst(std::move(nodes), TopOfStack::firstChild);
}

NodePtr VqnLNode::createExpressionTreeFromPostfix(OwnedList<VqnLNode> nodes) {
  return linkOperandsFirst(std::move(nodes), TopOfStack::lastChild);
}

}  // namespace vq
