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

TEST(VqoLWriter, AJobIDCannotAddMarkup) {
  const std::string jobID = "a & b</jobID><password>x</password><jobID>]]>";
  VqOption option;
  option.setJobID(jobID);
  const test::XmlDocument document(VqoLWriter().writeVqoL(&option));
  EXPECT_THAT(document.texts("/vqol/general/*"), testing::ElementsAre(jobID));
}

}  // namespace
}  // namespace vq
