// An instance as readable algebra: a line for each objective, constraint and variable.
#include "instance/VqInstance.h"
#include "instance/expression/ExpressionText.h"

namespace vq {
namespace {

/// Asks for each array once, because a request costs a whole pass while a modified switch is set.
class ModelPrinter {
 public:
  // The members are spans and references into other objects, so a printer is meant to live no
  // longer than one print call, while the instance stays unchanged.
  ModelPrinter(VqInstance& instance, const RowTrees& trees)
      : trees_(trees),
        variableNames_(instance.getVariableNames()),
        objectives_(instance.getObjectiveCoefficients()),
        constraintNames_(instance.getConstraintNames()),
        lowerBounds_(instance.getConstraintLowerBounds()),
        upperBounds_(instance.getConstraintUpperBounds()),
        matrix_(instance.getLinearConstraintCoefficientsInRowMajor()) {}

  void appendObjective(std::string& text, int row) const {
    const SparseVector& terms = *objectives_[objectivePosition(row)];
    for (int k = 0; k < terms.number; ++k) {
      if (k > 0) text += " + ";
      appendTerm(text, terms.values[k], terms.indexes[k]);
    }
    // The flag tells whether a term precedes the tree, so that an objective consisting of a tree
    // alone does not start with a plus sign.
    appendTree(text, row, terms.number > 0);
    text += '\n';
  }

  void appendConstraint(std::string& text, int row) const {
    const double lb = lowerBounds_[row];
    const double ub = upperBounds_[row];
    // The lower bound is written on the left just for a true range or a one-sided row. Bounds 1
    // and 5 give "1 <= ... <= 5", while 5 and 5 skip this part and give "... = 5" below.
    if (lb > -infiniteBound && ub > lb) append(text, lb, " <= ");
    const bool hasTerms = appendLinearTerms(text, row);
    appendTree(text, row, hasTerms);
    if (ub < infiniteBound) append(text, ub > lb ? " <= " : " = ", ub, "  ", constraintNames_[row]);
    text += '\n';
  }

  void appendVariable(std::string& text, int index) const {
    // A variable without a name is shown by its index, so number 3 becomes x_3. The names array
    // must still have an entry for it.
    if (variableNames_[index].empty()) {
      append(text, "x_", index);
    } else {
      text += variableNames_[index];
    }
  }

 private:
  void appendTerm(std::string& text, double coefficient, int variable) const {
    append(text, coefficient, '*');
    appendVariable(text, variable);
  }

  /// The terms of a constraint that its tree does not show; false when there are none.
  bool appendLinearTerms(std::string& text, int row) const {
    // An instance without linear constraint terms has no matrix or no index array, and `starts`
    // must not be read then.
    if (matrix_ == nullptr || !matrix_->indexes) return false;
    bool written = false;
    const int end = matrix_->starts[row + 1];
    for (int k = matrix_->starts[row]; k < end; ++k) {
      // Once linear terms are folded, the coefficient of a variable that occurs in the row's tree
      // is part of that tree. Writing it here as well would show it twice.
      if (trees_.hasFolded(row, matrix_->indexes[k])) continue;
      appendTerm(text, matrix_->values[k], matrix_->indexes[k]);
      if (k + 1 < end) text += " + ";
      written = true;
    }
    return written;
  }

  void appendTree(std::string& text, int row, bool afterTerms) const {
    const VqExpressionTree* tree = treeOfRow(trees_.modMap(), row);
    if (tree != nullptr) append(text, afterTerms ? " + " : "", infixText(*tree->root));
  }

  const RowTrees& trees_;
  std::span<const std::string> variableNames_;
  const OwnedList<SparseVector>& objectives_;
  std::span<const std::string> constraintNames_;
  std::span<const double> lowerBounds_;
  std::span<const double> upperBounds_;
  const SparseMatrix* matrix_;
};

}  // namespace

std::string VqInstance::printModel(int row) {
  // Completes the trees and the Mod map, from which the printer takes the nonlinear part of a row.
  initForAlgDiff();
  // Rejects a bad row before it is used as an index. Objectives have negative rows and constraints
  // start at 0, which is how the method for printing is chosen below.
  size().checkRow(row, "a call of printModel");
  const ModelPrinter printer(*this, rowTrees());
  std::string text;
  if (row < 0) {
    printer.appendObjective(text, row);
  } else {
    printer.appendConstraint(text, row);
  }
  return text;
}

std::string VqInstance::printModel() {
  initForAlgDiff();
  const ModelPrinter printer(*this, rowTrees());

  std::string text = "\nObjectives:\n";
  const auto senses = getObjectiveMaxOrMins();
  // Counts down, so the last objective is printed first and its sense is written ahead of its
  // terms.
  for (int k = countOf(senses) - 1; k >= 0; --k) {
    append(text, senses[k], ' ');
    printer.appendObjective(text, objectiveRow(k));
  }

  text += "\nConstraints:\n";
  for (int row = 0; row < getConstraintNumber(); ++row) printer.appendConstraint(text, row);

  text += "\nVariables:\n";
  const VariableArrays& variables = variableArrays();
  for (int j = 0; j < countOf(variables.types); ++j) {
    printer.appendVariable(text, j);
    append(text, " Type = ", variables.types[j], "  Lower Bound =  ", variables.lowerBounds[j],
           "  Upper Bound =  ", variables.upperBounds[j], '\n');
  }
  return text;
}

}  // namespace vq
