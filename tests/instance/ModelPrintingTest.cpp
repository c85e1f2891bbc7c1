/*
 * Fills small instances through the builders and the test helpers, then compares the printed model
 * with the exact text expected. A row number picks what is printed: constraints count up from 0
 * and objectives count down from -1.
 */
#include <gmock/gmock.h>

#include "Instances.h"
#include "support/Observe.h"

namespace vq::test {
namespace {

TEST(ModelPrinting, TheWholeInstance) {
  const auto instance = blankInstance(2, 2, 4);
  instance->addVariable(1, "y", -1, 2.5, 'I');
  instance->addObjective(-1, "profit", "max", 9, 1, nullptr);
  addObjectiveCoefficient(*instance, -1, 1, 4);
  addObjectiveCoefficient(*instance, -1, 0, -1);
  addNl(*instance, -2, makeNode(NodeKind::exp, makeVariable(1)));
  instance->addConstraint(0, "range", 1, 5, 9);
  instance->addConstraint(1, "equal", 4, 4, 0);
  instance->addConstraint(2, "above", 0, infiniteBound, 0);
  instance->addConstraint(3, "below", -infiniteBound, 7, 0);
  // The matrix is given by columns: entries 0 to 2 belong to x_0 in rows 0, 1 and 2, and entry 3
  // is the 3*y of row 0.
  setMatrix(*instance, true, {0, 3, 4}, {0, 1, 2, 0}, {2, 6, 8, 3});
  addNl(*instance, 1, makeNode(NodeKind::square, makeVariable(0)));
  addQuadraticTerm(*instance, 2, 0, 1, 1);
  addNl(*instance, 3, makeVariable(1, 2));

  EXPECT_EQ(instance->printModel(), R"(
Objectives:
min exp( x_1)
max 4*y + -1*x_0

Constraints:
1 <= 2*x_0 + 3*y <= 5  range
6*x_0 + (x_0)^2 = 4  equal
0 <= 8*x_0 + (x_0*x_1)
(2*x_1) <= 7  below

Variables:
x_0 Type = C  Lower Bound =  0  Upper Bound =  1.7976931348623157e308
y Type = I  Lower Bound =  -1  Upper Bound =  2.5
)");
  EXPECT_EQ(instance->printModel(-1), "4*y + -1*x_0\n");
  EXPECT_EQ(instance->printModel(2), "0 <= 8*x_0 + (x_0*x_1)\n");
  // Four constraints have the rows 0 to 3, so 4 is the first one outside.
  EXPECT_EQ(errorOf([&] { return instance->printModel(4); }),
            "row index 4 of a call of printModel is outside the instance");
}

TEST(ModelPrinting, ATermThatTheJacobianHasFoldedAppearsOnce) {
  const auto instance = blankInstance(2, 0, 1);
  setMatrix(*instance, false, {0, 2}, {0, 1}, {2, 3});
  addNl(*instance, 0, makeNode(NodeKind::sin, makeVariable(0)));
  EXPECT_EQ(instance->printModel(0), "2*x_0 + 3*x_1 + sin( x_0)\n");
  // This call moves the linear term of x_0, which is also nonlinear in the row, into the
  // expression tree. The term of x_1 stays linear.
  instance->getJacobianSparsityPattern();
  EXPECT_EQ(instance->printModel(0), "3*x_1 + (sin( x_0) + (2*x_0))\n");
}

TEST(ModelPrinting, AnEmptyInstance) {
  EXPECT_EQ(VqInstance().printModel(), "\nObjectives:\n\nConstraints:\n\nVariables:\n");
}

}  // namespace
}  // namespace vq::test
