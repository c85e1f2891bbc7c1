/*
 * Builds a sum node with one product per Mod row, each product pairing a new multiplier variable
 * with the borrowed root of that row's tree.
 */
#include "instance/LagrangianTree.h"

#include <tuple>

#include "VqUtils/Conventions.h"

namespace vq {

LagrangianTree::LagrangianTree(RowMap modMap, InstanceSize size) : tree(makeNode(NodeKind::sum)) {
  tree.root->setNumberOfChildren(countOf(modMap));
  const std::span<NodePtr> products = tree.root->children();
  for (int i = 0; i < countOf(modMap); ++i) {
    const int row = modMap[i].row;
    // With 4 variables and 3 constraints, constraint 1 gets variable 5, and the objectives start
    // at 7.
    const int multiplier = row >= 0 ? row : size.constraints + objectivePosition(row);
    products[i] = makeNode(NodeKind::times, makeVariable(size.variables + multiplier), NodePtr());
  }
  // Last, when nothing can raise any more: only the destructor gives these back.
  for (int i = 0; i < countOf(modMap); ++i) {
    products[i]->children()[1].reset(modMap[i].tree->root.get());
  }
}

LagrangianTree::~LagrangianTree() {
  // Lets go of the borrowed roots first, or destroying the sum would delete nodes of the Mod
  // trees.
  for (NodePtr& product : tree.root->children()) std::ignore = product->children()[1].release();
}

}  // namespace vq
