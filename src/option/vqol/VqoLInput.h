// The scanner of one VqoL document, and the report that says where it has got to.
#pragma once

#include <string_view>

#include "VqUtils/Scanning.h"

namespace vq {

/// A number token. Its text is what an element that holds a text takes from it.
struct VqoLNumber {
  double value = 0;
  std::string_view text;
};

class VqoLInput {
 public:
  VqoLInput();

  /// Gives the scanner a copy of the text up to its first NUL. The texts of all tokens point into
  /// that copy, and so last as long as this object.
  void start(std::string_view text);

  [[nodiscard]] void* scanner() const { return scanner_.get(); }
  [[nodiscard]] std::string_view lastToken() const;

 private:
  ScannerHandle scanner_;
};

/// Raises the reader's report: the message, the line reached and the last token.
[[noreturn]] void vqolerror(const VqoLInput& input, std::string_view message);

}  // namespace vq
