// The writer of VqrL, the document in which a result leaves the system.
#pragma once

#include <string>

#include "result/VqResult.h"

namespace vq {

class VqrLWriter {
 public:
  /// The whole document, well-formed whatever the result's texts hold; empty for a null result.
  /// Absent elements, empty texts and fields that still have their defaults are left out.
  [[nodiscard]] std::string writeVqrL(const VqResult* result);

  const VqResult* currentResult = nullptr;  ///< that of the last call

  // The style of the index lists in basis statuses and enumerations.
  bool writeBase64 = false;
  bool addWhiteSpace = false;
};

}  // namespace vq
