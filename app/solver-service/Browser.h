// Showing a result file in the user's browser.
#pragma once

#include <string>

namespace vq {

/// Runs the program, found through PATH and without a shell, with the file as its one argument, and
/// waits for it. A program that cannot be started is reported by a printed line; how it ends is
/// ignored.
void launchBrowser(std::string program, std::string file);

}  // namespace vq
