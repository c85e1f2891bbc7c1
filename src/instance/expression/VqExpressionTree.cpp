/*
 * Passes the questions about one expression on to its root, and builds the variable map on the
 * first request.
 */
#include "instance/expression/VqExpressionTree.h"

#include <tuple>

#include "VqUtils/Comparison.h"

namespace vq {

VqExpressionTree::~VqExpressionTree() {
  // Releasing the root keeps the unique_ptr from deleting nodes that now belong to someone else.
  if (!ownsNodes) std::ignore = root.release();
}

const std::map<int, int>* VqExpressionTree::getVariableIndiciesMap() {
  if (!variableIndexMap) root->getVariableIndexMap(&ensure(variableIndexMap));
  return variableIndexMap.get();
}

NodeList VqExpressionTree::getPrefixFromExpressionTree() const {
  return root->getPrefixFromExpressionTree();
}

NodeList VqExpressionTree::getPostfixFromExpressionTree() const {
  return root->getPostfixFromExpressionTree();
}

bool VqExpressionTree::IsEqual(const VqExpressionTree* other) const {
  return other != nullptr && isEqual(root.get(), other->root.get());
}

void VqExpressionTree::addTerm(NodePtr term) {
  root = root ? makeNode(NodeKind::plus, std::move(root), std::move(term)) : std::move(term);
  // The new term may bring variables that the map lacks. A map pointer handed out earlier dangles
  // from here on.
  variableIndexMap.reset();
}

}  // namespace vq
