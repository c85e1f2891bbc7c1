/*
 * Pins down the text that VqiLWriter makes of an instance and what VqiLReader makes of that text.
 * Some tests compare exact output: the bare frame, a full document, merged runs, base64 lists.
 * Others let a reader build an instance, raise a count past the list behind it, and check that the
 * writer puts out just the entries held and that a second reader refuses the result. The table
 * outgrownLists drives that check and also a test of the matrix get-methods. An instance from
 * readVqiL is used here only while its reader is in scope.
 */
#include <gmock/gmock.h>

#include <functional>

#include "VqUtils/DocumentFrame.h"
#include "instance-formats/Documents.h"
#include "instance/Instances.h"
#include "support/XmlDocument.h"

namespace vq {
namespace {

using test::dataOf;
using testing::EndsWith;
using testing::HasSubstr;

TEST(VqiLWriter, TheFrame) {
  // A null instance gives an empty text, neither an error nor an empty frame.
  EXPECT_EQ(test::vqilOf(nullptr), "");
  VqInstance instance;
  // Without instanceData the writer leaves that element out, but the header element stands even
  // with nothing in it.
  instance.instanceData.reset();
  EXPECT_EQ(test::vqilOf(&instance), concat(xmlDeclaration, rootStartTag("VqiL"),
                                            "<instanceHeader></instanceHeader></vqil>\n"));
  instance.setInstanceName("n");
  instance.setInstanceDescription("d");
  // EndsWith passes over the declaration and the attributes of the start tag. With white space the
  // text ends in two line breaks, without it in one.
  EXPECT_THAT(VqiLWriter{.addWhiteSpace = true}.writeVqiL(&instance),
              EndsWith(" >\n<instanceHeader>\n<name>n</name>\n<description>d</description>\n"
                       "</instanceHeader>\n</vqil>\n\n"));
}

TEST(VqiLWriter, TheDataToTheByte) {
  VqiLReader reader;
  VqInstance* instance = reader.readVqiL(test::fullDocument);
  NonlinearExpressions& expressions = *instance->instanceData->nonlinearExpressions;
  // A known tree for the first nl element. The number node writes 120 as 1.2e2, while the bound
  // 1000 in the same text stays 1000.
  expressions.nl[0]->expressionTree->root = makeNode(NodeKind::sqrt, makeNumber(120));
  expressions.numberOfNonlinearExpressions = 1;
  // The raw string opens with a line break, so the data must too. The runs unfold to starts 0, 3,
  // 6 and to column indexes 4, 2, 0, 1, 2, 3: two rows of three entries.
  EXPECT_EQ(dataOf(instance, {.addWhiteSpace = true}), R"(
<variables numberOfVariables="5">
<var name='x"y ' lb="-1.7976931348623157e308" ub="Infinity" mult="2"/>
<var type="B" ub="1"/>
<var type="B" ub="5"/>
<var type="J" lb=".5"/>
</variables>
<objectives numberOfObjectives="3">
<obj maxOrMin="max" constant="1.5" weight="2" name="f" numberOfObjCoef="2" mult="2">
<coef idx="4">2.5</coef>
<coef idx="0">-1</coef>
</obj>
<obj maxOrMin="min" numberOfObjCoef="0">
</obj>
</objectives>
<constraints numberOfConstraints="2">
<con name="c" constant="-2" lb="0"/>
<con ub="1000"/>
</constraints>
<linearConstraintCoefficients numberOfValues="6">
<start>
<el mult="3" incr="3">0</el>
</start>
<colIdx>
<el mult="3" incr="-2">4</el>
<el mult="3" incr="1">1</el>
</colIdx>
<value>
<el>1</el>
<el>1.5</el>
<el>2</el>
<el mult="2">-7</el>
<el>1.7976931348623157e308</el>
</value>
</linearConstraintCoefficients>
<quadraticCoefficients  numberOfQuadraticTerms="3" >
<qTerm  idx="-3"  idxOne="0"  idxTwo="4"/>
<qTerm  idx="1"  idxOne="1"  idxTwo="1"  coef="12345678901"/>
<qTerm  idx="0"  idxOne="2"  idxTwo="3"  coef="-INF"/>
</quadraticCoefficients>
<nonlinearExpressions  numberOfNonlinearExpressions="1" >
<nl  idx="-1"><squareRoot><number  value="1.2e2" type="real"/></squareRoot></nl>
</nonlinearExpressions>
)");
}

TEST(VqiLWriter, OnlyEqualNeighboursAreMerged) {
  const auto instance = test::blankInstance(4, 3, 0);
  // An empty slot is not written, yet it parts its neighbours: variable 0 stands alone and only 2
  // and 3 merge, so mult is 2 and not 3. The count stays 4.
  instance->instanceData->variables->var[1].reset();
  // Integer division rounds towards zero, so the coefficients are 0, -1 and -1, and only the last
  // two objectives are equal neighbours.
  for (const int row : {-1, -2, -3}) test::addObjectiveCoefficient(*instance, row, 0, row / 2);
  EXPECT_EQ(dataOf(instance.get()),
            R"(<variables numberOfVariables="4"><var/><var mult="2"/></variables>)"
            R"(<objectives numberOfObjectives="3">)"
            R"(<obj maxOrMin="min" numberOfObjCoef="1"><coef idx="0">0</coef></obj>)"
            R"(<obj maxOrMin="min" numberOfObjCoef="1" mult="2"><coef idx="0">-1</coef></obj>)"
            R"(</objectives>)");
}

TEST(VqiLWriter, ColumnsAsRunsAndAsBase64) {
  const auto instance = test::blankInstance(2, 0, 6);
  // Two columns with one entry each, both in row 5, the last of six. Equal values merge into a run
  // with mult, but equal row indexes are written one by one.
  test::setMatrix(*instance, true, {0, 1, 2}, {5, 5}, {1.5, 1.5});
  EXPECT_THAT(dataOf(instance.get()), HasSubstr(R"(<start><el mult="3" incr="1">0</el></start>)"
                                                R"(<rowIdx><el>5</el><el>5</el></rowIdx>)"
                                                R"(<value><el mult="2">1.5</el></value>)"));
  EXPECT_THAT(
      dataOf(instance.get(), {.writeBase64 = true}),
      HasSubstr(R"(<rowIdx><base64BinaryData sizeOf="4"  >BQAAAAUAAAA=</base64BinaryData>)"));
  test::expectRoundTrip(instance.get());
}

/// A document that is read and then changed so that a count claims more entries than a list holds.
struct Outgrown {
  std::string_view name;
  // Goes through test::documentWith before it is read, so it holds only the data elements.
  std::string_view data;
  std::function<void(VqInstance&)> change;
  std::string_view written;  ///< the list as the writer must write it: what is held
  std::string_view refusal;  ///< of the reader, when it reads the written text back
};

// Six variables and one row-major row, with the values 1 and 2 in columns 0 and 5.
constexpr std::string_view oneRow =
    R"(<variables numberOfVariables="6"><var mult="6"/></variables>)"
    R"(<constraints numberOfConstraints="1"><con/></constraints>)"
    R"(<linearConstraintCoefficients numberOfValues="2"><start><el>0</el><el>2</el></start>)"
    R"(<colIdx><el>0</el><el>5</el></colIdx><value><el>1</el><el>2</el></value>)"
    R"(</linearConstraintCoefficients>)";

// The starts unfold to 0, 1, 2: column 0 has its entry in row 0, column 1 in row 2, and both
// values are 1.
constexpr std::string_view twoColumns =
    R"(<variables numberOfVariables="2"><var mult="2"/></variables>)"
    R"(<constraints numberOfConstraints="3"><con mult="3"/></constraints>)"
    R"(<linearConstraintCoefficients numberOfValues="2"><start><el mult="3" incr="1">0</el>)"
    R"(</start><rowIdx><el>0</el><el>2</el></rowIdx><value><el mult="2">1</el></value>)"
    R"(</linearConstraintCoefficients>)";

constexpr std::string_view oneOfEach =
    R"(<variables numberOfVariables="2"><var mult="2"/></variables><objectives><obj/></objectives>)"
    R"(<quadraticCoefficients numberOfQuadraticTerms="1">)"
    R"(<qTerm idx="-1" idxOne="0" idxTwo="1"/></quadraticCoefficients>)"
    R"(<nonlinearExpressions numberOfNonlinearExpressions="1">)"
    R"(<nl idx="-1"><variable idx="1"/></nl></nonlinearExpressions>)";

// The order of the first two entries matters: KeepsOnlyTheStartsThatTheDocumentGave takes entry 0
// as the matrix by rows and entry 1 as the one by columns.
const Outgrown outgrownLists[] = {
    {"a row added to a row-major matrix", oneRow,
     [](VqInstance& i) {
       // Two rows need three starts, but the document gave two.
       i.setConstraintNumber(2);
       i.addConstraint(1, "c", 0, 1, 0);
     },
     "<start><el>0</el><el>2</el></start>",
     "we are storing in row major format, but number of start elements not equal number of rows "
     "+ 1"},
    {"a column added to a column-major matrix", twoColumns,
     [](VqInstance& i) {
       // Three columns need four starts, but the run gives three.
       i.setVariableNumber(3);
       i.addVariable(2, "z", 0, 1, 'C');
     },
     R"(<start><el mult="3" incr="1">0</el></start>)",
     "we are storing in column major format, but number of start elements not equal number of "
     "variables + 1"},
    {"more values than the matrix holds", oneRow,
     [](VqInstance& i) {
       LinearConstraintCoefficients& matrix = *i.instanceData->linearConstraintCoefficients;
       // The count and the last start agree on 3, so the starts raise no complaint and the reader
       // gets as far as the column indexes, of which there are two.
       matrix.numberOfValues = 3;
       matrix.start->assign(std::vector{0, 3});
     },
     R"(<colIdx><el>0</el><el>5</el></colIdx><value><el>1</el><el>2</el></value>)",
     "numberOfLinearCoefficients attribute greater than number of column indices found"},
    {"more quadratic terms than are held", oneOfEach,
     [](VqInstance& i) { i.instanceData->quadraticCoefficients->numberOfQuadraticTerms = 2; },
     R"(numberOfQuadraticTerms="2" ><qTerm  idx="-1"  idxOne="0"  idxTwo="1"/></quadr)",
     "actual number of qterms less than numberOfQuadraticTerms"},
    {"more nl elements than are held", oneOfEach,
     [](VqInstance& i) { i.instanceData->nonlinearExpressions->numberOfNonlinearExpressions = 2; },
     R"(numberOfNonlinearExpressions="2" ><nl  idx="-1"><variable  idx="1"  coef="1"/></nl></nonl)",
     "actual number of nl terms less than number attribute"},
    {"a variable slot that nothing filled", twoColumns,
     [](VqInstance& i) { i.setVariableNumber(3); },
     R"(<variables numberOfVariables="3"><var mult="2"/></variables>)",
     "attribute numberOfVariables is greater than actual number found"},
};

TEST(VqiLWriter, WritesNoEntryThatItsListDoesNotHold) {
  for (const Outgrown& list : outgrownLists) {
    SCOPED_TRACE(list.name);
    VqiLReader reader;
    // The reader keeps the instance, so it must outlive the changes and the writing.
    VqInstance& instance = *reader.readVqiL(test::documentWith(list.data));
    list.change(instance);
    for (const bool base64 : {false, true}) {
      const std::string text = VqiLWriter{.writeBase64 = base64}.writeVqiL(&instance);
      EXPECT_TRUE(test::XmlDocument(text).wellFormed());
      if (!base64) {
        // The expected lists are spelled as el runs, so they are compared only in that form. The
        // refusal must be the same in both.
        EXPECT_THAT(text, HasSubstr(list.written));
      }
      VqiLReader again;
      EXPECT_THAT(test::errorOf([&] { test::outputOf([&] { again.readVqiL(text); }); }),
                  HasSubstr(list.refusal))
          << (base64 ? "base64" : "el runs");
    }
  }
}

// The get-methods that read the same starts see no more of them than the document gave.
TEST(VqiLReader, KeepsOnlyTheStartsThatTheDocumentGave) {
  for (const bool byRows : {true, false}) {
    const Outgrown& grown = outgrownLists[byRows ? 0 : 1];
    SCOPED_TRACE(grown.name);
    VqiLReader reader;
    VqInstance& instance = *reader.readVqiL(test::documentWith(grown.data));
    grown.change(instance);
    // The count now asks for one start more than is held, and both get-methods must raise this
    // message rather than read past the end.
    EXPECT_EQ(test::errorOf([&] {
                return byRows ? instance.getLinearConstraintCoefficientsInRowMajor()
                              : instance.getLinearConstraintCoefficientsInColumnMajor();
              }),
              "a list of the linear constraint coefficients is too short");
  }
}

TEST(VqiLWriter, EveryKindOfNodeReadsBack) {
  VqiLReader reader;
  const VqInstance* instance = reader.readVqiL(test::fullDocument);
  test::expectRoundTrip(instance);
  // The name holds a double quote and a trailing space, and both must survive the writing.
  EXPECT_EQ(test::XmlDocument(test::vqilOf(instance)).text("//var/@name"), "x\"y ");
}

}  // namespace
}  // namespace vq
