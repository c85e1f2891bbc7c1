// A pass over an nl file, text or binary, for what would crash the AMPL Solver Library: indexes
// that it uses unchecked, sizes that it computes in 32 bits, and expressions deeper than its
// recursion can go.
#pragma once

#include <cstdio>
#include <string_view>

struct ASL;

namespace vq {

inline constexpr std::string_view damagedNl = "it is incomplete or damaged";
inline constexpr std::string_view tooLargeForLibrary = "it is too large for the AMPL library";
inline constexpr std::string_view usedBeforeDefinition =
    "a defined variable is used before its definition";

/// Raises ErrorClass when an integer of the header, which the library has read from `file`, stands
/// for a value that the library's int cannot hold, and so was read as another. Goes back to where
/// the library stopped.
void screenNlHeaderIntegers(ASL* library, std::FILE* file);

/// Raises ErrorClass when a block that the library sizes from the header alone would not fit its
/// 32-bit sizes. For a library that has read the header and nothing more.
void screenNlHeader(const ASL* library);

/// Reads the rest of a file whose header the library has read, and goes back. Raises ErrorClass
/// with the reason when the library must not see it: an index that it would follow outside its
/// blocks, or a block that its 32-bit sizes cannot hold, or a defined variable that uses itself or
/// one after it, or an integer that it would read as another, cut to its int. What the library
/// cannot read at all gets the library's own complaint, which ends the process.
void screenNl(ASL* library, std::FILE* file, int definedVariables);

}  // namespace vq
