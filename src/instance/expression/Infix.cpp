// Expressions as infix text, written from left to right so that no operand's text is ever copied.
#include <cmath>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "instance/expression/ExpressionText.h"
#include "instance/expression/Nodes.h"
#include "instance/expression/Walk.h"

namespace vq {
namespace {

constexpr std::string_view errorInTree = "There is an error in the VqExpression Tree -- ";

/// What stands before, between and after the operands of an operator.
struct Notation {
  std::string_view open;
  std::string_view separator;
  std::string_view close = ")";
};

// Throws for an allDiff, even one without children, because the notation is looked up before the
// operands. The leaves never get here: infixText writes them itself.
Notation notationOf(const VqnLNode& node) {
  switch (node.kindCode) {
    case NodeKind::plus:
    case NodeKind::sum: return {"(", " + "};
    case NodeKind::minus: return {"(", " - "};
    // The one operator without parentheses of its own: the negated sum of x_0 and x_1 is -(x_0 +
    // x_1), where the parentheses are those of the sum.
    case NodeKind::negate: return {"-", "", ""};
    case NodeKind::times: return {"(", "*"};
    case NodeKind::divide: return {"(", " / "};
    case NodeKind::power: return {"(", " ^ "};
    case NodeKind::product: return {"(", " * "};
    case NodeKind::abs: return {"abs( "};
    case NodeKind::square: return {"(", "", ")^2"};
    case NodeKind::sqrt: return {"sqrt( "};
    case NodeKind::ln: return {"ln( "};
    case NodeKind::exp: return {"exp( "};
    case NodeKind::sin: return {"sin( "};
    case NodeKind::cos: return {"cos( "};
    case NodeKind::min: return {"min(", " , "};
    case NodeKind::max: return {"max(", " , "};
    case NodeKind::erf: return {"erf( "};
    case NodeKind::ifThenElse: return {"if(", ","};
    default: throw ErrorClass(concat("operator ", node.getTokenName(), " not supported"));
  }
}

// The wording depends on the kind: negate has a second pair of dashes, and the three kinds below
// end in a blank.
ErrorClass missingOperand(NodeKind kind) {
  const bool blankAtEnd =
      kind == NodeKind::square || kind == NodeKind::cos || kind == NodeKind::ifThenElse;
  return ErrorClass(concat(errorInTree, kind == NodeKind::negate ? "-- " : "", "Problem writing ",
                           factsOf(kind).token, " operater", blankAtEnd ? " " : ""));
}

// The children have to be refused here, before the walk goes on to them, or their text would
// follow that of the variable. A coefficient that is NaN is left out like a 1.
void appendVariable(std::string& text, const VqnLNodeVariable& variable) {
  if (variable.numberOfChildren() > 0) {
    throw ErrorClass(concat(errorInTree, "stack size should be 1 at end"));
  }
  if (variable.coef == 1 || std::isnan(variable.coef)) {
    append(text, "x_", variable.idx);
  } else {
    append(text, '(', variable.coef, "*x_", variable.idx, ')');
  }
}

/// Appends what comes after the operands written so far.
void appendOperatorPiece(std::string& text, const VqnLNode& node, int visited) {
  const Notation notation = notationOf(node);
  if (visited == 0) text += notation.open;
  // Tested before the children are accessed, so that `visited` is a valid position below. A sum
  // without operands gets both ends in the same call and becomes "()".
  if (visited == node.numberOfChildren()) {
    text += notation.close;
    return;
  }
  // The walk goes to this child next, so a missing one has to be found now.
  if (!node.children()[visited]) throw missingOperand(node.kindCode);
  if (visited > 0) text += notation.separator;
}

}  // namespace

// Each node is called once before its first child and once after every child, and adds one piece
// per call. For x_0 + x_1 the pieces are "(", "x_0", " + ", "x_1" and ")". Returning `visited`
// asks for the child at that position, or ends the node when there are no more. If a piece throws,
// the text so far is lost with it.
std::string infixText(const VqnLNode& root) {
  std::string text;
  walk(root, [&](const VqnLNode& node, int visited) {
    switch (node.kindCode) {
      case NodeKind::number: append(text, asNumber(node).value); break;
      case NodeKind::pi:
      case NodeKind::e: text += factsOf(node.kindCode).token; break;
      case NodeKind::variable: appendVariable(text, asVariable(node)); break;
      default: appendOperatorPiece(text, node, visited);
    }
    return visited;
  });
  return text;
}

}  // namespace vq
