/*
 * Builds expression trees from short word lists and checks what each tree gives back: its value,
 * token, infix, XML and node lists, a clone, an equality answer or an error message. Nearly all
 * trees come from parse, which turns words into loose nodes and links them in prefix order; the
 * others are put together by hand where a slot must stay empty or a node needs fields that words
 * cannot give. Expected texts are compared character by character, spaces included.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "NodeWords.h"
#include "VqUtils/Comparison.h"
#include "instance/expression/ExpressionText.h"
#include "instance/expression/VqExpressionTree.h"
#include "support/Observe.h"
#include "support/XmlDocument.h"

namespace vq::test {
namespace {

using testing::ElementsAre;
using testing::IsNan;
using testing::NanSensitiveDoubleEq;
using testing::Pair;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Operands follow their operator, and a count after a colon sets the slots of a kind that takes
// any number, so "sum:2 1 2" is one sum and a bare "sum" has no operands. Words left over or
// lacking make the call throw.
NodePtr parse(const std::string& prefix) {
  return VqnLNode::createExpressionTreeFromPrefix(nodesOf(prefix));
}

// A space follows every token, the last one too, so the expected strings end in a space.
std::string tokensOf(const NodeList& nodes) {
  std::string text;
  for (const VqnLNode* node : nodes) text += node->getTokenNumber() + ' ';
  return text;
}

// The number in square brackets after a token is the count of children. The token of a number
// rounds to six digits (1.23457e+08), while the infix text keeps 123456789. The value expected of
// erf 1 is a hyperbolic tangent, about 0.8424, where the exact error function gives about 0.8427.
TEST(Expression, ValueAndTextsOfEveryKind) {
  // With these values the last case works out as follows: the empty sum is 0, so the numerator is
  // 2 - 0 = 2; the denominator is (1 + -3) squared, which is 4; the result is 0.5.
  const double x[] = {2, -3};
  const struct {
    const char* prefix;
    double value;
    const char* token;
    const char* infix;
  } cases[] = {
      {"plus x0 x1", -1, "1001[2]", "(x_0 + x_1)"},
      {"sum:3 x0 x1 7", 6, "1002[3]", "(x_0 + x_1 + 7)"},
      {"sum", 0, "1002[0]", "()"},
      {"minus x0 x1", 5, "1003[2]", "(x_0 - x_1)"},
      {"negate -2", 2, "1004[1]", "--2"},
      {"times x0 x1", -6, "1005[2]", "(x_0*x_1)"},
      {"divide x1 x0", -1.5, "1006[2]", "(x_1 / x_0)"},
      {"power x1 3", -27, "1009[2]", "(x_1 ^ 3)"},
      {"product:3 x0 x1 7", -42, "1010[3]", "(x_0 * x_1 * 7)"},
      {"product", 1, "1010[0]", "()"},
      {"abs x1", 3, "2001[1]", "abs( x_1)"},
      {"square x1", 9, "2005[1]", "(x_1)^2"},
      {"sqrt x0", 1.4142135623730951, "2006[1]", "sqrt( x_0)"},
      {"ln x0", 0.6931471805599453, "2007[1]", "ln( x_0)"},
      {"exp x0", 7.38905609893065, "2010[1]", "exp( x_0)"},
      {"sin x0", 0.9092974268256817, "3001[1]", "sin( x_0)"},
      {"cos x0", -0.4161468365471424, "3002[1]", "cos( x_0)"},
      {"min:3 x0 x1 1", -3, "4010[3]", "min(x_0 , x_1 , 1)"},
      {"max:3 1 x0 x1", 2, "4011[3]", "max(1 , x_0 , x_1)"},
      {"erf 1", std::tanh(1.2295454545454546), "4625[1]", "erf( 1)"},
      {"123456789", 123456789, "5001:1.23457e+08:real:", "123456789"},
      {"PI", 2 * std::asin(1.0), "5003", "PI"},
      {"E", 2.718281828459045, "5004", "E"},
      {"x1", -3, "6001[0]:1:1:real:", "x_1"},
      {"if x1 1 2.5", 2.5, "7001[3]", "if(x_1,1,2.5)"},
      {"divide minus x0 sum square plus 1 x1", 0.5, "1006[2]", "((x_0 - ()) / ((1 + x_1))^2)"},
  };
  for (const auto& [prefix, value, token, infix] : cases) {
    const NodePtr root = parse(prefix);
    EXPECT_DOUBLE_EQ(root->calculateFunction(x), value) << prefix;
    // Evaluation also leaves the result in the node, where it can be read later without evaluating
    // again.
    EXPECT_DOUBLE_EQ(root->functionValue, value) << prefix;
    EXPECT_EQ(root->getTokenNumber(), token);
    EXPECT_EQ(infixText(*root), infix);
  }
}

// A comparison with NaN is false, and the results follow from that. In min and max the first
// operand stands until a later one beats it, so a leading NaN stays and a later NaN is passed
// over. A NaN condition selects the last operand, while -0 counts as not negative. For allDiff two
// NaNs differ, 0 and -0 are equal, and a NaN between two equal numbers must not hide them.
TEST(Expression, ComparisonsWithNanAndSignedZero) {
  const std::pair<const char*, double> cases[] = {
      {"max:2 nan 3", nan},  {"max:2 3 nan", 3},         {"min:2 nan 3", nan},
      {"min:2 3 nan", 3},    {"if -0 1 2", 1},           {"if nan 1 2", 2},
      {"allDiff", 1},        {"allDiff:3 1 2 1", 0},     {"allDiff:3 1 nan nan", 1},
      {"allDiff:2 0 -0", 0}, {"allDiff:4 1 nan 2 1", 0}, {"divide 1 0", infinity},
  };
  for (const auto& [prefix, value] : cases) {
    // None of the cases holds a variable, so no values are needed. A plain equality would fail for
    // the NaN results, since NaN is not equal to itself.
    EXPECT_THAT(parse(prefix)->calculateFunction(nullptr), NanSensitiveDoubleEq(value)) << prefix;
  }
}

TEST(Expression, OnlyTheSelectedBranchIsEvaluated) {
  const NodePtr root = parse("if x0 1 2");
  const double x[] = {-1};
  EXPECT_EQ(root->calculateFunction(x), 2);
  // NaN is what a node holds before its first evaluation, so it proves that slot 1, the operand
  // for a condition that is not negative, was left alone.
  EXPECT_THAT(root->children()[1]->functionValue, IsNan());
}

TEST(Expression, TheChildOfAVariableIsListedAndWrittenButNotUsed) {
  NodePtr root = makeVariable(0, 2.5);
  EXPECT_EQ(infixText(*root), "(2.5*x_0)");
  root->setNumberOfChildren(1);
  // Index 99 lies far outside the single value in x, so evaluating this child would read past the
  // array.
  root->children()[0] = makeVariable(99);

  const double x[] = {2};
  EXPECT_EQ(root->calculateFunction(x), 5);
  EXPECT_EQ(root->getTokenName(), "variable[1]:0:2.5:real:");
  EXPECT_EQ(root->getPostfixFromExpressionTree().size(), 2);
  EXPECT_EQ(root->getNonlinearExpressionInXML(),
            R"(<variable  idx="0"  coef="2.5"><variable  idx="99"  coef="1"/></variable>)");
  // The text of the unused child stays on the stack beside that of its parent, so the writer ends
  // with two texts instead of one and refuses.
  EXPECT_EQ(errorOf([&] { return infixText(*root); }),
            "There is an error in the VqExpression Tree -- stack size should be 1 at end");
  // The tree takes ownership of the nodes, so this has to be the last use of root. Index 99 is
  // missing from the map, as the child is not used.
  EXPECT_THAT(*VqExpressionTree(std::move(root)).getVariableIndiciesMap(), ElementsAre(Pair(0, 0)));
}

// Element names can differ from the tokens: sqrt is written as squareRoot. Infinities are written
// as INF and -INF, and a node without children closes itself. In the second case the bare sum
// takes no operands, so PI and the square root fill the other two slots of the if.
TEST(Expression, Xml) {
  const std::pair<const char*, const char*> cases[] = {
      {"plus x0 E", R"(<plus><variable  idx="0"  coef="1"/><E/></plus>)"},
      {"if sum PI sqrt 2.5",
       R"(<if><sum/><PI/><squareRoot><number  value="2.5" type="real"/></squareRoot></if>)"},
      {"allDiff:2 inf -inf",
       R"(<allDiff><number  value="INF" type="real"/><number  value="-INF" type="real"/></allDiff>)"},
  };
  for (const auto& [prefix, xml] : cases) {
    EXPECT_EQ(parse(prefix)->getNonlinearExpressionInXML(), xml);
  }
}

TEST(Expression, TheTypeAndIdOfANumber) {
  VqnLNodeNumber number(7);
  number.type = "whole";
  number.id = "c7";
  EXPECT_EQ(number.getNonlinearExpressionInXML(), R"(<number  value="7" type="whole"  id="c7"/>)");
  EXPECT_EQ(number.getTokenName(), "number:7:whole:c7");
  // A clone starts from the defaults of its kind: the value 7, the type and the id are not carried
  // over.
  EXPECT_EQ(number.cloneVqnLNode()->getTokenName(), "number:0:real:");

  // Quotation marks inside an attribute have to be escaped. Reading the XML back checks the
  // meaning without fixing which escape is used.
  number.id = R"(say "7")";
  EXPECT_EQ(XmlDocument(number.getNonlinearExpressionInXML()).text("/number/@id"), R"(say "7")");
}

TEST(Expression, ACloneHasTheKindButNoChildren) {
  for (const NodeKindFacts& facts : nodeKinds) {
    const NodePtr clone = makeNode(facts.kind)->cloneVqnLNode();
    EXPECT_EQ(clone->kindCode, facts.kind);
    // A kind with a negative arity has no fixed number of slots, and its clone must start with
    // none.
    EXPECT_EQ(clone->numberOfChildren(), std::max<int>(facts.arity, 0)) << facts.token;
  }
  EXPECT_EQ(parse("sum:2 1 2")->cloneVqnLNode()->numberOfChildren(), 0);
  // A kind of fixed arity keeps its slots in the clone, but they are empty.
  EXPECT_THAT(parse("plus 1 2")->cloneVqnLNode()->children()[1], testing::IsNull());
}

// Infix text is refused for a kind that it cannot express, even deep inside a tree, and for an
// empty slot. The wording differs from kind to kind, down to the space that ends the message for
// cos.
TEST(Expression, InfixRefusals) {
  const auto refusalOf = [](const NodePtr& root) {
    return errorOf([&] { return infixText(*root); });
  };
  EXPECT_EQ(refusalOf(parse("sin allDiff:1 x0")), "operator allDiff not supported");
  EXPECT_EQ(refusalOf(makeNode(NodeKind::plus, makeNumber(1), nullptr)),
            "There is an error in the VqExpression Tree -- Problem writing plus operater");
  EXPECT_EQ(refusalOf(makeNode(NodeKind::negate)),
            "There is an error in the VqExpression Tree -- -- Problem writing negate operater");
  EXPECT_EQ(refusalOf(makeNode(NodeKind::cos)),
            "There is an error in the VqExpression Tree -- Problem writing cos operater ");
}

TEST(Expression, PrefixAndPostfixLists) {
  // The bare sum takes nothing from the nodes before it, so divide gets E and the sum, and minus
  // gets PI and the quotient.
  const NodePtr root = VqnLNode::createExpressionTreeFromPostfix(nodesOf("PI E sum divide minus"));
  EXPECT_EQ(infixText(*root), "(PI - (E / ()))");
  EXPECT_EQ(tokensOf(root->getPrefixFromExpressionTree()), "1003[2] 5003 1006[2] 5004 1002[0] ");
  EXPECT_EQ(tokensOf(root->getPostfixFromExpressionTree()), "5003 5004 1002[0] 1006[2] 1003[2] ");

  NodeList nodes;
  root->children()[0]->preOrderVqnLNodeTraversal(&nodes);
  // Both traversals append to the list they are given, so the token of PI from the first call
  // stays in front. The returned list is a copy of the whole, not just of the part added last.
  const NodeList copy = root->children()[1]->postOrderVqnLNodeTraversal(&nodes);
  EXPECT_EQ(tokensOf(copy), "5003 5004 1002[0] 1006[2] ");
  EXPECT_EQ(copy, nodes);
}

TEST(Expression, AListThatIsNotOneExpressionIsRefused) {
  // These are no words at all, an operand too few, two roots, an operand too many, and an operator
  // placed after its operand as in postfix order.
  for (const char* words : {"", "plus 1", "1 2", "sin 1 2", "1 sin"}) {
    EXPECT_EQ(errorOf([&] { return parse(words); }),
              "the list of nodes is not one whole expression");
  }
  EXPECT_EQ(errorOf([] { return parse("plus:3 1 2 3"); }), "a plus node cannot have 3 children");
}

// Equality looks at the kinds of the nodes and the number of children. Values of numbers and
// indexes of variables do not count, so sin x0 + 1 equals sin x5 + 2.
TEST(Expression, EqualityIsOfTheStructure) {
  const struct {
    const char* first;
    const char* second;
    bool equal;
  } cases[] = {
      {"plus sin x0 1", "plus sin x5 2", true}, {"plus 1 2", "minus 1 2", false},
      {"sum:2 1 2", "sum:3 1 2 3", false},      {"plus sin x0 1", "plus sin x0 x1", false},
      {"plus sin 1 1", "plus sin x0 1", false},
  };
  for (const auto& [first, second, equal] : cases) {
    const VqExpressionTree one(parse(first)), other(parse(second));
    EXPECT_EQ(one.IsEqual(&other), equal) << first << " / " << second;
    // The answer must not depend on which tree is asked.
    EXPECT_EQ(other.IsEqual(&one), equal) << first << " / " << second;
  }

  // Two empty slots in the same place count as equal, but an empty slot never equals a node.
  const NodePtr gap = makeNode(NodeKind::plus, nullptr, makeNumber(1));
  EXPECT_TRUE(gap->IsEqual(makeNode(NodeKind::plus, nullptr, makeNumber(2)).get()));
  EXPECT_FALSE(gap->IsEqual(makeNode(NodeKind::plus, nullptr, makeVariable(0)).get()));
  EXPECT_FALSE(gap->IsEqual(parse("plus 1 1").get()));
  EXPECT_FALSE(gap->IsEqual(nullptr));
}

TEST(Expression, ATreeRemembersItsValueAndItsVariables) {
  VqExpressionTree tree(parse("plus times x3 x1 x3"));
  // The value is x3 * x1 + x3 = 5 * 2 + 5 = 15. The map is sorted by variable index, yet its
  // positions follow first appearance: x3 is met first and gets 0, x1 gets 1.
  const double x[] = {0, 2, 0, 5};
  EXPECT_EQ(tree.calculateFunction(x, true), 15);
  EXPECT_THAT(*tree.getVariableIndiciesMap(), ElementsAre(Pair(1, 1), Pair(3, 0)));

  tree.root = makeVariable(0);
  // Passing false asks for the remembered value, so neither the new root nor the null array is
  // touched.
  EXPECT_EQ(tree.calculateFunction(nullptr, false), 15);
  EXPECT_EQ(tree.getVariableIndiciesMap()->size(), 2);
  // The map is also kept from the first request; a changed root shows in it only after this reset.
  tree.variableIndexMap.reset();
  EXPECT_THAT(*tree.getVariableIndiciesMap(), ElementsAre(Pair(0, 0)));
}

// Each round adds three levels, so the tree is 300,000 operators deep. Evaluation, comparison,
// writing and destruction must all do without one call frame per level, or the stack could run
// out.
TEST(Expression, DepthInAnySlotOfAnyKind) {
  constexpr int rounds = 100'000;
  NodePtr root = makeVariable(0);
  for (int round = 0; round < rounds; ++round) {
    root = makeNode(NodeKind::sum, makeNumber(1), std::move(root), makeNumber(0));
    // The condition -1 selects the last slot, so the value passes through unchanged. Each round
    // therefore adds just the 1 of the sum, which gives 5 + 100,000.
    root = makeNode(NodeKind::ifThenElse, makeNumber(-1), makeNumber(0), std::move(root));
    root = makeNode(NodeKind::abs, std::move(root));
  }
  const double x[] = {5};
  EXPECT_EQ(root->calculateFunction(x), 5 + rounds);
  EXPECT_TRUE(root->IsEqual(root.get()));
  EXPECT_THAT(infixText(*root), testing::HasSubstr("abs( if(-1,0,(1 + x_0 + 0))) + 0)"));
}

}  // namespace
}  // namespace vq::test
