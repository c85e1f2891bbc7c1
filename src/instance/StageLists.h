// The stages of a time domain as flat arrays: the last answers of an instance's stage getters.
#pragma once

#include <string>
#include <vector>

namespace vq {

struct StageLists {
  /// The variables, the constraints or the objectives, by stage.
  struct Members {
    std::vector<int> counts;
    std::vector<std::vector<int>> indexes;
  };

  std::vector<std::string> names;
  Members variables;
  Members constraints;
  Members objectives;
};

}  // namespace vq
