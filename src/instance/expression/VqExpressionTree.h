// One expression of an instance: a root node, and what is remembered about the nodes below it.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "instance/expression/Nodes.h"

namespace vq {

/// Except for IsEqual and addTerm, the operations need a root.
struct VqExpressionTree {
  VqExpressionTree() = default;
  explicit VqExpressionTree(NodePtr root) : root(std::move(root)) {}
  ~VqExpressionTree();

  /// The value at x; with new_x false, the value of the last evaluation.
  double calculateFunction(const double* x, bool new_x) {
    if (new_x) cachedValue = root->calculateFunction(x);
    return cachedValue;
  }

  /// The variable indexes with their order of first appearance, as of the first request.
  const std::map<int, int>* getVariableIndiciesMap();

  [[nodiscard]] NodeList getPrefixFromExpressionTree() const;
  [[nodiscard]] NodeList getPostfixFromExpressionTree() const;

  /// Compares the structure only.
  [[nodiscard]] bool IsEqual(const VqExpressionTree* other) const;

  /// The root becomes plus(root, term), or the term when there is no root.
  void addTerm(NodePtr term);

  NodePtr root;
  std::unique_ptr<std::map<int, int>> variableIndexMap;  ///< reset it after changing the nodes
  double cachedValue = std::numeric_limits<double>::quiet_NaN();
  bool reTapeRequested = false;  ///< the expression holds a kind that is not smooth
  bool ownsNodes = true;         ///< cleared: the nodes are left to whoever has taken them
};

}  // namespace vq
