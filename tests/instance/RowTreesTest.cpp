/*
 * Checks how an instance turns its nl elements and quadratic terms into one expression tree per
 * row, and what it reports about those trees. Elements of the same row are joined first; quadratic
 * terms are folded in afterwards, and the Mod methods answer with that folded state. Constraints
 * have rows from 0 up and objectives from -1 down, so objectives come first in the sorted maps.
 * Further tests cover refused input, repeated set-up, the output of destruction and a very large
 * row.
 */
#include <gmock/gmock.h>

#include "Instances.h"
#include "instance/expression/ExpressionText.h"
#include "support/Observe.h"

namespace vq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

// The tree is used without a test for null, so the row must have a nonlinear or a quadratic part.
std::string modText(VqInstance& instance, int row) {
  return infixText(*instance.getNonlinearExpressionTreeMod(row)->root);
}

TEST(RowTrees, ALinearInstanceHasNone) {
  const auto instance = blankInstance(2, 1, 1);
  EXPECT_TRUE(instance->initForAlgDiff());
  EXPECT_THAT(instance->getAllNonlinearExpressionTrees(), IsEmpty());
  EXPECT_THAT(instance->getAllNonlinearExpressionTreesMod(), IsEmpty());
  EXPECT_THAT(instance->getAllNonlinearVariablesIndexMap(), IsEmpty());
  EXPECT_EQ(instance->getNumberOfNonlinearObjectives(), 0);
  EXPECT_EQ(instance->getNumberOfNonlinearConstraints(), 0);
  EXPECT_EQ(instance->getNumberOfNonlinearExpressionTreeIndexes(), 0);
  EXPECT_EQ(instance->getNumberOfQuadraticRowIndexes(), 0);
}

TEST(RowTrees, ElementsOfOneRowAreAddedUpInDocumentOrder) {
  const auto instance = blankInstance(8, 2, 1);
  // The reference stays valid while more elements are added, because the instance holds each
  // element through its own pointer.
  const Nl& first = addNl(*instance, 0, makeVariable(7));
  addNl(*instance, -1, makeNumber(4));
  addNl(*instance, 0, makeVariable(2));
  addNl(*instance, -2, makeNumber(5));
  const Nl& last = addNl(*instance, 0, makeVariable(7, 3));

  EXPECT_THAT(instance->getAllNonlinearExpressionTrees(), ElementsAre(Key(-2), Key(-1), Key(0)));
  EXPECT_EQ(instance->getNumberOfNonlinearObjectives(), 2);
  EXPECT_EQ(instance->getNumberOfNonlinearConstraints(), 1);
  // The sum for row 0 ends up in the tree of the last element of that row. The first element still
  // has its own x_7, so joining does not alter it.
  EXPECT_EQ(instance->getNonlinearExpressionTree(0), last.expressionTree.get());
  EXPECT_EQ(instance->getNonlinearExpressionTreeInInfix(0), "((x_7 + x_2) + (3*x_7))");
  EXPECT_EQ(infixText(*first.expressionTree->root), "x_7");
  // Here positions follow the variable index, not the order of appearance: x_7 occurs first but
  // comes after x_2.
  EXPECT_THAT(instance->getAllNonlinearVariablesIndexMap(), ElementsAre(Pair(2, 0), Pair(7, 1)));
}

