// How the front end reads the files that its options name, and prints what must arrive.
#pragma once

#include <iostream>
#include <string>
#include <string_view>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/FileUtil.h"
#include "solver-service/Options.h"

namespace vq {

[[nodiscard]] inline std::string readNamedFile(std::string_view optionValue) {
  return FileUtil::getFileAsString(unquoted(optionValue));
}

/// Prints and flushes. Raises ErrorClass when standard output does not take it all.
template <class... Pieces>
void print(const Pieces&... pieces) {
  if (!(std::cout << ... << pieces).flush()) {
    throw ErrorClass(" There was a problem writing to standard output\n");
  }
}

}  // namespace vq
