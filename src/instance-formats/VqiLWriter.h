// Writes an instance as a VqiL document.
#pragma once

#include <string>

#include "instance/VqInstance.h"

namespace vq {

/// Equal neighbours become one element, and attributes that hold their default are left out. The
/// time domain is not written.
class VqiLWriter {
 public:
  /// The whole document; the empty text for no instance.
  [[nodiscard]] std::string writeVqiL(const VqInstance* instance);

  const VqInstance* currentInstance = nullptr;  ///< of the last call
  bool writeBase64 = false;    ///< the lists of the linear coefficients, in place of `el` runs
  bool addWhiteSpace = false;  ///< a line for each element
};

}  // namespace vq
