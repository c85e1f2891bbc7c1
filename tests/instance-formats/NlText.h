// Text nl files for the tests, in which a semicolon ends a line.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "VqUtils/Text.h"

namespace vq::test {

/// The lines of the file, where each semicolon ends one.
inline std::string nlLines(std::string_view content) {
  std::string text(content);
  std::ranges::replace(text, ';', '\n');
  return text;
}

/// The ten lines of a header with these counts, and the counts of the defined variables: shared by
/// the constraints and objectives (b), by constraints (c) or by objectives (o), and for one
/// constraint (c1) or one objective (o1) alone.
inline std::string nlHeader(int variables, int constraints, int objectives,
                            std::string_view defined = "0 0 0 0 0") {
  return concat("g3 1 1 0;", variables, ' ', constraints, ' ', objectives,
                " 0 0;0 0;0 0;0 0 0;0 0 0 1;0 0 0 0 0;0 0;0 0;", defined, ';');
}

}  // namespace vq::test
