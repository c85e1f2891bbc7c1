/*
 * Checks the writer together with the reader: what is written must be accepted again, give the
 * same answers and be written a second time without change. The trees come from document
 * fragments, from setters, or from a fragment whose tree is then altered in place. Much of the
 * code concerns lists whose count exceeds the entries given. Slots left unfilled are not written
 * and the written count shrinks accordingly, while a slot that was given or later changed is kept
 * even if it holds defaults. The tables pair a source with the exact text or the answers expected
 * of it.
 */
#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FullDocument.h"
#include "option/VqoLReader.h"
#include "option/VqoLWriter.h"
#include "support/Observe.h"
#include "support/XmlDocument.h"

namespace vq {
namespace {

using test::fullDocument;
using test::outputOf;
using test::writtenDocument;

// Copies a dense answer into a vector, so that the functions in the tables below can share one
// return type whatever storage the getter hands out.
std::vector<double> values(std::span<const double> dense) { return {dense.begin(), dense.end()}; }

TEST(VqoLWriter, WritesWhatWasReadByteForByteAndReportsProgress) {
  VqoLReader reader;
  VqOption* option = reader.readVqoL(fullDocument);
  std::string text;
  // The progress messages go to the output, not into the document, so they are captured while the
  // text is assigned inside the lambda.
  EXPECT_EQ(outputOf([&] { text = VqoLWriter().writeVqoL(option); }),
            "Done with <system> element\nDone with <service> element\nDone with <job> element\n");
  // The sample is laid out exactly as the writer does it, down to line breaks and the order of
  // attributes, so any change to the writer's format must be made there too.
  EXPECT_EQ(text, fullDocument);
  EXPECT_TRUE(test::XmlDocument(text).wellFormed());
  EXPECT_EQ(VqoLWriter().writeVqoL(nullptr), "");
}

TEST(VqoLWriter, LeavesOutWhatIsEmptyAndFillsInUnits) {
  VqOption option;
  // An option without sections gives a root element that holds nothing but a line break.
  EXPECT_EQ(VqoLWriter().writeVqoL(&option), writtenDocument("\n"));

  // The sections are created here and their texts cleared, so that each is present but empty. An
  // empty transport type is written as an empty attribute, an empty <service> keeps its tags but
  // loses its <type>, and an empty time unit is written as "second".
  ensure(ensure(option.general).contact).transportType.clear();
  ensure(option.system);
  ensure(option.service).type.clear();
  ensure(ensure(option.job).maxTime).unit.clear();
  // Zero entries with a null array are a legal request. For these three kinds of list nothing is
  // written.
  option.setOtherJobOptions(0, nullptr);
  option.setFilesToMake(0, nullptr);
  option.setSolverOptions(0, nullptr);
  // An empty list of initial constraint values, by contrast, is written with the count 0, which
  // also brings out the elements around it.
  option.setInitConValuesSparse(0, nullptr);
  EXPECT_EQ(VqoLWriter().writeVqoL(&option), writtenDocument(R"(
<general>
<contact transportType=""></contact>
</general>
<system>
</system>
<service>
</service>
<job>
<maxTime unit="second">INF</maxTime>
</job>
<optimization>
<constraints>
<initialConstraintValues numberOfCon="0">
</initialConstraintValues>
</constraints>
</optimization>
)"));
  // The unit was cleared above, yet after the write it is reported as "second".
  EXPECT_EQ(option.getMaxTimeUnit(), "second");
}

TEST(VqoLWriter, ExtremeNumbersReadBack) {
  // Infinity, a whole number beyond 32 bits, a very large value and the smallest positive double:
  // forms that a writer with a fixed number of digits or an integer shortcut would spoil.
  for (const double value : {HUGE_VAL, 12345678901.0, 1e300, 5e-324}) {
    VqOption option;
    option.setMaxTime(value);
    option.setMinDiskSpace(value);
    // The negated value goes where negative numbers are allowed; the time limit and the disk space
    // take the positive one.
    option.setAnotherInitVarValue(0, -value);
    // The set has no variables, so there are no arrays to pass, and the extreme value is its group
    // weight.
    option.setAnotherSOSVariableBranchingWeight(0, 0, -value, nullptr, nullptr);
    EXPECT_TRUE(option.IsEqual(VqoLReader().readVqoL(VqoLWriter().writeVqoL(&option)))) << value;
  }
}

/// A tree built by setters; with gaps, every list array given to them begins with a null slot and
/// every number that the document has no form for is offered as well.
VqOption builtBySetters(bool withGaps) {
  const double nan = std::nan("");
  // Wraps one entry in the array of pointers that the list setters take. With gaps the array is
  // {null, entry}, otherwise {entry}. The pointers lead to the caller's object, which must still
  // exist when the setter runs.
  const auto given = [&]<class T>(const T& entry) {
    return withGaps ? std::vector<const T*>{nullptr, &entry} : std::vector<const T*>{&entry};
  };
  // The count passed to a setter covers the null slot, so it is 2 with gaps and 1 without.
  const auto size = [](const auto& entries) { return countOf(entries); };

  VqOption option;
  // Valid numbers are set first, so that the NaN offered later has something to overwrite. If it
  // did, the two variants would no longer give the same text.
  option.setMaxTime(60);
  option.setMinDiskSpace(2);
  OtherOption other;
  other.name = "priority";
  const auto others = given(other);
  option.setOtherJobOptions(size(others), others.data());
  if (withGaps) {
    option.setMaxTime(nan);
    option.setMinDiskSpace(nan);
    // A set whose group weight is NaN cannot be expressed in a document, so it must not show in
    // the text either.
    option.setAnotherSOSVariableBranchingWeight(1, 0, nan, nullptr, nullptr);
  }

  InitVarValue start;
  start.idx = 1;
  start.value = 2.5;
  const auto starts = given(start);
  option.setInitVarValuesSparse(size(starts), starts.data());

  BranchingWeight weight;
  weight.idx = 3;
  SOSWeights set;
  set.sosIdx = 0;
  // Gaps occur on two levels here: the variables of the set may begin with a null slot, and so may
  // the list of sets that contains it.
  const auto weights = given(weight);
  set.setVar(size(weights), weights.data());
  const auto sets = given(set);
  option.setSOSVariableBranchingWeights(size(sets), sets.data());

  OtherVarOption bound;
  bound.idx = 0;
  bound.lbValue = "1";
  OtherVariableOption branching;
  branching.name = "branching";
  const auto bounds = given(bound);
  // The inner list is filled before the option is handed over, because the tree is to receive the
  // option together with its bounds.
  branching.setVar(size(bounds), bounds.data());
  const auto branchings = given(branching);
  option.setOtherVariableOptions(size(branchings), branchings.data());

  SolverOption limit;
  limit.name = "maxnodes";
  const auto limits = given(limit);
  option.setSolverOptions(size(limits), limits.data());
  // The entries above are locals and end here, while the returned tree lives on. This works only
  // if the setters copied what the pointers led to.
  return option;
}

TEST(VqoLWriter, CountsWhatItWritesAndWritesWhatItsReaderTakes) {
  VqOption withGaps = builtBySetters(true);
  VqOption plain = builtBySetters(false);
  const std::string text = VqoLWriter().writeVqoL(&withGaps);
  // Selects the attributes of any element whose count differs from the number of its children. In
  // XPath a comparison with an attribute that is absent is false, so elements without the count in
  // question are passed over. An empty result therefore means that the counts agree.
  EXPECT_THAT(test::XmlDocument(text).texts("//*[@numberOfVar != count(var) or "
                                            "@numberOfSOS != count(sos) or "
                                            "@numberOfOtherOptions != count(other) or "
                                            "@numberOfOtherVariableOptions != count(other) or "
                                            "@numberOfSolverOptions != count(solverOption)]/@*"),
              testing::IsEmpty());
  // Null slots and unusable numbers must leave no trace, so both trees give the same text.
  EXPECT_EQ(text, VqoLWriter().writeVqoL(&plain));
  VqoLReader reader;
  const VqOption* readBack = nullptr;
  // The assignment takes place inside the lambda, so the pointer stays null if the text is
  // refused.
  EXPECT_EQ(test::errorOf([&] { return readBack = reader.readVqoL(text); }), "(no error)");
  EXPECT_TRUE(plain.IsEqual(readBack));
}

// A list may hold fewer entries than its count says; the slots left over are no entries.
TEST(VqoLWriter, WritesOnlyTheEntriesThatWereGiven) {
  // Each pair holds a fragment and the text expected for it. In the first, <dependencies>
  // announces two IDs but gives one, and is written with the count 1, while <directoriesToMake>
  // gives none and disappears. Lists of initial values behave differently: one without entries
  // stays, with the count 0. In the second pair three variables are announced and two given, so
  // the count becomes 2, and the set's default group weight of 1 is written out.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(<job><dependencies numberOfJobIDs="2"><jobID>a</jobID></dependencies>
        <requiredDirectories numberOfPaths="2"><path>d</path></requiredDirectories>
        <requiredFiles numberOfPaths="2"><path>f</path></requiredFiles>
        <directoriesToMake numberOfPaths="1"></directoriesToMake>
        <filesToMake numberOfPaths="3"><path>m</path></filesToMake>
        <inputDirectoriesToMove numberOfPathPairs="2"><pathPair from="a" to="b"/>
        </inputDirectoriesToMove><inputFilesToMove numberOfPathPairs="1"></inputFilesToMove>
        <outputFilesToMove numberOfPathPairs="2"><pathPair from="c" to="d" makeCopy="true"/>
        </outputFilesToMove><outputDirectoriesToMove numberOfPathPairs="3"></outputDirectoriesToMove>
        <filesToDelete numberOfPaths="2"><path>x</path></filesToDelete>
        <directoriesToDelete numberOfPaths="1"></directoriesToDelete>
        <processesToKill numberOfProcesses="3"><process>p</process></processesToKill></job>)",
       R"(<job>
<dependencies numberOfJobIDs="1">
<jobID>a</jobID>
</dependencies>
<requiredDirectories numberOfPaths="1">
<path>d</path>
</requiredDirectories>
<requiredFiles numberOfPaths="1">
<path>f</path>
</requiredFiles>
<filesToMake numberOfPaths="1">
<path>m</path>
</filesToMake>
<inputDirectoriesToMove numberOfPathPairs="1">
<pathPair from="a" to="b"/>
</inputDirectoriesToMove>
<outputFilesToMove numberOfPathPairs="1">
<pathPair from="c" to="d" makeCopy="true"/>
</outputFilesToMove>
<filesToDelete numberOfPaths="1">
<path>x</path>
</filesToDelete>
<processesToKill numberOfProcesses="1">
<process>p</process>
</processesToKill>
</job>
)"},
      {R"(<optimization numberOfVariables="3"><variables numberOfOtherVariableOptions="2">
        <initialVariableValues numberOfVar="3"><var idx="0" value="1"/><var idx="1" value="2"/>
        </initialVariableValues>
        <initialVariableValuesString numberOfVar="2"><var idx="2" value="s"/>
        </initialVariableValuesString>
        <initialBasisStatus numberOfVar="2"><var idx="1" value="atLower"/></initialBasisStatus>
        <integerVariableBranchingWeights numberOfVar="2"><var idx="2" value="5"/>
        </integerVariableBranchingWeights>
        <sosVariableBranchingWeights numberOfSOS="2"><sos sosIdx="0" numberOfVar="3">
        <var idx="1" value="3"/></sos></sosVariableBranchingWeights>
        <other name="o" numberOfVar="0"></other></variables></optimization>)",
       R"(<optimization numberOfVariables="3" >
<variables numberOfOtherVariableOptions="1">
<initialVariableValues numberOfVar="2">
<var idx="0" value="1"/>
<var idx="1" value="2"/>
</initialVariableValues>
<initialVariableValuesString numberOfVar="1">
<var idx="2" value="s"/>
</initialVariableValuesString>
<initialBasisStatus numberOfVar="1">
<var idx="1" value="atLower"/>
</initialBasisStatus>
<integerVariableBranchingWeights numberOfVar="1">
<var idx="2" value="5"/>
</integerVariableBranchingWeights>
<sosVariableBranchingWeights numberOfSOS="1">
<sos sosIdx="0" numberOfVar="1" groupWeight="1">
<var idx="1" value="3"/>
</sos>
</sosVariableBranchingWeights>
<other name="o" numberOfVar="0" type="string">
</other>
</variables>
</optimization>
)"},
      // With no objective or constraint, the first index of each is out of range.
      {R"(<optimization numberOfObjectives="0" numberOfConstraints="0"><objectives>
        <initialObjectiveValues numberOfObj="1"></initialObjectiveValues>
        <initialObjectiveBounds numberOfObj="2"></initialObjectiveBounds></objectives>
        <constraints><initialConstraintValues numberOfCon="1"></initialConstraintValues>
        <initialDualValues numberOfCon="1"></initialDualValues></constraints></optimization>)",
       R"(<optimization numberOfObjectives="0"  numberOfConstraints="0" >
<objectives>
<initialObjectiveValues numberOfObj="0">
</initialObjectiveValues>
<initialObjectiveBounds numberOfObj="0">
</initialObjectiveBounds>
</objectives>
<constraints>
<initialConstraintValues numberOfCon="0">
</initialConstraintValues>
<initialDualValues numberOfCon="0">
</initialDualValues>
</constraints>
</optimization>
)"},
      {R"(<optimization><objectives numberOfOtherObjectiveOptions="2">
        <initialObjectiveValues numberOfObj="2"><obj idx="-2" value="4"/></initialObjectiveValues>
        <initialObjectiveBounds numberOfObj="2"><obj idx="-1" lbValue="0"/>
        </initialObjectiveBounds><other name="w" numberOfObj="1"><obj idx="-1" value="x"/></other>
        </objectives><constraints numberOfOtherConstraintOptions="1">
        <initialConstraintValues numberOfCon="2"><con idx="1" value="7"/></initialConstraintValues>
        <initialDualValues numberOfCon="3"><con idx="1" ubDualValue="1"/></initialDualValues>
        </constraints></optimization>)",
       R"(<optimization>
