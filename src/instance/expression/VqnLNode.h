// A node of an expression tree, with the operations on the subtree below it.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "VqUtils/Elements.h"
#include "instance/expression/NodeKind.h"

namespace vq {

class TapeRecorder;
class VqnLNode;
class XmlOutput;

using NodePtr = std::unique_ptr<VqnLNode>;

/// Borrowed nodes.
using NodeList = std::vector<VqnLNode*>;

/// The base of the kinds in Nodes.h. A node owns its children.
///
/// Trees can be a million nodes deep, so nothing here recurses: every operation is a walk (Walk.h)
/// that tells the kinds apart by their code. Evaluation and the texts need a complete tree: no
/// empty slot, and a child for every min and max.
class VqnLNode {
 public:
  VqnLNode(const VqnLNode&) = delete;
  VqnLNode& operator=(const VqnLNode&) = delete;
  virtual ~VqnLNode() = default;

  [[nodiscard]] int numberOfChildren() const { return numberOfChildren_; }

  /// The slots of the children, empty until whoever builds the tree fills them.
  [[nodiscard]] std::span<NodePtr> children() { return {slots_, slots_ + numberOfChildren_}; }
  [[nodiscard]] std::span<const NodePtr> children() const {
    return {slots_, slots_ + numberOfChildren_};
  }

  /// Gives a kind of any arity that many empty slots in place of its children. The other kinds have
  /// their slots from the start, and raise ErrorClass for another count.
  virtual void setNumberOfChildren(int count);

  /// A new node of the same kind in its constructed state; no child and no data is copied.
  [[nodiscard]] NodePtr cloneVqnLNode() const;

  /// The value at x, which has an entry for every variable. Each node on the way keeps its own
  /// value in `functionValue`.
  double calculateFunction(const double* x);

  /// Records the subtree, which becomes the recorder's topmost operand. `varPositions` gives each
  /// variable index its place in the tape's domain. Raises ErrorClass for min, max, if and allDiff.
  void constructADTape(std::span<const int> varPositions, TapeRecorder& recorder) const;

  /// Adds each variable index that is new to the map, numbered in the order of first appearance.
  void getVariableIndexMap(std::map<int, int>* variables) const;

  /// Compares the structure only: neither the values of numbers nor the indexes of variables.
  [[nodiscard]] bool IsEqual(const VqnLNode* other) const;

  /// The node's token by code, as in 1001[2], and by name, as in plus.
  [[nodiscard]] std::string getTokenNumber() const;
  [[nodiscard]] std::string getTokenName() const;

  /// The subtree as VqiL, as a text of its own or into a document.
  [[nodiscard]] std::string getNonlinearExpressionInXML() const;
  void writeXml(XmlOutput& out) const;

  /// Both append the subtree's nodes to the list and give a copy of the whole list.
  NodeList preOrderVqnLNodeTraversal(NodeList* nodes);
  NodeList postOrderVqnLNodeTraversal(NodeList* nodes);

  [[nodiscard]] NodeList getPrefixFromExpressionTree();
  [[nodiscard]] NodeList getPostfixFromExpressionTree();

  /// Both link unconnected nodes, which have their slots, into one tree and give its root. A list
  /// that is not one whole expression raises ErrorClass.
  [[nodiscard]] static NodePtr createExpressionTreeFromPrefix(OwnedList<VqnLNode> nodes);
  [[nodiscard]] static NodePtr createExpressionTreeFromPostfix(OwnedList<VqnLNode> nodes);

  double functionValue = std::numeric_limits<double>::quiet_NaN();
  const NodeKind kindCode;
  const std::int16_t arity;  ///< the kind's number of children, or anyArity

 protected:
  explicit VqnLNode(const NodeKindFacts& facts) : kindCode(facts.kind), arity(facts.arity) {}

  /// The kinds keep the slots, so that a node of fixed arity is a single allocation. They announce
  /// them here, and call deleteChildren before the slots go.
  void useSlots(std::span<NodePtr> slots) {
    numberOfChildren_ = countOf(slots);
    slots_ = slots.data();
  }
  void deleteChildren() noexcept;

 private:
  int numberOfChildren_ = 0;
  NodePtr* slots_ = nullptr;
};

}  // namespace vq
