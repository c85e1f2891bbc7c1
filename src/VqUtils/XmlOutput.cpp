#include "VqUtils/XmlOutput.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace vq {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

/// The production Char of XML 1.0.
bool isXmlCharacter(char32_t c) {
  return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

/// The length of the UTF-8 character that the text begins with; 0 unless XML can carry it.
std::size_t leadingCharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return isXmlCharacter(lead) ? 1 : 0;
  if (length == 1 || length > 4 || length > text.size()) return 0;

  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return 0;
    character = character << 6 | (byte & 0x3F);
  }
  constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
  return character >= smallestOfLength[length] && isXmlCharacter(character) ? length : 0;
}

/// What must stand for the markup character at a position; empty when it can stay.
std::string_view entityFor(std::string_view value, std::size_t position, XmlContext context) {
  switch (value[position]) {
    case '<': return "&lt;";
    case '&': return leadingXmlReference(value.substr(position)).length == 0 ? "&amp;" : "";
    case '"': return context == XmlContext::attribute ? "&quot;" : "";
    case '>':
      return context == XmlContext::text && value.substr(0, position).ends_with("]]") ? "&gt;" : "";
    default: return "";
  }
}

}  // namespace

XmlReference leadingXmlReference(std::string_view text) {
  static constexpr std::pair<std::string_view, char32_t> predefined[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& [entity, character] : predefined) {
    if (text.starts_with(entity)) return {character, entity.size()};
  }
  if (!text.starts_with("&#")) return {};

  const bool hexadecimal = text.starts_with("&#x");
  std::uint32_t character = 0;
  const auto [end, error] =
      std::from_chars(text.data() + (hexadecimal ? 3 : 2), text.data() + text.size(), character,
                      hexadecimal ? 16 : 10);
  const std::size_t length = end - text.data();
  if (error != std::errc{} || !text.substr(length).starts_with(';') || !isXmlCharacter(character)) {
    return {};
  }
  return {character, length + 1};
}

void appendEscaped(std::string& document, std::string_view value, XmlContext context) {
  std::size_t copied = 0;
  for (std::size_t position = 0; position < value.size();) {
    const std::size_t length = leadingCharacterLength(value.substr(position));
    const std::string_view substitute =
        length == 0 ? replacementCharacter : entityFor(value, position, context);
    if (substitute.empty()) {
      position += length;
    } else {
      append(document, value.substr(copied, position - copied), substitute);
      copied = ++position;
    }
  }
  document += value.substr(copied);
}

std::string& XmlOutput::document() {
  return document_.append(pending_.data(), std::exchange(pendingSize_, 0));
}

XmlOutput& XmlOutput::quoted(std::string_view value) {
  if (texts_ == Texts::verbatim) {
    for (const char mark : {'"', '\''}) {
      if (value.find(mark) == std::string_view::npos) return *this << mark << value << mark;
    }
    // With both marks in it, no verbatim form of the value can be read at all.
  }
  *this << '"';
  appendEscaped(document(), value, XmlContext::attribute);
  return *this << '"';
}

}  // namespace vq
