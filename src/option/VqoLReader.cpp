/*
 * Parses into a local tree, so a fault leaves the reader's previous tree in place.
 */
#include "option/VqoLReader.h"

#include <utility>

#include "option/vqol/VqoLParserData.h"

namespace vq {

VqOption* VqoLReader::readVqoL(std::string_view vqol) {
  VqOption option;
  VqoLParserData data;
  yygetVqOption(vqol, &option, &data);
  option_ = std::move(option);
  return &option_;
}

}  // namespace vq
