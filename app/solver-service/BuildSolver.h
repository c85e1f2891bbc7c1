// Chooses a solver for an instance and runs it in this process.
#pragma once

#include <string>
#include <string_view>

namespace vq {

class VqInstance;

/// The VqrL result of the first known solver whose name occurs in `solverName`, which is in lower
/// case. An unknown name gets Cbc; an empty one the solver that suits the instance. The ErrorClass
/// of a solver that fails holds a whole error result.
[[nodiscard]] std::string buildSolver(std::string_view solverName, std::string_view optionText,
                                      VqInstance* instance);

}  // namespace vq
