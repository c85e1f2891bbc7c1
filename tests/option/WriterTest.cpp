#include <gmock/gmock.h>

#include <cmath>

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

TEST(VqoLWriter, WritesWhatWasReadByteForByteAndReportsProgress) {
  VqoLReader reader;
  VqOption* option = reader.readVqoL(fullDocument);
  std::string text;
  EXPECT_EQ(outputOf([&] { text = VqoLWriter().writeVqoL(option); }),
            "Done with <system> element\nDone with <service> element\nDone with <job> element\n");
  EXPECT_EQ(text, fullDocument);
  EXPECT_TRUE(test::XmlDocument(text).wellFormed());
  EXPECT_EQ(VqoLWriter().writeVqoL(nullptr), "");
}

TEST(VqoLWriter, LeavesOutWhatIsEmptyAndFillsInUnits) {
  VqOption option;
  EXPECT_EQ(VqoLWriter().writeVqoL(&option), writtenDocument("\n"));

  ensure(ensure(option.general).contact).transportType.clear();
  ensure(option.system);
  ensure(option.service).type.clear();
  ensure(ensure(option.job).maxTime).unit.clear();
  option.setOtherJobOptions(0, nullptr);
  option.setFilesToMake(0, nullptr);
  option.setSolverOptions(0, nullptr);
  option.setInitConValuesSparse(0, nullptr);
  EXPECT_EQ(VqoLWriter().writeVqoL(&option), writtenDocument(R"(
<general>
<contact></contact>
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
  EXPECT_EQ(option.getMaxTimeUnit(), "second");
}

TEST(VqoLWriter, ExtremeNumbersReadBack) {
  for (const double value : {HUGE_VAL, 12345678901.0, 1e300, 5e-324}) {
    VqOption option;
    option.setMaxTime(value);
    option.setMinDiskSpace(value);
    option.setAnotherInitVarValue(0, -value);
    option.setAnotherSOSVariableBranchingWeight(0, 0, -value, nullptr, nullptr);
    EXPECT_TRUE(option.IsEqual(VqoLReader().readVqoL(VqoLWriter().writeVqoL(&option)))) << value;
  }
}

/// A tree built by setters; with gaps, every list array given to them begins with a null slot and
/// every number that the document has no form for is offered as well.
VqOption builtBySetters(bool withGaps) {
  const double nan = std::nan("");
  const auto given = [&]<class T>(const T& entry) {
    return withGaps ? std::vector<const T*>{nullptr, &entry} : std::vector<const T*>{&entry};
  };
  const auto size = [](const auto& entries) { return countOf(entries); };

  VqOption option;
  option.setMaxTime(60);
  option.setMinDiskSpace(2);
  OtherOption other;
  other.name = "priority";
  const auto others = given(other);
  option.setOtherJobOptions(size(others), others.data());
  if (withGaps) {
    option.setMaxTime(nan);
    option.setMinDiskSpace(nan);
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
  branching.setVar(size(bounds), bounds.data());
  const auto branchings = given(branching);
  option.setOtherVariableOptions(size(branchings), branchings.data());

  SolverOption limit;
  limit.name = "maxnodes";
  const auto limits = given(limit);
  option.setSolverOptions(size(limits), limits.data());
  return option;
}

TEST(VqoLWriter, CountsWhatItWritesAndWritesWhatItsReaderTakes) {
  VqOption withGaps = builtBySetters(true);
  VqOption plain = builtBySetters(false);
  const std::string text = VqoLWriter().writeVqoL(&withGaps);
  EXPECT_THAT(test::XmlDocument(text).texts("//*[@numberOfVar != count(var) or "
                                            "@numberOfSOS != count(sos) or "
                                            "@numberOfOtherOptions != count(other) or "
                                            "@numberOfOtherVariableOptions != count(other) or "
                                            "@numberOfSolverOptions != count(solverOption)]/@*"),
              testing::IsEmpty());
  EXPECT_EQ(text, VqoLWriter().writeVqoL(&plain));
  VqoLReader reader;
  const VqOption* readBack = nullptr;
  EXPECT_EQ(test::errorOf([&] { return readBack = reader.readVqoL(text); }), "(no error)");
  EXPECT_TRUE(plain.IsEqual(readBack));
}

TEST(VqoLWriter, AJobIDCannotAddMarkup) {
  const std::string jobID = "a & b</jobID><password>x</password><jobID>]]>";
  VqOption option;
  option.setJobID(jobID);
  const test::XmlDocument document(VqoLWriter().writeVqoL(&option));
  EXPECT_THAT(document.texts("/vqol/general/*"), testing::ElementsAre(jobID));
}

}  // namespace
}  // namespace vq