<objectives numberOfOtherObjectiveOptions="1">
<initialObjectiveValues numberOfObj="1">
<obj idx="-2" value="4"/>
</initialObjectiveValues>
<initialObjectiveBounds numberOfObj="1">
<obj idx="-1" lbValue="0" ubValue="INF"/>
</initialObjectiveBounds>
<other name="w" numberOfObj="1" type="string">
<obj idx="-1" value="x"/>
</other>
</objectives>
<constraints>
<initialConstraintValues numberOfCon="1">
<con idx="1" value="7"/>
</initialConstraintValues>
<initialDualValues numberOfCon="1">
<con idx="1" lbDualValue="0" ubDualValue="1"/>
</initialDualValues>
</constraints>
</optimization>
)"}};
  for (const auto& [given, written] : cases) {
    VqoLReader reader;
    const std::string text =
        VqoLWriter::writeVqoL(reader.readVqoL(concat("<vqol>", given, "</vqol>")));
    // The expected text begins with a line break because the writer puts one after the root tag.
    EXPECT_EQ(text, writtenDocument(concat("\n", written)));
    VqoLReader second;
    VqOption* readBack = nullptr;
    EXPECT_EQ(test::errorOf([&] { return readBack = second.readVqoL(text); }), "(no error)");
    // Writing settles after one pass: the corrected counts are exact, so a second round trip
    // changes nothing.
    EXPECT_EQ(VqoLWriter::writeVqoL(readBack), text);
  }
}

