// Expressions for tests, written in postfix: "x0 2 power x1 times".
#pragma once

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "../Instances.h"

namespace vq::test {

/// The words are x0, x1, ..., numbers and token names; a kind of any arity is followed by its
/// number of children, as in sum:3.
inline NodePtr fromPostfix(const std::string& text) {
  OwnedList<VqnLNode> nodes;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word[0] == 'x') {
      nodes.push_back(makeVariable(std::stoi(word.substr(1))));
    } else if (word[0] == '-' || isDigit(word[0])) {
      nodes.push_back(makeNumber(std::stod(word)));
    } else {
      const std::size_t colon = word.find(':');
      const std::string_view name = std::string_view(word).substr(0, colon);
      nodes.push_back(makeNode(std::ranges::find(nodeKinds, name, &NodeKindFacts::token)->kind));
      if (colon != word.npos) nodes.back()->setNumberOfChildren(std::stoi(word.substr(colon + 1)));
    }
  }
  return VqnLNode::createExpressionTreeFromPostfix(std::move(nodes));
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
