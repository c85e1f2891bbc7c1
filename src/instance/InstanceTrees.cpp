// The operations of an instance on its row map and its Mod map.
#include "instance/VqInstance.h"
#include "instance/expression/ExpressionText.h"

namespace vq {
namespace {

std::map<int, VqExpressionTree*> copyOf(RowMap rows) {
  // The rows arrive in ascending order with no repeats, so inserting at the end keeps the copy
  // linear in time. Only pointers are copied: the caller gets a map of its own, but its entries
  // are the instance's trees themselves.
  std::map<int, VqExpressionTree*> copy;
  for (const auto& [row, tree] : rows) copy.emplace_hint(copy.end(), row, tree);
  return copy;
}

VqnLNode& rootOfRow(RowMap rows, int row, std::string_view method) {
  VqExpressionTree* tree = treeOfRow(rows, row);
  // The public getters pass `__func__`, so the message names the method that was called, as in
  // "Error in getNonlinearExpressionTreeInPrefix, rowIdx not valid".
  if (tree == nullptr) throw ErrorClass(concat("Error in ", method, ", rowIdx not valid"));
  return *tree->root;
}

}  // namespace

RowTrees& VqInstance::rowTrees() {
  if (!rowTrees_) {
    // The counts have to be current before `size()` is handed over, because the constructor of the
    // row trees checks the row of each nl element against them.
    recount();
    rowTrees_.emplace(nlElements(), size());
  }
  return *rowTrees_;
}

RowTrees& VqInstance::modTrees() {
  // Must precede the lookup: it creates the Mod map, folds the quadratic terms into it and
  // collects the variable lists, all of which the Mod getters read.
  initializeNonLinearStructures();
  return rowTrees();
}

void VqInstance::duplicateExpressionTreesMap() { rowTrees().duplicate(); }

bool VqInstance::addQTermsToExressionTree() {
  if (quadraticTermElements().empty()) return true;
  // The Mod map is split off before folding, so a row that has quadratic terms alone is added to
  // it without changing a row map that already has entries.
  duplicateExpressionTreesMap();
  rowTrees().foldQuadraticTerms(quadraticTermElements());
  return true;
}

bool VqInstance::initializeNonLinearStructures() {
  if (nonlinearStructuresReady_) return true;
  // `rowTrees()` recounts when it builds the trees, but the check below reads the counts before
  // that happens.
  if (!rowTrees_) recount();
  processVariables();
  // Checked before this method touches the trees. Fewer constants than counted rows means that
  // later steps would index past the ends of these arrays.
  if (countOf(objectiveArrays().constants) < getObjectiveNumber() ||
      countOf(constraintArrays().constants) < getConstraintNumber()) {
    throw ErrorClass("the instance counts objectives or constraints that were never defined");
  }
  duplicateExpressionTreesMap();
  addQTermsToExressionTree();
  // Comes after the folding, so that variables occurring just in quadratic terms are listed too.
  // It also closes the trees to further quadratic terms.
  rowTrees().collectVariables();
  getDenseObjectiveCoefficients();
  // Set last: if a step above raises, the next call tries again instead of taking half-built
  // structures for finished ones.
  nonlinearStructuresReady_ = true;
  return true;
}

bool VqInstance::initForAlgDiff() {
  if (algDiffInitialized_) return true;
  initializeNonLinearStructures();
  initObjGradients();
  algDiffInitialized_ = true;
  return true;
}

int VqInstance::getNumberOfNonlinearObjectives() { return rowTrees().objectiveCount(); }

int VqInstance::getNumberOfNonlinearConstraints() { return rowTrees().constraintCount(); }

std::map<int, int> VqInstance::getAllNonlinearVariablesIndexMap() {
  // Maps each nonlinear variable to its rank among them: with variables 2, 5 and 7 the result is 2
  // to 0, 5 to 1 and 7 to 2. The size is read before the insertion, which is what makes it the
  // rank.
  std::map<int, int> positions;
  for (const int index : modTrees().nonlinearVariables()) {
    positions.emplace_hint(positions.end(), index, countOf(positions));
  }
  return positions;
}

std::map<int, VqExpressionTree*> VqInstance::getAllNonlinearExpressionTrees() {
  return copyOf(rowTrees().rowMap());
}

std::map<int, VqExpressionTree*> VqInstance::getAllNonlinearExpressionTreesMod() {
  return copyOf(modTrees().modMap());
}

VqExpressionTree* VqInstance::getNonlinearExpressionTree(int rowIdx) {
  // Gives nullptr for a row without a tree, whereas the prefix, postfix and infix getters raise
  // ErrorClass.
  return treeOfRow(rowTrees().rowMap(), rowIdx);
}

VqExpressionTree* VqInstance::getNonlinearExpressionTreeMod(int rowIdx) {
  return treeOfRow(modTrees().modMap(), rowIdx);
}

std::span<const int> VqInstance::getNonlinearExpressionTreeIndexes() {
  return rowTrees().rowIndexes();
}

std::span<const int> VqInstance::getNonlinearExpressionTreeModIndexes() {
  return modTrees().modRowIndexes();
}

int VqInstance::getNumberOfNonlinearExpressionTreeIndexes() {
  return countOf(getNonlinearExpressionTreeIndexes());
}

int VqInstance::getNumberOfNonlinearExpressionTreeModIndexes() {
  return countOf(getNonlinearExpressionTreeModIndexes());
}

NodeList VqInstance::getNonlinearExpressionTreeInPrefix(int rowIdx) {
  return rootOfRow(rowTrees().rowMap(), rowIdx, __func__).getPrefixFromExpressionTree();
}

NodeList VqInstance::getNonlinearExpressionTreeInPostfix(int rowIdx) {
  return rootOfRow(rowTrees().rowMap(), rowIdx, __func__).getPostfixFromExpressionTree();
}

NodeList VqInstance::getNonlinearExpressionTreeModInPrefix(int rowIdx) {
  return rootOfRow(modTrees().modMap(), rowIdx, __func__).getPrefixFromExpressionTree();
}

NodeList VqInstance::getNonlinearExpressionTreeModInPostfix(int rowIdx) {
  return rootOfRow(modTrees().modMap(), rowIdx, __func__).getPostfixFromExpressionTree();
}

std::string VqInstance::getNonlinearExpressionTreeInInfix(int rowIdx) {
  initForAlgDiff();
  return infixText(rootOfRow(rowTrees().rowMap(), rowIdx, __func__));
}

}  // namespace vq
