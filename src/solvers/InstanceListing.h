// An instance as plain text, for a look at what a solver is given.
#pragma once

#include <string>

namespace vq {

class VqInstance;

/// The header, variables, rows, coefficients by columns, quadratic terms and first objective.
[[nodiscard]] std::string listingOf(VqInstance& instance);

}  // namespace vq
