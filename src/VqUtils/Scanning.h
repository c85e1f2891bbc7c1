// What the generated scanners and grammars have in common: their input, lifetime and reports.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"

namespace vq {

/// Owns a reentrant flex scanner.
using ScannerHandle = std::unique_ptr<void, int (*)(void*)>;

/// A scanner with its extra data, from the generated `...lex_init_extra` and `...lex_destroy`.
template <class Extra>
ScannerHandle makeScanner(Extra* extra, int (*create)(Extra*, void**), int (*destroy)(void*)) {
  void* scanner = nullptr;
  if (create(extra, &scanner) != 0) throw std::bad_alloc();
  return {scanner, destroy};
}

/// For YY_INPUT: moves the next piece of the text into the scanner's buffer, so that the text is
/// never copied whole. Flex scans a token anew after each refill; define YY_READ_BUF_SIZE as
/// INT_MAX, and the pieces double with the buffer, which keeps a huge token linear.
inline int feedScanner(std::string_view& unread, char* buffer, std::size_t room) {
  const std::size_t length = unread.copy(buffer, room);
  unread.remove_prefix(length);
  return static_cast<int>(length);
}

/// A place in a scanned text.
struct TextPosition {
  int line = 1;
  int column = 1;
};

/// Where a token lies: its first and last line and column. The grammars lend one to the scanner
/// beside each token's value; the scanners leave it as it is, since the reports say where by the
/// scanner's line number.
struct TokenLocation {
  TextPosition begin;
  TextPosition end;
};

/// A scanner's return of a token that has a value: the value goes into the place that the grammar
/// lends for it, and the kind is returned.
template <class Slot, class Value>
int valuedToken(Slot* slot, int kind, Value value) {
  slot->template emplace<Value>(std::move(value));
  return kind;
}

/// A scanner's refusal of a text that is no token.
inline ErrorClass spuriousCharacterError(std::string_view token, int lineNumber) {
  return ErrorClass(concat("encountered a spurious character in the lexer\n",
                           "The first character is: ", token, "\nSee line number: ", lineNumber,
                           '\n'));
}

/// The value of a token with the pattern of a number. One without a digit, such as ".", is
/// spurious.
inline double numberOfToken(std::string_view token, int lineNumber) {
  const auto [value, length] = parseDouble(token);
  if (length != token.size()) throw spuriousCharacterError(token, lineNumber);
  return value;
}

/// A grammar's report of a fault at the token that was scanned last.
inline std::string grammarReport(std::string_view message, int lineNumber, std::string_view token) {
  return concat("Input is either not valid or well formed: ", message,
                "\nSee line number: ", lineNumber, "\nThe offending text is: ", token, '\n');
}

}  // namespace vq
