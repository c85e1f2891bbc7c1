#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

#include "VqUtils/Elements.h"
#include "instance-formats/NlText.h"
#include "instance-formats/nl/NlScreening.h"
#include "support/Observe.h"
#include "support/TemporaryFolder.h"
// last
#include "instance-formats/nl/AmplLibrary.h"

namespace vq {
namespace {

/// What the screening makes of a file after the library has read its header: "(no error)" when the
/// library may read it.
std::string screeningOf(std::string text) {
  std::ranges::replace(text, ';', '\n');
  const test::TemporaryFolder folder;
  const std::string path = folder.write("limit.nl", text);
  ASL* library = ASL_alloc(ASL_read_fg);
  std::FILE* file = jac0dim_ASL(library, path.c_str(), countOf(path));
  const Edaginfo& info = library->i;
  const int definedVariables = info.comb_ + info.comc_ + info.como_ + info.comc1_ + info.como1_;
  std::string error = test::errorOf([&] {
    screenNlHeader(library);
    screenNl(library, file, definedVariables);
  });
  std::fclose(file);
  ASL_free(&library);
  return error;
}

/// On each side of the first size that wraps. A file that holds the lists named would take
/// gigabytes; the screening refuses one at its count, and a count below goes on to the next node,
/// here an operator that only the library may use, or a term of an index out of range.
TEST(NlScreening, EachSizeIsRefusedFromTheFirstThatWrapsInTheLibrarysThirtyTwoBits) {
  using test::nlHeader;
  constexpr std::string_view passes = "(no error)";
  constexpr std::string_view tooLarge = "it is too large for the AMPL library";
  constexpr std::string_view damaged = "it is incomplete or damaged";
  const std::string oneRow = nlHeader(2, 1, 0) + "C0;";
  const std::pair<std::string, std::string_view> cases[] = {
      {nlHeader(134'217'726, 0, 1), passes},
      {nlHeader(134'217'727, 0, 1), tooLarge},
      {nlHeader(2, 0, 1, "0 0 0 76695842 0"), passes},
      {nlHeader(2, 0, 1, "0 0 0 76695843 0"), tooLarge},
      {nlHeader(1, 0, 1, "38347900 0 0 0 0"), passes},
      {nlHeader(1, 0, 1, "38347901 0 0 0 0"), tooLarge},
      {nlHeader(1, 2'147'483'647, 1), tooLarge},  // the count of rows overflows an int
      {nlHeader(100'000, 0, 10'737), passes},
      {nlHeader(100'000, 0, 10'738), tooLarge},
      {oneRow + "o12;178956970;o76;", damaged},
      {oneRow + "o12;178956971;", tooLarge},
      {oneRow + "o54;536870906;o76;", damaged},
      {oneRow + "o54;536870907;", tooLarge},
      {oneRow + "o59;536870906;o76;", damaged},
      {oneRow + "o59;536870907;", tooLarge},
      {oneRow + "o64;268435455;o76;", damaged},
      {oneRow + "o64;268435456;", tooLarge},
      {nlHeader(2, 1, 0, "0 1 0 0 0") + "V2 268435455 0;9 1;", damaged},
      {nlHeader(2, 1, 0, "0 1 0 0 0") + "V2 268435456 0;", tooLarge},
  };
  for (const auto& [content, outcome] : cases) {
    EXPECT_EQ(screeningOf(content), outcome) << content;
  }
}

}  // namespace
}  // namespace vq
