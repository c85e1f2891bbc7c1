// Correctly rounded conversion between doubles and decimal text, independent of the locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vq {

struct ParsedDouble {
  double value = 0;
  std::size_t length = 0;  ///< characters used; 0 when the text does not begin with a number
};

/// Reads the number that the text begins with: white space, a sign, then decimal digits with an
/// optional point and exponent, or "inf", "infinity" or "nan" in any letter case. A value beyond
/// the range of a double gives an infinity or a zero and sets errno to ERANGE.
[[nodiscard]] ParsedDouble parseDouble(std::string_view text);

/// parseDouble in the manner of the C library's strtod; `end` may be null.
double vq_strtod(const char* text, char** end);
double vq_strtod_wrap(char* text, char** end);

/// Appends the form that a double has in every document: the shortest digits that read back
/// exactly, as in 12, 1000, 1.e5, 1.2e2, 123.456, .5, 5.e-2, -0, Infinity and NaN.
void appendDouble(std::string& text, double value);

/// Enough for the text of any double or integer.
inline constexpr std::size_t longestNumberText = 32;

/// The same form in an array with room for `longestNumberText` characters; gives its end.
char* formatDouble(char* first, double value);

/// The same form as a text of its own.
[[nodiscard]] std::string vq_dtoa_format(double value);

/// Six significant digits in the form of printf's %g, as in 2.5, 0.0001 and 1.23457e+08.
[[nodiscard]] std::string sixDigits(double value);

/// The shortest digits d1 d2 ... such that |value| reads back from 0.d1d2... * 10^decpt; for
/// values that are not finite, their word and a decpt of 9999. Only mode 0 exists, so `mode` and
/// `ndigits` have no effect. The digits last until vq_freedtoa or the next call.
char* vq_dtoa(double value, int mode, int ndigits, int* decpt, int* sign, char** end);
void vq_freedtoa(char* digits);

}  // namespace vq
