/*
 * Checks the time domain of an instance, which is either absent, an interval or a list of stages.
 * The setters answer true or false, and some store their data even when they answer false. The
 * item lists of the stages depend on counts that are worked out only when asked for, so the tests
 * call the count getters before they read the lists.
 */
#include <gmock/gmock.h>

#include "Instances.h"

namespace vq::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(TimeDomain, HasOneFormAtATime) {
  VqInstance instance;
  EXPECT_EQ(instance.getTimeDomainFormat(), "");
  // Without a time domain the instance counts as one stage, though that stage has no name.
  EXPECT_EQ(instance.getTimeDomainStageNumber(), 1);
  EXPECT_THAT(instance.getTimeDomainStageNames(), IsEmpty());
  EXPECT_FALSE(instance.setTimeDomain("Stages"));

  EXPECT_TRUE(instance.setTimeDomainInterval(1, 8));
  // Naming the form already in force keeps its data: the start 1 and the horizon 8 are still there
  // below.
  EXPECT_TRUE(instance.setTimeDomain("interval"));
  EXPECT_FALSE(instance.setTimeDomainStages(2, nullptr));
  EXPECT_FALSE(instance.setTimeDomainStageObjectivesOrdered(0, nullptr, nullptr));
  EXPECT_EQ(instance.getTimeDomainFormat(), "interval");
  EXPECT_EQ(instance.getTimeDomainIntervalStart(), 1);
  EXPECT_EQ(instance.getTimeDomainIntervalHorizon(), 8);

  // Changing the form drops the interval and begins with no stages. Only this call can switch; the
  // setters of the other form are refused.
  EXPECT_TRUE(instance.setTimeDomain("stages"));
  EXPECT_EQ(instance.getTimeDomainStageNumber(), 0);
  EXPECT_TRUE(instance.setTimeDomainStages(2, nullptr));
  EXPECT_TRUE(instance.setTimeDomain("stages"));
  EXPECT_FALSE(instance.setTimeDomainInterval(1, 8));
  EXPECT_EQ(instance.getTimeDomainFormat(), "stages");
  EXPECT_EQ(instance.getTimeDomainStageNumber(), 2);
  EXPECT_EQ(instance.getTimeDomainIntervalHorizon(), 0);

  EXPECT_TRUE(instance.setTimeDomain("none"));
  EXPECT_EQ(instance.getTimeDomainFormat(), "");
}

TEST(TimeDomain, NewStagesHaveAllObjectivesAndNothingElse) {
  const auto instance = blankInstance(1, 3, 1);
  const std::string names[] = {"now", "later"};
  EXPECT_TRUE(instance->setTimeDomainStages(5, nullptr));
  // A second call replaces the five stages. The negative number after it is refused and leaves
  // these two as they are.
  EXPECT_TRUE(instance->setTimeDomainStages(2, names));
  EXPECT_FALSE(instance->setTimeDomainStages(-1, nullptr));
  EXPECT_THAT(listed(instance->getTimeDomainStageNames()), ElementsAre("now", "later"));
  EXPECT_THAT(listed(instance->getTimeDomainStageNumberOfVariables()), ElementsAre(0, 0));
  EXPECT_THAT(listed(instance->getTimeDomainStageNumberOfConstraints()), ElementsAre(0, 0));
  EXPECT_THAT(instance->getTimeDomainStageObjList(), IsEmpty()) << "they have not been counted";
  // Asking for the counts is what fills the lists, so the same list that was empty one step
  // earlier now has all three objectives in both stages.
  EXPECT_THAT(listed(instance->getTimeDomainStageNumberOfObjectives()), ElementsAre(3, 3));
  EXPECT_THAT(listed(instance->getTimeDomainStageObjList()),
              ElementsAre(ElementsAre(-1, -2, -3), ElementsAre(-1, -2, -3)));
}

