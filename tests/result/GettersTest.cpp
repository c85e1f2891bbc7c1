/*
 * Checks the reading side of VqResult against the full result and against one with a single empty
 * solution. A table of readings turns groups of getter answers into one line of text and compares
 * it with the expected line for both results. The remaining tests cover indexes outside an
 * existing list, which raise an error naming the index and the getter, and the optimal-value
 * getters, which depend on a solution's status. Expected texts follow the literals in the full
 * result, so the two have to change together.
 */
#include <gtest/gtest.h>

#include <array>

#include "VqUtils/Text.h"
#include "result/FullResult.h"
#include "support/Observe.h"

namespace vq {
namespace {

using test::errorOf;

/// The answers, each followed by a bar.
template <class... Answers>
std::string row(const Answers&... answers) {
  // An empty answer still leaves its bar, so row(1, "", 2) gives "1||2|" and a missing answer
  // cannot shift unnoticed. The fold over + needs at least one answer to compile.
  return (concat(answers, '|') + ...);
}

// Gives "index=value|" per pair in list order and an empty text for an empty list. The pointers
// are followed unchecked, so none may be null.
std::string pairsOf(const std::vector<IndexValuePair*>& pairs) {
  std::string text;
  for (const IndexValuePair* pair : pairs) append(text, pair->idx, '=', pair->value, '|');
  return text;
}

/// Some getters, with what they answer on the full result and on one that has a bare solution.
struct Reading {
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  std::string (*read)(const VqResult& r);
  std::string_view full;
  std::string_view bare;
};

// Numbers appear in the form concat() writes: 0.5 as .5, 120 as 1.2e2 and 0.05 as 5.e-2. In the
// bare column a missing count is -1, a missing text is mostly empty and a missing value is -1 or
// NaN, with the exceptions noted below.
const Reading readings[] = {
    {[](const VqResult& r) {
       return row(r.getGeneralStatusType(), r.getGeneralStatusDescription(),
                  r.getNumberOfGeneralSubstatuses(), r.getGeneralSubstatusName(0),
                  r.getGeneralSubstatusDescription(0), r.getGeneralMessage(), r.getServiceURI(),
                  r.getServiceName(), r.getInstanceName(), r.getJobID(), r.getSolverInvoked(),
                  r.getTimeStamp());
     },
     "warning|gsd|2|gsn|gssd|msg|uri|svc|inst|job|slv|stamp|", "||-1||||||||||"},
    {[](const VqResult& r) {
       // Index 0 of a list that does not exist is answered with an empty text, not with an index
       // error.
       return row(r.getNumberOfOtherGeneralResults(), r.getOtherGeneralResultName(0),
                  r.getOtherSystemResultValue(0), r.getOtherServiceResultDescription(0),
                  r.getOtherJobResultName(0));
     },
     "1|generalN|systemV|serviceD|jobN|", "-1|||||"},
    {[](const VqResult& r) {
       return row(r.getSystemInformation(), r.getAvailableDiskSpaceUnit(),
                  r.getAvailableMemoryValue(), r.getAvailableCPUSpeedDescription(),
                  r.getAvailableCPUNumberValue(), r.getUsedDiskSpaceValue(),
                  r.getUsedMemoryDescription(), r.getUsedCPUSpeedUnit(), r.getUsedCPUNumberValue());
     },
     "info|gigabyte|.5|as|8|1.2e2|um|gigahertz|2|", "||-1||-1|-1|||-1|"},
    {[](const VqResult& r) {
       // Some absent texts are words: the bare result reports the state "unknown", the job status
       // "finished" and the start of 1970 as the end time.
       return row(r.getCurrentState(), r.getCurrentJobCount(), r.getTotalJobsSoFar(),
                  r.getServiceUtilization(), r.getJobStatus(), r.getJobEndTime());
     },
     "busy|0|7|.25|unknown|t4|", "unknown|-1|-1|-1|finished|1970-01-01T00:00:00-00:00|"},
    {[](const VqResult& r) {
       // Index 1 is the entry setTime() made. getTimeValue() answers 0.05, the value of entry 0,
       // and falls back to 0 where getTimingInfoValue() falls back to NaN.
       return row(r.getTimeNumber(), r.getTimeValue(), r.getTimingInfoType(1),
                  r.getTimingInfoCategory(1), r.getTimingInfoUnit(1), r.getTimingInfoDescription(0),
                  r.getTimingInfoValue(1));
     },
     "3|5.e-2|elapsedTime|total|second|td|2.5|", "-1|0|||||NaN|"},
    {[](const VqResult& r) {
       // Two getters here tolerate an index past the end: substatus description 3 is empty, and
       // the message of solution 2 is a fixed sentence.
       return row(r.getVariableNumber(), r.getObjectiveNumber(), r.getConstraintNumber(),
                  r.getSolutionNumber(), r.getSolutionStatusType(0),
                  r.getSolutionStatusDescription(0), r.getNumberOfSolutionSubstatuses(0),
                  r.getSolutionSubstatusType(0, 0), r.getSolutionSubstatusDescription(0, 0),
                  r.getSolutionSubstatusDescription(0, 3), r.getSolutionTargetObjectiveIdx(0),
                  r.getSolutionMessage(0), r.getSolutionMessage(2));
     },
     "3|2|1|2|locallyOptimal|sd|1|stoppedByLimit|ssd||-2|smsg|there is no solution|",
     "-1|-1|-1|1|||-1||||-1||there is no solution|"},
    {[](const VqResult& r) {
       // A missing objective index is 0, because -1 would name the first objective; variables and
       // constraints use -1.
       return row(r.getNumberOfVarValues(0), r.getVarValueIdx(0, 2), r.getVarValue(0, 2),
                  r.getNumberOfVarValuesString(0), r.getVarValueStringIdx(0, 0),
                  r.getVarValueString(0, 0), r.getNumberOfObjValues(0), r.getObjValueIdx(0, 1),
                  r.getObjValue(0, 1), r.getNumberOfDualValues(0), r.getDualValueIdx(0, 0),
                  r.getDualValue(0, 0));
     },
     "3|2|1.e5|1|2|vs|2|-2|7|1|4|-1.5|", "-1|-1|NaN|-1|-1||-1|0|NaN|-1|-1|NaN|"},
    {[](const VqResult& r) {
       // The second constraint result holds just an enumeration, so its number of constraints is 0
       // and not the absent -1.
       return row(
           r.getNumberOfOtherVariableResults(0), r.getAnOtherVariableResultNumberOfVar(0, 0),
           r.getOtherVariableResultName(0, 0), r.getOtherVariableResultVarIdx(0, 0, 0),
           r.getOtherVariableResultVar(0, 0, 0), r.getOtherObjectiveResultValue(0, 0),
           r.getOtherObjectiveResultObjIdx(0, 0, 0), r.getOtherObjectiveResultObj(0, 0, 0),
           r.getOtherConstraintResultDescription(0, 0), r.getOtherConstraintResultNumberOfCon(0, 1),
           r.getOtherConstraintResultConIdx(0, 0, 0), r.getOtherConstraintResultCon(0, 0, 0));
     },
     "2|1|vn|1|ve|ov|-2|oe|cd|0|0|ce|", "-1|-1||-1|||0|||-1|-1||"},
    {[](const VqResult& r) {
       return row(r.getNumberOfOtherSolutionResults(0), r.getOtherSolutionResultName(0, 0),
                  r.getOtherSolutionResultNumberOfItems(0, 0),
                  r.getOtherSolutionResultItem(0, 0, 1), r.getNumberOfSolverOutputs(),
                  r.getSolverOutputCategory(0), r.getSolverOutputNumberOfItems(1),
                  r.getSolverOutputItem(0, 0));
     },
     "1|rn|2|ri|2|pc|0|pi|", "-1||-1||-1||-1||"}};

TEST(ResultGetters, AnswerWhatWasStoredOrTheirAbsentValue) {
  const VqResult full = test::fullResult();
  VqResult bare;
  // One solution has to exist, because value getters such as getVarValue() raise an error when
  // there is none.
  bare.setSolutionNumber(1);
  // A count set to 0 on a solution without such results still reads back as -1, as the table
  // expects.
  bare.setNumberOfOtherVariableResults(0, 0);
  for (const Reading& reading : readings) {
    EXPECT_EQ(reading.read(full), reading.full);
    EXPECT_EQ(reading.read(bare), reading.bare);
  }
}

TEST(ResultGetters, NameTheIndexThatIsOutOfRange) {
  const VqResult r = test::fullResult();
  // Most cases use the first index past the end, such as timing entry 3 of three. Where two
  // indexes are bad, as in getVarValue(2, 9), the outer one is reported, which fixes the order of
  // the checks.
  const std::array<std::string, 3> cases[] = {
      {errorOf([&] { return r.getOtherJobResultName(-1); }), "idx", "getOtherJobResultName()"},
      {errorOf([&] { return r.getTimingInfoValue(3); }), "idx", "getTimingInfoValue()"},
      {errorOf([&] { return r.getVarValue(2, 9); }), "solIdx", "getVarValue()"},
      {errorOf([&] { return r.getVarValue(0, 3); }), "varIdx", "getVarValue()"},
      {errorOf([&] { return r.getNumberOfVarValues(2); }), "solIdx", "getNumberOfVarValues()"},
      {errorOf([&] { return r.getDualValueIdx(0, 1); }), "conIdx", "getDualValueIdx()"},
      {errorOf([&] { return r.getSolutionSubstatusType(0, 1); }), "solution substatus index",
       "getSolutionSubstatusType()"},
      {errorOf([&] { return r.getAnOtherVariableResultNumberOfVar(0, 2); }),
       "other variables result index", "getAnOtherVariableResultNumberOfVar()"},
      {errorOf([&] { return r.getOtherVariableResultVar(0, 2, 9); }), "otherIdx",
       "getOtherVariableResultVar()"},
      {errorOf([&] { return r.getOtherObjectiveResultObjIdx(0, 0, 1); }), "objIdx",
       "getOtherObjectiveResultObjIdx()"},
      {errorOf([&] { return r.getOtherConstraintResultConIdx(0, 0, 1); }), "otherIdx",
       "getOtherConstraintResultConIdx()"},
      {errorOf([&] { return r.getSolverOutputItem(2, 0); }), "otherIdx", "getSolverOutputItem"},
      {errorOf([&] { return r.getSolverOutputItem(0, 1); }), "itemIdx", "getSolverOutputItem()"}};
  for (const auto& [message, index, getter] : cases) {
    // The whole message is compared, for example "varIdx is outside of range in routine
    // getVarValue()", so index names and parentheses must match exactly.
    EXPECT_EQ(message, concat(index, " is outside of range in routine ", getter));
  }
  // With no solution at all, this error takes the place of the index message.
  EXPECT_EQ(errorOf([] { return VqResult().getVarValue(0, 0); }), "No solution defined");
}

TEST(ResultGetters, TheOptimalObjectiveValueNeedsAnOptimalSolutionForThatObjective) {
  VqResult r = test::fullResult();
  // Solution 0 is "locallyOptimal", which counts as optimal, and its target is objective -2 with
  // the value 7. Objective -1 is refused below although the value 5 is stored for it.
  EXPECT_EQ(r.getOptimalObjValue(-2, 0), 7);
  EXPECT_EQ(errorOf([&] { return r.getOptimalObjValue(-1, 0); }), "There is no optimal solution");
  r.setSolutionStatusType(0, "feasible");
  EXPECT_EQ(errorOf([&] { return r.getOptimalObjValue(-2, 0); }), "There is no optimal solution");
  EXPECT_EQ(errorOf([] { return VqResult().getOptimalObjValue(-1, 0); }),
            "No optimization or solution object defined");
}

TEST(ResultGetters, OptimalValuesAreThoseOfTheSolutionAskedAndStayValid) {
  VqResult r = test::fullResult();
  // Kept until the end of the test to show that its pairs outlive later calls and changes to the
  // result.
  const auto first = r.getOptimalPrimalVariableValues(0);
  IndexValuePair pair{2, 9};
  r.setPrimalVariableValuesSparse(1, {&pair});
  // Solution 1 has values but no optimal status yet, so the answer is empty. That empty answer
  // must not be remembered once the status changes below.
  EXPECT_EQ(pairsOf(r.getOptimalPrimalVariableValues(1)), "");
  r.setSolutionStatusType(1, "optimal");
  EXPECT_EQ(pairsOf(r.getOptimalPrimalVariableValues(1)), "2=9|");
  // A repeated call must not add the pair a second time.
  EXPECT_EQ(pairsOf(r.getOptimalPrimalVariableValues(1)), "2=9|");
  EXPECT_EQ(pairsOf(r.getOptimalDualVariableValues(0)), "4=-1.5|");
  // Removes solution 1; the pairs handed out for solution 0 must still be readable.
  r.setSolutionNumber(1);
  EXPECT_EQ(pairsOf(first), "0=.5|1=-0|2=1.e5|");
}

}  // namespace
}  // namespace vq
