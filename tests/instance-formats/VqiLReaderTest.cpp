/*
 * Reads whole documents through VqiLReader and compares the instance it hands back with expected
 * values. The tests on FullDocument each parse test::fullDocument afresh; the others wrap a short
 * fragment with documentWith, adding plainLists where the fragment needs variables and
 * constraints. Each test uses the instance only while its reader is alive. The last test leaves
 * the grammar out and calls the scanner token by token.
 */
#include <gmock/gmock.h>

#include <limits>
#include <numbers>
#include <vector>

#include "instance-formats/Documents.h"
#include "instance-formats/VqiLScanner.h"

namespace vq {
namespace {

using test::documentWith;
using test::plainLists;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double infinity = std::numeric_limits<double>::infinity();

// GoogleTest builds a new fixture for each test, so a change to the instance in one test can't
// reach another.
class FullDocument : public testing::Test {
 protected:
  // The order of the three members matters: each is initialised from the one declared before it.
  VqiLReader reader;
  VqInstance& instance = *reader.readVqiL(test::fullDocument);
  InstanceData& data = *instance.instanceData;
};

// The entity and the inner tags stay as written, and so do the blanks around LP. The first two
// variables come from one run and share its name; a variable without a name has an empty one.
TEST_F(FullDocument, TextsAreTakenVerbatim) {
  EXPECT_EQ(instance.instanceHeader->name, " LP ");
  EXPECT_EQ(instance.instanceHeader->source, "");
  EXPECT_EQ(instance.instanceHeader->description, "a &lt; b\n<i>c</i>");
  EXPECT_THAT(instance.getVariableNames(), ElementsAre("x\"y ", "x\"y ", "", "", ""));
}

TEST_F(FullDocument, ListsExpandTheirRunsAndKeepTheirDefaults) {
  EXPECT_THAT(instance.getVariableTypes(), ElementsAre('C', 'C', 'B', 'B', 'J'));
  EXPECT_THAT(instance.getVariableLowerBounds(),
              ElementsAre(-infiniteBound, -infiniteBound, 0, 0, 0.5));
  EXPECT_THAT(instance.getVariableUpperBounds(),
              ElementsAre(infinity, infinity, 1, 5, infiniteBound));

  // One run makes these two objectives, so both must hold the same fields. The dense row has a
  // place for each of the five variables, with 0 where the objective lists no coefficient.
  for (const int k : {0, 1}) {
    const Objective& objective = *data.objectives->obj[k];
    EXPECT_THAT(std::tie(objective.name, objective.maxOrMin, objective.constant, objective.weight),
                FieldsAre("f", "max", 1.5, 2));
    EXPECT_THAT(instance.getDenseObjectiveCoefficients()[k], ElementsAre(-1, 0, 0, 0, 2.5));
  }
  EXPECT_EQ(data.objectives->obj[2]->numberOfObjCoef, 2);
  EXPECT_THAT(data.objectives->obj[2]->coef[1]->fields(), FieldsAre(-1, 0));

  EXPECT_THAT(data.constraints->con[0]->fields(), FieldsAre("c", -2, 0, infiniteBound));
  EXPECT_THAT(data.constraints->con[1]->fields(), FieldsAre("", 0, -infiniteBound, 1000));
}

// An element with mult and incr stands for a run: 0 with mult 3 and incr 3 gives the starts 0, 3,
// 6. The last start equals the number of values, 6, and there is one start more than the two
// constraints.
TEST_F(FullDocument, NumberListsExpandTheirRuns) {
  const LinearConstraintCoefficients& matrix = *data.linearConstraintCoefficients;
  EXPECT_THAT(matrix.start->entries(), ElementsAre(0, 3, 6));
  EXPECT_THAT(matrix.colIdx->entries(), ElementsAre(4, 2, 0, 1, 2, 3));
  EXPECT_THAT(matrix.value->entries(), ElementsAre(1, 1.5, 2, -7, -7, infiniteBound));
  // Column indexes mean storage by rows, so the row list exists but holds no elements.
  EXPECT_FALSE(matrix.rowIdx->el);
  EXPECT_EQ(matrix.numberOfStarts, 3);
}

// A negative idx names an objective, counted down from -1, so -3 is the third; 0 and above name a
// constraint. The coefficient 12345678901 is beyond 32 bits and must come through whole.
TEST_F(FullDocument, QuadraticTermsAndExpressions) {
  const auto& terms = data.quadraticCoefficients->qTerm;
  EXPECT_THAT(terms[0]->fields(), FieldsAre(-3, 0, 4, 0));
  EXPECT_THAT(terms[1]->fields(), FieldsAre(1, 1, 1, 12345678901));
  EXPECT_THAT(terms[2]->fields(), FieldsAre(0, 2, 3, -infinity));

  using std::numbers::e, std::numbers::pi;
  // The point sets variable 0 to 1, variable 1 to 2 and so on up to 5. Only the first value
  // involves rounding, hence DoubleEq for it and exact comparison for 7 and 8.
  EXPECT_THAT(test::expressionValues(instance, {1, 2, 3, 4, 5}),
              ElementsAre(DoubleEq(e - pi + 3.0 / 8 + 8 + 2.5), 7, 8));
  const auto& nl = data.nonlinearExpressions->nl;
  EXPECT_FALSE(nl[0]->expressionTree->reTapeRequested);
  EXPECT_TRUE(nl[1]->expressionTree->reTapeRequested);
  // The quotes, the colon and the trailing blank inside the text must survive into the token name.
  EXPECT_EQ(nl[0]->expressionTree->root->children()[1]->children()[0]->getTokenName(),
            "number:3:my \"own\": a ");
  EXPECT_EQ(nl[2]->expressionTree->root->getTokenName(), "variable[1]:3:2:real:");
}

// A range is turned into single members: the first stage's three variables from 2 on become 2, 3,
// 4. Objectives count downwards, so two from -2 on are -2 and -3. An objective may be in both
// stages, as these two are, though a variable may not.
TEST_F(FullDocument, StagesListTheirMembersOneByOne) {
  const auto indexes = [](const OwnedList<TimeDomainStageMember>& members) {
    std::vector<int> list;
    for (const auto& member : members) list.push_back(member->idx);
    return list;
  };
  const TimeDomainStage& first = *data.timeDomain->stages->stage[0];
  const TimeDomainStage& second = *data.timeDomain->stages->stage[1];
  EXPECT_EQ(first.name, "first");
  EXPECT_EQ(first.variables->numberOfVariables, 3);
  // The range has become a list by now, so startIdx no longer holds the 2 of the document.
  EXPECT_EQ(first.variables->startIdx, -1);
  EXPECT_THAT(indexes(first.variables->var), ElementsAre(2, 3, 4));
  EXPECT_THAT(indexes(first.constraints->con), IsEmpty());
  EXPECT_THAT(indexes(first.objectives->obj), ElementsAre(-2, -3));
  // Members listed one by one keep the order of the document and are not sorted.
  EXPECT_THAT(indexes(second.variables->var), ElementsAre(1, 0));
  EXPECT_THAT(indexes(second.constraints->con), ElementsAre(0, 1));
  EXPECT_THAT(indexes(second.objectives->obj), ElementsAre(-1, -2, -3));
}

// The first text has no opening vqil tag, and ends in a comment and a processing instruction that
// hold a lone hyphen and a lone question mark, neither of which may end them early.
TEST(VqiLReader, EmptyForms) {
  for (const std::string& text :
       {std::string("<instanceHeader/><instanceData /></vqil> <!-- - --> <?x ? ?>\n"),
        documentWith(""), documentWith("<timeDomain/>"), documentWith("<timeDomain></timeDomain>"),
        documentWith(R"(<variables numberOfVariables="0"/><objectives numberOfObjectives="0">
                        </objectives><nonlinearExpressions numberOfNonlinearExpressions="0">
                        </nonlinearExpressions>)")}) {
    VqiLReader reader;
    const VqInstance* instance = reader.readVqiL(text);
    EXPECT_EQ(test::dataOf(instance), "") << text;
    // An empty time domain still makes an object; only a document without one leaves the pointer
    // null.
    EXPECT_EQ(instance->instanceData->timeDomain != nullptr, text.find("time") != text.npos);
  }
  // Without numberOfObjectives the count is 1.
  EXPECT_EQ(
      VqiLReader().readVqiL(documentWith("<objectives ><obj/></objectives>"))->getObjectiveNumber(),
      1);
}

// Base 64 text may be broken over lines and have blanks around its element. The row list makes
// this storage by columns, so the four starts belong to three variables.
TEST(VqiLReader, Base64MixesWithRunsAndEchoesItsValues) {
  VqiLReader reader;
  const LinearConstraintCoefficients* matrix = nullptr;
  const std::string echo = test::outputOf([&] {
    matrix = reader
                 .readVqiL(documentWith(concat(plainLists, R"(
      <linearConstraintCoefficients numberOfValues="2">
        <start><base64BinaryData sizeOf="4">AAAAAAEAAAAB
                                            AAAAAgAAAA==</base64BinaryData></start>
        <rowIdx><el>1</el><el>0</el></rowIdx>
        <value> <base64BinaryData sizeOf="8">AAAAAAAA+D9VVVVVVVXVPw==</base64BinaryData> </value>
      </linearConstraintCoefficients>)")))
                 ->instanceData->linearConstraintCoefficients.get();
  });
  EXPECT_THAT(matrix->start->entries(), ElementsAre(0, 1, 1, 2));
  EXPECT_THAT(matrix->value->entries(), ElementsAre(1.5, 1.0 / 3));
  // The values are echoed with six digits while the stored ones stay exact; the starts are not
  // echoed.
  EXPECT_EQ(echo, "1.5\n0.333333\n");
}

TEST(VqiLReader, AnIntervalIsAnnouncedAndNotStored) {
  VqiLReader reader;
  const VqInstance* instance = nullptr;
  const std::string text =
      documentWith(R"(<timeDomain><interval start="1.0" horizon="INF"/></timeDomain>)");
  EXPECT_EQ(test::outputOf([&] { instance = reader.readVqiL(text); }),
            "Interval not yet supported.\n\n");
  // The interval object is made, but both fields stay 0 whatever the attributes say.
  EXPECT_THAT(*instance->instanceData->timeDomain->interval, FieldsAre(0, 0));
}

TEST(VqiLReader, DepthIsLimitedButBreadthAndTokenLengthAreNot) {
  const auto repeated = [](std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  };
  // The temporary reader lives until the end of the return statement, long enough for the value to
  // be computed. The point is empty because the expressions hold no variables.
  const auto valueOf = [](const std::string& node) {
    const std::string text = documentWith(
        concat(plainLists, R"(<nonlinearExpressions numberOfNonlinearExpressions="1"><nl idx="0">)",
               node, "</nl></nonlinearExpressions>"));
    return test::expressionValues(*VqiLReader().readVqiL(text), {})[0];
  };
  const std::string one = R"(<number value="1"/>)";
  // Each level adds a 1 to the level inside it, so the value is depth + 1: nested(2) is 1 + (1 +
  // 1) = 3.
  const auto nested = [&](int depth) {
    return repeated("<plus>" + one, depth) + one + repeated("</plus>", depth);
  };
  EXPECT_EQ(valueOf(nested(4'900)), 4'901);
  // This is the message of a Bison parser whose stack has reached its limit. Only nesting fills
  // the stack; the 50,000 operands of one sum below do not.
  EXPECT_THAT(test::errorOf([&] { return valueOf(nested(5'000)); }), HasSubstr("memory exhausted"));
  EXPECT_EQ(valueOf("<sum>" + repeated(one, 50'000) + "</sum>"), 50'000);
  EXPECT_EQ(valueOf(std::string(5'000'000, ' ') + one), 1);
}

// The grammar lends the scanner the places of a token's value and location.
TEST(VqiLReader, ScannerHandsEachValueToTheGrammar) {
  using Token = VqiLGrammar::token;
  // Bison numbers named tokens from 258. A token added or removed between these two shifts the
  // second and stops the compilation here.
  static_assert(Token::QUOTE == 258 && Token::INTERVALEND == 258 + 101);
  VqiLParserData data;
  // The second argument is the line number to start from: 7, and one line break in the text makes
  // it 8 at the end.
  data.scan("<qTerm idx='-3'\n coef=\"2.5\"/>", 7);
  void* scanner = data.scanner.get();
  VqiLGrammar::value_type value;
  VqiLGrammar::location_type location;
  std::vector<int> kinds;
  std::vector<std::string> values;
  // The scanner returns 0 at the end of the text, which ends the loop.
  while (const int kind = vqillex(&value, &location, scanner)) {
    kinds.push_back(kind);
    if (kind == Token::QUOTE) values.emplace_back(1, value.as<char>());
    // An INTEGER carries a double as well; only its kind tells the grammar that it was written as
    // a whole number.
    if (kind == Token::INTEGER || kind == Token::DOUBLE)
      values.push_back(concat(value.as<double>()));
  }
  EXPECT_THAT(kinds, ElementsAre(Token::QTERMSTART, Token::IDXATT, Token::QUOTE, Token::INTEGER,
                                 Token::QUOTE, Token::COEFATT, Token::QUOTE, Token::DOUBLE,
                                 Token::QUOTE, Token::ENDOFELEMENT));
  EXPECT_THAT(values, ElementsAre("'", "-3", "'", "\"", "2.5", "\""));
  EXPECT_EQ(vqilget_lineno(scanner), 8);
  // The scanner keeps the addresses given in the last call, not copies, and the setters below
  // replace them.
  EXPECT_EQ(vqilget_lval(scanner), &value);
  EXPECT_EQ(vqilget_lloc(scanner), &location);
  VqiLGrammar::value_type otherValue;
  VqiLGrammar::location_type otherLocation;
  vqilset_lval(&otherValue, scanner);
  vqilset_lloc(&otherLocation, scanner);
  EXPECT_EQ(vqilget_lval(scanner), &otherValue);
  EXPECT_EQ(vqilget_lloc(scanner), &otherLocation);
}

}  // namespace
}  // namespace vq
