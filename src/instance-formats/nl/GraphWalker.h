// Turns the expression graphs of the AMPL Solver Library into trees of our nodes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "VqUtils/MemoryBudget.h"
#include "instance-formats/nl/NlFile.h"
#include "instance/expression/Nodes.h"

struct expr;
struct linpart;

namespace vq {

/// The value of a node that is a plain number.
[[nodiscard]] std::optional<double> constantOf(const expr* node);

class GraphWalker {
 public:
  explicit GraphWalker(const NlFile& file);

  /// A new tree, in which each use of a defined variable is a copy of its definition. Raises
  /// ErrorClass for an operator that no kind of node stands for.
  [[nodiscard]] NodePtr walkTree(const expr* root);

 private:
  /// A defined variable: the sum of its linear terms and its body.
  struct Definition {
    std::span<const linpart> terms;
    const expr* body;
    std::int64_t treeSize = 0;  ///< with the definitions that it uses expanded; capped
  };

  /// A node of the graph, and the slot that its tree is to fill.
  struct Task {
    const expr* node;
    NodePtr* slot;
    bool paidFor;  ///< part of a definition whose memory has been claimed
  };

  void convert(const Task& task);
  void convertVariable(const Task& task);
  [[nodiscard]] NodePtr convertTerm(const linpart& term);
  [[nodiscard]] std::int64_t measure(const Definition& definition) const;
  [[nodiscard]] int positionOf(const expr* variable) const;

  const NlFile& file_;
  int variables_;
  std::vector<Definition> definitions_;
  std::vector<Task> tasks_;
  std::vector<const expr*> operands_;
  MemoryBudget budget_;
};

}  // namespace vq
