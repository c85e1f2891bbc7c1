// The prompt at which options are set and requests made, one line at a time.
#pragma once

#include <iosfwd>

#include "solver-service/FrontEnd.h"

namespace vq {

/// Runs until "quit", "exit" or the end of the input. The failure of a line is printed and the loop
/// goes on; only standard output that cannot be written raises ErrorClass.
void runInteractiveLoop(FrontEnd& frontEnd, std::istream& input);

}  // namespace vq
