// Nodes as tokens and as VqiL.
#include <cmath>

#include "VqUtils/Text.h"
#include "VqUtils/XmlOutput.h"
#include "instance/expression/ExpressionText.h"
#include "instance/expression/Nodes.h"
#include "instance/expression/Walk.h"

namespace vq {
namespace {

std::string childCount(const VqnLNode& node) { return concat('[', node.numberOfChildren(), ']'); }

/// What follows the code or the name in the token of a number or a variable.
std::string tokenData(const VqnLNode& node) {
  if (node.kindCode == NodeKind::number) {
    const VqnLNodeNumber& number = asNumber(node);
    return concat(':', sixDigits(number.value), ':', number.type, ':', number.id);
  }
  if (node.kindCode == NodeKind::variable) {
    const VqnLNodeVariable& variable = asVariable(node);
    return concat(childCount(node), ':', variable.idx, ':', sixDigits(variable.coef), ":real:");
  }
  // Operators have no data, so the name token of a plus is just "plus", while its number token is
  // "1001[2]".
  return {};
}

// Start and end tags both take their name from here, which keeps them matching. The square root is
// the one kind whose element is not named like its token.
std::string_view elementName(const VqnLNode& node) {
  return node.kindCode == NodeKind::sqrt ? "squareRoot" : factsOf(node.kindCode).token;
}

void writeStartTag(XmlOutput& out, const VqnLNode& node) {
  out << '<' << elementName(node);
  if (node.kindCode == NodeKind::number) {
    const VqnLNodeNumber& number = asNumber(node);
    writeExpressionNumber(out, "value", number.value);
    out.attribute("type", number.type);
    // `attribute` puts one blank before the name itself; the extra one here makes two, as
    // writeExpressionNumber does. The type has a single blank and is written even when it is the
    // default.
    if (const std::string_view id = number.id; !id.empty()) (out << ' ').attribute("id", id);
  } else if (node.kindCode == NodeKind::variable) {
    (out << ' ').attribute("idx", asVariable(node).idx);
    writeExpressionNumber(out, "coef", asVariable(node).coef);
  }
  out << (node.numberOfChildren() > 0 ? ">" : "/>");
}

}  // namespace

void writeExpressionNumber(XmlOutput& out, std::string_view name, double value) {
  out << ' ';
  if (std::isinf(value)) {
    out.attribute(name, value > 0 ? "INF" : "-INF");
  } else {
    out.attribute(name, value);
  }
}

std::string VqnLNode::getTokenNumber() const {
  // A variable has a nonzero arity too, but its data already starts with the child count: idx 3
  // without children begins 6001[0]:3: here. Numbers, PI and E have arity 0 and show no count.
  const bool isOperator = arity != 0 && kindCode != NodeKind::variable;
  return concat(static_cast<int>(kindCode), isOperator ? childCount(*this) : tokenData(*this));
}

std::string VqnLNode::getTokenName() const {
  return concat(factsOf(kindCode).token, tokenData(*this));
}

void VqnLNode::writeXml(XmlOutput& out) const {
  walk(*this, [&](const VqnLNode& node, int visited) {
    // This test has to come first: for a node without children 0 is also the final count, and its
    // start tag has already closed itself with "/>", so no end tag may follow.
    if (visited == 0) {
      writeStartTag(out, node);
    } else if (visited == node.numberOfChildren()) {
      out << "</" << elementName(node) << '>';
    }
    return visited;
  });
}

std::string VqnLNode::getNonlinearExpressionInXML() const {
  XmlOutput out(XmlOutput::Texts::verbatim);
  writeXml(out);
  return out.take();
}

}  // namespace vq
