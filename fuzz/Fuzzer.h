// What a fuzz target is: one function that must survive any bytes.
#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "VqUtils/ErrorClass.h"

namespace vq::fuzz {

/// Defined by each target. It may raise ErrorClass, which is how bad input is refused.
void exercise(std::string_view input);

/// Reports a finding that is no crash by itself.
inline void require(bool holds, std::string_view expectation) {
  if (holds) return;
  std::cerr << "expected: " << expectation << '\n';
  std::abort();
}

}  // namespace vq::fuzz
