// Turns the text of a command line, a configuration file or an option line into options.
#pragma once

#include <string>

#include "solver-service/Options.h"

namespace vq {

/// Stores each keyword's value as it is met. Raises ErrorClass at the first character that fits no
/// rule of OptionScanner.l; what was stored before it stays.
void scanOptions(const std::string& text, vqOptionsStruc& options);

}  // namespace vq
