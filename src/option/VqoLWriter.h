// Renders an option tree as a VqoL document.
#pragma once

#include <string>

#include "option/VqOption.h"

namespace vq {

class VqoLWriter {
 public:
  /// The whole document; the empty text for null. Empty units in the tree get their defaults, and a
  /// progress line is printed for each of the system, service and job parts.
  [[nodiscard]] static std::string writeVqoL(VqOption* option);
};

}  // namespace vq