// What a document or a setter gave is an entry, whatever it holds and wherever it stands: it is
// counted, asked and written. Only the slots that a document left unfilled are none.
TEST(VqoLWriter, KeepsAGivenEntryThatHoldsItsDefaults) {
  using Dense = std::vector<double> (*)(VqOption&);
  using Count = int (*)(const VqOption&);
  // Lambdas without captures convert to the two function pointer types, which lets the table name
  // for each list the dense getter and the count that belong to it.
  const Dense lowerBounds = [](VqOption& o) { return values(o.getInitObjLowerBoundsDense()); };
  const Count bounds = [](const VqOption& o) { return o.getNumberOfInitObjBounds(); };
  const Dense constraintValues = [](VqOption& o) { return values(o.getInitConValuesDense()); };
  const Count constraints = [](const VqOption& o) { return o.getNumberOfInitConValues(); };
  const Dense dualLowerBounds = [](VqOption& o) {
    return values(o.getInitDualVarLowerBoundsDense());
  };
  const Count duals = [](const VqOption& o) { return o.getNumberOfInitDualVarValues(); };
  const Dense variableValues = [](VqOption& o) { return values(o.getInitVarValuesDense()); };
  const Count variables = [](const VqOption& o) { return o.getNumberOfInitVarValues(); };
  // Path pairs are not indexed numbers and have no dense form, so their cases expect an empty
  // answer.
  const Dense none = [](VqOption&) { return std::vector<double>(); };
  // Counts the slots of the list, filled or not, which is why the table expects 2 for one given
  // pair in two slots.
  const Count pathPairs = [](const VqOption& o) { return countOf(o.getInputFilesToMove()); };
  const double nan = std::nan("");
  const double inf = infiniteBound;
  // Hands the list its own entries, so the setter must not discard the old ones before it has
  // copied them. The difference between given and unfilled slots has to survive the copy as well.
  const auto copyBounds = [](VqOption& o) {
    // A failed assertion leaves only this lambda, and the test goes on with the tree as it is.
    ASSERT_TRUE(
        o.setInitObjBoundsSparse(o.getNumberOfInitObjBounds(), o.getInitObjBoundsSparse().data()));
  };

  struct Case {
    std::string_view document;  ///< empty for a tree that setters alone build
    // Applied to the tree before it is written. It may be empty, which means no change.
    std::function<void(VqOption&)> set;
    Dense dense;
    // Expected from the tree as given and from the one read back.
    std::vector<double> answer;
    Count count;
    int entries;  ///< read back
    int stored;   ///< the count of the tree as given, as a document or the setters left it
  };
  // Three slots are announced and two are given, one of them with default bounds. The tree stores
  // 3 and the text carries 2. Objective -1 is element 0 of the dense form and objective -2 is
  // element 1, so the lower bounds are {-inf, 1}, whatever the order in the document.
  const std::string_view twoBounds = R"(<optimization numberOfObjectives="2"><objectives>
      <initialObjectiveBounds numberOfObj="3"><obj idx="-2" lbValue="1"/><obj idx="-1"/>
      </initialObjectiveBounds></objectives></optimization>)";
  // The cases cover entries that equal their defaults, alone, before and after others, since such
  // an entry is easily mistaken for an unfilled slot. In the last case a setter adds a value to a
  // list of two slots with one filled: the new entry gets a third slot, so 3 are stored and 2 are
  // written.
  const Case cases[] = {
      {R"(<optimization numberOfObjectives="2"><objectives><initialObjectiveBounds numberOfObj="2">
      <obj idx="-1" lbValue="-INF" ubValue="INF"/><obj idx="-2" lbValue="-INF" ubValue="INF"/>
      </initialObjectiveBounds></objectives></optimization>)",
       {},
       lowerBounds,
       {-inf, -inf},
       bounds,
       2,
       2},
      {R"(<optimization numberOfObjectives="2"><objectives><initialObjectiveBounds numberOfObj="2">
      <obj idx="-2" lbValue="1" ubValue="5"/><obj idx="-1" lbValue="-INF" ubValue="INF"/>
      </initialObjectiveBounds></objectives></optimization>)",
       {},
       lowerBounds,
       {-inf, 1},
       bounds,
       2,
       2},
      {R"(<optimization numberOfObjectives="2"><objectives><initialObjectiveBounds numberOfObj="2">
      <obj idx="-1" lbValue="-INF" ubValue="INF"/><obj idx="-2" lbValue="1" ubValue="5"/>
      </initialObjectiveBounds></objectives></optimization>)",
       {},
       lowerBounds,
       {-inf, 1},
       bounds,
       2,
       2},
      {twoBounds, {}, lowerBounds, {-inf, 1}, bounds, 2, 3},
      {twoBounds, copyBounds, lowerBounds, {-inf, 1}, bounds, 2, 3},
      {R"(<optimization numberOfObjectives="1"><objectives><initialObjectiveBounds numberOfObj="1">
      <obj idx="-1"/></initialObjectiveBounds></objectives></optimization>)",
       {},
       lowerBounds,
       {-inf},
       bounds,
       1,
       1},
      {R"(<optimization numberOfConstraints="2"><constraints>
      <initialConstraintValues numberOfCon="3"><con idx="0"/><con idx="1" value="2"/>
      </initialConstraintValues></constraints></optimization>)",
       {},
       constraintValues,
       {nan, 2},
       constraints,
       2,
       3},
      {R"(<optimization numberOfConstraints="1"><constraints><initialDualValues numberOfCon="1">
      <con idx="0"/></initialDualValues></constraints></optimization>)",
       {},
       dualLowerBounds,
       {0},
       duals,
       1,
       1},
      {R"(<job><inputFilesToMove numberOfPathPairs="2"><pathPair from="" to=""/>
      </inputFilesToMove></job>)",
       {},
       none,
       {},
       pathPairs,
       1,
       2},
      {{},
       [](VqOption& o) {
         o.setNumberOfObjectives(1);
         // Bounds as wide as finite numbers allow are matched with -infiniteBound in the dense
         // form, and still count as one entry.
         ASSERT_TRUE(o.setAnotherInitObjBound(-1, -DBL_MAX, DBL_MAX));
       },
       lowerBounds,
       {-inf},
       bounds,
       1,
       1},
      {R"(<optimization numberOfVariables="2"><variables><initialVariableValues numberOfVar="2">
      <var idx="0" value="1"/></initialVariableValues></variables></optimization>)",
       [](VqOption& o) { ASSERT_TRUE(o.setAnotherInitVarValue(1, 3)); },
       variableValues,
       {1, 3},
       variables,
       2,
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    VqoLReader first;
    VqOption built;
    // Refers either to the tree built here or to the one from the first reader, so both must
    // outlive the checks below.
    VqOption& given =
        c.document.empty() ? built : *first.readVqoL(concat("<vqol>", c.document, "</vqol>"));
    // Calling an empty std::function throws, hence the test.
    if (c.set) c.set(given);
    const std::string text = VqoLWriter::writeVqoL(&given);
    VqoLReader second;
    VqOption* readBack = nullptr;
    // The checks below use the pointer, so a refused text has to end the test here.
    ASSERT_EQ(test::errorOf([&] { return readBack = second.readVqoL(text); }), "(no error)");
    // Asked after the write, so this also shows that writing leaves the unfilled slots of the tree
    // in place.
    EXPECT_EQ(c.count(given), c.stored);
    EXPECT_EQ(c.count(*readBack), c.entries) << text;
    for (VqOption* option : {&given, readBack}) {
      // A position without a value holds NaN, which does not equal itself, so the comparison must
      // treat two NaNs as a match.
      EXPECT_THAT(c.dense(*option), testing::Pointwise(testing::NanSensitiveDoubleEq(), c.answer));
    }
    EXPECT_EQ(VqoLWriter::writeVqoL(readBack), text);
  }
}

