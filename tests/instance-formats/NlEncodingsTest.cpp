#include <gmock/gmock.h>

#include <bit>
#include <optional>
#include <thread>
#include <vector>

#include "instance-formats/AmplReference.h"
#include "instance-formats/Documents.h"
#include "instance-formats/NlEncodings.h"
#include "instance-formats/NlStreams.h"
#include "instance-formats/NlText.h"
#include "instance-formats/Vqnl2vqil.h"
#include "support/Observe.h"
#include "support/TemporaryFolder.h"

namespace vq {
namespace {

using test::NlEncoding;
using testing::EndsWith;

/// Every form in which the library reads a file: text, and each binary letter, in this machine's
/// byte order and in the other one.
constexpr NlEncoding everyEncoding[] = {{'g', false}, {'G', false}, {'g', true}, {'G', true},
                                        {'b', false}, {'B', false}, {'b', true}, {'B', true},
                                        {'z', false}, {'Z', false}, {'z', true}, {'Z', true},
                                        {'h', false}, {'H', false}, {'h', true}, {'H', true}};

std::string describe(NlEncoding encoding) {
  return concat(encoding.letter, encoding.swapped ? " in the other byte order" : "");
}

// Here a semicolon ends a line of the file.
//
// x0 and x1 are nonlinear, x2 is linear; v3 = 2 x1 + x0 x1 is shared and v4 = sin(v3)
// belongs to the first constraint. Two suffixes, of whole and of real values, that the program
// does not use, and numbers that a binary form writes as short and as long whole ones.
constexpr std::string_view model =
    "g3 1 1 0; 3 2 1 0 1; 1 1; 0 0; 2 2 2; 0 0 0 1; 0 0 0 0 0; 4 2; 0 0; 1 0 0 1 0;"
    "S0 2 priority;0 3;2 1;"
    "S5 1 scale;1 0.5;"
    "V3 1 0;1 2;o2;v0;v1;"
    "V4 0 1;o41;v3;"
    "C0;o0;v4;o5;v0;n2;"
    "C1;n0;"
    "O0 0;o54;4;v3;o16;v0;o44;v1;n100000;"
    "d1;0 1.5;"
    "x2;0 1;1 2;"
    "r;1 4;4 1;"
    "b;0 -1 3;2 0;0 0 5;"
    "k2;1;2;"
    "J0 2;0 1;2 1;"
    "J1 2;1 1;2 -1;"
    "G0 2;0 1;2 3;";

/// The library reads a named pipe through a copy in the temporary folder, which is left empty.
class NlEncodings : public testing::Test {
 protected:
  /// The instance as VqiL, or the refusal, of the bytes from a file and then through a named pipe.
  std::pair<std::string, std::string> conversionsOf(const std::string& bytes) {
    const std::string file = folder.write("model.nl", bytes);
    std::string fromFile = outcomeOf(file);
    const std::string pipe = folder.pathOf("pipe.nl");
    std::jthread writer = test::fillPipe(pipe, bytes);
    std::string fromPipe = outcomeOf(pipe);
    writer.join();
    copies.expectNoCopyLeft();
    return {std::move(fromFile), std::move(fromPipe)};
  }

  static std::string outcomeOf(const std::string& path) {
    std::string vqil;
    const std::string error = test::errorOf([&] {
      Vqnl2vqil converter(path);
      test::outputOf([&] { converter.createVqInstance(); });
      vqil = test::vqilOf(converter.builtInstance.get());
    });
    return vqil.empty() ? error : vqil;
  }

