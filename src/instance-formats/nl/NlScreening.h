// A look at the indexes in a text nl file, which the AMPL Solver Library uses on its arrays
// unchecked. Everything else is left to the library's own complaints.
#pragma once

#include <cstdio>

namespace vq {

/// What the header of the file declares.
struct NlCounts {
  int variables = 0;
  int definedVariables = 0;
  int matrixEntries = 0;
};

/// Reads the rest of the file and goes back; false when the library must not see it.
[[nodiscard]] bool hasSoundIndexes(std::FILE* file, const NlCounts& counts);

}  // namespace vq
