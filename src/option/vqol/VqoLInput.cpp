#include "option/vqol/VqoLInput.h"

#include <limits>

#include "option/VqoLScanner.h"

namespace vq {

VqoLInput::VqoLInput()
    : scanner_(makeScanner<void>(nullptr, vqollex_init_extra, vqollex_destroy)) {}

void VqoLInput::start(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  // Flex counts in int, and adds two NULs.
  if (text.size() > std::numeric_limits<int>::max() - 2) {
    throw ErrorClass(grammarReport("the document is too long", 1, ""));
  }
  vqol_scan_bytes(text.data(), static_cast<int>(text.size()), scanner());
  vqolset_lineno(1, scanner());
}

std::string_view VqoLInput::lastToken() const { return vqolget_text(scanner()); }

void vqolerror(const VqoLInput& input, std::string_view message) {
  throw ErrorClass(grammarReport(message, vqolget_lineno(input.scanner()), input.lastToken()));
}

}  // namespace vq
