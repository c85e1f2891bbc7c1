// The position of the element parsers in a VqiL document, and the steps that they all take.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "VqUtils/Text.h"

namespace vq {

/// Raises the report of the element parsers, which quotes the beginning of `position`.
[[noreturn]] void vqilerror_wrapper(std::string_view position, int lineNumber,
                                    std::string_view message);

/// An attribute value or the text of an element, where it lies in the document.
struct Field {
  std::string_view text;
  std::string_view quotable;  ///< from the same place to the last character that a report may show
};

/// Moves through a text that it does not own and never looks beyond its end. Messages are given in
/// pieces, as for concat(), and put together only on failure.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}

  [[nodiscard]] std::string_view rest() const { return rest_; }
  [[nodiscard]] int lineNumber() const { return lineNumber_; }

  /// Whether the rest begins with a character or a text.
  template <class Text>
  [[nodiscard]] bool sees(const Text& text) const {
    return rest_.starts_with(text);
  }

  /// Passes the text if the rest begins with it.
  bool accept(std::string_view text) {
    if (!sees(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  /// Passes the text, or fails at the first character that differs.
  template <class... Pieces>
  void expect(std::string_view text, const Pieces&... message) {
    if (accept(text)) return;
    passCommonPrefix(text);
    fail(message...);
  }

  /// Passes white space and the ">" of a tag.
  template <class... Pieces>
  void closeTag(const Pieces&... message) {
    skipSpace();
    expect(">", message...);
  }

  /// Passes white space and "<name", if that tag follows.
  bool openTag(std::string_view name);

  /// Passes "</name>"; the messages say that it cannot be found or is improperly formed.
  void endTag(std::string_view name);

  void skipSpace() { skipSpaceIn(rest_); }

  /// Takes the white space off the front of a piece of the document, counting its lines.
  void skipSpaceIn(std::string_view& text) {
    for (; !text.empty() && isXmlSpace(text.front()); text.remove_prefix(1)) {
      if (text.front() == '\n') ++lineNumber_;
    }
  }

  /// The text in front of the next `marker`, its lines counted; nothing when there is no marker.
  std::optional<std::string_view> textBefore(std::string_view marker);

  /// The text in front of the next tag. Its lines are left to the number readers to count.
  Field content(std::string_view messageWithoutTag) {
    const std::size_t length = rest_.find('<');
    if (length == std::string_view::npos) failAtEnd(messageWithoutTag);
    const Field field{rest_.substr(0, length), rest_};
    rest_.remove_prefix(length);
    return field;
  }

  /// Reads what follows the name of an attribute.
  Field attributeValue();

  template <class... Pieces>
  [[noreturn, gnu::cold, gnu::noinline]] void fail(const Pieces&... message) const {
    vqilerror_wrapper(rest_, lineNumber_, concat(message...));
  }

 private:
  void passCommonPrefix(std::string_view text);
  [[noreturn]] void failAtEnd(std::string_view message) const;

  std::string_view rest_;
  int lineNumber_ = 1;
};

/// The integer that a field holds, between white space.
int atoimod1(Cursor& cursor, Field field);

/// The double that a field holds, between white space; a bare INF is `infiniteBound`.
double atofmod1(Cursor& cursor, Field field);

/// The value of a `mult` attribute.
int parseMult(Cursor& cursor, Field field);

/// Reads the integer attribute that must follow after white space.
template <class... Pieces>
int parseRequiredInteger(Cursor& cursor, std::string_view name, const Pieces&... message) {
  cursor.skipSpace();
  cursor.expect(name, message...);
  return atoimod1(cursor, cursor.attributeValue());
}

/// One optional attribute of an element, and how its value goes into a `Target`.
template <class Target>
struct AttributeRule {
  std::string_view name;
  std::string_view whenMisspelt;
  std::string_view whenRepeated;
  void (*store)(Cursor& cursor, Field value, Target& target);
  std::size_t leadLength = 1;  ///< how many letters tell it from the rules after it
};

/// Reads attributes in any order, up to the "/" or ">" of their tag.
template <class Target, std::size_t N>
void parseAttributes(Cursor& cursor, const std::array<AttributeRule<Target>, N>& rules,
                     Target& target) {
  std::array<bool, N> seen{};
  for (cursor.skipSpace(); !cursor.sees('>') && !cursor.sees('/'); cursor.skipSpace()) {
    std::size_t i = 0;
    while (i < N && !cursor.sees(rules[i].name.substr(0, rules[i].leadLength))) ++i;
    if (i == N) cursor.fail("invalid attribute character");
    cursor.expect(rules[i].name, rules[i].whenMisspelt);
    if (seen[i]) cursor.fail(rules[i].whenRepeated);
    seen[i] = true;
    rules[i].store(cursor, cursor.attributeValue(), target);
  }
}

}  // namespace vq
