// The version banner, printed at start and stored in every result as the service name.
#pragma once

#include <string>

#include "VqUtils/BuildSettings.h"
#include "VqUtils/Text.h"

namespace vq {

[[nodiscard]] inline std::string getVersionInfo() {
  return concat("\n\nQuorvane Solver\nVq Version: ", buildVersion, "\nBuild Date: ", buildDate,
                "\nSVN Version: ", buildRevision, "\n\n");
}

}  // namespace vq
