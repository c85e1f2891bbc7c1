/*
 * Writes refusals to standard output and answers false, so setters can refuse in one return
 * statement.
 */
#include "option/OptionList.h"

#include <iostream>

namespace vq::detail {

bool refuseOption(std::string_view text) {
  std::cout << text << '\n';
  return false;
}

}  // namespace vq::detail
