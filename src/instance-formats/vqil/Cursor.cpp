/*
 * Moves a position through the document text and turns pieces of it into numbers, or throws with
 * the line number and the text at hand. Steps that pass text shorten rest_ from the front, and
 * white space is counted into the line number as it is skipped. Number readers work on a Field cut
 * out earlier, yet take the cursor too, because line breaks inside the field are still uncounted.
 */
#include "instance-formats/vqil/Cursor.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "VqUtils/Conventions.h"
#include "VqUtils/ErrorClass.h"

namespace vq {

void vqilerror_wrapper(std::string_view position, int lineNumber, std::string_view message) {
  constexpr std::size_t shown = 20;
  throw ErrorClass(concat(
      "PARSER ERROR:  Input is either not valid or well formed: ", message, "\nHere are ", shown,
      " characters currently being pointed to in the input string: ", position.substr(0, shown),
      "\nSee line number: ", lineNumber, '\n'));
}

// Only the beginning of the tag is compared, so what follows the name is left to the caller. White
// space stays passed even when the answer is false.
bool Cursor::openTag(std::string_view name) {
  skipSpace();
  if (!sees('<') || !rest_.substr(1).starts_with(name)) return false;
  rest_.remove_prefix(1 + name.size());
  return true;
}

void Cursor::endTag(std::string_view name) {
  skipSpace();
  expect(concat("</", name), "cannot find </", name, "> tag");
  closeTag("improperly formed </", name, "> tag");
}

// The marker itself stays in front of the cursor, and nothing moves when it is missing.
std::optional<std::string_view> Cursor::textBefore(std::string_view marker) {
  const std::size_t length = rest_.find(marker);
  if (length == std::string_view::npos) return std::nullopt;
  const std::string_view text = rest_.substr(0, length);
  lineNumber_ += std::ranges::count(text, '\n');
  rest_.remove_prefix(length);
  return text;
}

Field Cursor::attributeValue() {
  skipSpace();
  expect("=", "found an attribute not defined");
  skipSpace();
  if (!sees('"') && !sees('\'')) fail("missing quote on attribute");
  const char mark = rest_.front();
  rest_.remove_prefix(1);
  skipSpace();
  const std::size_t length = rest_.find(mark);
  if (length == std::string_view::npos) fail("missing quote on attribute");
  const std::string_view value = rest_.substr(0, length);
  rest_.remove_prefix(length + 1);
  // The quotable part ends with the value, so a report on an attribute stops at its closing quote.
  return {value, value};
}

void Cursor::passCommonPrefix(std::string_view text) {
  // Expecting "name" where "nane" stands passes "na", so the report quotes from "ne".
  rest_.remove_prefix(std::ranges::mismatch(rest_, text).in1 - rest_.begin());
}

void Cursor::failAtEnd(std::string_view message) const {
  vqilerror_wrapper({}, lineNumber_, message);
}

int atoimod1(Cursor& cursor, Field field) {
  std::string_view text = field.text;
  cursor.skipSpaceIn(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  // Read without its sign and negated in 64 bits, so that -2147483648 passes: its magnitude
  // 2147483648 fits here but not in an int. An unsigned read also refuses a second sign, as in
  // "+-5".
  std::uint32_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  text.remove_prefix(end - text.data());
  cursor.skipSpaceIn(text);

  const std::int64_t value = negative ? -std::int64_t{magnitude} : magnitude;
  if (error != std::errc{} || !text.empty() || !std::in_range<int>(value)) {
    vqilerror_wrapper(field.quotable, cursor.lineNumber(), "error in parsing an XSD:int");
  }
  return static_cast<int>(value);
}

double atofmod1(Cursor& cursor, Field field) {
  std::string_view text = field.text;
  // Compared with the whole field, before white space is taken off.
  if (text == "INF") return infiniteBound;
  if (text == "-INF") return -infiniteBound;

  cursor.skipSpaceIn(text);
  const auto [value, length] = parseDouble(text);
  text.remove_prefix(length);
  cursor.skipSpaceIn(text);
  if (length == 0 || !text.empty()) {
    // Quotes from the first character that was not used: for " 1.5x" the sizes are 5 and 1, so the
    // report begins at offset 4, the "x".
    vqilerror_wrapper(field.quotable.substr(field.text.size() - text.size()), cursor.lineNumber(),
                      "error in parsing an XSD:double");
  }
  return value;
}

int parseMult(Cursor& cursor, Field field) {
  const int mult = atoimod1(cursor, field);
  if (mult < 1) cursor.fail("the mult attribute must be positive");
  return mult;
}

}  // namespace vq
