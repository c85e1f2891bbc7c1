// The nonlinear parts of an instance, reorganised into one expression tree per row.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "instance/InstanceElements.h"
#include "instance/InstanceSize.h"

namespace vq {

struct RowTree {
  int row;
  VqExpressionTree* tree;
};

/// Trees by ascending row: the objectives come first, the last of them at the front.
using RowMap = std::span<const RowTree>;

/// The position of a row in a map, or -1.
[[nodiscard]] int positionOfRow(RowMap map, int row);

/// The tree of a row, or null.
[[nodiscard]] VqExpressionTree* treeOfRow(RowMap map, int row);

/// The product coef * x[idxOne] * x[idxTwo] as nodes.
[[nodiscard]] NodePtr makeQuadraticNode(int idxOne, int idxTwo, double coef);

/// Keeps two maps over the same tree objects, which it owns. The row map has the rows with `nl`
/// elements. The Mod map has those and the rows with quadratic terms, and a term folded into one of
/// its trees also shows in the row map and in the `nl` element.
///
/// The steps run once each and in the order given here. One that raises has changed nothing.
/// `giveBack` undoes them all.
class RowTrees {
 public:
  /// Builds the row map: takes over the trees of the elements, and adds up those of one row.
  RowTrees(std::span<const std::unique_ptr<Nl>> elements, InstanceSize size);
  RowTrees(const RowTrees&) = delete;
  ~RowTrees();

  /// Starts the Mod map as a copy of the row map.
  void duplicate();

  /// Adds the terms to the Mod trees, unless the variables have been collected already. Without
  /// `nl` elements, the row map gets the new rows too.
  void foldQuadraticTerms(std::span<const std::unique_ptr<QuadraticTerm>> terms);

  /// Finds the variables of the Mod trees. Raises ErrorClass for a tree that cannot be evaluated.
  void collectVariables();

  /// Adds coefficient * x[variable] to a Mod tree that has this variable already.
  void foldLinearTerm(int modPosition, int variable, double coefficient);

  [[nodiscard]] RowMap rowMap() const { return rowMap_; }
  [[nodiscard]] RowMap modMap() const { return modMap_ ? RowMap(*modMap_) : RowMap(); }

  /// The rows of the two maps, as of the first request.
  std::span<const int> rowIndexes();
  std::span<const int> modRowIndexes();

  /// How many objectives and constraints have a tree so far.
  [[nodiscard]] int objectiveCount() const;
  [[nodiscard]] int constraintCount() const;

  /// The variables of all Mod trees, ascending.
  [[nodiscard]] std::span<const int> nonlinearVariables() const { return nonlinearVariables_; }

  /// The variables of the tree at a position of the Mod map, ascending.
  [[nodiscard]] std::span<const int> variablesOf(int modPosition) const {
    return {rowVariables_.data() + rowVariableStarts_[modPosition],
            rowVariables_.data() + rowVariableStarts_[modPosition + 1]};
  }

  /// Whether a constraint's linear term on a variable has become part of its tree.
  [[nodiscard]] bool hasFolded(int row, int variable) const;

  /// Set once every constraint's linear terms on the variables of its tree have been folded.
  bool linearTermsFolded = false;

  /// Leaves the elements, which are those of the instance as it is now, as they were before the
  /// constructor: each tree that it took back with its element, with its own nodes and without the
  /// terms folded in since. The maps are empty afterwards.
  void giveBack(std::span<const std::unique_ptr<Nl>> elements);

 private:
  /// A tree of a row, the root that the row had before the first fold, and so where the folds end.
  struct Taken {
    VqExpressionTree* tree;
    const VqnLNode* root;
  };
  /// `later`'s root became `sum`, plus(earlier's root, later's root).
  struct Merge {
    VqExpressionTree* later;
    VqExpressionTree* earlier;
    const VqnLNode* sum;
    bool reTapeRequested;  ///< later's, before
  };

  [[nodiscard]] RowMap widestMap() const { return modMap_ ? modMap() : rowMap(); }

  InstanceSize size_;
  OwnedList<VqExpressionTree> trees_;
  std::vector<Taken> taken_;
  std::vector<Merge> merges_;
  std::vector<RowTree> rowMap_;
  std::optional<std::vector<RowTree>> modMap_;
  bool quadraticTermsFolded_ = false;
  std::vector<int> nonlinearVariables_;
  std::vector<int> rowVariableStarts_;  ///< per Mod row, into rowVariables_; then the end
  std::vector<int> rowVariables_;
  std::optional<std::vector<int>> rowIndexes_;
  std::optional<std::vector<int>> modRowIndexes_;
};

}  // namespace vq
