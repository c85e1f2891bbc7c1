// VqiL documents for the tests of the instance formats.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "VqUtils/Text.h"
#include "instance-formats/VqiLReader.h"
#include "instance-formats/VqiLWriter.h"
#include "support/Observe.h"

namespace vq::test {

/// A document around the content of its `instanceData`.
inline std::string documentWith(std::string_view data) {
  // The data go in unescaped, so they must be markup already, as plainLists is.
  return concat("<vqil><instanceHeader/><instanceData>", data, "</instanceData></vqil>");
}

/// Three variables, two objectives and two constraints, all with their defaults.
inline constexpr std::string_view plainLists =
    R"(<variables numberOfVariables="3"><var mult="3"/></variables>)"
    R"(<objectives numberOfObjectives="2"><obj mult="2"/></objectives>)"
    R"(<constraints numberOfConstraints="2"><con mult="2"/></constraints>)";

/// Every element and every kind of node, in the spellings that the writer does not use.
inline constexpr std::string_view fullDocument = R"(<?xml version="1.0"?>
<!-- skipped unread -->
<vqil anything="goes">
<instanceHeader>
  <name> LP </name ><source/>
  <description>a &lt; b
<i>c</i></description>
</instanceHeader>
<instanceData>
<variables numberOfVariables = ' 5 '>
  <var name=' x"y ' lb="-INF" ub="Infinity" mult="2"/>
  <var ub="5" type="Binary"></var>
  <var type="B"ub="+5e0 "/>
  <var type="J" lb=".5" ub="INF" />
</variables>
<objectives numberOfObjectives="3">
  <obj maxOrMin="max" name="f" constant="1.5" weight="2" mult="2" numberOfObjCoef="2">
    <coef idx="4">2.5</coef><coef idx = "0" > -1 </coef >
  </obj>
  <obj numberOfObjCoef="2"/>
</objectives>
<constraints numberOfConstraints="2">
  <con name="c" lb="0" constant="-2"/><con ub="1e3"></con>
</constraints>
<linearConstraintCoefficients numberOfValues="6">
  <start><el mult="3" incr="3">0</el></start>
  <colIdx><el incr="-2" mult="3">4</el> <el >1</el><el mult="2" incr="1"> +2 </el></colIdx>
  <value><el mult="3" incr=".5">1</el><el mult="2">-7</el><el>INF</el></value>
</linearConstraintCoefficients>
<!-- a comment --><?and an instruction?>
<quadraticCoefficients numberOfQuadraticTerms="3">
  <qTerm idx="-3" idxOne="0" idxTwo="4"/>
  <qTerm coef = '12345678901' idxTwo=" 1 " idxOne="1" idx="1"></qTerm>
  <qTerm idx="0" idxOne="2" idxTwo="3" coef="-INF"/>
</quadraticCoefficients>
<nonlinearExpressions numberOfNonlinearExpressions="3">
  <nl idx="-1"><sum>
    <minus><E/><PI></PI></minus>
    <divide><number value="3" type='my "own"' id=" a "/><variable idx="1" coef="4"/></divide>
    <power ><variable idx="1"></variable><number value="3e0" type=""></number></power>
    <product><negate><E></E></negate><square><PI/></square><number value="-0"/></product>
    <plus><squareRoot><number value="4."/></squareRoot><ln><exp><number value=".5"/></exp></ln></plus>
    <times><sin><number/></sin><cos><erf><number/></erf></cos></times>
  </sum></nl>
  <nl idx="1"><if>
    <allDiff><number value="1"/><number value="INF"/></allDiff>
    <max><number value="-12345678901"/><min><abs><number value="-7"/></abs></min></max>
    <number value="1e400"/>
  </if></nl>
  <nl idx="1"><variable coef="2" idx="3"><variable idx="0" coef="9"/></variable></nl>
</nonlinearExpressions>
<timeDomain><stages numberOfStages="2">
  <stage name="first">
    <variables numberOfVariables="3" startIdx="2"/>
    <objectives startIdx="-2" numberOfObjectives="2"></objectives>
  </stage>
  <stage>
    <variables numberOfVariables="2"><var idx="1"/><var idx="0"></var></variables>
    <constraints numberOfConstraints="2"><con idx="0"/><con idx="1"/></constraints>
  </stage>
</stages></timeDomain>
</instanceData>
</vqil>)";

inline std::string vqilOf(const VqInstance* instance) { return VqiLWriter().writeVqiL(instance); }

/// What the writer puts between the tags of `instanceData`.
inline std::string dataOf(const VqInstance* instance, VqiLWriter writer = {}) {
  const std::string text = writer.writeVqiL(instance);
  // The inner find gives the start of the tag and the outer one its closing bracket, so attributes
  // in the tag would be skipped too. With the tag at 40, the bracket is at 53 and the content
  // starts at 54. In a text without these tags, npos + 1 wraps to 0 and the whole text is
  // returned.
  const std::size_t first = text.find('>', text.find("<instanceData")) + 1;
  return text.substr(first, text.find("</instanceData>") - first);
}

/// The value of each `nl` element at x.
inline std::vector<double> expressionValues(const VqInstance& instance,
                                            const std::vector<double>& x) {
  // The values follow the order of the elements and are not summed by row: the three expressions
  // of fullDocument, with idx -1, 1 and 1, give three values.
  std::vector<double> values;
  for (const auto& nl : instance.instanceData->nonlinearExpressions->nl) {
    // Only a bare pointer is passed on, so x must have an entry for every variable that the tree
    // uses.
    values.push_back(nl->expressionTree->calculateFunction(x.data(), true));
  }
  return values;
}

/// In each of the writer's four styles, the document reads back to the same text and values.
inline void expectRoundTrip(const VqInstance* instance) {
  // Three variables get 0.5, 1.5 and 2.5, so none is zero and no two are equal.
  std::vector<double> x;
  for (int j = 0; j < instance->instanceData->variables->numberOfVariables; ++j) {
    x.push_back(0.5 + j);
  }
  for (int style = 0; style < 4; ++style) {
    // Styles 0 to 3 are plain, white space, base64, and both together.
    VqiLWriter writer{.writeBase64 = style >= 2, .addWhiteSpace = style % 2 == 1};
    // A new reader serves each style, and it stays in scope for as long as copy is used.
    VqiLReader reader;
    const VqInstance* copy = nullptr;
    // The call is wrapped to catch what reading prints; the text itself is dropped, and the result
    // leaves the lambda through copy.
    outputOf([&] { copy = reader.readVqiL(writer.writeVqiL(instance)); });
    // Both sides are written in the default style, so a difference comes from the content and not
    // from the style under test.
    EXPECT_EQ(vqilOf(copy), vqilOf(instance)) << "style " << style;
    // The comparison is exact, and NaN differs from itself, so an instance passed here needs
    // expressions that are defined at x.
    EXPECT_EQ(expressionValues(*copy, x), expressionValues(*instance, x));
  }
}

}  // namespace vq::test
