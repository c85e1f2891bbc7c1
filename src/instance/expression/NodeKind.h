// The kinds of expression node: their codes, their token names and how many children they take.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace vq {

/// The values are the kind codes that tokens show.
enum class NodeKind : std::int16_t {
  plus = 1001,
  sum = 1002,
  minus = 1003,
  negate = 1004,
  times = 1005,
  divide = 1006,
  power = 1009,
  product = 1010,
  abs = 2001,
  square = 2005,
  sqrt = 2006,
  ln = 2007,
  exp = 2010,
  sin = 3001,
  cos = 3002,
  min = 4010,
  max = 4011,
  erf = 4625,
  number = 5001,
  pi = 5003,
  e = 5004,
  variable = 6001,
  ifThenElse = 7001,
  allDiff = 7016,
};

/// The arity of the kinds that take any number of children.
inline constexpr std::int16_t anyArity = -1;

struct NodeKindFacts {
  NodeKind kind;
  std::string_view token;
  std::int16_t arity;
};

/// In the order of the codes.
inline constexpr auto nodeKinds = std::to_array<NodeKindFacts>({
    {NodeKind::plus, "plus", 2},
    {NodeKind::sum, "sum", anyArity},
    {NodeKind::minus, "minus", 2},
    {NodeKind::negate, "negate", 1},
    {NodeKind::times, "times", 2},
    {NodeKind::divide, "divide", 2},
    {NodeKind::power, "power", 2},
    {NodeKind::product, "product", anyArity},
    {NodeKind::abs, "abs", 1},
    {NodeKind::square, "square", 1},
    {NodeKind::sqrt, "sqrt", 1},
    {NodeKind::ln, "ln", 1},
    {NodeKind::exp, "exp", 1},
    {NodeKind::sin, "sin", 1},
    {NodeKind::cos, "cos", 1},
    {NodeKind::min, "min", anyArity},
    {NodeKind::max, "max", anyArity},
    {NodeKind::erf, "erf", 1},
    {NodeKind::number, "number", 0},
    {NodeKind::pi, "PI", 0},
    {NodeKind::e, "E", 0},
    {NodeKind::variable, "variable", anyArity},
    {NodeKind::ifThenElse, "if", 3},
    {NodeKind::allDiff, "allDiff", anyArity},
});

constexpr const NodeKindFacts& factsOf(NodeKind kind) {
  return *std::lower_bound(
      nodeKinds.begin(), nodeKinds.end(), kind,
      [](const NodeKindFacts& facts, NodeKind sought) { return facts.kind < sought; });
}

}  // namespace vq