// Row 1 and the objective have only quadratic terms, row 2 has a sine as well, and row 0 has
// neither. Each kind of row has to give the right answer before and after folding.
TEST(RowTrees, QuadraticTermsJoinTheTreesOfTheirRows) {
  const auto instance = blankInstance(6, 1, 3);
  addNl(*instance, 2, makeNode(NodeKind::sin, makeVariable(0)));
  addQuadraticTerm(*instance, 1, 2, 5, 3);
  addQuadraticTerm(*instance, 2, 4, 4, 2);
  addQuadraticTerm(*instance, -1, 0, 0, 1);
  addQuadraticTerm(*instance, 1, 5, 5, 1);
  // Before folding, the tree of row 2 knows only x_0, and row 2 is the only nonlinear constraint.
  // These two answers are asked for first because folding changes both.
  EXPECT_EQ(instance->getNonlinearExpressionTree(2)->getVariableIndiciesMap()->size(), 1);
  EXPECT_EQ(instance->getNumberOfNonlinearConstraints(), 1);

  EXPECT_TRUE(instance->addQTermsToExressionTree());  // the set-up must not fold them again
  EXPECT_EQ(modText(*instance, 1), "(((3*x_2)*x_5) + (x_5*x_5))");
  // Folding extends the existing tree of row 2, so the plain methods show the quadratic term as
  // well.
  EXPECT_EQ(instance->getNonlinearExpressionTreeInInfix(2), "(sin( x_0) + ((2*x_4)*x_4))");
  // The map was already asked for above, so it has to be rebuilt after folding to include x_4.
  EXPECT_EQ(instance->getNonlinearExpressionTree(2)->getVariableIndiciesMap()->size(), 2);
  // A row with only quadratic terms has a tree in the Mod map alone, as long as the instance has
  // an nl element somewhere.
  EXPECT_EQ(instance->getNonlinearExpressionTree(1), nullptr);
  EXPECT_EQ(instance->getNonlinearExpressionTreeMod(0), nullptr);
  EXPECT_EQ(instance->getNumberOfNonlinearObjectives(), 1);
  EXPECT_EQ(instance->getNumberOfNonlinearConstraints(), 2);
  EXPECT_THAT(listed(instance->getQuadraticRowIndexes()), ElementsAre(-1, 1, 2));
}

TEST(RowTrees, WithoutNlElementsTheRowMapListsTheQuadraticRows) {
  const auto instance = blankInstance(6, 0, 2);
  addQuadraticTerm(*instance, 1, 2, 5, 3);
  EXPECT_THAT(instance->getAllNonlinearVariablesIndexMap(), ElementsAre(Pair(2, 0), Pair(5, 1)));
  // With no nl elements at all, the plain map holds the same trees as the Mod map, so the plain
  // infix method can answer for row 1 too.
  EXPECT_EQ(instance->getAllNonlinearExpressionTrees(),
            instance->getAllNonlinearExpressionTreesMod());
  EXPECT_EQ(instance->getNonlinearExpressionTreeInInfix(1), "((3*x_2)*x_5)");
}

TEST(RowTrees, NodeListsOfARow) {
  const auto instance = blankInstance(1, 0, 6);
  VqnLNode* root =
      addNl(*instance, 0, makeNode(NodeKind::ln, makeVariable(0))).expressionTree->root.get();
  VqnLNode* leaf = root->children()[0].get();
  // The lists point at the nodes of the tree itself, not at copies, which is why they can be
  // compared with root and leaf.
  EXPECT_THAT(instance->getNonlinearExpressionTreeInPrefix(0), ElementsAre(root, leaf));
  EXPECT_THAT(instance->getNonlinearExpressionTreeInPostfix(0), ElementsAre(leaf, root));
  EXPECT_THAT(instance->getNonlinearExpressionTreeModInPrefix(0), ElementsAre(root, leaf));
  EXPECT_THAT(instance->getNonlinearExpressionTreeModInPostfix(0), ElementsAre(leaf, root));

  // Row 5 is an existing constraint, but it has no tree, and that is enough to be refused. Row -1
  // does not exist at all, as the instance has no objectives.
  EXPECT_EQ(errorOf([&] { return instance->getNonlinearExpressionTreeInPrefix(5); }),
            "Error in getNonlinearExpressionTreeInPrefix, rowIdx not valid");
  EXPECT_EQ(errorOf([&] { return instance->getNonlinearExpressionTreeModInPostfix(-1); }),
            "Error in getNonlinearExpressionTreeModInPostfix, rowIdx not valid");
  EXPECT_EQ(errorOf([&] { return instance->getNonlinearExpressionTreeInInfix(5); }),
            "Error in getNonlinearExpressionTreeInInfix, rowIdx not valid");
}

