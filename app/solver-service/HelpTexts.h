// The fixed texts of the front end, and the listing of the options set so far.
#pragma once

#include <string>

#include "solver-service/Options.h"

namespace vq {

/// The answer to --help.
[[nodiscard]] std::string get_help();

/// The answer to --version; the version itself is in the banner.
[[nodiscard]] std::string get_version();

/// The commands and options of the prompt.
[[nodiscard]] std::string get_options();

/// Prints the file names and settings that are not empty.
void listOptions(const vqOptionsStruc& options);

}  // namespace vq
