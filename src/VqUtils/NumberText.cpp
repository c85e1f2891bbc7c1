#include "VqUtils/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "VqUtils/Text.h"

namespace vq {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr int largestExponent = 19999;  // larger ones count as this
constexpr int notFinite = 9999;         // the point position that marks infinity and NaN

constexpr auto powersOfTen = [] {
  std::array<double, 23> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = 10 * powers[i - 1];
  return powers;
}();

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool startsWithWord(std::string_view text, std::string_view word) {
  return toLower(text.substr(0, word.size())) == word;
}

/// A text that begins with "nan". Hexadecimal digits in parentheses give the low 52 bits.
ParsedDouble parseNan(std::string_view text) {
  const ParsedDouble plain{std::numeric_limits<double>::quiet_NaN(), 3};
  if (!text.substr(3).starts_with('(')) return plain;
  const std::size_t close = text.find_first_not_of("0123456789abcdefABCDEF", 4);
  if (close == std::string_view::npos || text[close] != ')') return plain;

  constexpr std::size_t payloadDigits = 52 / 4;
  const std::size_t first = close - std::min(close - 4, payloadDigits);
  std::uint64_t payload = 0;
  std::from_chars(text.data() + first, text.data() + close, payload, 16);
  if (payload == 0) return {plain.value, close + 1};
  return {std::bit_cast<double>(std::bit_cast<std::uint64_t>(infinity) | payload), close + 1};
}

ParsedDouble parseWord(std::string_view text) {
  if (startsWithWord(text, "infinity")) return {infinity, 8};
  if (startsWithWord(text, "inf")) return {infinity, 3};
  if (startsWithWord(text, "nan")) return parseNan(text);
  return {};
}

/// The value of an exponent such as "e-12", or 0 for the empty text.
int exponentOf(std::string_view text) {
  int size = 0;
  for (const char c : text) {
    if (isDigit(c)) size = std::min(10 * size + (c - '0'), largestExponent);
  }
  return text.find('-') == std::string_view::npos ? size : -size;
}

/// A well-formed number without sign that may be out of range or exceed the largest exponent.
double convertExtreme(std::string_view number) {
  const std::string_view digits = number.substr(0, number.find_first_of("eE"));
  const int exponent = exponentOf(number.substr(digits.size()));
  const std::string limited = concat(digits, 'e', exponent);
  double value = 0;
  if (std::from_chars(limited.data(), limited.data() + limited.size(), value).ec == std::errc{}) {
    return value;
  }
  // from_chars does not say which end of the range was left: the place of the first digit does.
  const std::ptrdiff_t point = std::min(digits.find('.'), digits.size());
  const std::ptrdiff_t first = digits.find_first_of("123456789");
  errno = ERANGE;
  return point - first + exponent > 0 ? infinity : 0;
}

ParsedDouble parseUnsigned(std::string_view text) {
  if (text.empty() || !(isDigit(text[0]) || text[0] == '.')) return parseWord(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::size_t length = end - text.data();
  // Only thousands of digits can bring a number with an oversized exponent back into range.
  if (error == std::errc::result_out_of_range || length > largestExponent / 2) {
    value = convertExtreme(text.substr(0, length));
  }
  return {value, length};
}

/// The magnitude of a double as 0.digits * 10^point, with as few digits as read back exactly.
class ShortestDecimal {
 public:
  explicit ShortestDecimal(double value) {
    if (!std::isfinite(value)) {
      digits_ = std::isnan(value) ? "NaN" : "Infinity";
    } else if (!convertShort(std::abs(value))) {
      convertAny(std::abs(value));
    }
  }
  ShortestDecimal(const ShortestDecimal&) = delete;

  [[nodiscard]] std::string_view digits() const { return digits_; }
  [[nodiscard]] int point() const { return point_; }

 private:
  /// A shortcut for most numbers that people write. No two decimals of up to 15 digits share a
  /// double, so one that reads back is the shortest. Reading it back is a single division, because
  /// its digits and the powers of ten up to 10^22 are exact.
  bool convertShort(double magnitude) {
    if (magnitude < 1e-7 || magnitude >= 1e14) return false;
    const int binaryPoint = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1022;
    int decimals = 14 - (binaryPoint * 1233 >> 12);  // 1233 / 4096 is log10(2)
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the next line checks it
    const auto scaled = static_cast<std::int64_t>(magnitude * powersOfTen[decimals] + 0.5);
    if (static_cast<double>(scaled) / powersOfTen[decimals] != magnitude) return false;

    std::uint64_t digits = scaled;
    const auto dropZeros = [&](int count, std::uint64_t power) {
      if (digits % power != 0) return;
      digits /= power;
      decimals -= count;
    };
    dropZeros(8, 100'000'000);
    dropZeros(4, 10'000);
    dropZeros(2, 100);
    dropZeros(1, 10);
    digits_ = {text_.data(), std::to_chars(text_.data(), text_.data() + text_.size(), digits).ptr};
    point_ = static_cast<int>(digits_.size()) - decimals;
    return true;
  }

  void convertAny(double magnitude) {
    char* first = text_.data();
    const char* end =
        std::to_chars(first, first + text_.size(), magnitude, std::chars_format::scientific).ptr;
    const char* marker = end[-4] == 'e' ? end - 4 : end - 5;  // d.ddde+XX or d.ddde+XXX
    if (first[1] == '.') {
      first[1] = first[0];
      ++first;
    }
    digits_ = {first, marker};
    std::from_chars(marker + (marker[1] == '+' ? 2 : 1), end, point_);
    ++point_;
  }

  std::array<char, longestNumberText> text_{};
  std::string_view digits_;
  int point_ = notFinite;
};

}  // namespace

ParsedDouble parseDouble(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && isSpace(text[start])) ++start;
  const bool negative = start < text.size() && text[start] == '-';
  if (negative || (start < text.size() && text[start] == '+')) ++start;

  const auto [value, length] = parseUnsigned(text.substr(start));
  if (length == 0) return {};
  return {negative ? -value : value, start + length};
}

double vq_strtod(const char* text, char** end) {
  // The text may be the rest of a huge document, so look no further than a number can reach.
  const char* reach = text;
  while (isSpace(*reach)) ++reach;
  reach += std::strspn(reach, "0123456789+-.()abcdefintyABCDEFINTY");

  const auto [value, length] = parseDouble({text, reach});
  if (end != nullptr) *end = const_cast<char*>(text) + length;
  return value;
}

double vq_strtod_wrap(char* text, char** end) { return vq_strtod(text, end); }

char* formatDouble(char* first, double value) {
  const ShortestDecimal decimal(value);
  const std::string_view digits = decimal.digits();
  const int length = static_cast<int>(digits.size());
  const int point = decimal.point();

  char* end = first;
  const auto putDigits = [&](int digitsBeforePoint) {
    for (int i = 0; i < length; ++i) end[i < digitsBeforePoint ? i : i + 1] = digits[i];
    end[digitsBeforePoint] = '.';
    end += length + 1;
  };
  if (std::signbit(value)) *end++ = '-';
  if (point == notFinite || point == length) return std::copy(digits.begin(), digits.end(), end);
  if (length == 1 && point > 1 && point <= 5) {
    *end++ = digits[0];
    return std::fill_n(end, point - 1, '0');
  }
  if (point >= 0 && point < length) {
    putDigits(point);
    return end;
  }
  putDigits(1);
  *end++ = 'e';
  return std::to_chars(end, first + longestNumberText, point - 1).ptr;
}

void appendDouble(std::string& text, double value) {
  std::array<char, longestNumberText> characters;
  text.append(characters.data(), formatDouble(characters.data(), value) - characters.data());
}

std::string vq_dtoa_format(double value) { return concat(value); }

std::string sixDigits(double value) {
  std::array<char, 16> digits;
  char* const first = digits.data();
  return {first,
          std::to_chars(first, first + digits.size(), value, std::chars_format::general, 6).ptr};
}

char* vq_dtoa(double value, int /*mode*/, int /*ndigits*/, int* decpt, int* sign, char** end) {
  static thread_local std::string lastDigits;
  const ShortestDecimal decimal(value);
  lastDigits = decimal.digits();
  *decpt = decimal.point();
  *sign = std::signbit(value) ? 1 : 0;
  if (end != nullptr) *end = lastDigits.data() + lastDigits.size();
  return lastDigits.data();
}

// The storage serves the next conversion, so there is nothing to give back but the content.
void vq_freedtoa(char* digits) { *digits = '\0'; }

}  // namespace vq
