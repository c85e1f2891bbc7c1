/*
 * Breaks a sound document in one place at a time and checks the report that the reader gives. Most
 * tests pass a table to expectMessages, which lets damaged swap the first match of a fragment in
 * fullDocument, reads the result through reportOf and compares the start of the report. The
 * fragments and line numbers are tied to the wording of fullDocument, so an edit there can move a
 * case to another place or leave it without a match. The last tests cover sizes beyond memory,
 * faults that end the process, and documents cut short at each length.
 */
#include <gmock/gmock.h>

#include <vector>

#include "instance-formats/Documents.h"
#include "instance-formats/VqiLScanner.h"

namespace vq {
namespace {

using test::documentWith;
using test::fullDocument;
using test::plainLists;
using testing::AnyOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Begins the reports of the element reader and the grammar, but not those of the scanner on a
// spurious character.
constexpr std::string_view opening = "PARSER ERROR:  Input is either not valid or well formed: ";

// A document that is read without a fault gives "(no error)", which matches none of the
// expectations here.
std::string reportOf(std::string_view text) {
  // In an array of its own, so that the sanitizer sees any look beyond its end.
  const std::vector<char> exact(text.begin(), text.end());
  // No null character follows the text, so the size alone tells the reader where it ends.
  return test::errorOf([&] { return VqiLReader().readVqiL({exact.data(), exact.size()}); });
}

/// The full document with its first `sound` text replaced.
std::string damaged(std::string_view sound, std::string_view replacement) {
  // Only the first match is replaced, so mult="2" means the one in the variables. If the fragment
  // is absent, find gives npos and replace throws std::out_of_range, so a stale case can't pass
  // unnoticed.
  std::string text(fullDocument);
  return text.replace(text.find(sound), sound.size(), replacement);
}

// One case: the fragment to look for, what to put in its place, and the message without the
// opening or the line break after it.
struct Damage {
  std::string_view sound;
  std::string_view replacement;
  std::string_view message;
};

void expectMessages(std::initializer_list<Damage> cases) {
  for (const auto& [sound, replacement, message] : cases) {
    // The line break closes the message, so a longer message that merely begins with the same
    // words does not match. What follows it, such as the line number, is left unchecked.
    EXPECT_THAT(reportOf(damaged(sound, replacement)), StartsWith(concat(opening, message, '\n')))
        << sound << " -> " << replacement;
  }
}

// The element reader shows the text it stopped at, the grammar names the token it got and those it
// expected, and the scanner gives the one character it can't use. Whole reports are compared here,
// up to the last line break.
TEST(VqiLRefusals, TheThreeReportsSayWhere) {
  // The shown text is shorter than 20 characters where the input ends first, as in the first case.
  const auto elementReport = [](std::string_view message, std::string_view shown, int line) {
    return concat(opening, message,
                  "\nHere are 20 characters currently being pointed to in the input string: ",
                  shown, "\nSee line number: ", line, '\n');
  };
  EXPECT_EQ(reportOf("\n<vqil/>"),
            elementReport("<instanceHeader> element missing", "\n<vqil/>", 1));
  // Only the value of the attribute is shown, from its first character after the blank.
  EXPECT_EQ(reportOf(damaged("' 5 '", "' 5.0'")),
            elementReport("error in parsing an XSD:int", "5.0", 10));
  // The number is read up to the x, and the 20 characters shown start there.
  EXPECT_EQ(reportOf(damaged("2.5<", "\n2.5x<")),
            elementReport("error in parsing an XSD:double", "x</coef><coef idx = ", 19));
  // The scanner accepts 1.5 as a DOUBLE; it is the grammar that wants an INTEGER at this place.
  EXPECT_EQ(reportOf(damaged("idxOne=\"2\"", "idxOne=\"1.5\"")),
            concat(opening, "syntax error, unexpected DOUBLE, expecting INTEGER\n\n",
                   "See line number: 34\nThe offending text is: 1.5\n"));
  EXPECT_EQ(reportOf(damaged("1e400", "inf")),
            "encountered a spurious character in the lexer\nThe first character is: i\n"
            "See line number: 48\n");
  // The seven characters cut off are the closing vqil tag. At the end of the input there is no
  // token text, so the last line of the report stays empty.
  EXPECT_THAT(reportOf(fullDocument.substr(0, fullDocument.size() - 7)),
              EndsWith("unexpected $end, expecting VQILEND\n\nSee line number: 63\n"
                       "The offending text is: \n"));
}

// The header, variables, objectives and constraints. A count is checked from both sides: the
// document has five variables, so 4 is reported as less than the number found and 6 as greater.
TEST(VqiLRefusals, HeaderAndLists) {
  // The count 4294967301 is 2^32 + 5 and would pass as the right 5 if it wrapped to 32 bits. A
  // mult of 2147483647 is the largest int, so adding it to a number already found would overflow;
  // the report must still be that of too many variables. With a count of 0 the reader looks for
  // the end tag at once and finds a variable instead. Two coefficients stand in the objective:
  // after a count of 1 the second is in the place of the end tag, and after 3 the end tag is in
  // the place of a coefficient.
  expectMessages({
      {"<instanceHeader>", "<instanceHeader x>", "improperly formed <instanceHeader> element"},
      {"<source/>", "<source/ >", "improperly formed <source> element"},
      {"</name >", "</names>", "improperly formed </name> element"},
      {"<source/>", "<author/>", "improperly formed </instanceHeader> element"},
      {"<instanceData>", "<data>", "improperly formed <instanceData> element"},
      {"numberOfVariables = ", "count=",
       "incorrect numberOfVariables attribute in <variables tag>"},
      {"= ' 5 '", "' 5 '", "found an attribute not defined"},
      {"' 5 '", "5", "missing quote on attribute"},
      {"' 5 '", "'-1'", "there must be a nonnegative number of variables"},
      {"' 5 '", "'0'", "cannot find </variables> tag"},
      {"' 5 '", "'4'", "attribute numberOfVariables is less than actual number found"},
      {"' 5 '", "'6'", "attribute numberOfVariables is greater than actual number found"},
      {"' 5 '", "'4294967301'", "error in parsing an XSD:int"},
      {"mult=\"2\"", "mult='2147483647'",
       "attribute numberOfVariables is less than actual number found"},
      {"mult=\"2\"", "mult='0'", "the mult attribute must be positive"},
      {"mult=\"2\"", "lb='0'", "too many variable lb attributes"},
      {"mult=\"2\"", "low='0'", "error in variables lower bound attribute"},
      {"mult=\"2\"", "init='0'", "invalid attribute character"},
      {"\"-INF\"", "''", "error in parsing an XSD:double"},
      {"Binary", "binary", "variable type not recognized"},
      {"Binary", "", "variable type not recognized"},
      {"</var>", "</con>", "</var> element missing"},
      {"\"max\"", "'Max'", "maxOrMin attribute in objective must be a max or min"},
      {"maxOrMin", "maximum", "error in objective maxOrMin attribute"},
      {"maxOrMin", "minOrMax", "error in objective mult attribute"},
      {"Coef=\"2\">", "Coef='1'>", "</obj> element missing"},
      {"Coef=\"2\">", "Coef='3'>", "improper <coef> element"},
      {"Coef=\"2\">", "Coef='-1'>",
       "cannot have a negative number of objective function coefficients"},
      {"<coef idx=\"4\"", "<coef idx='5'", "variable index out of range"},
      {"<coef idx=\"4\"", "<coef idx='-1'", "variable index out of range"},
      {"\"-2\"/>", "'-2'/ >", "incorrect end of <con> element"},
      {"</constraints>", "</constraints/>", "improperly formed </constraints> tag"},
  });
}

// The starts, indexes and values of the matrix, for two constraints, five variables and six
// values. The rules on the starts overlap, so a case has to keep the others for its own message to
// show.
TEST(VqiLRefusals, NumberLists) {
  // The sound list, which expands to 0, 3, 6. Most cases below put another list in its place.
  constexpr std::string_view starts = R"(<el mult="3" incr="3">0</el>)";
  constexpr std::string_view lastStart =
      "the value of the last start element is not equal to numberOfValues";
  constexpr std::string_view startCount =
      "we are storing in row major format, but number of start elements not equal number of rows + "
      "1";
  // The starts 0, 7, 6 end in the right 6 but fall on the way. Mult 4 with incr 2 gives 0, 2, 4,
  // 6: right at both ends, yet four starts where two rows need three. Mult 7 gives seven starts,
  // more than even storage by columns allows, which is 5 + 1. With incr 2000000000 the third entry
  // would be 4000000000, beyond an int. In the columns, incr -3 turns 4, 2, 0 into 4, 1, -2. In
  // the values, incr 1e308 takes the third entry to about 2e308, beyond a double.
  expectMessages({
      {"Values=\"6\"", "Values='0'", "the number of nonlinear nonzeros must be positive"},
      {"Values=\"6\"", "Values='6'/", "numberOfValues positive, but there are no values"},
      {"Values=\"6\"", "Values='7'", lastStart},
      {starts, "", "<start> must have children or base64 data"},
      {starts, "<el mult='3' incr='2'>2</el>", "the value of the first start element is not 0"},
      {starts, "<el>0</el><el>7</el><el>6</el>", "the start elements must not decrease"},
      {starts, "<el mult='4' incr='2'>0</el>", startCount},
      {starts, "<el mult='7' incr='1'>0</el>",
       "number of start elements exceeds the maximum number of rows or columns plus  1"},
      {starts, "<el mult='3' incr='2000000000'>0</el>", "the entries of the <el> element overflow"},
      {starts, "<el/>", "improperly formed <el> tag"},
      {starts, "<el mult='1' mult='1'>0</el>", "too many el mult attributes"},
      {starts, "<base64BinaryData sizeOf='4'></base64BinaryData>", lastStart},
      {starts, "<base64BinaryData sizeOf='4'>AAAAAAYAAAA=</base64BinaryData>", startCount},
      {starts, "<base64BinaryData sizeOf='4'>AAAAAAcAAAAGAAAA</base64BinaryData>",
       "the start elements must not decrease"},
      {starts, "<base64BinaryData sizeOf='4'>AAAAAAMAAAAGAAAA!</base64BinaryData>",
       "the text of the <base64BinaryData> element is not base 64"},
      {starts, "<base64BinaryData sizeOf='0'>AAAA</base64BinaryData>",
       "base 64 encoded with a size of int different than on this machine"},
      {"<colIdx>", "<rowIdx>",
       "we are storing in column major format, but number of start elements not equal number of "
       "variables + 1"},
      {"<colIdx>", "<idx>", "must have either RowIdx or ColIdx"},
      {"<colIdx>", "<colIdx><base64BinaryData sizeOf='4'>BQAAAA==</base64BinaryData>",
       "variable index out of range"},
      {"incr=\"-2\"", "incr='-3'", "variable index out of range"},
      {"incr=\"-2\"", "inc='-2'", "error in colIdx incr attribute"},
      {"<el >1</el>", "",
       "numberOfLinearCoefficients attribute greater than number of column indices found"},
      {"<el >", "<el mult='2'>", "number of colIdx elements exceeds the number declared"},
      {"<value>", "<rowIdx>", "cannot store by both row and column"},
      {"<value>", "", "could not parse <value> element"},
      {"incr=\".5\"", "incr='1e308'", "the entries of the <el> element overflow"},
      {"<el>INF</el>", "", "numberOfLinearCoefficients greater than number of values found"},
  });
  // The starts 0, 1, 1, 1 are sound for three variables and one value, so the row index is the
  // only fault: with two constraints, 2 is the first index out of range.
  EXPECT_THAT(reportOf(documentWith(concat(plainLists, R"(
      <linearConstraintCoefficients numberOfValues="1">
      <start><el>0</el><el mult="3">1</el></start><rowIdx><el>2</el></rowIdx>)"))),
              HasSubstr("constraint index out of range"));
}

// Quadratic terms and expression trees. The syntax errors come from the grammar and name its
// tokens, so renaming a token changes the expected texts.
TEST(VqiLRefusals, TermsAndExpressions) {
  // With three objectives and two constraints, idx runs from -3 to 1, so -4 and 2 are the nearest
  // indexes refused. The idx 4294967296 is 2^32 and would wrap to a valid 0; the scanner makes it
  // a DOUBLE, which the grammar does not take there. The idx -2147483648 is the smallest int,
  // whose negation overflows, and must still end in the range report. A count of 2000000000 terms
  // is reported as a shortfall, not as a lack of memory. A sum needs at least one operand, and a
  // minus takes exactly two.
  expectMessages({
      {"<!-- a comment -->", "<constraints>",
       "syntax error, unexpected CONSTRAINTSSTART, expecting INSTANCEDATAEND or "
       "INSTANCEDATASTARTEND"},
      {"</vqil>", "</vqil>>", "syntax error, unexpected GREATERTHAN, expecting $end"},
      {"Terms=\"3\">", "Terms='0'></quadraticCoefficients>",
       "syntax error, unexpected QUADRATICCOEFFICIENTSEND, expecting QTERMSTART"},
      {"Terms=\"3\"", "Terms='2'", "too many QuadraticTerms"},
      {"Terms=\"3\"", "Terms='2000000000'",
       "actual number of qterms less than numberOfQuadraticTerms"},
      {"Terms=\"3\"", "Terms='3\"", "start and end quotes are not the same"},
      {"idx=\"-3\"", "", "the qTerm attribute idx is required"},
      {"idx=\"-3\"", "idxOne='1'", "too many qTerm idxOne attributes"},
      {"idx=\"-3\"", "idx='-4'", "objective index out of range"},
      {"idx=\"-3\"", "idx='2'", "constraint index out of range"},
      {"idx=\"-3\"", "idx='4294967296'", "syntax error, unexpected DOUBLE, expecting INTEGER"},
      {"idxTwo=\"4\"", "idxTwo='5'", "variable index exceeds number of variables"},
      {"idxTwo=\"4\"", "idxTwo='-1'", "variable index out of range"},
      {"sions=\"3\"", "sions='2'", "actual number of nl terms greater than number attribute"},
      {"sions=\"3\"", "sions='4'", "actual number of nl terms less than number attribute"},
      {"<nl idx=\"-1\"", "<nl idx='-2147483648'", "objective index out of range"},
      {"<sum>", "<sum></sum>", "syntax error, unexpected SUMEND"},
      {"<E/>", "<E/><E/>", "syntax error, unexpected PISTART, expecting MINUSEND"},
      {"<E/>", "<number id='a' id='b'/>", "too many number id attributes"},
      {"<E/>", "<variable idx='5'/>", "variable index exceeds number of variables"},
      {"<E/>", "<variable><variable idx='0'/></variable>",
       "the variable attribute idx is required"},
  });
  // None of these is a token, so the scanner refuses them before the grammar sees them. Its report
  // lacks the opening, which is why they can't go into the table above.
  for (const auto* notAToken :
       {"<sqrt><E/></sqrt>", "<number value='+1'/>", "<number value='.'/>"}) {
    EXPECT_THAT(reportOf(damaged("<E/>", notAToken)), StartsWith("encountered a spurious"));
  }
}

// The stages must share out the variables exactly: each in one stage, none left over. The cases
// shift or resize the range of the first stage, variables 2 to 4, while the second lists 1 and 0.
TEST(VqiLRefusals, TimeDomain) {
  // From 3 on, three variables would be 3, 4, 5, and 5 is out of range. From 1 on they are 1, 2,
  // 3, and the second stage claims 1 again. Only two from 2 on leave 4 without a stage. Two
  // objectives from -3 on would reach -4. An empty objectives element in the second stage leaves
  // -1 without a stage, because the first holds only -2 and -3; without that element the stage
  // gets all three.
  expectMessages({
      {"Stages=\"2\"", "Stages='0'", "number of stages must be positive"},
      {"Stages=\"2\"", "Stages='1'", "too many stages"},
      {"Stages=\"2\"", "Stages='2000000000'", "actual number of stages less than numberOfStages"},
      {"startIdx=\"2\"", "startIdx='3'", "variable index out of range"},
      {"startIdx=\"2\"", "startIdx='1'", "variable belongs to two stages"},
      {"startIdx=\"2\"", "", "varlist missing"},
      {"startIdx=\"2\"", "startIdx='2' startIdx='2'", "duplicate attribute"},
      {"startIdx=\"2\"", "numberOfVariables='3'", "duplicate attribute numberOfVariables"},
      {"\"3\" startIdx", "'2' startIdx", "some variables not assigned to any stage"},
      {"\"3\" startIdx", "'6' startIdx", "too many variables in this stage"},
      {"\"3\" startIdx", "'-1' startIdx", "number of variables cannot be negative"},
      {"\"2\"><con", "'2' startIdx='0'><con", "no conlist expected"},
      {"\"2\"><con", "'1'><con", "too many constraints in this stage"},
      {"<con idx=\"1\"/>", "", "too few constraints supplied"},
      {"startIdx=\"-2\"", "startIdx='-3'", "objective index out of range"},
      {"<con idx=\"1\"/></constraints>", "<con idx='1'/></constraints><objectives/>",
       "some objectives not assigned to any stage"},
      {"<stages", "<interval horizon='10'", "syntax error, unexpected INTEGER, expecting DOUBLE"},
      {"<stages", "<interval start='1.' start='2.'", "too many interval start attributes"},
  });
}

// The inputs themselves are small enough to read, but what they ask for is not: a million copies
// of a name of ten million characters, about 10^13 bytes, and 1000 times 2000000000 coefficients.
// Such a demand has to end in a report.
TEST(VqiLRefusals, CountsThatNoMemoryHolds) {
  const std::string longName(10'000'000, 'x');
  for (const std::string& data :
       {concat(R"(<variables numberOfVariables="1000000"><var mult="1000000" name=")", longName,
               R"("/></variables>)"),
        concat(R"(<variables numberOfVariables="1"><var/></variables>
                  <objectives numberOfObjectives="1000"><obj mult="1000"
                  numberOfObjCoef="2000000000"/></objectives>)")}) {
    // The second document holds no coefficient at all, yet the report must be about memory and not
    // about the missing elements.
    EXPECT_THAT(reportOf(documentWith(data)), HasSubstr("too large for the memory"));
  }
}

// The scanner's own faults end the process; their messages name its functions by its prefix.
TEST(VqiLRefusals, FatalFaultsOfTheScanner) {
  // The scanner has been given no text, so it has no buffer whose line or column could be set.
  const ScannerHandle scanner =
      makeScanner<VqiLParserData>(nullptr, vqillex_init_extra, vqillex_destroy);
  // EXPECT_EXIT runs the call in a child process, so the exit with code 2 does not end the test
  // program; the pattern is matched against what the child writes to the standard error stream.
  EXPECT_EXIT(vqilset_lineno(2, scanner.get()), testing::ExitedWithCode(2),
              "^vqilset_lineno called with no buffer\n$");
  EXPECT_EXIT(vqilset_column(2, scanner.get()), testing::ExitedWithCode(2),
              "^vqilset_column called with no buffer\n$");
}

// However short the text is cut, the reader has to give one of its own reports. The document is
// tried as written and again with its lists in base 64, so that cuts fall inside encoded data too.
TEST(VqiLRefusals, EveryPrefix) {
  VqiLReader reader;
  const std::string base64 =
      VqiLWriter{.writeBase64 = true}.writeVqiL(reader.readVqiL(fullDocument));
  // Reading values in base 64 echoes them, once for each prefix; outputOf keeps that out of the
  // output of the test.
  test::outputOf([&] {
    // Blanks after the closing tag have to go: a prefix that lacked only those would be a whole
    // document and give no error.
    for (const std::string_view text : {fullDocument, trimmed(base64)}) {
      // Runs from the empty text to one character short of the whole, which is itself sound and so
      // left out.
      for (std::size_t length = 0; length < text.size(); ++length) {
        // A failed assertion leaves only the lambda, so the first bad prefix is reported with its
        // length and the rest are skipped.
        ASSERT_THAT(reportOf(text.substr(0, length)),
                    AnyOf(StartsWith(std::string(opening)), StartsWith("encountered a spurious")))
            << length;
      }
    }
  });
}

}  // namespace
}  // namespace vq
