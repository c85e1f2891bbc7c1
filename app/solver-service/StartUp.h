// One run of the program, from the banner to the exit status.
#pragma once

#include <span>
#include <string_view>

namespace vq {

/// Performs the request that the arguments (without the program's name) describe or, when there are
/// none, runs the prompt. Gives the exit status: 1 when the request could not be started or its
/// result not be written, else 0, even for a request that ended with an error result.
int runProgram(std::span<const std::string_view> arguments);

}  // namespace vq
