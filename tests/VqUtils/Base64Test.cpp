/*
 * Runs the same texts through the encoder and two decoders. On damaged text decodeb64 keeps the
 * bytes decoded before the damage, while decodeStrictly gives nullopt.
 */
#include <gtest/gtest.h>

#include "VqUtils/VqBase64.h"

namespace vq {
namespace {

using namespace std::string_literals;

TEST(Base64, EncodesAndDecodesKnownTexts) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {"\1\0\0\0"s, "AQAAAA=="},
                                                       {"\xFB\xFF\xBF", "+/+/"}};
  for (const auto& [bytes, text] : cases) {
    // The size is passed along because one case contains NUL bytes.
    EXPECT_EQ(Base64::encodeb64(bytes.data(), bytes.size()), text);
    EXPECT_EQ(Base64::decodeb64(text), bytes);
    EXPECT_EQ(Base64::decodeStrictly(text), bytes);
  }
  // White space is skipped even between the padding signs: Zm9v gives "foo" and Yg== gives "b".
  EXPECT_EQ(Base64::decodeStrictly(" Zm9v\r\n\tYg = =\n"), "foob");
}

TEST(Base64, MakesUpNoBytesForDamagedText) {
  // Each text starts with the intact group Zm9v, so "foo" is all that may come out.
  for (const char* text : {"Zm9v!mFy", "Zm9vYmF", "Zm9vY===", "Zm9v====", "Zm9vYm=y", "Zm9v\xFF"}) {
    EXPECT_EQ(Base64::decodeb64(text), "foo") << text;
    EXPECT_EQ(Base64::decodeStrictly(text), std::nullopt) << text;
  }
  EXPECT_EQ(Base64::decodeStrictly("Zg==Zg=="), std::nullopt);
}

}  // namespace
}  // namespace vq
