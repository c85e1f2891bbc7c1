// Expression nodes for tests, written as words: "x0 2 power".
#pragma once

#include <algorithm>
#include <sstream>
#include <string>

#include "instance/expression/Nodes.h"

namespace vq::test {

/// Unlinked nodes from words: a token name ("sum:3" with three slots), "x1", "0.5x1" (with the
/// coefficient 0.5) or a number.
inline OwnedList<VqnLNode> nodesOf(const std::string& words) {
  OwnedList<VqnLNode> nodes;
  std::istringstream stream(words);
  for (std::string word; stream >> word;) {
    const std::string name = word.substr(0, word.find(':'));
    const auto* facts = std::ranges::find(nodeKinds, name, &NodeKindFacts::token);
    if (facts != nodeKinds.end()) {
      nodes.push_back(makeNode(facts->kind));
      if (name != word) nodes.back()->setNumberOfChildren(std::stoi(word.substr(name.size() + 1)));
    } else if (const std::size_t x = word.find('x'); x != std::string::npos) {
      nodes.push_back(
          makeVariable(std::stoi(word.substr(x + 1)), x == 0 ? 1 : std::stod(word.substr(0, x))));
    } else {
      nodes.push_back(makeNumber(std::stod(word)));
    }
  }
  return nodes;
}

}  // namespace vq::test
