// The one pass over an MPS text that stands between the file and CoinMpsIO.
//
// The library trusts its input: it overruns buffers on long names and lines, aborts on some
// markers, mistakes free format for fixed, ignores OBJSENSE, and drops the sections that it has no
// place for.
#pragma once

#include <string>
#include <string_view>

namespace vq {

struct ScreenedMps {
  std::string text;  ///< in free format; the lines keep their numbers and all end with '\n'
  bool maximize = false;
};

/// Raises ErrorClass with the number of the first line that cannot be passed on, and why.
[[nodiscard]] ScreenedMps screenMps(std::string_view text);

}  // namespace vq