TEST(TimeDomain, Ranges) {
  const auto instance = blankInstance(3, 3, 4);
  // Stage 0 takes two items from its start and stage 1 takes one, so the variables split into 0, 1
  // and 2. Objectives run downwards: -1, -2 and then -3. The negative counts add up to 3, the
  // right total, and must still be refused.
  const int counts[] = {2, 1}, starts[] = {0, 2}, objectiveStarts[] = {-1, -3},
            negative[] = {4, -1};
  EXPECT_TRUE(instance->setTimeDomainStageVariablesOrdered(2, counts, starts));
  // Constraint 3 is in no stage, so the answer is false, yet the ranges are stored and appear in
  // the lists below.
  EXPECT_FALSE(instance->setTimeDomainStageConstraintsOrdered(2, counts, starts)) << "one is left";
  EXPECT_TRUE(instance->setTimeDomainStageObjectivesOrdered(2, counts, objectiveStarts));
  // One stage does not match the two that exist, so the objectives keep their ranges.
  EXPECT_FALSE(instance->setTimeDomainStageObjectivesOrdered(1, counts, starts));
  EXPECT_FALSE(instance->setTimeDomainStageVariablesOrdered(2, negative, starts));

  instance->getTimeDomainStageNumberOfVariables();
  instance->getTimeDomainStageNumberOfConstraints();
  instance->getTimeDomainStageNumberOfObjectives();
  EXPECT_THAT(listed(instance->getTimeDomainStageVarList()),
              ElementsAre(ElementsAre(0, 1), ElementsAre(2)));
  EXPECT_THAT(listed(instance->getTimeDomainStageConList()),
              ElementsAre(ElementsAre(0, 1), ElementsAre(2)));
  EXPECT_THAT(listed(instance->getTimeDomainStageObjList()),
              ElementsAre(ElementsAre(-1, -2), ElementsAre(-3)));

  // Counts that the stages have outlived lead nowhere outside them.
  instance->setTimeDomainStages(3, nullptr);
  EXPECT_THAT(listed(instance->getTimeDomainStageVarList()), Each(IsEmpty()));
}

// Variables and constraints must be shared out, each in exactly one stage, while objectives need
// only be covered and may repeat. With {2, 0} and {1, 0} item 0 occurs twice: false for the first
// two, true for objectives. A missing item or the index 3 fails for all. An empty stage is
// allowed.
TEST(TimeDomain, ListsAreStoredEvenWhenTheyAreFoundWanting) {
  const struct {
    std::vector<int> first, second;
    bool sharesOut;
    bool covers;
  } cases[] = {
      {{2, 0}, {1}, true, true},   {{}, {0, 1, 2}, true, true}, {{2, 0}, {1, 0}, false, true},
      {{2, 0}, {0}, false, false}, {{2}, {1}, false, false},    {{2, 0}, {1, 3}, false, false},
  };
  // The lists are copied because they are rewritten as objective rows further down.
  for (auto [first, second, sharesOut, covers] : cases) {
    const auto instance = blankInstance(3, 3, 3);
    const int counts[] = {countOf(first), countOf(second)};
    const int* indexes[] = {first.data(), second.data()};
    EXPECT_EQ(instance->setTimeDomainStageVariablesUnordered(2, counts, indexes), sharesOut);
    EXPECT_EQ(instance->setTimeDomainStageConstraintsUnordered(2, counts, indexes), sharesOut);
    instance->getTimeDomainStageNumberOfVariables();
    instance->getTimeDomainStageNumberOfConstraints();
    EXPECT_THAT(listed(instance->getTimeDomainStageVarList()), ElementsAre(first, second));
    EXPECT_THAT(listed(instance->getTimeDomainStageConList()), ElementsAre(first, second));

    // The rows are changed in place, so the pointers in indexes now lead to the objective rows and
    // can be used again.
    std::ranges::transform(first, first.begin(), objectiveRow);
    std::ranges::transform(second, second.begin(), objectiveRow);
    EXPECT_EQ(instance->setTimeDomainStageObjectivesUnordered(2, counts, indexes), covers);
    instance->getTimeDomainStageNumberOfObjectives();
    EXPECT_THAT(listed(instance->getTimeDomainStageObjList()), ElementsAre(first, second));
  }
}

}  // namespace
}  // namespace vq::test
