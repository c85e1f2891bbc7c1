/*
 * Checks that IsEqual of VqInstance compares the parts of two instances in a fixed order, prints a
 * line for each element it enters and stops at the first difference. One helper makes an instance
 * with something in each part, and another builds the expected lines. The first test reads the
 * printed path, the second changes one part at a time.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "Instances.h"
#include "support/Observe.h"

namespace vq::test {
namespace {

std::unique_ptr<VqInstance> instanceWithEveryPart() {
  auto instance = blankInstance(2, 1, 1);
  addObjectiveCoefficient(*instance, -1, 0, 1);
  // Column 0 has the single entry 4 in row 0. Column 1 is empty, so its start equals its end.
  setMatrix(*instance, true, {0, 1, 1}, {0}, {4});
  addQuadraticTerm(*instance, 0, 0, 1, 2);
  addNl(*instance, 0, makeVariable(1));
  return instance;
}

std::string linesFor(std::initializer_list<const char*> classNames) {
  std::string lines;
  for (const char* name : classNames) append(lines, "Start comparing in ", name, '\n');
  return lines;
}

TEST(InstanceComparison, NamesEachElementUpToTheFirstDifference) {
  // Two separate objects are needed, so that equality comes from the contents and not from shared
  // pointers.
  const auto one = instanceWithEveryPart(), other = instanceWithEveryPart();
  other->instanceData->linearConstraintCoefficients->numberOfStarts = 3;
  // The comparison still succeeds after this, so neither a time domain set on one side nor arrays
  // already derived there count as a difference.
  other->setTimeDomain("interval");
  other->getVariableNames();
  EXPECT_EQ(outputOf([&] { EXPECT_TRUE(one->IsEqual(other.get())); }),
            linesFor({"VqInstance", "InstanceHeader", "InstanceData", "Variables", "Variable",
                      "Variable", "Objectives", "Objective", "ObjCoef", "Constraints", "Constraint",
                      "LinearConstraintCoefficients", "QuadraticCoefficients", "QuadraticTerm",
                      "NonlinearExpressions", "Nl"}));

  other->instanceData->variables->var[0].reset();
  // The heading of the first Variable is printed before its missing object is noticed, and nothing
  // after it is visited.
  const std::string lines =
      linesFor({"VqInstance", "InstanceHeader", "InstanceData", "Variables", "Variable"});
  EXPECT_EQ(outputOf([&] { EXPECT_FALSE(one->IsEqual(other.get())); }),
            lines + "Second object is NULL, first is not\n");
  EXPECT_EQ(outputOf([&] { EXPECT_FALSE(other->IsEqual(one.get())); }),
            lines + "First object is NULL, second is not\n");
}

TEST(InstanceComparison, SeesADifferenceInEachPart) {
  void (*const changes[])(VqInstance&) = {
      [](VqInstance& i) { i.setInstanceSource("elsewhere"); },
      [](VqInstance& i) { i.instanceData->variables->var[1]->name = "y"; },
      [](VqInstance& i) { i.instanceData->objectives->obj[0]->coef[0]->value = 2; },
      [](VqInstance& i) { i.instanceData->constraints->con[0]->constant = NAN; },
      [](VqInstance& i) { i.instanceData->linearConstraintCoefficients->value->el[0] = 5; },
      [](VqInstance& i) { i.instanceData->quadraticCoefficients->qTerm[0]->idxTwo = 0; },
      [](VqInstance& i) {
        i.instanceData->nonlinearExpressions->nl[0]->expressionTree->root = makeNumber(1);
      },
  };
  for (const auto& change : changes) {
    const auto changed = instanceWithEveryPart();
    change(*changed);
    // The printed headings are caught here merely to keep them out of the test log.
    outputOf([&] {
      EXPECT_FALSE(instanceWithEveryPart()->IsEqual(changed.get())) << &change - changes;
    });
  }
}

}  // namespace
}  // namespace vq::test
