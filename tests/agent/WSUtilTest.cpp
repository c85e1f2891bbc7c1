/*
 * Exercises WSUtil on SOAP text in both directions: escaping a payload and reading it back, the
 * exact bytes of a request, and taking a payload or an error document out of a reply. Replies are
 * plain strings, written out or built by the test helpers, and go straight into getVqxL. Where an
 * answer has to be XML, XmlDocument parses it, so that WSUtil is not judged by its own decoder
 * alone.
 */
#include <gtest/gtest.h>

#include <random>
#include <span>

#include "VqUtils/BuildSettings.h"
#include "VqUtils/Text.h"
#include "agent/WSUtil.h"
#include "result/ErrorDocument.h"
#include "support/LoopbackService.h"
#include "support/XmlDocument.h"

namespace vq {
namespace {

using test::XmlDocument;

const std::string faultPrefix =
    "There was a communication problem with server, SOAP error message: ";
const std::string noAnswer =
    "we had a problem contacting the server which we cannot figure out -- check address of server";

// Joins count pieces picked at random; a count of 0 gives an empty text. The remainder is used
// because the standard fixes the output of mt19937, so a seed gives the same text everywhere.
std::string randomText(std::mt19937& random, std::span<const std::string_view> pieces, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
  return text;
}

TEST(WSUtil, AnXmlParserReadsBackWhatWasPrepared) {
  // Fragments that only become special when they meet: "]" before "]>" closes a CDATA section, and
  // "&" before "amp;" looks like an entity that is already escaped. Lengths run from 0 to 7
  // pieces.
  const std::string_view pieces[] = {"]",    "]]>",  ">", "<",  "<![CDATA[", "&",
                                     "amp;", "#65;", "'", "\"", "é"};
  std::mt19937 random(1);
  for (int i = 0; i < 3000; ++i) {
    const std::string text = randomText(random, pieces, i % 8);
    for (const bool useCDATA : {false, true}) {
      const std::string content = WSUtil::SOAPify(text, useCDATA);
      ASSERT_EQ(XmlDocument("<a>" + content + "</a>").text("/a"), text);
      ASSERT_EQ(WSUtil::deSOAPify(content, useCDATA), text);
      // Without the CDATA flag the decoder must still understand both forms of content.
      ASSERT_EQ(WSUtil::deSOAPify(content, false), text);
    }
  }
}

TEST(WSUtil, DecodesInOnePassAndKeepsWhatItDoesNotKnow) {
  // One pass means that "&amp;lt;" ends as "&lt;" and not as "<". References to no valid
  // character, such as 0 or the surrogate D800, stay as they were written.
  const std::pair<const char*, const char*> cases[] = {
      {"&amp;lt; &apos;&quot;&gt;", "&lt; '\">"},
      {"&#13;&#xE9;&#8364;&#x1F600;", "\ré€😀"},
      {"&lambda; &#0; &#xD800; &#99999999999; < &q", "&lambda; &#0; &#xD800; &#99999999999; < &q"},
      {"&lt;<![CDATA[&lt;]]>&lt;<![CDATA[open", "<&lt;<open"}};
  for (const auto& [content, text] : cases) EXPECT_EQ(WSUtil::deSOAPify(content, false), text);
  // With the flag set, only the content of the first CDATA section counts; without a section the
  // content comes back undecoded.
  EXPECT_EQ(WSUtil::deSOAPify("x<![CDATA[a]]>y<![CDATA[b]]>", true), "a");
  EXPECT_EQ(WSUtil::deSOAPify("&lt;", true), "&lt;");
}

TEST(WSUtil, BuildsTheRequestToTheByte) {
  const std::string inputs[] = {"<![CDATA[P]]>", "é"};
  const std::string names[] = {"vqpl", "vqol"};
  const std::string body =
      concat(R"(<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/")"
             R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema")"
             R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<SOAP-ENV:Body>
<ns1:knock xmlns:ns1=")",
             serviceNamespace, R"(">
<vqpl xsi:type="xsd:string"><![CDATA[P]]></vqpl>
<vqol xsi:type="xsd:string">é</vqol>
</ns1:knock>
</SOAP-ENV:Body>
</SOAP-ENV:Envelope>

)");
  const std::string head = R"(POST /p HTTP/1.0
Content-Type: text/xml; charset=UTF-8
Host: h
Connection: close
Accept: application/soap+xml, application/dime, multipart/related, text/*
Cache-Control: no-cache
Pragma: no-cache
SOAPAction: "S#knock"
Content-Length: )";
  // The inputs are expected in the body unchanged, so a caller has to escape them first.
  // Content-Length counts bytes, and "é" is two of them in UTF-8.
  EXPECT_EQ(WSUtil::createSOAPMessage(2, "h", "/p", "knock", inputs, names, "S#knock"),
            concat(head, body.size(), "\n\n", body));
}

TEST(WSUtil, FindsThePayloadAsItStands) {
  // The payload is expected undecoded. A "/>" or ">" inside a quoted attribute does not end the
  // tag, and names in a comment, a Header element or the HTTP head do not count.
  const std::pair<const char*, const char*> cases[] = {
      {"<ns1:solveReturn xsi:type=\"xsd:string\">&lt;a></ns1:solveReturn>", "&lt;a>"},
      {"<solveReturn a='/>' b=\"'>\">P</solveReturn\n>", "P"},
      {"<solveReturn><![CDATA[</solveReturn>]]></solveReturn>", "<![CDATA[</solveReturn>]]>"},
      {"<solveReturn xsi:nil=\"true\"/><a>b</a>", ""},
      {"<!-- > <solveReturn> --><solveReturns>no</solveReturns><solveReturn>P</solveReturn>", "P"},
      {"<e:Header><solveReturn>no</solveReturn></e:Header><solveReturn>P</solveReturn>", "P"},
      {"HTTP/1.0 200 OK\nX: <solveReturn>\n\n<solveReturn>P</solveReturn>", "P"}};
  for (const auto& [reply, payload] : cases) EXPECT_EQ(WSUtil::getVqxL(reply, "solve"), payload);
}

TEST(WSUtil, AReplyWithoutPayloadGivesAnErrorDocument) {
  // A fault text wins over a payload inside the Fault element, and one that is cut off is still
  // reported as far as it goes.
  const std::pair<std::string, std::string> cases[] = {
      {"", noAnswer},
      {"HTTP/1.1 404 Not Found\r\nX: <solveReturn>a</solveReturn>\r\n\r\n<p>solveReturn</p>",
       noAnswer},
      {test::soapAnswer("retrieve", "P"), noAnswer},
      {test::soapFault("no <solveReturn> &amp; co"), faultPrefix + "no <solveReturn> &amp; co"},
      {"<faultstring xml:lang='en'><![CDATA[a<b &lt;]]></faultstring>", faultPrefix + "a<b &lt;"},
      {"<e:Fault><solveReturn>P</solveReturn><faultstring>cut", faultPrefix + "cut"}};
  for (const auto& [reply, message] : cases) {
    const XmlDocument answer(WSUtil::getVqxL(reply, "solve"));
    EXPECT_EQ(answer.text("//generalStatus/@type"), "error") << reply;
    EXPECT_EQ(answer.text("//general/message"), message);
  }
}

TEST(WSUtil, AReplyCutAnywhereGivesTheWholePayloadOrAnError) {
  const std::string reply = test::soapAnswer("solve", "12345");
  const std::size_t payloadEnd = reply.find("</solveReturn>");
  for (std::size_t size = 0; size <= reply.size(); ++size) {
    const std::string answer = WSUtil::getVqxL(reply.substr(0, size), "solve");
    // A cut after "123" must not pass for the payload "123". Even all five digits are refused when
    // nothing follows them, since more could have come; at least the "<" of the closing tag has to
    // be there.
    EXPECT_TRUE(isErrorDocument(answer) || (answer == "12345" && size > payloadEnd)) << size;
  }
}

TEST(WSUtil, AFaultOfAnyBytesGivesAWellFormedDocument) {
  const std::string_view pieces[] = {"<faultstring>",
                                     "</faultstring>",
                                     "<![CDATA[",
                                     "]]>",
                                     "<!--",
                                     "<",
                                     ">",
                                     "/",
                                     "\"",
                                     "&",
                                     "&#1;",
                                     "\xFF",
                                     {"\0", 1},
                                     "<Header>",
                                     "<solveReturn>"};
  std::mt19937 random(2);
  for (int i = 0; i < 5000; ++i) {
    // No piece contains "knockReturn", so a reply never holds the payload asked for and the answer
    // has to be built from the damaged text.
    const std::string reply = randomText(random, pieces, 8);
    ASSERT_TRUE(XmlDocument(WSUtil::getVqxL(reply, "knock")).wellFormed()) << reply;
  }
}

}  // namespace
}  // namespace vq
