// The grammar's actions for quadratic terms and expressions.
//
// The lists grow with the elements that are really there, so a declared count allocates nothing.
#pragma once

#include <string_view>
#include <vector>

#include "instance-formats/vqil/VqiLParserData.h"

namespace vq {

class QuadraticActions {
 public:
  QuadraticActions(InstanceData& instance, const VqiLParserData& data)
      : instance_(instance), terms_(*instance.quadraticCoefficients), data_(data) {}

  void declare(int count);
  void beginTerm();
  void setIdx(int row);
  void setIdxOne(int variable);
  void setIdxTwo(int variable);
  void setCoef(double coef);
  void endTerm() const;
  void finish() const;

 private:
  struct Attributes {
    bool idx = false;
    bool idxOne = false;
    bool idxTwo = false;
    bool coef = false;
  };

  const InstanceData& instance_;
  QuadraticCoefficients& terms_;
  const VqiLParserData& data_;
  Attributes has_;  ///< of the last term
};

/// Builds each tree from its leaves up, on a stack of the nodes that have no parent yet.
class ExpressionActions {
 public:
  ExpressionActions(InstanceData& instance, const VqiLParserData& data)
      : instance_(instance), expressions_(*instance.nonlinearExpressions), data_(data) {}

  void declare(int count);
  void beginNl(int row);
  void endNl();
  void finish() const;

  /// A node whose children are the last `operands` nodes.
  void addNode(NodeKind kind, int operands);

  void addNumber();
  void setNumberValue(double value);
  void setNumberType(std::string_view type);
  void setNumberId(std::string_view id);

  void addVariable();
  void setVariableIdx(int variable);
  void setVariableCoef(double coef);
  void endVariable(int operands);

 private:
  struct Attributes {
    bool value = false;
    bool type = false;
    bool id = false;
    bool idx = false;
    bool coef = false;
  };

  template <class Node>
  Node& lastNode() {
    return static_cast<Node&>(*nodes_.back());
  }
  void adoptLastNodes(VqnLNode& parent, int count);

  const InstanceData& instance_;
  NonlinearExpressions& expressions_;
  const VqiLParserData& data_;
  std::vector<NodePtr> nodes_;
  Attributes has_;  ///< of the last number or variable
};

}  // namespace vq
