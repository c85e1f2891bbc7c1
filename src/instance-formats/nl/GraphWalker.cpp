/*
 * Expands an expression graph of the library, where one defined variable may be used in many
 * places, into a tree that shares nothing. The constructor records each defined variable's linear
 * terms and body and measures how large it becomes when expanded. walkTree then keeps a stack of
 * tasks, each pairing a graph node with the slot that its converted form fills; converting one
 * node fills its slot and pushes tasks for its operands. Where a defined variable is met outside
 * an expansion already paid for, its measured size is claimed from the memory budget before
 * anything is copied.
 */
#include "instance-formats/nl/GraphWalker.h"

#include <algorithm>
#include <cstddef>

#include "VqUtils/Text.h"
// last
#include "instance-formats/nl/AmplLibrary.h"

namespace vq {
namespace {

constexpr int maxOperator = 12;
constexpr int sumOperator = 54;
constexpr int numberOperator = 80;
constexpr int variableOperator = 82;

/// More nodes than any memory holds.
constexpr std::int64_t hugeTree = std::int64_t{1} << 40;

// The first word is a number rather than a function's address because NlFile installs a table of
// operator numbers before the library reads the file.
int operatorOf(const expr* node) {
  // Numbers and variables are smaller than an `expr`; all begin with their operator.
  return static_cast<int>(*reinterpret_cast<const std::uintptr_t*>(node));
}

// Numbers and variables have no kind here, so callers must test for them separately before they
// treat an empty result as unsupported.
std::optional<NodeKind> kindOf(int amplOperator) {
  switch (amplOperator) {
    case 0: return NodeKind::plus;
    case 1: return NodeKind::minus;
    case 2: return NodeKind::times;
    case 3: return NodeKind::divide;
    case 5:
    case 76:  // with a number as its exponent
    case 78:  // with a number as its base
      return NodeKind::power;
    case maxOperator: return NodeKind::max;
    case 15: return NodeKind::abs;
    case 16: return NodeKind::negate;
    case 39: return NodeKind::sqrt;
    case 41: return NodeKind::sin;
    case 43: return NodeKind::ln;
    case 44: return NodeKind::exp;
    case 46: return NodeKind::cos;
    case sumOperator: return NodeKind::sum;
    case 77: return NodeKind::square;
    default: return std::nullopt;
  }
}

/// A linear term points at the value inside its entry of the variable table.
const expr* variableOf(const linpart& term) {
  return reinterpret_cast<const expr*>(reinterpret_cast<const char*>(term.v.rp) -
                                       offsetof(expr_v, v));
}

// Appends without clearing, so that measure can use its list of pending nodes as the target. A
// sum's operands are the half-open range from L.ep to R.ep; a maximum's end at an entry whose node
// is null.
void appendOperands(const expr* node, NodeKind kind, std::vector<const expr*>& operands) {
  if (kind == NodeKind::sum) {
    operands.insert(operands.end(), node->L.ep, node->R.ep);
  } else if (kind == NodeKind::max) {
    for (const de* operand = reinterpret_cast<const expr_va*>(node)->L.d; operand->e != nullptr;
         ++operand) {
      operands.push_back(operand->e);
    }
  } else {
    operands.push_back(node->L.e);
    if (factsOf(kind).arity == 2) operands.push_back(node->R.e);
  }
}

}  // namespace

std::optional<double> constantOf(const expr* node) {
  if (operatorOf(node) != numberOperator) return std::nullopt;
  return reinterpret_cast<const expr_n*>(node)->v;
}

GraphWalker::GraphWalker(const NlFile& file) : file_(file), variables_(file.graph().i.n_var_) {
  const ASL_fg& graph = file.graph();
  // Entries must be added in the library's order: measure reads the finished sizes of earlier
  // definitions, and a variable's position less variables_ is its index here.
  const auto define = [&](const auto* table, int count) {
    for (const auto& entry : std::span(table, count)) {
      Definition definition{std::span(entry.L, entry.nlin), entry.e};
      definition.treeSize = measure(definition);
      definitions_.push_back(definition);
    }
  };
  define(graph.I.cexps_, graph.i.ncom0_);
  define(graph.I.cexps1_, graph.i.ncom1_);
}

NodePtr GraphWalker::walkTree(const expr* root) {
  NodePtr tree;
  tasks_.assign({{root, &tree, false}});
  while (!tasks_.empty()) {
    // Copied before the pop, since converting pushes onto the same vector and may move its
    // elements.
    const Task task = tasks_.back();
    tasks_.pop_back();
    convert(task);
  }
  return tree;
}

void GraphWalker::convert(const Task& task) {
  const int amplOperator = operatorOf(task.node);
  if (amplOperator == variableOperator) return convertVariable(task);
  if (const auto constant = constantOf(task.node)) {
    *task.slot = makeNumber(*constant);
    return;
  }
  const auto kind = kindOf(amplOperator);
  if (!kind) {
    throw ErrorClass(concat(
        "\n\nERROR:  An unsupported operator found, AMPL operator number =  ", amplOperator, '\n'));
  }
  operands_.clear();
  appendOperands(task.node, *kind, operands_);
  VqnLNode& node = *(*task.slot = makeNode(*kind));
  // The children get their final number before their addresses go into tasks; resizing later could
  // leave those slots dangling.
  node.setNumberOfChildren(countOf(operands_));
  // Pushed last to first, so the first operand is converted next.
  for (int i = countOf(operands_) - 1; i >= 0; --i) {
    tasks_.push_back({operands_[i], &node.children()[i], task.paidFor});
  }
}

void GraphWalker::convertVariable(const Task& task) {
  const int position = positionOf(task.node);
  if (position < variables_) {
    *task.slot = makeVariable(position);
    return;
  }
  // Definitions that use each other twice double the tree with every step.
  const Definition& definition = definitions_[position - variables_];
  // treeSize already covers nested definitions, so only the outermost use claims. If d0 is x + 1
  // (3 nodes) and d1 is d0 * d0, d1 measures 1 + 2 * (1 + 3) = 9, and the uses of d0 inside it
  // claim nothing more.
  if (!task.paidFor && !budget_.claim(definition.treeSize, bytesPerOwnedEntry<VqnLNodeVariable>)) {
    throw file_.refusal("its defined variables expand to more than the memory holds");
  }
  NodePtr* bodySlot = task.slot;
  // With two linear terms the sum gets three children, the body last; with none, the body goes
  // straight into the task's slot.
  if (!definition.terms.empty()) {
    VqnLNode& sum = *(*task.slot = makeNode(NodeKind::sum));
    sum.setNumberOfChildren(countOf(definition.terms) + 1);
    bodySlot = sum.children().data();
    for (const linpart& term : definition.terms) *bodySlot++ = convertTerm(term);
  }
  tasks_.push_back({definition.body, bodySlot, true});
}

NodePtr GraphWalker::convertTerm(const linpart& term) {
  const int position = positionOf(variableOf(term));
  if (position < variables_) return makeVariable(position, term.fac);
  NodePtr product = makeNode(NodeKind::times);
  product->children()[0] = makeNumber(term.fac);
  // Paid for, because measure counts the variables of linear terms too. The slot stays valid after
  // the return, which hands over the pointer and leaves the node in place.
  tasks_.push_back({variableOf(term), &product->children()[1], true});
  return product;
}

/// The screening made sure that a definition uses only those before it, as the library's own
/// evaluation assumes; so none of them is circular.
std::int64_t GraphWalker::measure(const Definition& definition) const {
  // NlFile's check of the content covers the bodies of constraints and objectives only, so a
  // missing definition is caught here.
  if (definition.body == nullptr) throw file_.refusal("a defined variable has no definition");
  std::vector<const expr*> pending{definition.body};
  for (const linpart& term : definition.terms) pending.push_back(variableOf(term));

  std::int64_t size = 0;
  while (!pending.empty()) {
    const expr* node = pending.back();
    pending.pop_back();
    // Without the cap, some sixty definitions that each use the previous one twice would overflow
    // the count.
    size = std::min(size + 1, hugeTree);
    // An operator without a kind counts as one node and its operands are not followed; convert
    // raises the error if it is reached.
    if (const auto kind = kindOf(operatorOf(node))) {
      appendOperands(node, *kind, pending);
    } else if (operatorOf(node) == variableOperator && positionOf(node) >= variables_) {
      size += definitions_[positionOf(node) - variables_].treeSize;
    }
  }
  return size;
}

// Defined variables follow the ordinary ones in the library's table: with 5 variables, position 7
// is definition 2.
int GraphWalker::positionOf(const expr* variable) const {
  return static_cast<int>(reinterpret_cast<const expr_v*>(variable) - file_.graph().I.var_e_);
}

}  // namespace vq