  test::TemporaryFolder folder;
  test::CopyFolder copies;
};

TEST_F(NlEncodings, EveryEncodingIsScreenedAsTheLibraryReadsIt) {
  const std::string text = test::nlLines(model);
  const std::string expected = outcomeOf(folder.write("text.nl", text));
  ASSERT_THAT(expected, testing::StartsWith("<?xml"));
  const std::vector x{0.7, -1.3, 2.0};
  const std::vector<double> values = test::amplRowValues(folder.pathOf("text.nl"), x);

  for (const NlEncoding encoding : everyEncoding) {
    const std::string bytes = test::encodedNl(text, encoding);
    const auto [fromFile, fromPipe] = conversionsOf(bytes);
    EXPECT_EQ(fromFile, expected) << describe(encoding);
    EXPECT_EQ(fromPipe, expected) << describe(encoding);
    EXPECT_EQ(test::amplRowValues(folder.write("model.nl", bytes), x), values)
        << describe(encoding);
  }
}

/// Two rows and two variables, with the variables' share of the entries in `k`.
std::string matrixModel(int entries, std::string_view shares, std::string_view segments) {
  return test::nlLines(concat("g3 1 1 0; 2 2 1 0 0; 0 0; 0 0; 0 0 0; 0 0 0 1; 0 0 0 0 0; ", entries,
                              " 2; 0 0; 0 0 0 0 0;C0;n0;C1;n0;O0 0;n0;r;1 1;1 2;b;0 0 5;0 0 5;",
                              shares, segments, "G0 2;0 -1;1 -1;"));
}

/// The `h` form of a file on which a reading of the suffix name's length in the width of the
/// other integers, eight bytes, ends four bytes past where the library goes on. Read so, the
/// bounds that follow hold the letter of a second suffix whose name covers the `J` segment, and
/// the file seems to end there; the library reads that segment, and its column -100000000.
std::string longLengthFixture() {
  const NlEncoding h{'h', false};
  std::string bytes = test::encodedNlHeader(
      test::nlLines(
          "g3 1 1 0; 2 1 1 0 0; 0 1; 0 0; 0 2 0; 0 0 0 1; 0 0 0 0 0; 1 2; 0 0; 0 0 0 0 0;"),
      h);
  test::BinaryNlItems items(h);
  items.letter('C').integer(0).letter('n').decimal(0);
  items.letter('O').integer(0).integer(1).letter('o').op(2).letter('v').integer(0);
  items.letter('v').integer(1);
  items.letter('r').letter('1').decimal(100);
  items.letter('k').integer(1).integer(1);
  items.letter('S').integer(0).integer(1).name("priority").integer(0).integer(0);
  // Both bounds of x0 and the upper one of x1: a letter S, a count of 1 and a length of 64 in the
  // bytes of their last digits.
  items.letter('b').letter('0').decimal(std::bit_cast<double>(0x0000'0000'0053'0000ULL));
  items.decimal(std::bit_cast<double>(0x0000'0000'0100'0000ULL));
  items.letter('1').decimal(std::bit_cast<double>(0x4000'0000'0040'0000ULL));
  items.letter('J').integer(0).integer(1).integer(-100'000'000).decimal(1);
  items.letter('G').integer(0).integer(2).integer(0).decimal(0).integer(1).decimal(0);
  return bytes + items.bytes();
}

/// Files in which the library reads an item in another width than a reading that passes over
/// it, or fills the matrix's columns with what the file does not give them. It would follow an
/// index outside its blocks, or solve another problem.
TEST_F(NlEncodings, WhatTheLibraryWouldMisreadIsRefusedInEveryEncoding) {
  constexpr std::string_view damaged = "it is incomplete or damaged";
  // A text file whose header gives the other byte order, which the library still reads as text.
  // Read as binary, the suffix's entry would pass for the length of its name, and the skip over
  // that name for the `J` segment.
  const std::string textInOtherOrder = test::nlLines(
      "g3 1 1 0; 2 1 1 0 0; 0 1; 0 0; 0 2 0; 0 0 2 1; 0 0 0 0 0; 1 2; 0 0; 0 0 0 0 0;"
      "C0;n0;O0 1;o2;v0;v1;r;1 100;b;2 0;2 0;S0 1 priority;32 1;"
      "k1;1;J0 1;-100000000 1;G0 2;0 0;1 0;");
  const std::string sound = matrixModel(2, "k1;1;", "J0 1;0 1;J1 1;1 1;");
  ASSERT_THAT(conversionsOf(sound).first, testing::StartsWith("<?xml"));
  const std::pair<std::string, std::string_view> matrices[] = {
      // x0 twice in row 0, where k gives it one entry: the second fills x1's block.
      {matrixModel(2, "k1;1;", "J0 2;0 1;0 1;J1 1;1 1;"), "more than its share"},
      {matrixModel(3, "k1;2;", "J0 2;0 1;0 1;J1 1;1 1;"), "twice in one row"},
      {matrixModel(3, "k1;2;", "J0 1;0 1;J1 1;1 1;J0 1;0 1;"), "twice in one row, apart"},
      {matrixModel(2, "k1;1;", "J0 1;0 1;J1 1;1 1;k1;1;J1 1;0 1;J0 1;1 1;"), "a second k"},
  };
  std::vector<std::pair<std::string, std::string>> cases{
      {textInOtherOrder, "a text file in the other byte order"},
      {longLengthFixture(), "a suffix name's length in h"}};
  for (const auto& [text, what] : matrices) {
    for (const NlEncoding encoding : {NlEncoding{'g', false}, {'z', true}, {'h', false}}) {
      cases.emplace_back(test::encodedNl(text, encoding), concat(what, ", ", describe(encoding)));
    }
  }
  for (const auto& [bytes, what] : cases) {
    const auto [fromFile, fromPipe] = conversionsOf(bytes);
    EXPECT_THAT(fromFile, EndsWith(concat("model.nl: ", damaged))) << what;
    EXPECT_THAT(fromPipe, EndsWith(concat("pipe.nl: ", damaged))) << what;
  }
}

/// The integers of a file with one variable, one row and one objective: min x0 subject to
/// x0 + body >= 0 and -50000 <= x0 <= 50000.
struct OneRowItems {
  std::string_view options = "3 1 1 0";
  std::string_view objectives = "1";
  std::string_view entries = "1";
  std::string_view body = "n0";
  std::string_view objectiveType = "0";
  std::string_view column = "0";
};

std::string oneRowModel(const OneRowItems& items) {
  return test::nlLines(concat("g", items.options, "; 1 1 ", items.objectives,
                              " 0 0; 1 0; 0 0; 0 0 0; 0 0 0 1; 0 0 0 0 0; ", items.entries,
                              " 1; 0 0; 0 0 0 0 0;C0;", items.body, ";O0 ", items.objectiveType,
                              ";n0;r;2 0;b;0 -50000 50000;k0;J0 1;", items.column, " 1;G0 1;0 1;"));
}

/// The library keeps each integer in an int: in text it adds the digits up in one, in `h` it cuts
/// eight bytes to four, in the header it cuts a long. Past that range it would read another value
/// (4294967297 as 1, so an objective to minimise would be maximised), so those are refused, while
/// both ends of the range read as they stand.
TEST_F(NlEncodings, AnIntegerPastTheLibrarysIntIsRefusedAndItsEndsAreRead) {
  constexpr NlEncoding text{'g', false};
  constexpr NlEncoding h{'h', false};
  constexpr NlEncoding swappedH{'H', true};
  constexpr std::string_view damaged = "it is incomplete or damaged";
  struct Case {
    std::string_view what;
    OneRowItems items;
    std::optional<OneRowItems> readAs;  ///< none where it is refused
    std::vector<NlEncoding> encodings;
  };
  const std::vector<NlEncoding> textAndH{text, h, swappedH};
  const Case cases[] = {
      {"l2147483647", {.body = "l2147483647"}, OneRowItems{.body = "n2147483647"}, {text}},
      {"l-2147483648", {.body = "l-2147483648"}, OneRowItems{.body = "n-2147483648"}, {text}},
      {"l2147483648", {.body = "l2147483648"}, std::nullopt, {text}},
      {"l-2147483649", {.body = "l-2147483649"}, std::nullopt, {text}},
      {"O0 2147483647", {.objectiveType = "2147483647"}, OneRowItems{}, textAndH},
      {"O0 -2147483648", {.objectiveType = "-2147483648"}, OneRowItems{}, textAndH},
      {"O0 2147483648", {.objectiveType = "2147483648"}, std::nullopt, textAndH},
      {"O0 -2147483649", {.objectiveType = "-2147483649"}, std::nullopt, textAndH},
      {"O0 4294967297", {.objectiveType = "4294967297"}, std::nullopt, textAndH},
      {"J column 4294967296", {.column = "4294967296"}, std::nullopt, textAndH},
      {"v4294967296", {.body = "v4294967296"}, std::nullopt, textAndH},
      {"v-4294967296", {.body = "v-4294967296"}, std::nullopt, textAndH},
      // The header is text in every form.
      {"4294967297 objectives", {.objectives = "4294967297"}, std::nullopt, {text, h}},
      {"4294967299 options", {.options = "4294967299 1 1 0"}, std::nullopt, {text, h}},
      {"2^64 + 1 entries", {.entries = "18446744073709551617"}, std::nullopt, {text, h}},
  };
  for (const auto& [what, items, readAs, encodings] : cases) {
    for (const NlEncoding encoding : encodings) {
      const std::string label = concat(what, ", ", describe(encoding));
      const auto [fromFile, fromPipe] =
          conversionsOf(test::encodedNl(oneRowModel(items), encoding));
      if (readAs) {
        const std::string expected =
            outcomeOf(folder.write("expected.nl", test::encodedNl(oneRowModel(*readAs), encoding)));
        ASSERT_THAT(expected, testing::StartsWith("<?xml")) << label;
        EXPECT_EQ(fromFile, expected) << label;
        EXPECT_EQ(fromPipe, expected) << label;
      } else {
        EXPECT_THAT(fromFile, EndsWith(concat("model.nl: ", damaged))) << label;
        EXPECT_THAT(fromPipe, EndsWith(concat("pipe.nl: ", damaged))) << label;
      }
    }
  }
}

/// A whole number at the top of a row that follows a defined variable of its own, which the library
/// would map through the number's low 32 bits. As an `l` number it is an int, 4 bytes in binary.
TEST_F(NlEncodings, ALongNumberIsReadInTheLibrarysWidth) {
  const auto model = [](std::string_view body) {
    return test::nlLines(
        concat("g3 1 1 0; 1 1 1 0 0; 0 0; 0 0; 0 0 0; 0 0 0 1; 0 0 0 0 0; 1 1; 0 0; 0 0 0 1 0;"
               "V1 1 1;0 1;n0;C0;",
               body, ";O0 0;n0;r;2 0;b;0 -50000 50000;k0;J0 1;0 1;G0 1;0 1;"));
  };
  const std::string asDecimal = outcomeOf(folder.write("decimal.nl", model("n-40000")));
  ASSERT_THAT(asDecimal, testing::StartsWith("<?xml"));
  std::vector<std::pair<std::string, std::string>> cases{{model("l-40000"), "text"}};
  // A binary form writes the whole number as an `l` one.
  for (const NlEncoding encoding : {NlEncoding{'b', false}, {'z', true}, {'h', false}}) {
    cases.emplace_back(test::encodedNl(model("n-40000"), encoding), describe(encoding));
  }
  for (const auto& [bytes, what] : cases) {
    const auto [fromFile, fromPipe] = conversionsOf(bytes);
    EXPECT_EQ(fromFile, asDecimal) << what;
    EXPECT_EQ(fromPipe, asDecimal) << what;
  }
}

TEST_F(NlEncodings, AMatrixRowOrCountOutOfRangeGetsTheLibrarysOwnRefusal) {
  for (const std::string_view segment : {"J2 1;0 1;", "J0 0;0 1;", "J0 3;0 1;1 1;"}) {
    const std::string path = folder.write("model.nl", matrixModel(1, "k1;1;", segment));
    const std::string firstLine(segment.substr(0, segment.find(';')));
    EXPECT_EXIT(Vqnl2vqil{path}, testing::ExitedWithCode(1),
                concat("bad line 25 of [^ ]*model.nl: ", firstLine, '\n'));
  }
}

}  // namespace
}  // namespace vq
