// Building texts from pieces, and the character tests that the readers share.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "VqUtils/NumberText.h"

namespace vq {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/// The text without the white space at its ends.
[[nodiscard]] constexpr std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

/// Removes the next word, with the blanks before it, from the text; empty when there is none.
constexpr std::string_view takeWord(std::string_view& text, std::string_view blanks) {
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(blanks));
  text.remove_prefix(word.size());
  return word;
}

/// The text with A to Z in lower case.
[[nodiscard]] inline std::string toLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

/// Appends a text, a character, an integer in decimal or a double in its document form.
template <class Piece>
void appendPiece(std::string& text, const Piece& piece) {
  if constexpr (std::floating_point<Piece>) {
    appendDouble(text, piece);
  } else if constexpr (std::same_as<Piece, char>) {
    text += piece;
  } else if constexpr (std::integral<Piece>) {
    std::array<char, 24> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), piece).ptr;
    text.append(digits.data(), end - digits.data());
  } else {
    text += std::string_view(piece);
  }
}

/// Appends the pieces in order, without a temporary string.
template <class... Pieces>
void append(std::string& text, const Pieces&... pieces) {
  (appendPiece(text, pieces), ...);
}

/// The pieces as one text: concat("row ", 3, " is above ", 0.5) is "row 3 is above .5".
template <class... Pieces>
[[nodiscard]] std::string concat(const Pieces&... pieces) {
  std::string text;
  append(text, pieces...);
  return text;
}

}  // namespace vq
