// A pass over an nl file, text or binary, for what would crash the AMPL Solver Library: indexes
// that it uses unchecked, and expressions deeper than its recursion can go.
#pragma once

#include <cstdio>
#include <string_view>

struct ASL;

namespace vq {

inline constexpr std::string_view damagedNl = "it is incomplete or damaged";

/// Reads the rest of a file whose header the library has read, and goes back. Raises ErrorClass
/// with the reason when the library must not see it. What the library cannot read at all gets the
/// library's own complaint, which ends the process.
void screenNl(ASL* library, std::FILE* file, int definedVariables);

}  // namespace vq
