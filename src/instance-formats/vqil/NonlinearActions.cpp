/*
 * Builds the quadratic terms and the nonlinear expression trees step by step and checks each step
 * against the instance. In both classes a declared count comes first, then each item is begun and
 * filled, and a final step compares the number of items with the count. Attributes go to the item
 * begun last, with has_ telling which of them were given. Expression nodes gather in nodes_,
 * operands before their operator, until the one that remains becomes the root of its tree.
 */
#include "instance-formats/vqil/NonlinearActions.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace vq {
namespace {

int checkedVariable(int index, const InstanceData& instance, const VqiLParserData& data) {
  if (index < 0) vqilerror(data, "variable index out of range");
  if (index >= instance.variables->numberOfVariables) {
    vqilerror(data, "variable index exceeds number of variables");
  }
  return index;
}

// A row is a constraint or an objective. A negative row passes the first test, as the number of
// constraints is not negative, and is then limited by objectivePosition().
int checkedRow(int row, const InstanceData& instance, const VqiLParserData& data) {
  if (row >= instance.constraints->numberOfConstraints) {
    vqilerror(data, "constraint index out of range");
  }
  if (objectivePosition(row) >= instance.objectives->numberOfObjectives) {
    vqilerror(data, "objective index out of range");
  }
  return row;
}

// Lists the exceptions, so a kind that is added counts as smooth until it is named here.
bool isSmooth(NodeKind kind) {
  using enum NodeKind;
  return kind != abs && kind != ifThenElse && kind != max && kind != min && kind != allDiff;
}

constexpr std::string_view tooManyExpressions =
    "actual number of nl terms greater than number attribute";

}  // namespace

void QuadraticActions::declare(int count) { terms_.numberOfQuadraticTerms = count; }

void QuadraticActions::beginTerm() {
  // Tested before the term is added, so the list cannot outgrow the declared count.
  if (countOf(terms_.qTerm) >= terms_.numberOfQuadraticTerms) {
    vqilerror(data_, "too many QuadraticTerms");
  }
  terms_.qTerm.push_back(std::make_unique<QuadraticTerm>());
  // The flags belong to the newest term; without this its first idx would count as a repetition.
  has_ = {};
}

void QuadraticActions::setIdx(int row) {
  data_.once(has_.idx, "too many qTerm idx attributes");
  terms_.qTerm.back()->idx = checkedRow(row, instance_, data_);
}

void QuadraticActions::setIdxOne(int variable) {
  data_.once(has_.idxOne, "too many qTerm idxOne attributes");
  terms_.qTerm.back()->idxOne = checkedVariable(variable, instance_, data_);
}

void QuadraticActions::setIdxTwo(int variable) {
  data_.once(has_.idxTwo, "too many qTerm idxTwo attributes");
  terms_.qTerm.back()->idxTwo = checkedVariable(variable, instance_, data_);
}

void QuadraticActions::setCoef(double coef) {
  data_.once(has_.coef, "too many qTerm coef attributes");
  terms_.qTerm.back()->coef = coef;
}

// A missing coef is accepted, and the term then keeps the value it was created with.
void QuadraticActions::endTerm() const {
  if (!has_.idx) vqilerror(data_, "the qTerm attribute idx is required");
  if (!has_.idxOne) vqilerror(data_, "the qTerm attribute idxOne is required");
  if (!has_.idxTwo) vqilerror(data_, "the qTerm attribute idxTwo is required");
}

// Only a shortage is left to find, because beginTerm() refuses a surplus.
void QuadraticActions::finish() const {
  if (countOf(terms_.qTerm) < terms_.numberOfQuadraticTerms) {
    vqilerror(data_, "actual number of qterms less than numberOfQuadraticTerms");
  }
}

void ExpressionActions::declare(int count) { expressions_.numberOfNonlinearExpressions = count; }

void ExpressionActions::beginNl(int row) {
  if (countOf(expressions_.nl) >= expressions_.numberOfNonlinearExpressions) {
    vqilerror(data_, tooManyExpressions);
  }
  // The row is checked before the entry is added. Its tree has no root until endNl().
  expressions_.nl.push_back(std::make_unique<Nl>(checkedRow(row, instance_, data_), nullptr));
}

// The last node is the finished tree, so at least one node must have been added since beginNl().
// Clearing the list lets the next expression start empty.
void ExpressionActions::endNl() {
  expressions_.nl.back()->expressionTree->root = std::move(nodes_.back());
  nodes_.clear();
}

void ExpressionActions::finish() const {
  // A count of -1 with no expressions would pass the next test, since 0 is not less than -1.
  if (expressions_.numberOfNonlinearExpressions < 0) vqilerror(data_, tooManyExpressions);
  if (countOf(expressions_.nl) < expressions_.numberOfNonlinearExpressions) {
    vqilerror(data_, "actual number of nl terms less than number attribute");
  }
}

// The operands must already be the last nodes, in their order. With a, b and c waiting, a node
// with 2 operands takes b and c and leaves a and the new node.
void ExpressionActions::addNode(NodeKind kind, int operands) {
  NodePtr node = makeNode(kind);
  adoptLastNodes(*node, operands);
  nodes_.push_back(std::move(node));
  // One such node is enough to mark the whole tree, and nothing here takes the mark back.
  if (!isSmooth(kind)) expressions_.nl.back()->expressionTree->reTapeRequested = true;
}

void ExpressionActions::addNumber() {
  nodes_.push_back(std::make_unique<VqnLNodeNumber>());
  has_ = {};
}

void ExpressionActions::setNumberValue(double value) {
  data_.once(has_.value, "too many number value attributes");
  lastNode<VqnLNodeNumber>().value = value;
}

void ExpressionActions::setNumberType(std::string_view type) {
  data_.once(has_.type, "too many number type attributes");
  lastNode<VqnLNodeNumber>().type = type;
}

void ExpressionActions::setNumberId(std::string_view id) {
  data_.once(has_.id, "too many number id attributes");
  lastNode<VqnLNodeNumber>().id = id;
}

// The attributes must be set before any operand is added, since the setters write to the last
// node.
void ExpressionActions::addVariable() {
  nodes_.push_back(std::make_unique<VqnLNodeVariable>());
  has_ = {};
}

void ExpressionActions::setVariableIdx(int variable) {
  data_.once(has_.idx, "too many variable idx attributes");
  lastNode<VqnLNodeVariable>().idx = checkedVariable(variable, instance_, data_);
}

void ExpressionActions::setVariableCoef(double coef) {
  data_.once(has_.coef, "too many variable coef attributes");
  lastNode<VqnLNodeVariable>().coef = coef;
}

void ExpressionActions::endVariable(int operands) {
  // The variable lies just below its operands: with 5 nodes and 2 operands it is at index 2. Once
  // they are adopted it is the last node again, as the next test requires.
  if (operands > 0) adoptLastNodes(*nodes_[nodes_.size() - 1 - operands], operands);
  // Looks at the index and not at has_, which the operands may have reset. setVariableIdx()
  // refuses negative values, so a negative one here was not set.
  if (lastNode<VqnLNodeVariable>().idx < 0) {
    vqilerror(data_, "the variable attribute idx is required");
  }
}

// The parent must not be among the nodes that are moved. Its slots are made first, then filled in
// the order of the operands, and the emptied places are cut off. A count of 0 leaves the list
// unchanged.
void ExpressionActions::adoptLastNodes(VqnLNode& parent, int count) {
  parent.setNumberOfChildren(count);
  std::move(nodes_.end() - count, nodes_.end(), parent.children().begin());
  nodes_.resize(nodes_.size() - count);
}

}  // namespace vq