// Each case takes a valid instance with one objective, one constraint and two variables and adds a
// single defect. Valid rows are therefore -1 and 0, and valid variable indexes are 0 and 1.
TEST(RowTrees, TheSetUpRefusesWhatCannotBeEvaluatedEveryTime) {
  const struct {
    void (*spoil)(VqInstance&);
    const char* message;
  } cases[] = {
      {[](VqInstance& i) { addNl(i, 1, makeNumber(0)); },
       "row index 1 of an nl element is outside the instance"},
      {[](VqInstance& i) { addNl(i, -2, makeNumber(0)); },
       "row index -2 of an nl element is outside the instance"},
      {[](VqInstance& i) { addNl(i, 0, nullptr); }, "an nl element has no expression"},
      {[](VqInstance& i) { addNl(i, 0, makeVariable(2)); },
       "variable index 2 of a variable node is outside the instance"},
      {[](VqInstance& i) { addNl(i, 0, makeNode(NodeKind::variable)); },
       "variable index -1 of a variable node is outside the instance"},
      {[](VqInstance& i) { addNl(i, -1, makeNode(NodeKind::exp)); },
       "an operand of exp is missing in row -1"},
      {[](VqInstance& i) { addNl(i, 0, makeNode(NodeKind::max)); },
       "an operand of max is missing in row 0"},
      {[](VqInstance& i) { addQuadraticTerm(i, 1, 0, 0, 1); },
       "row index 1 of a quadratic term is outside the instance"},
      {[](VqInstance& i) { addQuadraticTerm(i, 0, -1, 0, 1); },
       "variable index -1 of a quadratic term is outside the instance"},
      {[](VqInstance& i) { addQuadraticTerm(i, 0, 0, 2, 1); },
       "variable index 2 of a quadratic term is outside the instance"},
      {[](VqInstance& i) { i.instanceData->constraints->con.clear(); },
       "the instance counts objectives or constraints that were never defined"},
      {[](VqInstance& i) { i.instanceData->nonlinearExpressions.reset(); },
       "data object undefined in method getNumberOfNonlinearExpressions()"},
  };
  for (const auto& [spoil, message] : cases) {
    const auto instance = blankInstance(2, 1, 1);
    addNl(*instance, 0, makeVariable(0));
    addQuadraticTerm(*instance, 0, 0, 1, 1);
    spoil(*instance);
    EXPECT_EQ(errorOf([&] { return instance->initForAlgDiff(); }), message);
    // The second call must fail in the same way: a set-up that has thrown may not leave the
    // instance looking ready.
    EXPECT_EQ(errorOf([&] { return instance->initForAlgDiff(); }), message);
  }
}

TEST(RowTrees, TheSetUpCountsAgain) {
  VqInstance instance;
  EXPECT_THAT(instance.getVariableTypes(), IsEmpty());
  Variables& variables = *instance.instanceData->variables;  // changed past the builders
  variables.numberOfVariables = 1;
  variables.var.push_back(std::make_unique<Variable>(Variable{{}, 0, 1, 'B', ""}));
  // The instance goes on answering with the count it had before the direct change, until the
  // set-up is run again.
  EXPECT_EQ(instance.getVariableNumber(), 0);
  instance.initializeNonLinearStructures();
  EXPECT_EQ(instance.getVariableNumber(), 1);
  EXPECT_EQ(instance.getNumberOfBinaryVariables(), 1);
}

TEST(RowTrees, QuadraticTermsAsNlElements) {
  const auto instance = blankInstance(3, 1, 1);
  addNl(*instance, 0, makeNumber(1));
  const int rows[] = {-1, -1}, ones[] = {0, 1}, twos[] = {1, 2};
  const double coefficients[] = {2, 1};
  EXPECT_TRUE(instance->setQuadraticTermsInNonlinearExpressions(2, rows, ones, twos, coefficients));
  // Two, not three: the new elements replace the one added above instead of joining it, so row 0
  // drops out of the map.
  EXPECT_EQ(instance->getNumberOfNonlinearExpressions(), 2);
  EXPECT_THAT(instance->getAllNonlinearExpressionTrees(), ElementsAre(Key(-1)));

  // The maps are built again from the new elements.
  EXPECT_TRUE(instance->setQuadraticTermsInNonlinearExpressions(1, rows, twos, twos, coefficients));
  // Only the first entries of the arrays are read this time, which gives 2 * x_1 * x_1.
  EXPECT_EQ(modText(*instance, -1), "((2*x_1)*x_1)");
}

