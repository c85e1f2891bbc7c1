/*
 * Checks the conversion between doubles and decimal text in both directions. Fixed tables pin down
 * the exact spelling, the place where reading stops and the range errors. Random and boundary
 * values are then compared with the standard library or sent on a round trip. The generators have
 * fixed seeds, so a failure can be repeated, and most long loops stop at the first one. The last
 * test checks the layout of the version text.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "VqUtils/NumberText.h"
#include "VqUtils/VersionInfo.h"

namespace vq {
namespace {

// Comparing bits tells -0 from 0 and lets NaN equal itself, payload included.
std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(NumberText, WritesTheDocumentForm) {
  // The spelling is matched exactly: no zero before the point, and a point before each exponent.
  // Note that 20000 is written out while 120 becomes 1.2e2.
  const std::pair<double, const char*> cases[] = {{0, "0"},
                                                  {-0.0, "-0"},
                                                  {1234567, "1234567"},
                                                  {10, "10"},
                                                  {20000, "20000"},
                                                  {100000, "1.e5"},
                                                  {120, "1.2e2"},
                                                  {-123.456, "-123.456"},
                                                  {0.5, ".5"},
                                                  {0.05, "5.e-2"},
                                                  {0.000123, "1.23e-4"},
                                                  {1.0 / 3, ".3333333333333333"},
                                                  {5e-324, "5.e-324"},
                                                  {DBL_MAX, "1.7976931348623157e308"},
                                                  {-INFINITY, "-Infinity"},
                                                  {NAN, "NaN"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(vq_dtoa_format(value), text);
}

TEST(NumberText, GivesDigitsPointAndSign) {
  // The value is 0.digits times ten to the point: -100 is .1e3, which gives 3, and 0.0125 is
  // .125e-1, which gives -1. Infinity is marked by 9999.
  const std::tuple<double, const char*, int, int> cases[] = {
      {0, "0", 1, 0}, {-100, "1", 3, 1}, {0.0125, "125", -1, 0}, {INFINITY, "Infinity", 9999, 0}};
  for (const auto& [value, expected, expectedPoint, expectedSign] : cases) {
    int point = 0;
    int sign = 0;
    char* end = nullptr;
    char* digits = vq_dtoa(value, 0, 0, &point, &sign, &end);
    EXPECT_EQ(std::tuple(std::string(digits, end), point, sign),
              std::tuple(expected, expectedPoint, expectedSign));
    vq_freedtoa(digits);
  }
}

TEST(NumberText, ReadsValueEndAndRangeError) {
  struct Case {
    std::string text;
    double value;
    int length;
    int error = 0;
  };
  // An exponent without digits is left unread, so "1e+" ends after 1, and "0x1p3" ends after its
  // 0. The last text is 1e-20000 with exponent 20005; its expected 0.1 is 1e-20000 times 1e19999,
  // so the exponent has to count as 19999.
  const Case cases[] = {{" \v-1.5e3xyz", -1500, 8},
                        {"1e+", 1, 1},
                        {"+5.e-2", 0.05, 6},
                        {"-0", -0.0, 2},
                        {"0x1p3", 0, 1},
                        {"", 0, 0},
                        {" -.", 0, 0},
                        {"+-1", 0, 0},
                        {"-INF", -INFINITY, 4},
                        {"infin", INFINITY, 3},
                        {"InFiNiTy", INFINITY, 8},
                        {"nan(", NAN, 3},
                        {"NaN(1f)", std::bit_cast<double>(0x7FF000000000001FULL), 7},
                        {"-1e400", -INFINITY, 6, ERANGE},
                        {"1e-99999999999999999999", 0, 23, ERANGE},
                        {"0e999999", 0, 8},
                        {"4e-324", 5e-324, 6},
                        {"." + std::string(19999, '0') + "1e20005", 0.1, 20007}};
  for (const auto& [text, value, length, error] : cases) {
    SCOPED_TRACE(text.substr(0, 30));
    char* end = nullptr;
    // A successful read leaves errno alone, so the value of an earlier case would otherwise
    // remain.
    errno = 0;
    const double read = vq_strtod(text.c_str(), &end);
    EXPECT_EQ(errno, error);
    EXPECT_EQ(bits(read), bits(value));
    EXPECT_EQ(end - text.c_str(), length);
  }
}

TEST(NumberText, RandomBitPatternsSurviveARoundTrip) {
  std::mt19937_64 random(1);
  for (int i = 0; i < 200'000; ++i) {
    const auto value = std::bit_cast<double>(random());
    // The text "NaN" doesn't carry the payload, so the bits could not come back. Infinities stay
    // in the test.
    if (std::isnan(value)) continue;
    ASSERT_EQ(bits(vq_strtod(vq_dtoa_format(value).c_str(), nullptr)), bits(value));
  }
}

// Takes values without a minus sign, because the sign would remain among the expected digits.
void expectTheStandardLibrarysDigits(double value) {
  std::array<char, 32> theirs{};
  // Without a precision, to_chars writes the fewest digits that read back as the same value. The
  // zeroed array ends the text for strchr and stoi.
  std::to_chars(theirs.begin(), theirs.end(), value, std::chars_format::scientific);
  char* const marker = std::strchr(theirs.data(), 'e');
  std::string digits(theirs.data(), marker);
  std::erase(digits, '.');

  int point = 0;
  int sign = 0;
  EXPECT_EQ(vq_dtoa(value, 0, 0, &point, &sign, nullptr), digits);
  // The standard form has one digit before its point, vq_dtoa has none: 1.25e+02 is .125e3, so 2
  // becomes 3.
  EXPECT_EQ(point, std::stoi(marker + 1) + 1) << theirs.data();
  EXPECT_EQ(parseDouble(vq_dtoa_format(value)).value, value);
}

TEST(NumberText, DecimalsOfEveryLengthGetTheDigitsThatTheStandardLibraryGivesThem) {
  std::mt19937_64 random(4);
  for (int i = 0; i < 200'000 && !HasFailure(); ++i) {
    // Takes the first 1 to 17 digits of a random integer, with exponents from -11 to 18.
    const std::string digits = concat(random()).substr(0, 1 + random() % 17);
    const int exponent = static_cast<int>(random() % 30) - 11;
    expectTheStandardLibrarysDigits(parseDouble(concat('.', digits, 'e', exponent)).value);
  }
}

// The shortcut for short decimals begins and ends at a power of ten, and changes its scale at
// powers of two.
TEST(NumberText, NeighboursOfPowersOfTenAndTwoGetTheStandardLibrarysDigits) {
  for (int exponent = -60; exponent <= 60 && !HasFailure(); ++exponent) {
    for (const double power : {parseDouble(concat("1e", exponent)).value, std::exp2(exponent)}) {
      for (int step = -20; step <= 20; ++step) {
        // Adding to the bit pattern of a positive double moves by that many neighbouring doubles,
        // across a change of exponent too.
        expectTheStandardLibrarysDigits(std::bit_cast<double>(bits(power) + step));
      }
    }
  }
}

void expectAgreementWithC(const std::string& text) {
  char* ourEnd = nullptr;
  char* theirEnd = nullptr;
  EXPECT_EQ(bits(vq_strtod(text.c_str(), &ourEnd)), bits(std::strtod(text.c_str(), &theirEnd)))
      << text;
  EXPECT_EQ(ourEnd, theirEnd) << text;
}

TEST(NumberText, AgreesWithTheCLibraryOnRandomDigits) {
  std::mt19937_64 random(2);
  for (int i = 0; i < 50'000 && !HasFailure(); ++i) {
    // Every tenth text has up to 900 digits, far more than a double can tell apart; the others
    // have up to 25.
    std::string digits(1 + random() % (i % 10 == 0 ? 900 : 25), '0');
    for (char& digit : digits) digit += static_cast<char>(random() % 10);
    digits.insert(random() % (digits.size() + 1), ".");
    // Exponents from -400 to 399 reach past both ends of the range of a double.
    expectAgreementWithC(concat(digits, 'e', static_cast<int>(random() % 800) - 400));
  }
}

TEST(NumberText, AgreesWithTheCLibraryHalfwayBetweenDoubles) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 5'000 && !HasFailure(); ++i) {
    // Shifting by 1 clears the sign. Shifting by 12 or more also clears the exponent, so every
    // fourth value is subnormal or zero.
    const auto low = std::bit_cast<double>(random() >> (i % 4 == 0 ? 12 + random() % 52 : 1));
    if (!std::isfinite(low)) continue;
    // The midpoint needs one bit more than a double has, so the sum is formed in long double.
    const long double halfway = (static_cast<long double>(low) + std::nextafter(low, DBL_MAX)) / 2;
    std::string text(900, '\0');
    text.resize(std::snprintf(text.data(), text.size(), "%.800Le", halfway));
    expectAgreementWithC(text);
    // Another digit 1 puts the text just above the midpoint. It must now round up, whereas the
    // exact tie goes to the even neighbour.
    expectAgreementWithC(text.insert(text.find('e'), "1"));
  }
}

TEST(VersionInfo, HasTheLinesThatCallersLookFor) {
  // The pattern must match the whole text. A day below 10 has a blank in front.
  EXPECT_THAT(getVersionInfo(),
              testing::MatchesRegex("\n\nQuorvane Solver\nVq Version: [0-9]+\\.[0-9]+\\.[0-9]+\n"
                                    "Build Date: [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}\n"
                                    "SVN Version: [0-9]+\n\n"));
}

}  // namespace
}  // namespace vq
