/*
 * Pins down the derivative services on instances small enough to work out by hand: the Jacobian's
 * layout, the folding of linear terms into trees, the reuse of results and the exact error texts.
 * smallInstance builds the main model, usually evaluated at the shared point x with multipliers
 * lambda. An instance keeps state between calls, so the order of calls inside a test matters: a
 * true flag announces a point, and a false one asks for results at the point already announced.
 */
#include <gmock/gmock.h>

#include <functional>

#include "Postfix.h"
#include "support/Observe.h"

namespace vq::test {
namespace {

using testing::ElementsAre;
using testing::Key;

//   objective   x0 x1 + 7 x3
//   row 0       x2 sin(0) + x1^2   + 3 x1 + 0 x2 + 2 x0
//   row 1                            5 x3
//   row 2       4
std::unique_ptr<VqInstance> smallInstance(bool columnMajor = false) {
  auto instance = blankInstance(4, 1, 3);
  addQuadraticTerm(*instance, -1, 0, 1, 1);
  addObjectiveCoefficient(*instance, -1, 3, 7);
  addNl(*instance, 0, fromPostfix("x2 0 sin times x1 square plus"));
  addNl(*instance, 2, fromPostfix("4"));
  // Both branches store the same four coefficients, including the explicit 0 of x2. By rows, x0
  // comes last in row 0, so the Jacobian cannot simply copy the order given.
  if (columnMajor) {
    setMatrix(*instance, true, {0, 1, 2, 3, 4}, {0, 0, 0, 1}, {2, 3, 0, 5});
  } else {
    setMatrix(*instance, false, {0, 3, 4, 4}, {1, 2, 0, 3}, {3, 0, 2, 5});
  }
  return instance;
}

constexpr double x[] = {1, 4, 2, 3};
constexpr double lambda[] = {1, 1, 1};

TEST(DerivativeServices, TheJacobianHasConstantEntriesFirstAndFoldsTheOthersOnce) {
  for (const bool columnMajor : {false, true}) {
    const auto instance = smallInstance(columnMajor);
    EXPECT_EQ(instance->getSparseJacobianFromRowMajor(), !columnMajor);
    EXPECT_EQ(instance->getSparseJacobianFromColumnMajor(), columnMajor);
    const SparseJacobianMatrix* jacobian = instance->getJacobianSparsityPattern();
    EXPECT_EQ(jacobian->valueCount, 4);
    EXPECT_THAT(jacobian->starts, ElementsAre(0, 3, 4, 4));
    // In row 0 only x0 is constant: x1 and x2 occur in the tree, so their coefficients 3 and 0
    // move there and their entries stay 0 until an evaluation. That x0 is nonlinear in the
    // objective does not matter.
    EXPECT_THAT(jacobian->constantCounts, ElementsAre(1, 1, 0));
    EXPECT_THAT(jacobian->indexes, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(jacobian->values, ElementsAre(2, 0, 0, 5));
    // The tree has 7 nodes as written. Folding 3 x1 adds a variable and a plus, and 0 x2 adds
    // nothing; folding twice would give more than 9.
    EXPECT_EQ(instance->getNonlinearExpressionTreeModInPostfix(0).size(), 7 + 2);

    EXPECT_EQ(instance->calculateAllConstraintFunctionGradients(x, nullptr, nullptr, true, 1),
              jacobian);
    // The same structure is filled in place: the entry of x1 is 2 * 4 + 3 = 11, and that of x2 is
    // sin(0) = 0.
    EXPECT_THAT(jacobian->values, ElementsAre(2, 11, 0, 5));
    EXPECT_THAT(listed(instance->calculateAllConstraintFunctionValues(x, false)),
                ElementsAre(30, 15, 4));
  }
}

TEST(DerivativeServices, AnyFirstCallFoldsBeforeItRecords) {
  const std::function<void(VqInstance&)> firstCalls[] = {
      [](VqInstance& instance) { EXPECT_EQ(instance.getADSparsityHessian(), 2); },
      [](VqInstance& instance) { instance.createVqADFun({}); },
      [](VqInstance& instance) { instance.calculateObjectiveFunctionGradient(x, -1, false); },
      [](VqInstance& instance) { instance.getZeroOrderResults(x, nullptr, nullptr); },
  };
  for (const auto& firstCall : firstCalls) {
    const auto instance = smallInstance();
    firstCall(*instance);
    // Row 0 gives 4^2 + 3 * 4 = 28; recorded before folding it would be 16. The terms 7 x3 and 2
    // x0 are not part of the trees, so they are missing here.
    EXPECT_THAT(instance->forwardAD(0, {1, 4, 2}), ElementsAre(4, 28, 4));
  }
}

TEST(DerivativeServices, ResultsBelongToThePointLastAnnounced) {
  const auto instance = smallInstance();
  double point[] = {1, 4, 2, 3};
  EXPECT_EQ(instance->calculateFunctionValue(1, point, true), 15);
  // The array changes in place while the flag below says that the point is old, so the gradient
  // still has x1 = 4 in its first entry, not 10.
  point[1] = 10;
  EXPECT_THAT(listed(instance->calculateObjectiveFunctionGradient(point, -1, false)),
              ElementsAre(4, 1, 0, 7));

  instance->getFirstOrderResults(point, nullptr, nullptr);  // has no flag, and notices the change
  // 2 * 10 + 3 = 23, the slope at the changed point.
  EXPECT_EQ(instance->getJacobianSparsityPattern()->values[1], 23);
}

TEST(DerivativeServices, NothingIsComputedTwice) {
  const auto instance = smallInstance();
  const auto* hessian = instance->calculateLagrangianHessian(x, lambda, lambda, true, 2);
  const auto* jacobian = instance->getJacobianSparsityPattern();
  const auto gradient = instance->calculateObjectiveFunctionGradient(x, -1, false);
  const auto values = instance->calculateAllConstraintFunctionValues(x, false);
  // The Jacobian is marked at entry 1 because entry 0 is the constant 2 of x0, which does not
  // depend on the point.
  const double* marked[] = {&hessian->values[0], &jacobian->values[1], &gradient[0], &values[0]};
  // A mark in the instance's own result arrays vanishes if the result is computed again, so -99
  // must survive the repeated calls.
  for (const double* result : marked) *const_cast<double*>(result) = -99;

  instance->calculateAllObjectiveFunctionValues(x, false);
  instance->calculateAllConstraintFunctionGradients(x, nullptr, nullptr, false, 2);
  instance->calculateLagrangianHessian(x, lambda, lambda, false, 2);
  for (const double* result : marked) EXPECT_EQ(*result, -99);
}

TEST(DerivativeServices, ARowWithMultiplierZeroCannotSpoilTheHessian) {
  const auto instance = blankInstance(1, 1, 1);
  addNl(*instance, -1, fromPostfix("x0 square"));
  addNl(*instance, 0, fromPostfix("x0 sqrt"));
  const double zero = 0;
  // At 0 the second derivative of sqrt is infinite, and 0 times infinity is NaN. The constraint
  // therefore has to be left out, not multiplied by 0, to give 2.
  EXPECT_THAT(instance->calculateHessian(&zero, -1, true)->values, ElementsAre(2));
}

TEST(DerivativeServices, ALinearInstanceHasNoHessianAndItsValuesMatchItsGradient) {
  const auto instance = blankInstance(2, 1, 1);
  addObjectiveCoefficient(*instance, -1, 1, 9);
  addObjectiveCoefficient(*instance, -1, 1, 2);  // the last one counts
  EXPECT_EQ(instance->calculateLagrangianHessian(x, lambda, lambda, true, 2), nullptr);
  EXPECT_EQ(instance->getADSparsityHessian(), 0);
  EXPECT_EQ(instance->getJacobianSparsityPattern()->valueCount, 0);
  EXPECT_THAT(listed(instance->calculateObjectiveFunctionGradient(x, -1, false)),
              ElementsAre(0, 2));
  // 2 * 4 = 8; adding up both coefficients would give 44.
  EXPECT_EQ(instance->calculateFunctionValue(-1, x, true), 8);
}

TEST(DerivativeServices, TheLagrangianTreeBorrowsTheFoldedRows) {
  const auto instance = smallInstance();
  VqExpressionTree* tree = instance->getLagrangianExpTree();
  EXPECT_EQ(instance->getLagrangianExpTree(), tree);
  // Multipliers follow the 4 variables: 4 to 6 for the constraints, 7 for the objective. x3 is
  // only linear and row 1 has no tree, so keys 3 and 5 are absent.
  EXPECT_THAT(*tree->variableIndexMap, ElementsAre(Key(0), Key(1), Key(2), Key(4), Key(6), Key(7)));
  const double withMultipliers[] = {1, 4, 2, 3, /* constraints */ 10, 0, 1000, /* objective */ .5};
  // Row 0 contributes 28 with its folded 3 x1 but without 2 x0, which stays outside the tree.
  EXPECT_EQ(tree->calculateFunction(withMultipliers, true), 10 * 28 + 1000 * 4 + .5 * 4);
}

TEST(DerivativeServices, RefuseWrongOrdersIndexesAndMissingMultipliers) {
  const auto owner = smallInstance();
  VqInstance& i = *owner;
  const auto orderText = [](const char* name) {
    return concat("When calling ", name, " highestOrder should be 1 or 2");
  };
  // The cases run in order on one instance. Where two arguments are wrong, the expected text shows
  // which check comes first: index 9 with order 0 complains about the order.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { i.calculateFunctionValue(-2, x, true); },
       "objective function index not valid in VqInstance::calculateFunctionValue"},
      {[&] { i.calculateFunctionValue(3, x, true); },
       "constraint index not valid in VqInstance::calculateFunctionValue"},
      {[&] { i.calculateAllConstraintFunctionGradients(x, nullptr, nullptr, true, 2); },
       "must have a multiplier for the objective function even if zero when calling "
       "getSecondOrderResults"},
      {[&] {
         // Leaves a second-order result at the same point, so that the next call could wrongly
         // return it instead of noticing the null multipliers.
         i.calculateHessian(x, 0, true);  // not to be taken for the answer
         i.calculateLagrangianHessian(x, lambda, nullptr, false, 2);
       },
       "cannot have a null vector of lagrange multipliers when calling getSecondOrderResults -- "
       "okay if  zero"},
      {[&] { i.getIterateResults(x, lambda, lambda, true, 3); },
       "Derivative should be order 0, 1, or 2"},
      {[&] { i.calculateObjectiveFunctionGradient(x, lambda, lambda, -1, true, 0); },
       orderText("calculateObjectiveFunctionGradient")},
      {[&] { i.calculateObjectiveFunctionGradient(x, 0, true); },
       "invalid index passed to calculateObjectiveFunctionGradient"},
      {[&] { i.calculateAllObjectiveFunctionGradients(x, lambda, lambda, true, 0); },
       orderText("calculateAllObjectiveFunctionGradients")},
      {[&] { i.calculateConstraintFunctionGradient(x, lambda, lambda, 9, true, 0); },
       orderText("calculateConstraintFunctionGradient")},
      {[&] { i.calculateConstraintFunctionGradient(x, 3, true); },
       "invalid index passed to calculateConstraintFunctionGrad"},
      {[&] { i.calculateAllConstraintFunctionGradients(x, lambda, lambda, true, 0); },
       orderText("calculateAllConstraintFunctionGradients")},
      {[&] { i.calculateLagrangianHessian(x, lambda, lambda, true, 1); },
       "When calling calculateLagrangianHessian highestOrder should be 2"},
      {[&] { i.calculateHessian(x, -2, true); }, "invalid index passed to calculateHessian"},
  };
  for (const auto& [call, message] : cases) EXPECT_EQ(errorOf(call), message);
}

}  // namespace
}  // namespace vq::test
