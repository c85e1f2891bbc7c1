/*
 * Prints the trace of a comparison on standard output and has no say in its outcome.
 */
#include "VqUtils/Comparison.h"

#include <iostream>

namespace vq::detail {

void traceComparison(std::string_view className, bool hasFirst, bool hasSecond) {
  std::cout << "Start comparing in " << className << '\n';
  // Two absent objects get only the line above.
  if (!hasFirst && hasSecond) std::cout << "First object is NULL, second is not\n";
  if (hasFirst && !hasSecond) std::cout << "Second object is NULL, first is not\n";
}

}  // namespace vq::detail
