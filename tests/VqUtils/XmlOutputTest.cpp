/*
 * Checks the escaping of text for XML and the writers that build elements from lists. Fixed cases
 * show which characters change in text and in attributes, and random mixtures are parsed to show
 * that the result is well formed. The list tests compare exact output, including the compression
 * of runs and the Base64 form.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "VqUtils/ListWriters.h"
#include "VqUtils/XmlOutput.h"
#include "support/XmlDocument.h"

namespace vq {
namespace {

std::string escaped(std::string_view value, XmlContext context) {
  std::string text;
  appendEscaped(text, value, context);
  return text;
}

TEST(XmlOutput, EscapesOnlyWhatWouldBreakTheDocument) {
  // References that XML knows are kept as they are. An unknown name, a forbidden character, a
  // capital X or a missing semicolon gets its ampersand escaped. Each byte of a malformed sequence
  // becomes one replacement character.
  const std::pair<const char*, const char*> cases[] = {
      {"a<b>c \"d\" ]]> ]>", "a&lt;b>c \"d\" ]]&gt; ]>"},
      {"&amp; &#10; &#x20AC; \t\n€😀", "&amp; &#10; &#x20AC; \t\n€😀"},
      {"& &nbsp; &#1; &#X41; &#65", "&amp; &amp;nbsp; &amp;#1; &amp;#X41; &amp;#65"},
      {"\x01 \xFF \xC0\x80 \xED\xA0\x80 \xE2\x82", "� � �� ��� ��"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(escaped(value, XmlContext::text), text);
  EXPECT_EQ(escaped("\"']]>", XmlContext::attribute), "&quot;']]>");
}

TEST(XmlOutput, AnyTextGivesAWellFormedDocument) {
  // The pieces can join into references, the end mark ]]>, and byte sequences that are cut short
  // or stand for forbidden characters, such as EF BF BE.
  const std::string_view pieces[] = {"<",    ">",    "&",    "#",    "x",    "1",
                                     "65",   ";",    "amp",  "]",    "]]",   "\"",
                                     "\x02", "\xEF", "\xBF", "\xBE", "\xF4", "\x90"};
  std::mt19937 random(1);
  for (int i = 0; i < 20'000; ++i) {
    std::string value;
    for (int k = 0; k < 7; ++k) value += pieces[random() % std::size(pieces)];
    XmlOutput out(XmlOutput::Texts::escaped);
    out << "<a";
    out.attribute("b", value) << '>';
    out.element("c", value) << "</a>";
    ASSERT_TRUE(test::XmlDocument(out.take()).wellFormed()) << value;
  }
}

TEST(XmlOutput, VerbatimAttributesChooseTheirQuotationMarks) {
  // Only the quotation marks matter here, so the ampersand stays. A value with both kinds gets
  // double marks and has its own double ones escaped.
  XmlOutput out(XmlOutput::Texts::verbatim);
  out.attribute("a", "x&'").attribute("b", "5\"").attribute("c", "'\"");
  EXPECT_EQ(out.take(), R"( a="x&'" b='5"' c="'&quot;")");
}

TEST(ListWriters, IntegersAreCompressedGreedily) {
  // The run 9, 6, 3 takes the first 3, which leaves only two for the next run. A pair is joined
  // only if its numbers are equal, so 1, 2 stays apart. In the last case both differences would
  // wrap to INT_MIN and pass for a run.
  const std::pair<std::vector<int>, const char*> cases[] = {
      {{}, ""},
      {{1, 2}, "<el>1</el><el>2</el>"},
      {{9, 6, 3, 3, 3, 7},
       R"(<el mult="3" incr="-3">9</el><el mult="2" incr="0">3</el><el>7</el>)"},
      {{INT_MIN, 0, INT_MIN}, "<el>-2147483648</el><el>0</el><el>-2147483648</el>"}};
  for (const auto& [numbers, text] : cases) {
    IntVector list;
    list.assign(numbers);
    EXPECT_EQ(writeIntVectorData(&list, false, false), text);
  }
}

TEST(ListWriters, WritesDoublesBasisStatusAndEnumerations) {
  DoubleVector doubles;
  doubles.assign(std::vector{1.5, 1.5, 0.5});
  EXPECT_EQ(writeDblVectorData(&doubles, true, false), "<el mult=\"2\">1.5</el>\n<el>.5</el>\n");

  const int one = 1;
  BasisStatus status;
  // The empty list leaves no element in the output.
  status.setBasisStatusIntVector(1, nullptr, 0);
  status.setBasisStatusIntVector(5, &one, 1);
  // The four bytes are those of the int 1 with the lowest byte first.
  EXPECT_EQ(writeBasisStatus(&status, true, true),
            "<basisStatus>\n<superbasic numberOfEl=\"1\">\n"
            "<base64BinaryData sizeOf=\"4\">AQAAAA==</base64BinaryData>\n"
            "</superbasic>\n</basisStatus>\n");

  OtherOptionEnumeration enumeration;
  enumeration.setOtherOptionEnumeration("\"<", "", &one, 1);
  EXPECT_EQ(writeOtherOptionEnumeration(&enumeration, false, false),
            R"(<enumeration numberOfEl="1" value="&quot;&lt;" ><el>1</el></enumeration>)");
}

}  // namespace
}  // namespace vq
