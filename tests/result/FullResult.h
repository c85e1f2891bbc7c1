// A result in which every element is present and no two fields are alike.
#pragma once

#include <string>

#include "result/VqResult.h"

namespace vq::test {

/// Every free text ends in `suffix`.
VqResult fullResult(const std::string& suffix = "");

}  // namespace vq::test
