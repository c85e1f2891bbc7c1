// Turns the text of a VqoL document into an option tree.
#pragma once

#include <string_view>

#include "option/VqOption.h"

namespace vq {

class VqoLReader {
 public:
  /// The tree of the document, which ends at its first NUL. The tree belongs to the reader, and the
  /// next document read replaces it. The first fault raises an ErrorClass that names its line.
  VqOption* readVqoL(std::string_view vqol);

 private:
  VqOption option_;
};

}  // namespace vq
