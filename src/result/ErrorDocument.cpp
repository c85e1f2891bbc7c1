#include "result/ErrorDocument.h"

#include <optional>

#include "VqUtils/Text.h"
#include "result/VqResult.h"
#include "result/VqrLWriter.h"

namespace vq {
namespace {

/// What follows the first `mark`; empty when there is none.
std::string_view after(std::string_view text, std::string_view mark) {
  const std::size_t position = text.find(mark);
  return position == std::string_view::npos ? "" : text.substr(position + mark.size());
}

void skipSpace(std::string_view& text) {
  while (!text.empty() && isXmlSpace(text.front())) text.remove_prefix(1);
}

/// What follows the name in the first start tag of the element; empty when there is none.
std::string_view attributesOf(std::string_view text, std::string_view element) {
  const std::string opening = concat('<', element);
  for (std::size_t at = text.find(opening); at != std::string_view::npos;
       at = text.find(opening, at + 1)) {
    const std::string_view rest = text.substr(at + opening.size());
    if (!rest.empty() && (isXmlSpace(rest.front()) || rest.front() == '/' || rest.front() == '>')) {
      return rest;
    }
  }
  return {};
}

/// The value of one attribute, read attribute by attribute, since a quoted value may hold any of
/// the marks of a tag; none when the tag ends first or is broken.
std::optional<std::string_view> attributeValue(std::string_view attributes, std::string_view name) {
  for (;;) {
    skipSpace(attributes);
    const std::size_t nameEnd = attributes.find_first_of("= \t\r\n/>");
    if (nameEnd == 0 || nameEnd == std::string_view::npos) return std::nullopt;
    const std::string_view found = attributes.substr(0, nameEnd);
    attributes.remove_prefix(nameEnd);
    skipSpace(attributes);
    if (!attributes.starts_with('=')) return std::nullopt;
    attributes.remove_prefix(1);
    skipSpace(attributes);
    if (!attributes.starts_with('"') && !attributes.starts_with('\'')) return std::nullopt;
    const std::size_t close = attributes.find(attributes.front(), 1);
    if (close == std::string_view::npos) return std::nullopt;
    if (found == name) return attributes.substr(1, close - 1);
    attributes.remove_prefix(close + 1);
  }
}

}  // namespace

std::string errorDocument(std::string_view message) {
  VqResult result;
  return errorDocument(result, message);
}

std::string errorDocument(VqResult& result, std::string_view message) {
  if (isErrorDocument(message)) return std::string(message);
  result.setGeneralMessage(message);
  result.setGeneralStatusType("error");
  return VqrLWriter().writeVqrL(&result);
}

bool isErrorDocument(std::string_view text) {
  text = trimmed(text);
  while (text.starts_with("<?")) text = trimmed(after(text, "?>"));
  if (!text.starts_with("<vqrl") || !text.ends_with("</vqrl>")) return false;

  return attributeValue(attributesOf(text, "generalStatus"), "type") == "error";
}

}  // namespace vq