TEST(RowTrees, WhatDestructionPrints) {
  // Only the reset is captured, so anything printed while the instance is in use does not count.
  // The text depends on what was asked for earlier: set-up alone leaves destruction silent, the
  // plain row indexes add a line for each row, and the count of Mod indexes adds only the two
  // lines about its own array.
  const auto printedAfter = [](auto use) {
    auto instance = blankInstance(1, 1, 3);
    addNl(*instance, 2, makeVariable(0));
    addNl(*instance, -1, makeVariable(0));
    use(*instance);
    return outputOf([&] { instance.reset(); });
  };
  EXPECT_EQ(printedAfter([](VqInstance&) {}), "");
  EXPECT_EQ(printedAfter([](VqInstance& i) { i.initForAlgDiff(); }), "");
  EXPECT_EQ(printedAfter([](VqInstance& i) {
              EXPECT_THAT(listed(i.getNonlinearExpressionTreeIndexes()), ElementsAre(-1, 2));
            }),
            "Deleting an expression tree from the map for row  -1\n"
            "Deleting an expression tree from the map for row  2\n"
            "Deleting  m_miNonlinearExpressionTreeIndexes\n"
            "Done Deleting  m_miNonlinearExpressionTreeIndexes\n");
  EXPECT_EQ(printedAfter([](VqInstance& i) {
              EXPECT_EQ(i.getNumberOfNonlinearExpressionTreeModIndexes(), 2);
            }),
            "Deleting  m_miNonlinearExpressionTreeModIndexes\n"
            "Done Deleting  m_miNonlinearExpressionTreeModIndexes\n");
}

// Folding a million terms into one row must stay fast, and no later step may depend on recursion
// that grows with the number of terms.
TEST(RowTrees, OneRowWithAMillionQuadraticTerms) {
  constexpr int terms = 1'000'000;
  const auto instance = blankInstance(2, 1, 0);
  for (int t = 0; t < terms; ++t) addQuadraticTerm(*instance, -1, 0, 1, 1);

  VqExpressionTree& tree = *instance->getNonlinearExpressionTreeMod(-1);
  const double x[] = {2, 3};
  // Each term is 2 * 3 = 6, and the total of 6,000,000 is a whole number that a double holds
  // exactly, so plain equality is enough.
  EXPECT_EQ(tree.calculateFunction(x, true), 6.0 * terms);
  EXPECT_EQ(tree.getVariableIndiciesMap()->size(), 2);
  // Each term has three nodes, a times and two variables, and joining n terms takes n - 1 plus
  // nodes. Together that is 4n - 1, or 3,999,999.
  EXPECT_EQ(tree.getPrefixFromExpressionTree().size(), 4 * terms - 1);
  EXPECT_EQ(tree.getPostfixFromExpressionTree().size(), 4 * terms - 1);
  EXPECT_TRUE(tree.IsEqual(&tree));

  // The length is the same however the additions are nested, so the test does not fix the shape of
  // the tree. For the infix text a term has 9 characters and each plus adds 5, which makes
  // 13,999,995.
  const auto lengthOfSum = [](std::string_view term, std::string_view plus) {
    return terms * term.size() + (terms - 1) * plus.size();
  };
  EXPECT_EQ(
      tree.root->getNonlinearExpressionInXML().size(),
      lengthOfSum(R"(<times><variable  idx="0"  coef="1"/><variable  idx="1"  coef="1"/></times>)",
                  "<plus></plus>"));
  EXPECT_EQ(instance->getNonlinearExpressionTreeInInfix(-1).size(),
            lengthOfSum("(x_0*x_1)", "( + )"));
}

}  // namespace
}  // namespace vq::test
