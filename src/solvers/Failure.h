// The message of whatever our own code or a solver library has raised.
#pragma once

#include <string>

namespace vq {

/// For use in a `catch (...)`.
[[nodiscard]] std::string messageOfCurrentFailure();

}  // namespace vq
