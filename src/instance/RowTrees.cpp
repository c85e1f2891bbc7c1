/*
 * Takes the expression trees over from the nl elements, keeps them in maps sorted by row, and can
 * hand them back in their former shape. Construction merges the elements of a row into one tree.
 * Quadratic terms are then folded into the Mod map, after which `collectVariables` lists the
 * variables of each row; linear terms folded later rely on those lists. The row map and the Mod
 * map point to shared trees, so a term added through one shows in the other. `giveBack` undoes the
 * additions and merges in reverse order.
 */
#include "instance/RowTrees.h"

#include <algorithm>
#include <iostream>
#include <tuple>

#include "instance/DerivedArrays.h"
#include "instance/expression/Walk.h"

namespace vq {
namespace {

RowMap::iterator firstFromRow(RowMap map, int row) {
  // A binary search, so the map must be in ascending row order. It gives the end when all rows are
  // smaller.
  return std::ranges::lower_bound(map, row, {}, &RowTree::row);
}

std::span<const int> listRowsOnce(std::optional<std::vector<int>>& rows, RowMap map) {
  if (!rows) {
    // Filled on the first request and kept, so the span handed out stays valid until `giveBack`
    // drops the list.
    rows.emplace(map.size());
    std::ranges::transform(map, rows->begin(), &RowTree::row);
  }
  return *rows;
}

/// The elements by row, and within a row in document order.
std::vector<Nl*> checkedByRow(std::span<const std::unique_ptr<Nl>> elements, InstanceSize size) {
  std::vector<Nl*> sorted;
  sorted.reserve(elements.size());
  for (const auto& element : elements) {
    // All elements are checked before the constructor changes any of them, so bad input leaves
    // every tree with its element.
    if (!element || !element->expressionTree || !element->expressionTree->root) {
      throw ErrorClass("an nl element has no expression");
    }
    size.checkRow(element->idx, "an nl element");
    sorted.push_back(element.get());
  }
  std::ranges::stable_sort(sorted, {}, &Nl::idx);
  return sorted;
}

/// Makes the later tree plus(earlier, later). The earlier one goes on showing its nodes.
void mergeInto(VqExpressionTree& later, VqExpressionTree& earlier) {
  NodePtr sum = makeNode(NodeKind::plus, nullptr, std::move(later.root));
  // For a moment two owners hold the earlier root. Clearing `ownsNodes` next leaves the new sum as
  // the one that deletes it.
  sum->children()[0].reset(earlier.root.get());
  earlier.ownsNodes = false;
  later.root = std::move(sum);
  // The stored variable map described the tree before the merge.
  later.variableIndexMap.reset();
  later.reTapeRequested = later.reTapeRequested || earlier.reTapeRequested;
}

/// Takes off the terms that addTerm has put above `root`.
void unfold(VqExpressionTree& tree, const VqnLNode* root) {
  // Two added terms turn root R into plus(plus(R, a), b), and two steps down the left side reach R
  // again. The other conditions end the walk if R is no longer there.
  while (tree.root && tree.root.get() != root && tree.root->kindCode == NodeKind::plus) {
    const NodePtr sum = std::move(tree.root);
    // Moves the left operand out first, so that deleting the sum takes just the added term with
    // it.
    tree.root = std::move(sum->children()[0]);
  }
  tree.variableIndexMap.reset();
}

bool lacksOperand(const VqnLNode& node) {
  // A node without children is complete if it is a leaf, but min and max have no value without an
  // operand.
  if (node.children().empty()) {
    return node.kindCode == NodeKind::min || node.kindCode == NodeKind::max;
  }
  return std::ranges::any_of(node.children(), [](const NodePtr& child) { return !child; });
}

void reportDeletion(std::string_view list) {
  std::cout << "Deleting  " << list << "\nDone Deleting  " << list << '\n';
}

}  // namespace

int positionOfRow(RowMap map, int row) {
  const auto found = firstFromRow(map, row);
  return found != map.end() && found->row == row ? static_cast<int>(found - map.begin()) : -1;
}

VqExpressionTree* treeOfRow(RowMap map, int row) {
  const int position = positionOfRow(map, row);
  return position < 0 ? nullptr : map[position].tree;
}

NodePtr makeQuadraticNode(int idxOne, int idxTwo, double coef) {
  // The coefficient sits on the first variable: 3 * x1 * x2 becomes times(3 x1, x2).
  return makeNode(NodeKind::times, makeVariable(idxOne, coef), makeVariable(idxTwo));
}

RowTrees::RowTrees(std::span<const std::unique_ptr<Nl>> elements, InstanceSize size) : size_(size) {
  const std::vector<Nl*> sorted = checkedByRow(elements, size);
  // Room is reserved before ownership changes hands, so no append below can fail for lack of
  // memory and leave a tree with two owners or none.
  trees_.reserve(sorted.size());
  taken_.reserve(sorted.size());
  merges_.reserve(sorted.size());
  rowMap_.reserve(sorted.size());
  for (int k = 0; k < countOf(sorted); ++k) {
    Nl& element = *sorted[k];
    VqExpressionTree& tree = *element.expressionTree;
    // Elements a, b and c of one row become plus(plus(a, b), c). Just the last tree enters the row
    // map, and each merge is noted for `giveBack`.
    if (k + 1 < countOf(sorted) && sorted[k + 1]->idx == element.idx) {
      VqExpressionTree& later = *sorted[k + 1]->expressionTree;
      const bool reTapeRequested = later.reTapeRequested;
      mergeInto(later, tree);
      merges_.push_back({&later, &tree, later.root.get(), reTapeRequested});
    } else {
      element.ownsExpressionTree = false;
      trees_.emplace_back(&tree);
      taken_.push_back({&tree, tree.root.get()});
      rowMap_.push_back({element.idx, &tree});
    }
  }
}

RowTrees::~RowTrees() {
  if (!modMap_) {
    for (const RowTree& entry : rowMap_) {
      std::cout << "Deleting an expression tree from the map for row  " << entry.row << '\n';
    }
  }
  if (rowIndexes_ && !rowMap_.empty()) reportDeletion("m_miNonlinearExpressionTreeIndexes");
  if (modRowIndexes_ && !modMap().empty()) reportDeletion("m_miNonlinearExpressionTreeModIndexes");
}

void RowTrees::duplicate() {
  // Copies the entries, not the trees. A second call must not replace a Mod map that may already
  // have extra rows.
  if (!modMap_) modMap_ = rowMap_;
}

void RowTrees::foldQuadraticTerms(std::span<const std::unique_ptr<QuadraticTerm>> terms) {
  if (quadraticTermsFolded_ || terms.empty()) return;
  // All terms are checked before the first is added, so a bad one leaves the trees as they were.
  for (const auto& term : terms) checkedTerm(term.get(), size_);

  const int firstRow = -size_.objectives;
  // Indexed from the lowest row: with 2 objectives and 3 constraints, row -2 is at 0 and row 2 at
  // 4. The leading zero makes the addition run in `std::size_t`, beyond the range of int.
  std::vector<VqExpressionTree*> byRow(std::size_t{0} + size_.objectives + size_.constraints);
  for (const auto& [row, tree] : modMap()) byRow[row - firstRow] = tree;
  for (const auto& term : terms) {
    VqExpressionTree*& tree = byRow[term->idx - firstRow];
    // A row without an nl element gets an empty tree that belongs to this object, not to an
    // element.
    if (tree == nullptr) tree = trees_.emplace_back(std::make_unique<VqExpressionTree>()).get();
    tree->addTerm(makeQuadraticNode(term->idxOne, term->idxTwo, term->coef));
  }

  modMap_.emplace().reserve(trees_.size());
  // Going through the rows in ascending order keeps the new Mod map sorted, as the binary searches
  // need.
  for (int row = firstRow; row < size_.constraints; ++row) {
    if (VqExpressionTree* tree = byRow[row - firstRow]) modMap_->push_back({row, tree});
  }
  if (rowMap_.empty()) rowMap_ = *modMap_;
  quadraticTermsFolded_ = true;
}

void RowTrees::collectVariables() {
  constexpr int nowhere = -1;
  const RowMap rows = modMap();
  // Holds for each variable the position of the last row that contained it, so repeats within a
  // row are found without clearing the array between rows. If row 0 reads x4, x1, x4 and row 1
  // reads x4, the variables are 1, 4, 4 and the starts 0, 2, 3.
  std::vector<int> lastSeenAt(rows.empty() ? 0 : size_.variables, nowhere);
  std::vector<int> starts{0};
  std::vector<int> variables;
  starts.reserve(rows.size() + 1);

  Walker<const VqnLNode> walker;
  for (int position = 0; position < countOf(rows); ++position) {
    walker.walk(*rows[position].tree->root, [&](const VqnLNode& node, int visited) {
      if (node.kindCode == NodeKind::variable) {
        const int index = asVariable(node).idx;
        size_.checkVariable(index, "a variable node");
        if (std::exchange(lastSeenAt[index], position) != position) variables.push_back(index);
        return leaveNode;
      }
      // Tested on the first visit, before the walk goes down into the operands.
      if (visited == 0 && lacksOperand(node)) {
        throw ErrorClass(concat("an operand of ", node.getTokenName(), " is missing in row ",
                                rows[position].row));
      }
      return visited;
    });
    // Sorts this row's part alone. `hasFolded` searches it by bisection, and derivative entries
    // follow its order.
    std::sort(variables.begin() + starts.back(), variables.end());
    starts.push_back(countOf(variables));
  }

  // Stored after the whole walk has succeeded, so an exception leaves the former lists in place.
  rowVariableStarts_ = std::move(starts);
  rowVariables_ = std::move(variables);
  quadraticTermsFolded_ = true;  // new Mod rows would no longer match these lists
  nonlinearVariables_.clear();
  for (int index = 0; index < countOf(lastSeenAt); ++index) {
    if (lastSeenAt[index] != nowhere) nonlinearVariables_.push_back(index);
  }
}

void RowTrees::foldLinearTerm(int modPosition, int variable, double coefficient) {
  // The variable must already occur in the row's tree, because the collected lists are not updated
  // here.
  modMap()[modPosition].tree->addTerm(makeVariable(variable, coefficient));
}

bool RowTrees::hasFolded(int row, int variable) const {
  if (!linearTermsFolded) return false;
  const int position = positionOfRow(modMap(), row);
  // No record is kept per term: once linear terms are folded, a variable counts as folded if the
  // row's tree contains it.
  return position >= 0 && std::ranges::binary_search(variablesOf(position), variable);
}

void RowTrees::giveBack(std::span<const std::unique_ptr<Nl>> elements) {
  // Trees of elements that a caller has removed since are gone; nothing here touches them.
  std::vector<const VqExpressionTree*> alive;
  for (const auto& element : elements) {
    if (element) alive.push_back(element->expressionTree.get());
  }
  for (const auto& tree : trees_) alive.push_back(tree.get());
  std::ranges::sort(alive);
  const auto isAlive = [&](const VqExpressionTree* tree) {
    return std::ranges::binary_search(alive, tree);
  };

  // Added terms lie above the merge sums, so they have to come off before the merges can be
  // undone.
  for (const Taken& taken : taken_) unfold(*taken.tree, taken.root);
  for (std::size_t k = merges_.size(); k-- > 0;) {  // the last merge of a row first
    const Merge& merge = merges_[k];
    if (!isAlive(merge.later) || !isAlive(merge.earlier)) continue;
    VqExpressionTree& later = *merge.later;
    VqExpressionTree& earlier = *merge.earlier;
    // Skips a merge whose nodes have been replaced since, as taking that sum apart would disturb a
    // different tree.
    if (later.root.get() != merge.sum || later.root->children()[0].get() != earlier.root.get()) {
      continue;
    }
    // The earlier tree still points to these nodes and owns them again below, so the sum must not
    // delete them.
    std::ignore = later.root->children()[0].release();
    later.root = std::move(later.root->children()[1]);
    later.variableIndexMap.reset();
    later.reTapeRequested = merge.reTapeRequested;
    earlier.ownsNodes = true;
  }

  // Each taken tree back to its element, unless a caller has removed that since.
  std::vector<const VqExpressionTree*> taken(taken_.size());
  std::ranges::transform(taken_, taken.begin(), &Taken::tree);
  std::ranges::sort(taken);
  std::vector<const VqExpressionTree*> returned;
  for (const auto& element : elements) {
    if (element && !element->ownsExpressionTree &&
        std::ranges::binary_search(taken, element->expressionTree.get())) {
      element->ownsExpressionTree = true;
      returned.push_back(element->expressionTree.get());
    }
  }
  std::ranges::sort(returned);
  for (auto& tree : trees_) {
    // The element is the owner again, so the pointer is released without deleting the tree. Trees
    // made for quadratic terms match no element and stay here.
    if (std::ranges::binary_search(returned, tree.get())) std::ignore = tree.release();
  }
  std::erase(trees_, nullptr);

  taken_.clear();
  merges_.clear();
  rowMap_.clear();
  modMap_.reset();
  rowIndexes_.reset();
  modRowIndexes_.reset();
}

std::span<const int> RowTrees::rowIndexes() { return listRowsOnce(rowIndexes_, rowMap()); }

std::span<const int> RowTrees::modRowIndexes() { return listRowsOnce(modRowIndexes_, modMap()); }

int RowTrees::objectiveCount() const {
  const RowMap map = widestMap();
  // Objective rows are negative and sorted first, so the position of the first row from 0 up is
  // their count. Rows -2, -1, 0 and 3 give 2 objectives, which leaves 2 constraints.
  return static_cast<int>(firstFromRow(map, 0) - map.begin());
}

int RowTrees::constraintCount() const { return countOf(widestMap()) - objectiveCount(); }

}  // namespace vq
