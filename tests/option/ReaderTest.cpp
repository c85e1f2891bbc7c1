/*
 * Feeds documents to the VqoL parser as strings and checks either the option tree it returns or
 * the exact text of its refusal. Small helpers wrap a fragment in the elements of a path and
 * compose the expected message, so that the tables need to name just a path, a content and the
 * offending token. Other tests drive the scanner directly, without the grammar, or push the parser
 * to its limits with cut, huge and oversized input. The last test changes the values of a complete
 * document one by one to check the comparison of trees. A returned tree is used only while the
 * reader that produced it is alive.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <vector>

#include "FullDocument.h"
#include "option/VqoLReader.h"
#include "option/VqoLScanner.h"
#include "option/vqol/VqoLInput.h"
#include "support/Observe.h"

namespace vq {
namespace {

using test::errorOf;
using test::fullDocument;
using testing::ElementsAre;

/// The content inside the elements of a path such as "job/dependencies numberOfJobIDs='1'".
std::string within(std::string_view path, std::string_view content) {
  // Each call peels off the first step of the path, attributes included, and recurses on the rest.
  // With the path "job/maxTime unit='day'" and the content "5" the result is <job><maxTime
  // unit='day'>5</maxTime></job>. An attribute value in the path must not contain a slash, because
  // the path is cut there.
  const std::string_view tag = path.substr(0, path.find('/'));
  // Without a slash left, the tag is the whole path, which ends the recursion and puts the content
  // in place.
  const std::string inner =
      tag == path ? std::string(content) : within(path.substr(tag.size() + 1), content);
  // An end tag carries no attributes, so it takes just the name up to the first space.
  return concat('<', tag, '>', inner, "</", tag.substr(0, tag.find(' ')), '>');
}

// Reads with a reader of its own, so one call cannot influence the next. An accepted document
// yields "(no error)".
std::string refusalOf(std::string_view document) {
  return errorOf([&] { return VqoLReader().readVqoL(document); });
}

// The complete text of a refusal by the grammar, compared as a whole. The token is quoted as it
// stands in the input, including leading line breaks, and is empty at the end of the input.
std::string report(std::string_view message, int line, std::string_view token) {
  return concat("Input is either not valid or well formed: ", message, "\nSee line number: ", line,
                "\nThe offending text is: ", token, '\n');
}

TEST(VqoLReader, TakesEveryFormOfAnEmptyDocumentAndStartsAfreshEachTime) {
  VqoLReader reader;
  for (const char* document :
       {"<vqol></vqol>", "<vqol/>", "<vqol\n a='b/c' />", "<vqol xmlns='a'>\n</vqol >\n",
        "<?xml ? ?\?><!-- a -- <b> ---> <vqol ><!----></vqol><!-- unfinished"}) {
    // This read fills the reader with a complete tree, so that the later ones have something to
    // leave behind by mistake.
    EXPECT_NE(reader.readVqoL(fullDocument)->general, nullptr);
    // The input breaks off inside <jobID>, so the reading fails while a tree is half built.
    EXPECT_NE(errorOf([&] { return reader.readVqoL("<vqol><general><jobID>"); }), "(no error)");
    // Equality with a newly made option shows that neither the complete tree nor the broken one
    // has left a trace.
    EXPECT_TRUE(VqOption().IsEqual(reader.readVqoL(document))) << document;
  }
}

TEST(VqoLReader, KeepsTextsAsTheyStandEvenWhenTheyAreNumbers) {
  // White space before a text is dropped, but white space after it stays: "\n  abc " is read as
  // "abc ". Texts that look like numbers keep their spelling, so "007" does not become 7, "1e999"
  // does not become infinity, and thirty digits are not refused for exceeding an integer.
  const std::pair<const char*, const char*> texts[] = {
      {"\n  abc ", "abc "}, {"a\nb", "a\nb"},
      {"007", "007"},       {" -12 ", "-12 "},
      {"1.50", "1.50"},     {"INF", "INF"},
      {"1e999", "1e999"},   {"123456789012345678901234567890", "123456789012345678901234567890"}};
  for (const auto& [written, read] : texts) {
    // The reader is a temporary that lives to the end of the comparison, which is as long as its
    // tree is needed.
    EXPECT_EQ(VqoLReader().readVqoL(within("vqol/general/jobID", written))->getJobID(), read);
  }
}

TEST(VqoLReader, LeavesTheDefaultsWhereNothingIsGiven) {
  VqoLReader reader;
  // The elements here are empty, lack attributes, or declare more entries than follow. Since no
  // number of variables or objectives is given, there is no upper limit to check, and the extreme
  // indices 2147483647 and -2147483648 are accepted.
  const VqOption& option = *reader.readVqoL(R"(<vqol>
    <general><contact/><instanceLocation></instanceLocation></general>
    <system><minCPUNumber/><minCPUSpeed/><minDiskSpace> 2 </minDiskSpace></system>
    <service><type/></service>
    <job><requestedStartTime/><maxTime/>
      <dependencies numberOfJobIDs="2"><jobID>a</jobID></dependencies>
      <filesToMake numberOfPaths="0"></filesToMake>
      <inputFilesToMove numberOfPathPairs=' 1 '>
        <pathPair makeCopy="TRUE" to = '' from="<!--&amp;'"></pathPair></inputFilesToMove></job>
    <optimization><variables numberOfOtherVariableOptions="1">
      <initialVariableValues numberOfVar="2"><var idx="2147483647"></var></initialVariableValues>
      <sosVariableBranchingWeights numberOfSOS="1"><sos sosIdx="0"/></sosVariableBranchingWeights>
      </variables><objectives><initialObjectiveBounds numberOfObj="1"><obj idx="-2147483648"/>
      </initialObjectiveBounds></objectives><constraints/></optimization></vqol>)");

  EXPECT_EQ(option.getContactTransportType(), "vqp");
  EXPECT_EQ(option.getInstanceLocationType(), "local");
  EXPECT_EQ(option.getMinCPUNumber(), 1);
  EXPECT_EQ(option.getMinCPUSpeedUnit(), "hertz");
  EXPECT_EQ(option.getMinDiskSpace(), 2);
  EXPECT_EQ(option.getServiceType(), "solver");
  EXPECT_EQ(option.getRequestedStartTime(), "1970-01-01T00:00:00-00:00");
  EXPECT_EQ(option.getMaxTime(), infiniteBound);
  // The count made two slots, and the one without a <jobID> stays an empty string.
  EXPECT_THAT(option.job->dependencies->jobID, ElementsAre("a", ""));
  // Inside an attribute neither a comment nor an entity is interpreted, so "from" comes back
  // exactly as written. "TRUE" in capitals does not count as true.
  EXPECT_EQ(option.getInputFilesToMove()[0]->fields(), std::tuple("<!--&amp;'", "", false));
  // -1 stands for a number that the document did not give, as distinct from 0.
  EXPECT_EQ(option.getNumberOfVariables(), -1);
  // The first slot was given an index but no value, and NaN marks the missing value. The second
  // was not given at all, which shows in its index of -1.
  EXPECT_TRUE(std::isnan(option.getInitVarValuesSparse()[0]->value));
  EXPECT_EQ(option.getInitVarValuesSparse()[1]->idx, -1);
  EXPECT_EQ(option.getSOSVariableBranchingWeightsSparse()[0]->groupWeight, 1);
  EXPECT_EQ(option.getAllOtherVariableOptions()[0]->type, "string");
  EXPECT_EQ(option.getInitObjBoundsSparse()[0]->lbValue, -infiniteBound);
}

TEST(VqoLReader, ConvertsValuesFromTheirBeginning) {
  // Conversion takes the longest numeric beginning and ignores the rest, so " 2.5abc" gives 2.5,
  // and a text without such a beginning gives 0. Case matters for the infinite values: "INF" is
  // infiniteBound, while "inf" is the floating-point infinity.
  const std::pair<const char*, double> values[] = {{"INF", infiniteBound},
                                                   {"-INF", -infiniteBound},
                                                   {"inf", INFINITY},
                                                   {" 2.5abc", 2.5},
                                                   {"abc", 0},
                                                   {"", 0}};
  for (const auto& [text, value] : values) {
    const std::string document =
        within("vqol/optimization/variables/initialVariableValues numberOfVar='1'",
               concat("<var value='", text, "' idx='0'/>"));
    EXPECT_EQ(VqoLReader().readVqoL(document)->getInitVarValuesSparse()[0]->value, value) << text;
  }
}

TEST(VqoLReader, ReportsAFaultWithItsLineAndToken) {
  // These sizes fix the valid indices: variables 0 to 2, objectives only -1, constraints 0 and 1.
  // The cases below use the first index beyond each range: 3, -2 and 2.
  const std::string sized =
      "optimization numberOfVariables='3' numberOfObjectives='1' numberOfConstraints='2'";
  const std::string variables = sized + "/variables numberOfOtherVariableOptions='1'";
  const std::string objectives = sized + "/objectives numberOfOtherObjectiveOptions='1'";
  const std::string constraints = sized + "/constraints numberOfOtherConstraintOptions='1'";
  const std::string values = variables + "/initialVariableValues numberOfVar='1'";
  const std::string sets = variables + "/sosVariableBranchingWeights numberOfSOS='1'";
  const std::string bounds = objectives + "/initialObjectiveBounds numberOfObj='1'";
  const std::string duals = constraints + "/initialDualValues numberOfCon='1'";
  const std::string others = "job/otherOptions numberOfOtherOptions='1'";
  const std::string pairs = "job/inputFilesToMove numberOfPathPairs='1'";
  const std::string solverOptions = "optimization/solverOptions numberOfSolverOptions='1'";

  // The token is what the scanner had just delivered when the fault was noticed, and the line is
  // the one reached after that token. In the first case the line break before the second <license>
  // belongs to its token, so the token starts with "\n" and the line is 2.
  const struct {
    std::string path;
    const char* content;
    const char* message;
    const char* token;
    int line = 1;
  } cases[] = {
      {"general", "<license/>\n<license/>", "only one <license> element allowed", "\n<license", 2},
      {"general", "<instanceLocation locationType='file'/>", "Not a valid locationType", "file"},
      {"general", "<contact transportType=''/>", "Not a valid transport type", ""},
      {"general", "<otherOptions numberOfOtherOptions='0'/>", "syntax error", "/>"},
      {"general", "<jobID>a</license>", "syntax error", "</license>"},
      {"system", "<minCPUSpeed unit='megabyte'/>", "Not a valid unit", "megabyte"},
      {"system", "<minCPUNumber>-1</minCPUNumber>", "minCPUNumber cannot be negative", "-1"},
      {"system", "<minCPUNumber>1.5</minCPUNumber>", "syntax error", "1.5"},
      {"service", "<type>solver </type>", "Not a valid service type", "solver "},
      {"job", "<maxTime unit='byte'/>", "Not a valid time unit", "byte"},
      {"job/maxTime", "-INF", "maxTime cannot be negative", "-INF"},
      {"job/maxTime", "1.5 ", "syntax error", "1.5 "},
      {"job", "<dependencies numberOfJobIDs='0'>", "Number of job IDs must be at least 1", "0"},
      {"job", "<requiredFiles numberOfPaths='0'>", "Number of paths must be at least 1", "0"},
      {"job/filesToMake numberOfPaths='0'", "<path>a</path>",
       "too many paths in <filesToMake> element", "a"},
      {others, "", "wrong number of other options in <job> element", "</otherOptions>"},
      {others, "<other name=''/><other/>", "too many other options in <job> element", "<other"},
      {others, "<other value=\"\n\" description='\n\n'/>", "name attribute must be present", "/>",
       4},
      {others, "<!--\n--><?\n?><other name='a' name='b'/>", "only one name attribute allowed", "b",
       3},
      {pairs, "<pathPair/>", "\"from\" attribute must be present", "/>"},
      {pairs, "<pathPair from=''></pathPair>", "\"to\" attribute must be present", "</pathPair>"},
      {"optimization numberOfVariables='-2'", "", "Illegal number of variables specified", "-2"},
      {"optimization numberOfObjectives='-1'", "", "Illegal number of objectives specified", "-1"},
      {"optimization", "<objectives/><variables/>", "syntax error", "<variables"},
      {values, "<var idx='3'/>", "variable index exceeds upper limit", "3"},
      {values, "<var idx='-1'/>", "variable index must be nonnegative", "-1"},
      {values, "<var idx='0' idx='-1'/>", "only one variable index allowed", "-1"},
      {values, "<var idx='4294967296'/>", "integer does not fit in 32 bits", "4294967296"},
      {values, "<var value='1'/>", "variable index required", "/>"},
      {values, "<var idx='0' lbValue='1'/>", "syntax error", " lbValue='"},
      {values, "<var idx='0'/><var idx='1'/>", "too many initial variable values", "<var"},
      {sets, "<sos numberOfVar='1' numberOfVar='2'>", "only one numberOfVar attribute allowed",
       "2"},
      {sets, "<sos sosIdx='0'><var idx='0'/>", "too many variable branching weights", "<var"},
      {sets, "<sos numberOfVar='1'><var idx='0'/></sos>", "SOS index required", "</sos>"},
      {sets, "<sos groupWeight=' 1.5'/>", "syntax error", " 1.5"},
      {variables, "<other numberOfVar='1'></other>",
       "not enough <var> entries in <other> variable element", "</other>"},
      {variables, "<other></other>", "number attribute required", "</other>"},
      {variables, "<other numberOfVar='0'></other>", "name attribute required", "</other>"},
      {variables, "<other numberOfVar='1'><var/>", "required idx attribute was not found", "/>"},
      {"optimization/variables", "<other>", "too many <other> variable options", "<other"},
      {bounds, "<obj idx='0'/>", "objective index must be negative", "0"},
      {bounds, "<obj idx='-2'/>", "objective index out of range", "-2"},
      {bounds, "<obj ubValue='1' ubValue='2'/>", "only one objective upper bound allowed", "2"},
      {objectives, "<other numberOfObj='1'><obj idx='-2'/>", "objective index exceeds upper limit",
       "-2"},
      {duals, "<con idx='2'/>", "constraint index out of range", "2"},
      {constraints, "<other numberOfCon='1'><con idx='2'/>", "constraint index exceeds upper limit",
       "2"},
      {constraints, "<other numberOfCon='-1'>",
       "number of <other> constraint options must be nonnegative", "-1"},
      {solverOptions, "", "wrong number of solver options in <optimization> element",
       "</solverOptions>"},
      {solverOptions, "<solverOption value='1'/>", "name attribute must be present", "/>"},
      {"optimization", "<solverOptions numberOfSolverOptions='2147483647'>",
       "numberOfSolverOptions is too large to fit in memory", "2147483647"},
  };
  for (const auto& c : cases) {
    // Some contents leave an element open, and the end tags added around them then do not match.
    // That does not matter, because the reading stops at the first fault, which comes earlier.
    const std::string document = within("vqol/" + c.path, c.content);
    EXPECT_EQ(refusalOf(document), report(c.message, c.line, c.token)) << document;
  }
  EXPECT_EQ(refusalOf(""), report("syntax error", 1, ""));
  EXPECT_EQ(refusalOf("<vqol a='\n'></vqol>\nx"), report("syntax error", 3, "x"));
}

TEST(VqoLReader, ReportsSpuriousCharacters) {
  // These faults come from the scanner, which reports the characters it cannot match. A name in
  // the wrong case fails at its "<", and for a letter of two bytes in UTF-8 only the first byte is
  // named.
  const std::pair<const char*, const char*> cases[] = {
      {"<General>", "<"}, {"a&amp;b", "&"}, {"+12", "+"}, {"-.e5", "-.e5"}, {"\xC3\xA9", "\xC3"}};
  for (const auto& [text, token] : cases) {
    // The message has a form of its own, without the heading that report() adds. The line is 2
    // because of the break after <vqol>.
    EXPECT_EQ(refusalOf(concat("<vqol>\n<general><jobID>", text, "</jobID>")),
              concat("encountered a spurious character in the lexer\nThe first character is: ",
                     token, "\nSee line number: 2\n"));
  }
}

TEST(VqoLReader, RefusesEveryPrefixOfADocument) {
  // The bound is included, so the longest prefix lacks just the last ">" and what follows it.
  // Which fault is found depends on the cut, hence the check for the part that the messages share.
  for (std::size_t length = 0; length <= fullDocument.rfind('>'); ++length) {
    EXPECT_THAT(refusalOf(fullDocument.substr(0, length)), testing::HasSubstr("See line number: "))
        << length;
  }
}

// The scanner's own faults end the process; their messages name its functions by its prefix.
TEST(VqoLReader, FatalFaultsOfTheScanner) {
  // The scanner is created without any input, so it has no buffer whose line or column could be
  // set.
  const ScannerHandle scanner = makeScanner<void>(nullptr, vqollex_init_extra, vqollex_destroy);
  // The call runs in a child process, so its exit with status 2 does not end the test program. The
  // anchors demand that nothing else is written to the error output.
  EXPECT_EXIT(vqolset_lineno(2, scanner.get()), testing::ExitedWithCode(2),
              "^vqolset_lineno called with no buffer\n$");
  EXPECT_EXIT(vqolset_column(2, scanner.get()), testing::ExitedWithCode(2),
              "^vqolset_column called with no buffer\n$");
}

// The grammar lends the scanner the places of a token's value and location.
TEST(VqoLReader, ScannerHandsEachValueToTheGrammar) {
  using Token = VqoLGrammar::token;
  VqoLInput input;
  input.start("<var idx=\"3\" name='a<b>'/>");
  VqoLGrammar::value_type value;
  VqoLGrammar::location_type location;
  std::vector<int> kinds;
  std::vector<std::string_view> values;
  // A kind of 0 marks the end of the input. The same value object is filled for each token, so
  // what it holds must be taken out before the next call.
  while (const int kind = vqollex(&value, &location, input.scanner())) {
    kinds.push_back(kind);
    if (kind == Token::INTEGER) values.push_back(value.as<VqoLNumber>().text);
    if (kind == Token::ATTRIBUTETEXT) values.push_back(value.as<std::string_view>());
  }
  // The idx attribute yields its opening quote as a separate token, while for the name attribute
  // the opening quote is already part of NAMEATT. The "<b>" inside the quotes stays text and
  // starts no element.
  EXPECT_THAT(
      kinds, ElementsAre(Token::VARSTART, Token::IDXATT, Token::QUOTE, Token::INTEGER, Token::QUOTE,
                         Token::NAMEATT, Token::ATTRIBUTETEXT, Token::QUOTE, Token::ENDOFELEMENT));
  EXPECT_THAT(values, ElementsAre("3", "a<b>"));
  // The scanner remembers the two places passed with the last call, and the setters below replace
  // them without scanning anything.
  EXPECT_EQ(vqolget_lval(input.scanner()), &value);
  EXPECT_EQ(vqolget_lloc(input.scanner()), &location);
  VqoLGrammar::value_type otherValue;
  VqoLGrammar::location_type otherLocation;
  vqolset_lval(&otherValue, input.scanner());
  vqolset_lloc(&otherLocation, input.scanner());
  EXPECT_EQ(vqolget_lval(input.scanner()), &otherValue);
  EXPECT_EQ(vqolget_lloc(input.scanner()), &otherLocation);
}

// A quadratic reader would not get through this.
TEST(VqoLReader, ReadsAMillionValuesAndHugeTokens) {
  constexpr int n = 1'000'000;
  // A long run of blanks and a comment full of dashes are the hard cases for single tokens. If the
  // search for "-->" began anew at each dash, it would take about n * n / 2, or 5e11, steps.
  std::string entries = concat(std::string(n, ' '), "<!--", std::string(n, '-'), "-->");
  // Each value equals its index, so the last element of the dense form shows whether the entries
  // arrived at their places.
  for (int i = 0; i < n; ++i) append(entries, "<var idx='", i, "' value='", i, "'/>\n");
  VqoLReader reader;
  VqOption* option = reader.readVqoL(within(
      concat("vqol/optimization/variables/initialVariableValues numberOfVar='", n, "'"), entries));
  EXPECT_EQ(option->getInitVarValuesDense(n).back(), n - 1);
}

#ifndef __SANITIZE_ADDRESS__  // the sanitizer cannot start within a limit on address space
// The budget is what the limit allows in all: a list that fits in it can still find too little of
// the limit free, and is refused as a count that is too large.
TEST(VqoLReader, RefusesACountThatTheFreeMemoryCannotHold) {
  // Runs in the child process of EXPECT_EXIT, so the limit ends with that process and does not
  // affect other tests.
  const auto readUnderLimit = [] {
    const rlimit limit{rlim_t{1} << 30, rlim_t{1} << 30};
    setrlimit(RLIMIT_AS, &limit);
    // Of the limit of 1024 MiB this occupies 600, which leaves at most 424 MiB. For 15 million
    // entries that is less than 30 bytes each.
    const std::vector<char> held(std::size_t{600} << 20, 1);
    for (const char* path : {"vqol/optimization/variables/initialVariableValues numberOfVar",
                             "vqol/job/dependencies numberOfJobIDs"}) {
      const std::string refusal = refusalOf(within(concat(path, "='15000000'"), ""));
      // Just the first line is printed, since the line number and token below it are not what is
      // tested.
      std::cerr << refusal.substr(0, refusal.find('\n')) << '\n';
    }
    // The last element is 1, which gives the exit status expected below. Reading it here also
    // keeps the block in use until both documents have been refused.
    std::exit(held.back());
  };
  EXPECT_EXIT(
      readUnderLimit(), testing::ExitedWithCode(1),
      "^Input is either not valid or well formed: numberOfVar is too large to fit in memory\n"
      "Input is either not valid or well formed: numberOfJobIDs is too large to fit in "
      "memory\n$");
}
#endif

// Changes each value of the document in turn, and so reaches every field of every class.
TEST(OptionComparison, NoticesAChangeOfAnyValue) {
  // The original needs a reader of its own, because a reader starts afresh with each document.
  VqoLReader originalReader;
  const VqOption* original = originalReader.readVqoL(fullDocument);
  // Replaces the first line by a plain root tag, so that nothing in that line is among the values
  // to change.
  const std::string body = "<vqol>" + fullDocument.substr(fullDocument.find('\n'));
  // Matches a value in double quotes, one in single quotes, or a text between tags on one line.
  // Empty values are passed over.
  const std::regex value(R"re(="([^"]+)"|='([^']+)'|>([^<\n]+)<)re");

  for (std::sregex_iterator match(body.begin(), body.end(), value), end; match != end; ++match) {
    // Exactly one alternative matches, and its group gives the place of the bare value without
    // quotes or brackets.
    const int group = (*match)[1].matched ? 1 : (*match)[2].matched ? 2 : 3;
    // The text since the previous match. As a match in an attribute begins at "=", this text ends
    // with the attribute's name, which the check after the loop relies on.
    const std::string before = match->prefix().str();
    bool changed = false;
    // The candidates cover indices, counts, units and named choices. The first one that differs
    // from the present value and is accepted in its place is used.
    for (const char* other : {"3", "0", "-1", "-2", "byte", "hertz", "day", "http", "agent"}) {
      if (other == match->str(group)) continue;
      const std::string document =
          std::string(body).replace(match->position(group), match->length(group), other);
      VqoLReader reader;
      // A refused document says nothing about the comparison, so the next candidate is tried.
      if (refusalOf(document) != "(no error)") continue;
      EXPECT_FALSE(original->IsEqual(reader.readVqoL(document))) << before << match->str();
      changed = true;
      break;
    }
    // Only the counts that must be exact cannot be changed alone.
    if (!changed) {
      EXPECT_THAT(before, testing::HasSubstr(" numberOf")) << match->str();
    }
  }
}

}  // namespace
}  // namespace vq
