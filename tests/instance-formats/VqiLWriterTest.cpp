#include <gmock/gmock.h>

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
  EXPECT_EQ(test::vqilOf(nullptr), "");
  VqInstance instance;
  instance.instanceData.reset();
  EXPECT_EQ(test::vqilOf(&instance), concat(xmlDeclaration, rootStartTag("VqiL"),
                                            "<instanceHeader></instanceHeader></vqil>\n"));
  instance.setInstanceName("n");
  instance.setInstanceDescription("d");
  EXPECT_THAT(VqiLWriter{.addWhiteSpace = true}.writeVqiL(&instance),
              EndsWith(" >\n<instanceHeader>\n<name>n</name>\n<description>d</description>\n"
                       "</instanceHeader>\n</vqil>\n\n"));
}

TEST(VqiLWriter, TheDataToTheByte) {
  VqiLReader reader;
  VqInstance* instance = reader.readVqiL(test::fullDocument);
  NonlinearExpressions& expressions = *instance->instanceData->nonlinearExpressions;
  expressions.nl[0]->expressionTree->root = makeNode(NodeKind::sqrt, makeNumber(120));
  expressions.numberOfNonlinearExpressions = 1;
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
  instance->instanceData->variables->var[1].reset();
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
  test::setMatrix(*instance, true, {0, 1, 2}, {5, 5}, {1.5, 1.5});
  EXPECT_THAT(dataOf(instance.get()), HasSubstr(R"(<start><el mult="3" incr="1">0</el></start>)"
                                                R"(<rowIdx><el>5</el><el>5</el></rowIdx>)"
                                                R"(<value><el mult="2">1.5</el></value>)"));
  EXPECT_THAT(
      dataOf(instance.get(), {.writeBase64 = true}),
      HasSubstr(R"(<rowIdx><base64BinaryData sizeOf="4"  >BQAAAAUAAAA=</base64BinaryData>)"));
  test::expectRoundTrip(instance.get());
}

TEST(VqiLWriter, EveryKindOfNodeReadsBack) {
  VqiLReader reader;
  const VqInstance* instance = reader.readVqiL(test::fullDocument);
  test::expectRoundTrip(instance);
  EXPECT_EQ(test::XmlDocument(test::vqilOf(instance)).text("//var/@name"), "x\"y ");
}

}  // namespace
}  // namespace vq
