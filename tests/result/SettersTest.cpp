/*
 * Checks the writing side of VqResult and its comparison. A refused setter answers false, or
 * raises an error for some arguments, and the tests compare the result with a fresh one to see
 * whether anything was touched. Others pin down which elements come into being despite a refusal,
 * how counts of zero differ from counts not set, and what survives when a list is resized or
 * refilled. The last test shows that IsEqual() notices changes at several depths but ignores
 * cached data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "result/FullResult.h"
#include "support/Observe.h"

namespace vq {
namespace {

using test::errorOf;

// Serves as input for the dense setters, which get no length with a bare pointer and read as many
// values as the result's counts say. No test may let them read more than three.
constexpr double numbers[] = {1.5, 0.05, 3};
// Their addresses serve as index lists of length one. 0 is valid for variables and constraints but
// not for objectives; -1 is the reverse.
constexpr int zero = 0;
constexpr int minusOne = -1;

TEST(ResultSetters, ARefusalChangesNothingThatIsThere) {
  VqResult r = test::fullResult();
  // The calls run in the order written, all on the same result. They cover unknown words, indexes
  // just past the end such as timing entry 3 of three, indexes of the wrong sign, and counts that
  // clash with a filled list. The dense call with two numbers fails because there are three
  // variables.
  const bool accepted[] = {
      r.setGeneralStatusType("Error"),
      r.setAvailableMemoryUnit("hertz"),
      r.setUsedCPUSpeedUnit("byte"),
      r.setCurrentState("unknown"),
      r.setJobStatus(""),
      r.setNumberOfGeneralSubstatuses(3),
      r.setOtherSystemResultName(1, "x"),
      r.setOtherJobResultValue(-1, "x"),
      r.setNumberOfTimes(0),
      r.setTimeNumber(0),
      r.setTimingInformation(0, "wallTime", "total", "second", "", 1),
      r.setTimingInformation(0, "other", "all", "second", "", 1),
      r.setTimingInformation(0, "other", "total", "seconds", "", 1),
      r.setTimingInformation(3, "other", "total", "second", "", 1),
      r.setVariableNumber(-1),
      r.setSolutionNumber(-1),
      r.setSolutionStatus(0, "Optimal", "x"),
      r.setSolutionStatus(2, "optimal", "x"),
      r.setSolutionSubstatusType(0, 0, "optimal"),
      r.setSolutionSubstatusDescription(1, 0, "x"),
      r.setSolutionTargetObjectiveIdx(0, 0),
      r.setObjectiveValuesDense(1, nullptr),
      r.setNumberOfPrimalVariableValues(0, 3),
      r.setNumberOfObjectiveValues(1, 3),
      r.setNumberOfDualVariableValues(1, 0),
      r.setNumberOfVarValues(0, 2),
      r.setVarValue(0, 0, -1, 9),
      r.setVarValue(0, 3, 0, 9),
      r.setObjValue(0, 0, 0, 9),
      r.setDualValue(1, 0, 0, 9),
      r.setBasisStatus(0, 'o', 1, &zero, 1),
      r.setBasisStatus(0, 'c', 1, &minusOne, 1),
      r.setNumberOfOtherVariableResults(0, 1),
      r.setOtherVariableResultNumberOfVar(0, 0, -1),
      r.setOtherObjectiveResultObjIdx(0, 0, 0, 0),
      r.setAnOtherVariableResultSparse(1, 0, "x", "", "", nullptr, nullptr, 0),
      r.setAnOtherVariableResultDense(0, 0, "x", "", "", std::span(numbers, 2)),
      r.setOtherOptionEnumeration(0, 1, 'v', 0, "x", "", &minusOne, 1),
      r.setOtherOptionEnumeration(0, 1, 'v', 1, "x", "", &zero, 1),
      r.setOtherSolutionResultNumberOfItems(0, 0, 5),
      r.setOtherSolutionResultNumberOfItems(1, 0, 5),
      r.setSolverOutputItem(0, 1, "x")};
  // The number printed on failure is the zero-based position in the list above.
  for (std::size_t i = 0; i < std::size(accepted); ++i) EXPECT_FALSE(accepted[i]) << "call " << i;

  // These three calls raise an error instead of answering false; they too must leave the result as
  // it was.
  EXPECT_EQ(errorOf([&] { return r.addTimingInformation("other", "total", "seconds", "", 1); }),
            "Invalid unit of time in addTimingInformation()");
  EXPECT_EQ(errorOf([&] { return r.setBasisStatus(0, 'x', 1, &zero, 1); }),
            "target object not implemented in setBasisStatus");
  // Index 9 is out of range as well, but the unknown letter is what gets reported.
  EXPECT_EQ(errorOf([&] { return r.setOtherOptionEnumeration(0, 9, 'x', 0, "", "", &zero, 1); }),
            "target object not implemented in setOtherOptionEnumeration");
  const VqResult untouched = test::fullResult();
  EXPECT_TRUE(r.IsEqual(&untouched));
}

TEST(ResultSetters, SomeCreateTheirElementBeforeTheyRefuse) {
  VqResult r;
  EXPECT_FALSE(r.setGeneralStatusType("Error"));
  EXPECT_EQ(r.getGeneralStatus(), nullptr);
  // Unlike the refused type above, a negative count creates the status before it is refused.
  EXPECT_FALSE(r.setNumberOfGeneralSubstatuses(-1));
  EXPECT_NE(r.getGeneralStatus(), nullptr);
  EXPECT_FALSE(r.setAvailableDiskSpaceUnit("bytes"));
  // The refused unit has still created the element, which starts out with the unit "byte".
  EXPECT_EQ(r.getAvailableDiskSpaceUnit(), "byte");
  EXPECT_FALSE(r.setNumberOfTimes(0));
  EXPECT_EQ(r.getNumberOfTimes(), 0);

  r.setSolutionNumber(1);
  // Empties the slot but keeps the solution count at 1, so index 0 remains valid while no solution
  // object is there.
  r.optimization->solution[0].reset();
  // A missing solution object answers 0, whereas an existing one without a target answers -1.
  EXPECT_EQ(r.getSolutionTargetObjectiveIdx(0), 0);
  EXPECT_FALSE(r.setSolutionStatus(0, "Optimal", "x"));
  EXPECT_NE(r.getSolutionStatus(0), nullptr);
}

TEST(ResultSetters, AnAbsentSectionIsRefusedOrCreated) {
  VqResult r;
  r.general.reset();
  r.job.reset();
  r.optimization.reset();
  // The chain stops at the first true, so it passes just when all five calls have run and refused.
  EXPECT_FALSE(r.setGeneralMessage("x") || r.setUsedMemoryValue(1) || r.setNumberOfTimes(1) ||
               r.setNumberOfSolverOutputs(1) || r.setPrimalVariableValuesDense(0, numbers));
  // These two create the job and optimization sections they need.
  EXPECT_TRUE(r.setTime(1) && r.setSolutionNumber(1));
  EXPECT_EQ(r.getTimeValue(), 1);
}

TEST(ResultSetters, DenseListsDifferOnNoCountAndNoValues) {
  VqResult r;
  r.setSolutionNumber(1);
  // The reference stays usable because the number of solutions is not changed again in this test.
  const OptimizationSolution& solution = *r.optimization->solution[0];
  // No variable, objective or constraint count has been set yet, so the dense setters do not know
  // a length and refuse.
  EXPECT_FALSE(r.setPrimalVariableValuesDense(0, numbers) ||
               r.setObjectiveValuesDense(0, numbers) || r.setDualVariableValuesDense(0, numbers));

  // A count of 0 is known, unlike one that was not set. The objective and dual setters now accept
  // their call without creating a section, while setConstraintValuesDense() still refuses.
  r.setVariableNumber(0);
  r.setObjectiveNumber(0);
  r.setConstraintNumber(0);
  EXPECT_FALSE(r.setConstraintValuesDense(0, numbers));
  EXPECT_TRUE(r.setObjectiveValuesDense(0, nullptr) && r.setDualVariableValuesDense(0, numbers) &&
              r.setObjectiveValuesSparse(0, {}) && r.setDualVariableValuesSparse(0, {}));
  EXPECT_FALSE(solution.variables || solution.objectives || solution.constraints);
  // The primal setter differs: it creates a list with 0 entries.
  EXPECT_TRUE(r.setPrimalVariableValuesDense(0, numbers));
  EXPECT_EQ(r.getNumberOfPrimalVariableValues(0), 0);

  r.setConstraintNumber(3);
  EXPECT_TRUE(r.setDualVariableValuesDense(0, numbers));
  EXPECT_EQ(r.getDualValueIdx(0, 2), 2);
  // A null array removes the dual values but keeps the constraints section around them.
  EXPECT_TRUE(r.setDualVariableValuesDense(0, nullptr));
  EXPECT_EQ(solution.constraints->dualValues, nullptr);
}

TEST(ResultSetters, ARefilledListFitsTheNewCount) {
  VqResult r = test::fullResult();
  ASSERT_EQ(r.getConstraintNumber(), 1);
  r.setConstraintNumber(3);
  // Growing from one entry to two keeps -1.5, and the new entry reads as NaN until it is set.
  EXPECT_TRUE(r.setNumberOfDualVariableValues(0, 2));
  EXPECT_EQ(r.getDualValue(0, 0), -1.5);
  EXPECT_TRUE(std::isnan(r.getDualValue(0, 1)));
  EXPECT_FALSE(r.setDualValue(0, 1, 1, 9));
  // Constraint values land in the list getDualValue() reads, so entry 2 becomes 3.
  EXPECT_TRUE(r.setConstraintValuesDense(0, numbers));
  EXPECT_EQ(r.getDualValue(0, 2), 3);

  // The array passes as a span of three, matching the three variables; the numbers are stored as
  // text, 0.05 as "5.e-2".
  EXPECT_TRUE(r.setAnOtherVariableResultDense(0, 0, "n", "", "", numbers));
  EXPECT_EQ(r.getOtherVariableResultVar(0, 0, 1), "5.e-2");
  EXPECT_EQ(r.getOtherVariableResultVarIdx(0, 0, 2), 2);
  const int index = 7;
  const std::string text = "t";
  // Replaces the three entries by a single one. Index 7 is accepted although there are three
  // variables.
  EXPECT_TRUE(r.setAnOtherVariableResultSparse(0, 0, "n", "", "", &index, &text, 1));
  EXPECT_EQ(r.getOtherVariableResultNumberOfVar(0, 0), 1);
  EXPECT_EQ(r.getOtherVariableResultVarIdx(0, 0, 0), 7);
  EXPECT_EQ(r.getOtherVariableResultVar(0, 0, 0), "t");

  // Raising the number from 3 to 5 keeps the existing entries; new ones have the unit "second".
  EXPECT_TRUE(r.setTimeNumber(5));
  EXPECT_EQ(r.getTimingInfoUnit(0), "minute");
  EXPECT_EQ(r.getTimingInfoUnit(4), "second");
  // Cut back to the cpuTime entry, the list has no elapsed time left, so setTime() appends one at
  // index 1.
  EXPECT_TRUE(r.setTimeNumber(1) && r.setTime(8));
  EXPECT_EQ(r.getTimingInfoValue(1), 8);
  // In contrast to setTimeNumber(), this starts the list afresh: entry 0 loses "minute" and has
  // the default unit.
  EXPECT_TRUE(r.setNumberOfTimes(1));
  EXPECT_EQ(r.getTimingInfoUnit(0), "second");
}

TEST(ResultSetters, SettingACountAgainLosesNoEntry) {
  VqResult r;
  r.setObjectiveNumber(3);
  r.setConstraintNumber(3);
  r.setSolutionNumber(1);
  ASSERT_TRUE(r.setObjectiveValuesDense(0, numbers) && r.setDualVariableValuesDense(0, numbers));

  // The smaller counts hide entries without discarding them: after going from 3 to 1 or 2 and back
  // to 3, the old values must reappear.
  EXPECT_TRUE(r.setNumberOfObjectiveValues(0, 1) && r.setNumberOfDualVariableValues(0, 2));
  EXPECT_EQ(r.getNumberOfObjValues(0), 1);
  EXPECT_EQ(r.getNumberOfDualValues(0), 2);
  EXPECT_TRUE(r.setNumberOfObjectiveValues(0, 3) && r.setNumberOfDualVariableValues(0, 3));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.getObjValue(0, i), numbers[i]);
    EXPECT_EQ(r.getDualValue(0, i), numbers[i]);
  }
}

TEST(ResultSetters, ASparseSetterRefusesAMissingPair) {
  VqResult r;
  r.setSolutionNumber(1);
  IndexValuePair pair{.idx = 0, .value = 1.5};
  // The null follows a usable pair, so a setter has to look through the whole list before it
  // stores anything.
  const std::vector<IndexValuePair*> pairs = {&pair, nullptr};
  EXPECT_FALSE(r.setPrimalVariableValuesSparse(0, pairs) || r.setObjectiveValuesSparse(0, pairs) ||
               r.setDualVariableValuesSparse(0, pairs));
  const VqResult solutionOnly = [] {
    VqResult fresh;
    fresh.setSolutionNumber(1);
    return fresh;
  }();
  // Equality with a result that has just an empty solution shows that no section was created on
  // the way to the refusal.
  EXPECT_TRUE(r.IsEqual(&solutionOnly));
}

TEST(ResultComparison, SeesAChangeAtAnyDepthButNotTheCaches) {
  const VqResult original = test::fullResult();
  // Each change must be accepted and differ from the full result, for example objective value 8
  // instead of 7, or a basis list of one index instead of three.
  const std::function<bool(VqResult&)> changes[] = {
      [](VqResult& r) { return r.setGeneralStatus(nullptr); },
      [](VqResult& r) { return r.setUsedCPUNumberValue(3); },
      [](VqResult& r) { return r.setOtherServiceResultValue(0, ""); },
      [](VqResult& r) { return r.setObjValue(0, 1, -2, 8); },
      [](VqResult& r) { return r.setBasisStatus(0, 'v', 1, &zero, 1); },
      [](VqResult& r) { return r.setOtherConstraintResultCon(0, 0, 0, ""); },
      [](VqResult& r) { return r.setOtherOptionEnumeration(0, 1, 'c', 0, "cev", "", &zero, 1); },
      [](VqResult& r) { return r.setSolverOutputItem(0, 0, ""); }};
  for (const auto& change : changes) {
    VqResult r = test::fullResult();
    ASSERT_TRUE(change(r));
    // Compared both ways, since a one-sided check could miss an element that is absent on one
    // side. The printed number is the position in the list of changes.
    EXPECT_FALSE(r.IsEqual(&original) || original.IsEqual(&r)) << &change - changes;
  }
  VqResult r = test::fullResult();
  // Asks for optimal values and overwrites a cached number, neither of which may count as a
  // difference.
  r.getOptimalPrimalVariableValues(0);
  r.cachedVariableNumber = 99;
  EXPECT_TRUE(r.IsEqual(&original));
}

}  // namespace
}  // namespace vq
