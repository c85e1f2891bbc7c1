// An independent XML parser's verdict on a document.
#pragma once

#include <libxml/parser.h>

#include <string_view>

namespace vq::fuzz {

inline bool isWellFormed(std::string_view text) {
  xmlDoc* document = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool wellFormed = document != nullptr;
  xmlFreeDoc(document);
  return wellFormed;
}

}  // namespace vq::fuzz
