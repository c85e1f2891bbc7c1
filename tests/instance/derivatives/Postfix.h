// Expressions for tests, written in postfix: "x0 2 power x1 times".
#pragma once

#include <map>
#include <string>
#include <utility>

#include "../Instances.h"
#include "../NodeWords.h"

namespace vq::test {

inline NodePtr fromPostfix(const std::string& words) {
  return VqnLNode::createExpressionTreeFromPostfix(nodesOf(words));
}

/// An instance whose only row is an objective with this tree.
inline std::unique_ptr<VqInstance> objectiveOf(int variables, NodePtr root) {
  auto instance = blankInstance(variables, 1, 0);
  addNl(*instance, -1, std::move(root));
  return instance;
}

using Entries = std::map<std::pair<int, int>, double>;

inline Entries entriesOf(const SparseHessianMatrix* hessian) {
  Entries entries;
  for (int k = 0; hessian && k < hessian->number; ++k) {
    entries[{hessian->rowIndexes[k], hessian->columnIndexes[k]}] = hessian->values[k];
  }
  return entries;
}

}  // namespace vq::test