// An attribute that is left out reads back as its default. Where that default is not empty, an
// empty text is written, and reads back empty; or, where the reader takes no empty text, it is
// refused by name rather than taken for the default.
TEST(VqoLWriter, WritesAnEmptyTextWhoseDefaultIsNot) {
  // Builds the name of the inner count from the first three letters: "Variable" gives
  // numberOfOtherVariableOptions outside and numberOfVar inside, "Objective" gives numberOfObj and
  // "Constraint" gives numberOfCon.
  const auto emptyType = [](std::string_view section, std::string_view count) {
    return concat("<optimization><", section, " numberOfOther", count,
                  "Options=\"1\"><other name=\"x\" type=\"\" numberOf", count.substr(0, 3),
                  "=\"0\"></other></", section, "></optimization>");
  };
  struct Case {
    std::string document;
    // Needed where the reader refuses an empty text: the value can then enter the tree only by
    // clearing the field after reading.
    std::function<void(VqOption&)> change;
    std::string_view written;
    std::string_view readBack;  ///< the reader's refusal, or "(no error)"
  };
  // The first three cases survive the round trip with an empty type in place of the default
  // "string". The last two are written with an empty attribute, which the reader then refuses by
  // naming it.
  const Case cases[] = {
      {emptyType("variables", "Variable"),
       {},
       "<other name=\"x\" numberOfVar=\"0\" type=\"\">",
       "(no error)"},
      {emptyType("objectives", "Objective"),
       {},
       "<other name=\"x\" numberOfObj=\"0\" type=\"\">",
       "(no error)"},
      {emptyType("constraints", "Constraint"),
       {},
       "<other name=\"x\" numberOfCon=\"0\" type=\"\">",
       "(no error)"},
      {"<general><instanceLocation>f</instanceLocation></general>",
       [](VqOption& o) { o.general->instanceLocation->locationType.clear(); },
       "<instanceLocation locationType=\"\">f</instanceLocation>", "Not a valid locationType"},
      {"<general><contact>c</contact></general>",
       [](VqOption& o) { o.general->contact->transportType.clear(); },
       "<contact transportType=\"\">c</contact>", "Not a valid transport type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    VqoLReader first;
    VqOption& given = *first.readVqoL(concat("<vqol>", c.document, "</vqol>"));
    if (c.change) c.change(given);
    const std::string text = VqoLWriter::writeVqoL(&given);
    EXPECT_THAT(text, testing::HasSubstr(c.written));
    VqoLReader second;
    VqOption* readBack = nullptr;
    // A refusal also contains the line and the token, so just the message is looked for.
    EXPECT_THAT(test::errorOf([&] { return readBack = second.readVqoL(text); }),
                testing::HasSubstr(c.readBack));
    // Null after a refusal, in which case there is no tree to compare.
    if (readBack != nullptr) {
      EXPECT_TRUE(readBack->IsEqual(&given));
      EXPECT_EQ(VqoLWriter::writeVqoL(readBack), text);
    }
  }
}

// The sparse getters hand out the slots of a list, and their fields are public: a slot that a
// document left unfilled and a caller then filled in place is an entry like any other, of every
// kind of list that can hold such slots. One that nothing changed is still none.
TEST(VqoLWriter, KeepsASlotThatACallerFilledInPlace) {
  // Puts a space after each value, so that an empty one still shows. The names "a" and "" give "a"
  // followed by two spaces.
  const auto joined = [](const auto& values) {
    std::string text;
    for (const auto& value : values) text += concat(value, ' ');
    return text;
  };
  const auto names = [&](const auto& options) {
    std::vector<std::string> found;
    for (const auto* option : options) found.push_back(option->name);
    return joined(found);
  };
  struct Case {
    std::string_view document;
    std::function<void(VqOption&)> fill;
    // Asked of the altered tree and again of the one read back, so that a filled slot has to reach
    // both the query and the text.
    std::function<std::string(VqOption&)> answer;  ///< what a query says of the list
    std::string_view expected;
    std::string_view written;  ///< the lines of the list, as written
  };
  // The second slot is unfilled. Two cases share this fragment: one fills the slot and expects
  // both values, the other leaves it alone and expects NaN in the answer and the count 1 in the
  // text.
  const std::string_view twoVariables = R"(<optimization numberOfVariables="2"><variables>
      <initialVariableValues numberOfVar="2"><var idx="0" value="1"/></initialVariableValues>
      </variables></optimization>)";
  const auto variableValues = [&](VqOption& o) { return joined(o.getInitVarValuesDense(2)); };
  // The given option belongs to the solver "ipopt" and the second slot is unfilled. Once that slot
  // is named "b", a query for the empty solver name finds it but not "a".
  const std::string_view twoOthers = R"(<optimization><variables numberOfOtherVariableOptions="2">
      <other name="a" numberOfVar="0" solver="ipopt"></other></variables></optimization>)";
  const auto forIpopt = [&](VqOption& o) { return names(o.getOtherVariableOptions("ipopt")); };
  // A change to any one field makes the slot an entry, and the fields left alone are written with
  // their defaults. For a bound, setting the upper value suffices, because the default index of -1
  // already names the only objective. The dual value is likewise written with the index 0, though
  // nothing set it. For the basis status the index alone is set, and the status is written as
  // "unknown".
  const Case cases[] = {
      {twoVariables,
       [](VqOption& o) {
         // A variable's default index is -1, which names no variable, so the index has to be set
         // along with the value.
         o.getInitVarValuesSparse()[1]->idx = 1;
         o.getInitVarValuesSparse()[1]->value = 7;
       },
       variableValues, "1 7 ",
       "<initialVariableValues numberOfVar=\"2\">\n<var idx=\"0\" value=\"1\"/>\n"
       "<var idx=\"1\" value=\"7\"/>\n</initialVariableValues>\n"},
      {twoVariables,
       {},
       variableValues,
       "1 NaN ",
       "<initialVariableValues numberOfVar=\"1\">\n<var idx=\"0\" value=\"1\"/>\n"
       "</initialVariableValues>\n"},
      {twoOthers, [](VqOption& o) { o.getAllOtherVariableOptions()[1]->name = "b"; },
       [&](VqOption& o) { return names(o.getOtherVariableOptions("")); }, "b ",
       "<variables numberOfOtherVariableOptions=\"2\">\n"
       "<other name=\"a\" numberOfVar=\"0\" solver=\"ipopt\" type=\"string\">\n</other>\n"
       "<other name=\"b\" numberOfVar=\"0\" type=\"string\">\n</other>\n</variables>\n"},
      {twoOthers,
       [](VqOption& o) {
         // The name stays empty, so it is the solver and the added variable that make this an
         // entry. The query for "ipopt" then finds two options, the second without a name.
         auto& other = *o.getAllOtherVariableOptions()[1];
         other.solver = "ipopt";
         ASSERT_TRUE(other.addVar(0, "3", "", ""));
       },
       forIpopt, "a  ",
       "<other name=\"\" numberOfVar=\"1\" solver=\"ipopt\" type=\"string\">\n"
       "<var idx=\"0\" value=\"3\"/>\n</other>\n"},
      {R"(<optimization numberOfObjectives="1"><objectives>
      <initialObjectiveBounds numberOfObj="1"></initialObjectiveBounds></objectives></optimization>)",
       [](VqOption& o) { o.getInitObjBoundsSparse()[0]->ubValue = 5; },
       [&](VqOption& o) { return joined(o.getInitObjUpperBoundsDense()); }, "5 ",
       "<initialObjectiveBounds numberOfObj=\"1\">\n<obj idx=\"-1\" lbValue=\"-INF\" "
       "ubValue=\"5\"/>\n</initialObjectiveBounds>\n"},
      {R"(<optimization numberOfConstraints="1"><constraints>
      <initialDualValues numberOfCon="1"></initialDualValues></constraints></optimization>)",
       [](VqOption& o) { o.getInitDualVarValuesSparse()[0]->ubDualValue = 2; },
       [&](VqOption& o) { return joined(o.getInitDualVarUpperBoundsDense()); }, "2 ",
       "<initialDualValues numberOfCon=\"1\">\n<con idx=\"0\" lbDualValue=\"0\" "
       "ubDualValue=\"2\"/>\n</initialDualValues>\n"},
      {R"(<optimization numberOfVariables="1"><variables>
      <initialBasisStatus numberOfVar="1"></initialBasisStatus></variables></optimization>)",
       [](VqOption& o) { o.getInitBasisStatusSparse()[0]->idx = 0; },
       [&](VqOption& o) { return joined(o.getInitBasisStatusDense()); }, "unknown ",
       "<initialBasisStatus numberOfVar=\"1\">\n<var idx=\"0\" value=\"unknown\"/>\n"
       "</initialBasisStatus>\n"},
      {R"(<optimization><variables><sosVariableBranchingWeights numberOfSOS="1">
      </sosVariableBranchingWeights></variables></optimization>)",
       [](VqOption& o) { o.getSOSVariableBranchingWeightsSparse()[0]->sosIdx = 4; },
       [&](VqOption& o) { return joined(std::vector{o.getNumberOfSOS()}); }, "1 ",
       "<sosVariableBranchingWeights numberOfSOS=\"1\">\n<sos sosIdx=\"4\" numberOfVar=\"0\" "
       "groupWeight=\"1\">\n</sos>\n</sosVariableBranchingWeights>\n"},
      {R"(<job><inputFilesToMove numberOfPathPairs="2"><pathPair from="a" to="b"/>
      </inputFilesToMove></job>)",
       [](VqOption& o) { o.getInputFilesToMove()[1]->makeCopy = true; },
       [&](VqOption& o) { return joined(std::vector{int{o.getInputFilesToMove()[1]->makeCopy}}); },
       "1 ",
       "<inputFilesToMove numberOfPathPairs=\"2\">\n<pathPair from=\"a\" to=\"b\"/>\n"
       "<pathPair from=\"\" to=\"\" makeCopy=\"true\"/>\n</inputFilesToMove>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    VqoLReader first;
    VqOption& given = *first.readVqoL(concat("<vqol>", c.document, "</vqol>"));
    if (c.fill) c.fill(given);
    // Asked before the write, so the answer cannot depend on anything the writer does to the tree.
    EXPECT_EQ(c.answer(given), c.expected);
    const std::string text = VqoLWriter::writeVqoL(&given);
    EXPECT_THAT(text, testing::HasSubstr(c.written));
    VqoLReader second;
    VqOption* readBack = nullptr;
    ASSERT_EQ(test::errorOf([&] { return readBack = second.readVqoL(text); }), "(no error)");
    // The text holds fewer slots than the tree if some stayed unfilled, but the answers must be
    // the same.
    EXPECT_EQ(c.answer(*readBack), c.expected);
    EXPECT_EQ(VqoLWriter::writeVqoL(readBack), text);
  }
}

TEST(VqoLWriter, AJobIDCannotAddMarkup) {
  // Holds an ampersand, an end tag followed by an element of its own, and "]]>", which would close
  // a CDATA section. Each would alter the document if written as it stands.
  const std::string jobID = "a & b</jobID><password>x</password><jobID>]]>";
  VqOption option;
  option.setJobID(jobID);
  // Parsed as general XML rather than by the VqoL reader, so the result shows what another program
  // would see.
  const test::XmlDocument document(VqoLWriter().writeVqoL(&option));
  // Selects every child of <general>. An element that slipped out of the ID would appear as an
  // additional text, so exactly one may be found, with the ID unchanged.
  EXPECT_THAT(document.texts("/vqol/general/*"), testing::ElementsAre(jobID));
}

}  // namespace
}  // namespace vq
