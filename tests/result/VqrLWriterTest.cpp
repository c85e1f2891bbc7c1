/*
 * Checks the text that VqrLWriter makes from a result, and the small error documents that carry a
 * failure in the same format. Expected texts are built by wrapping sections in a common header,
 * while an XML parser is used where the meaning matters more than the bytes. The later tests cover
 * isErrorDocument, which has to tell an error document from file names, ordinary results and
 * damaged text. Most inputs start from test::fullResult, whose content is spelled out in the long
 * expected text.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "VqUtils/BuildSettings.h"
#include "VqUtils/Text.h"
#include "result/ErrorDocument.h"
#include "result/FullResult.h"
#include "result/VqrLWriter.h"
#include "support/XmlDocument.h"

namespace vq {
namespace {

using test::XmlDocument;
using testing::EndsWith;
using testing::HasSubstr;

// Adds the XML declaration, stylesheet reference and root element around the given sections. The
// namespace and the two base locations come from the same constants as the build settings, so the
// expected text follows a changed setting. The spacing is part of the byte comparison, including
// the three blanks before xmlns:xsi.
std::string document(std::string_view sections) {
  return concat(R"(<?xml version="1.0" encoding="UTF-8"?><?xml-stylesheet type="text/xsl" href=")",
                resultStylesheetBase, "VqrL.xslt\"?>\n<vqrl xmlns=\"", formatNamespace,
                R"("   xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation=")",
                formatNamespace, ' ', schemaLocationBase, "2.0/VqrL.xsd\" >\n", sections,
                "</vqrl>\n");
}

std::string written(const VqResult& result) { return VqrLWriter().writeVqrL(&result); }

// The expected body for test::fullResult, byte for byte, so any change to that fixture or to the
// layout has to be repeated here. Numbers come in two styles: values and times are shortened, as
// in .5, -0 and 5.e-2, while disk, memory and speed figures keep six digits, as in 1234.57 and
// 1e-05. An index list may fold a run: mult 3 and incr 1 starting at 0 stand for 0, 1, 2, which is
// why numberOfEl is 3 above a single el.
constexpr std::string_view fullSections = R"(<general>
<generalStatus type="warning" description="gsd" numberOfSubstatuses="2">
<substatus name="gsn" description="gssd"/>
<substatus/>
</generalStatus>
<message>msg</message>
<serviceURI>uri</serviceURI>
<serviceName>svc</serviceName>
<instanceName>inst</instanceName>
<jobID>job</jobID>
<solverInvoked>slv</solverInvoked>
<timeStamp>stamp</timeStamp>
<otherResults numberOfOtherResults="1">
<other name="generalN" value="generalV" description="generalD" />
</otherResults>
</general>
<system>
<systemInformation>info</systemInformation>
<availableDiskSpace unit="gigabyte" description="ad">1.5e+09</availableDiskSpace>
<availableMemory unit="megabyte" description="am">0.5</availableMemory>
<availableCPUSpeed unit="flops" description="as">1234.57</availableCPUSpeed>
<availableCPUNumber description="an">8</availableCPUNumber>
<otherResults numberOfOtherResults="1">
<other name="systemN" value="systemV" description="systemD" />
</otherResults>
</system>
<service>
<currentState>busy</currentState>
<currentJobCount>0</currentJobCount>
<totalJobsSoFar>7</totalJobsSoFar>
<timeServiceStarted>started</timeServiceStarted>
<serviceUtilization>0.25</serviceUtilization>
<otherResults numberOfOtherResults="1">
<other name="serviceN" value="serviceV" description="serviceD" />
</otherResults>
</service>
<job>
<status>unknown</status>
<submitTime>t1</submitTime>
<scheduledStartTime>t2</scheduledStartTime>
<actualStartTime>t3</actualStartTime>
<endTime>t4</endTime>
<timingInformation numberOfTimes="3">
<time type="cpuTime" unit="minute" category="input" description="td" >
5.e-2</time>
<time type="elapsedTime" unit="second" category="total" >
2.5</time>
<time type="kind" unit="tick" >
1.2e2</time>
</timingInformation>
<usedDiskSpace unit="kilobyte" description="ud">120</usedDiskSpace>
<usedMemory unit="terabyte" description="um">1e-05</usedMemory>
<usedCPUSpeed unit="gigahertz" description="us">3</usedCPUSpeed>
<usedCPUNumber description="un">2</usedCPUNumber>
<otherResults numberOfOtherResults="1">
<other name="jobN" value="jobV" description="jobD" />
</otherResults>
</job>
<optimization numberOfSolutions="2" numberOfVariables="3" numberOfConstraints="1" numberOfObjectives="2">
<solution targetObjectiveIdx="-2" weightedObjectives="true">
<status numberOfSubstatuses="1" type="locallyOptimal" description="sd">
<substatus type="stoppedByLimit" description="ssd"/>
</status>
<message>smsg</message>
<variables numberOfOtherVariableResults="2">
<values numberOfVar="3">
<var idx="0">.5</var>
<var idx="1">-0</var>
<var idx="2">1.e5</var>
</values>
<valuesString numberOfVar="1">
<var idx="2">vs</var>
</valuesString>
<basisStatus>
<basic numberOfEl="3"><el mult="3" incr="1">0</el></basic></basisStatus>
<other numberOfVar="1" name="vn" value="vv" description="vd">
<var idx="1">ve</var>
</other>
<other numberOfEnumerations="1" name="">
<enumeration numberOfEl="1" value="vev" description="ved" ><el>1</el></enumeration></other>
</variables>
<objectives numberOfOtherObjectiveResults="2">
<values numberOfObj="2">
<obj idx="-1">5</obj>
<obj idx="-2">7</obj>
</values>
<basisStatus>
<isFree numberOfEl="1"><el>-1</el></isFree></basisStatus>
<other numberOfObj="1" name="on" value="ov" description="od">
<obj idx="-2">oe</obj>
</other>
<other numberOfEnumerations="1">
<enumeration numberOfEl="1" value="oev" description="oed" ><el>-2</el></enumeration></other>
</objectives>
<constraints numberOfOtherConstraintResults="2">
<dualValues numberOfCon="1">
<con idx="4">-1.5</con>
</dualValues>
<basisStatus>
<atUpper numberOfEl="1"><el>0</el></atUpper></basisStatus>
<other numberOfCon="1" name="cn" value="cv" description="cd">
<con idx="0">ce</con>
</other>
<other numberOfEnumerations="1" name="">
<enumeration numberOfEl="1" value="cev" description="ced" ><el>0</el></enumeration></other>
</constraints>
<otherSolutionResults numberOfOtherSolutionResults="1">
<otherSolutionResult name="rn" numberOfItems="2" category="rc" description="rd">
<item></item>
<item>ri</item>
</otherSolutionResult>
</otherSolutionResults>
</solution>
<solution targetObjectiveIdx="-1">
</solution>
<otherSolverOutput numberOfSolverOutputs="2">
<solverOutput name="pn" numberOfItems="1" category="pc" description="pd">
<item>pi</item>
</solverOutput>
<solverOutput name="" numberOfItems="0">
</solverOutput>
</otherSolverOutput>
</optimization>
)";

TEST(VqrLWriter, WritesEverySectionToTheByte) {
  EXPECT_EQ(written(test::fullResult()), document(fullSections));
}

// The same result is written with and without a hostile ending on its texts. The ending tries to
// close an attribute, open an element and start a comment, and it holds two bytes that cannot
// stand in UTF-8 XML. Those two come back as replacement characters, and both the bare ampersand
// and the ready-made &amp; read back as one ampersand.
TEST(VqrLWriter, HostileTextsStayTexts) {
  const XmlDocument plain(written(test::fullResult()));
  const XmlDocument hostile(written(test::fullResult("\"/><script>&]]>&amp;\x01\xFF<!--")));
  ASSERT_TRUE(hostile.wellFormed());
  // Equal counts of elements and attributes show that none of the hostile text turned into markup;
  // well-formedness alone would not, since an injected but closed element also parses.
  EXPECT_EQ(hostile.texts("//* | //@*").size(), plain.texts("//* | //@*").size());
  EXPECT_EQ(hostile.text("//instanceName"), "inst\"/><script>&]]>&��<!--");
  EXPECT_EQ(hostile.text("//enumeration/@value"), "vev\"/><script>&]]>&��<!--");
}

TEST(VqrLWriter, LeavesOutWhatSaysNothing) {
  // A null result gives no text at all, whereas an empty result still gives the header and an
  // empty root element.
  EXPECT_EQ(VqrLWriter().writeVqrL(nullptr), "");
  VqResult result;
  EXPECT_EQ(written(result), document(""));
  // None of these settings carries information: a utilization that is not a number, lists of
  // length zero, one solver output that was never filled in, and an absent system object. The
  // document therefore has to equal that of an untouched result.
  result.setServiceUtilization(NAN);
  result.setNumberOfOtherJobResults(0);
  result.setNumberOfTimes(0);
  result.setNumberOfSolverOutputs(1);
  result.system.reset();
  EXPECT_EQ(written(result), document(""));
}

// The stored counts and the real lists are made to disagree. The first solution is a null slot and
// is skipped, and the second is written with its default objective index of -1.
TEST(VqrLWriter, SkipsEmptySlotsAndNeverReadsPastAList) {
  VqResult result;
  result.setVariableNumber(3);
  result.setSolutionNumber(2);
  // Solution index 1 gets a null array of values. The writer still states numberOfVar as 3, taken
  // from the variable number, but has no var lines to put below it.
  result.setPrimalVariableValuesDense(1, nullptr);
  result.optimization->solution[0].reset();
  // The list was sized for two solutions, so a loop that trusted this count would run seven
  // entries past its end.
  result.optimization->numberOfSolutions = 9;
  EXPECT_THAT(written(result), EndsWith(R"(numberOfObjectives="-1">
<solution targetObjectiveIdx="-1">
<variables >
<values numberOfVar="3">
</values>
</variables>
</solution>
</optimization>
</vqrl>
)"));
}

// The base64 setting has to reach the index lists nested in the objectives and the variables.
// These are the lists that the full text above shows as el -1 under isFree and el 1 in the
// enumeration described as ved.
TEST(VqrLWriter, HandsItsStyleToTheIndexLists) {
  const VqResult result = test::fullResult();
  const std::string text = VqrLWriter{.writeBase64 = true}.writeVqrL(&result);
  EXPECT_THAT(text, HasSubstr(R"(<isFree numberOfEl="1"><base64BinaryData sizeOf="4">/////w==<)"));
  EXPECT_THAT(text, HasSubstr(R"(description="ved" ><base64BinaryData sizeOf="4">AQAAAA==<)"));
}

TEST(ErrorDocument, HoldsTheMessageAndIsNeverWrappedTwice) {
  const std::string text = errorDocument("expected <var>");
  EXPECT_EQ(text, document("<general>\n<generalStatus type=\"error\">\n</generalStatus>\n"
                           "<message>expected &lt;var></message>\n</general>\n"));
  // Giving a finished error document back as the message returns it unchanged, so code at several
  // levels can wrap a failure without nesting one document inside another.
  EXPECT_EQ(errorDocument(text), text);

  VqResult result = test::fullResult();
  // This overload starts from an existing result, so details such as the instance name survive
  // next to the error.
  const std::string kept = errorDocument(result, "failed");
  EXPECT_TRUE(isErrorDocument(kept));
  EXPECT_EQ(XmlDocument(kept).text("//instanceName"), "inst");
}

TEST(ErrorDocument, IsToldFromOtherTexts) {
  const std::string error = errorDocument("x");
  // Leading white space and single quotes are accepted. Refused are a document with text before
  // it, one cut short, a wrong root name, and a type that belongs to another element than
  // generalStatus. Cutting three characters leaves the end tag as </vqr, so the start of a
  // document is not enough. A full result whose texts quote an error document is still an ordinary
  // result.
  const std::pair<std::string, bool> cases[] = {
      {"\n<vqrl><general><generalStatus description='d' type='error'/></general></vqrl>", true},
      {"", false},
      {"job-1", false},
      {"<?xml", false},
      {"cannot read " + error, false},
      {error.substr(0, error.size() - 3), false},
      {written(test::fullResult(" type='error'" + error)), false},
      {"<vqrl><generalStatus/><status type=\"error\"/></vqrl>", false},
      {"<vqpl><generalStatus type=\"error\"/></vqpl>", false}};
  for (const auto& [text, isError] : cases) EXPECT_EQ(isErrorDocument(text), isError) << text;
}

TEST(ErrorDocument, ReadsTheStatusTypeAsAnXmlParserDoes) {
  // Each row sets a trap for a plain text search: a > inside a quoted value, the words
  // type='error' inside a description or as element content, an attribute whose name merely ends
  // in type, and an element whose name merely begins with generalStatus.
  const std::pair<std::string_view, bool> statuses[] = {
      {R"(<generalStatus type="error"/>)", true},
      {"<generalStatus\n  type = 'error' ></generalStatus>", true},
      {R"(<generalStatus description="a > b" type="error"/>)", true},
      {R"(<generalStatus description="was type='error'" type="normal"/>)", false},
      {R"(<generalStatus description='type="error"'/>)", false},
      {R"(<generalStatus subtype="error" type="warning"/>)", false},
      {R"(<generalStatus>type="error"</generalStatus>)", false},
      {R"(<generalStatusType type="error"/>)", false}};
  for (const auto& [status, isError] : statuses) {
    const std::string text = concat("<vqrl><general>", status, "</general></vqrl>");
    const XmlDocument parsed(text);
    ASSERT_TRUE(parsed.wellFormed()) << text;
    // The parser judges the row first, which proves the expected flag itself before
    // isErrorDocument is held to it.
    EXPECT_EQ(parsed.text("/vqrl/general/generalStatus/@type") == "error", isError) << text;
    EXPECT_EQ(isErrorDocument(text), isError) << text;
  }
}

}  // namespace
}  // namespace vq
