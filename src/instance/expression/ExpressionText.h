// Texts of expressions that are not operations of the nodes themselves.
#pragma once

#include <string>
#include <string_view>

#include "VqUtils/XmlOutput.h"
#include "instance/expression/VqnLNode.h"

namespace vq {

/// A number attribute of a VqiL expression or quadratic term: two blanks, then name="value", where
/// the infinities are INF and -INF.
void writeExpressionNumber(XmlOutput& out, std::string_view name, double value);

/// The subtree for people to read, as in ((x_0 ^ 2) + (3*x_1)). Raises ErrorClass for an allDiff,
/// a variable with children and a missing operand.
[[nodiscard]] std::string infixText(const VqnLNode& root);

}  // namespace vq
