/*
 * Checks the builder methods of VqInstance: what they store, what they refuse, and that
 * get-methods called after them read the new state. An instance is filled one element at a time or
 * by whole lists, and a shared helper holds the one result that both ways must reach. The matrix
 * and quadratic tests hand over arrays with begin and end positions that are both inclusive. The
 * last test runs a table of cases that call a get-method, then a builder, then check. In several
 * tests refused calls come before the final checks, which then also prove that the refusals
 * changed nothing.
 */
#include <gmock/gmock.h>

#include <climits>
#include <vector>

#include "Instances.h"
#include "support/Observe.h"

namespace vq::test {
namespace {

using testing::ElementsAre;

// The indexes run backwards: variable 1 has coefficient 5 and variable 0 has 6, so the dense row
// is (6, 5). Code that copied the values without looking at the indexes would give (5, 6) and
// fail.
struct TwoCoefficients : SparseVector {
  TwoCoefficients() {
    number = 2;
    indexes = {1, 0};
    values = {5, 6};
  }
};

/// What both ways of building make.
void expectTheExample(VqInstance& instance) {
  // Names, bounds and the other lists differ between the two elements, so a swapped element or a
  // mixed-up pair of lists shows as a mismatch.
  EXPECT_THAT(listed(instance.getVariableNames()), ElementsAre("a", "b"));
  EXPECT_THAT(listed(instance.getVariableLowerBounds()), ElementsAre(1, 2));
  EXPECT_THAT(listed(instance.getVariableUpperBounds()), ElementsAre(3, 4));
  // Both tests give b the type 'Q' and expect 'C' back: a builder replaces a letter it does not
  // know instead of refusing the variable.
  EXPECT_THAT(listed(instance.getVariableTypes()), ElementsAre('J', 'C'));
  EXPECT_THAT(listed(instance.getObjectiveNames()), ElementsAre("a", "b"));
  EXPECT_THAT(listed(instance.getObjectiveMaxOrMins()), ElementsAre("min", "max"));
  EXPECT_THAT(listed(instance.getObjectiveConstants()), ElementsAre(1, 2));
  EXPECT_THAT(listed(instance.getObjectiveWeights()), ElementsAre(3, 4));
  // Objective a has no coefficients in either test, though for different reasons: one passes an
  // empty vector, the other a vector that claims 3 entries but has no arrays.
  EXPECT_THAT(listed(instance.getObjectiveCoefficientNumbers()), ElementsAre(0, 2));
  EXPECT_THAT(instance.getDenseObjectiveCoefficients()[1], ElementsAre(6, 5));
  EXPECT_THAT(listed(instance.getConstraintNames()), ElementsAre("a", "b"));
  EXPECT_THAT(listed(instance.getConstraintLowerBounds()), ElementsAre(1, 2));
  EXPECT_THAT(listed(instance.getConstraintUpperBounds()), ElementsAre(3, 4));
  EXPECT_THAT(listed(instance.getConstraintConstants()), ElementsAre(5, 6));
}

TEST(Builders, OneElementAtATime) {
  VqInstance instance;
  const SparseVector none;
  const TwoCoefficients two;
  // The number comes first because addVariable checks its index against it. The && keeps that
  // order and stops at the first call that fails.
  EXPECT_TRUE(instance.setVariableNumber(2) && instance.addVariable(0, "a", 1, 3, 'J') &&
              instance.addVariable(1, "b", 2, 4, 'Q'));
  // Objectives are numbered downwards from -1, so -1 fills the first place and -2 the second,
  // while variables and constraints count up from 0.
  EXPECT_TRUE(instance.setObjectiveNumber(2) &&
              instance.addObjective(-1, "a", "min", 1, 3, &none) &&
              instance.addObjective(-2, "b", "max", 2, 4, &two));
  EXPECT_TRUE(instance.setConstraintNumber(2) && instance.addConstraint(0, "a", 1, 3, 5) &&
              instance.addConstraint(1, "b", 2, 4, 6));

  // Each call must return false for the whole to be false, so all three are really made. The
  // instance is already full here, and the check at the end proves that a refused number does not
  // clear it.
  EXPECT_FALSE(instance.setVariableNumber(-1) || instance.setObjectiveNumber(-1) ||
               instance.setConstraintNumber(-1));
  // With 2 elements the valid indexes are 0 and 1, so these are the nearest values outside on
  // either side.
  for (const int index : {-1, 2}) {
    EXPECT_FALSE(instance.addVariable(index, "", 0, 0, 'C'));
    EXPECT_FALSE(instance.addConstraint(index, "", 0, 0, 0));
  }
  // For 2 objectives just -1 and -2 are valid. 0 and -3 are the neighbours of that range, and the
  // extremes guard the conversion to an array position: INT_MIN has no positive counterpart in an
  // int, so simply negating it would overflow.
  for (const int index : {0, -3, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(instance.addObjective(index, "", "min", 0, 0, &none));
  }
  expectTheExample(instance);
}

TEST(Builders, WholeLists) {
  const auto instance = blankInstance(2, 2, 2);
  const std::string names[] = {"a", "b"}, senses[] = {"min", "max"};
  const double low[] = {1, 2}, high[] = {3, 4}, constants[] = {5, 6};
  // A number without arrays must be read as no coefficients at all; trusting the 3 would read
  // through null pointers.
  SparseVector withoutArrays;
  withoutArrays.number = 3;
  const TwoCoefficients two;
  const SparseVector* coefficients[] = {&withoutArrays, &two};
  EXPECT_TRUE(instance->setVariables(2, names, low, high, "JQ"));
  // The low array serves here as the constants and high as the weights, which is how the
  // objectives come to have constants 1, 2 and weights 3, 4.
  EXPECT_TRUE(instance->setObjectives(2, names, senses, low, high, coefficients));
  EXPECT_TRUE(instance->setConstraints(2, names, low, high, constants));

  // A count of 0 gets three different answers on this instance of 2, 2 and 2: setVariables returns
  // false, setConstraints returns true and does nothing, and setObjectives, further down, throws.
  EXPECT_FALSE(instance->setVariables(0, {}, {}, {}, {}));
  EXPECT_TRUE(instance->setConstraints(0, {}, {}, {}, {}));
  // The count is compared with the number in the instance before any array is used, so the null
  // arrays do no harm. A wrong count throws, where a bad index in the add methods merely returns
  // false.
  EXPECT_EQ(errorOf([&] { return instance->setVariables(1, {}, {}, {}, {}); }),
            "input number of variables not equal to number in class");
  EXPECT_EQ(errorOf([&] { return instance->setObjectives(0, {}, {}, {}, {}, {}); }),
            "input number of objective not equal to number in class");
  EXPECT_EQ(errorOf([&] { return instance->setConstraints(3, {}, {}, {}, {}); }),
            "input number of constraints not equal to number in class");
  expectTheExample(*instance);

  // Without the variables part there is no number to compare with, so another error comes first.
  // This has to follow the check of the example, which still needs the variables.
  instance->instanceData->variables.reset();
  EXPECT_EQ(errorOf([&] { return instance->setVariables(1, {}, {}, {}, {}); }),
            "There is no variables object");
}

TEST(Builders, ABadSenseLeavesWhatWasStoredBeforeIt) {
  const auto instance = blankInstance(2, 2, 0);
  // The first sense is valid and the second is not, so setObjectives fails in the middle of its
  // work.
  const std::string senses[] = {"max", ""};
  const double constants[] = {1, 2};
  EXPECT_FALSE(instance->setObjectives(2, nullptr, senses, constants, nullptr, nullptr));
  const TwoCoefficients two;
  // The comparison of senses is case-sensitive, so "MAX" is refused. By then the name has been
  // stored, which is why "cost" appears below.
  EXPECT_FALSE(instance->addObjective(-2, "cost", "MAX", 1, 1, &two));
  EXPECT_THAT(listed(instance->getObjectiveNames()), ElementsAre("", "cost"));
  // The "max" of the first objective survives the failed call, while the second keeps its default
  // "min" through both refusals.
  EXPECT_THAT(listed(instance->getObjectiveMaxOrMins()), ElementsAre("max", "min"));
  // The constants 1 and 2 were never reached, because the senses are stored before them. A caller
  // that gets false back must therefore expect a partly filled objective, not the former one.
  EXPECT_THAT(listed(instance->getObjectiveConstants()), ElementsAre(0, 0));
}

// The sanitizers see to it that the next two release each array exactly once.

TEST(Builders, TheMatrixAdoptsArraysOrBorrowsThem) {
  const auto instance = blankInstance(2, 0, 2);
  Buffer<double> values{1, 2, 3};
  Buffer<int> indexes{0, 1, 1};
  int lentStarts[] = {0, 2, 3};
  // The local buffers give up their arrays, since the matrix is going to delete them. Without this
  // both sides would release the same memory. The pointers stay readable through data().
  values.disown();
  indexes.disown();
  // The second round passes the very arrays the matrix already holds. It must not delete them as
  // old contents before taking them in again.
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(instance->setLinearConstraintCoefficients(3, true, values.data(), 0, 2,
                                                          indexes.data(), 0, 2, lentStarts, 0, 2));
    // The starts lie on the stack, so the matrix must never delete them. The flag has to be
    // cleared in the first round already, before the second call replaces the starts, and again
    // after that call for the destructor.
    instance->instanceData->linearConstraintCoefficients->start->deleteArrays = false;
  }
  const SparseMatrix& matrix = *instance->getLinearConstraintCoefficientsInColumnMajor();
  // Equal pointers mean that nothing was copied on the way in, and that the get-method for the
  // matching order reads the tree's own arrays.
  EXPECT_EQ(matrix.values.data(), values.data());
  EXPECT_EQ(matrix.indexes.data(), indexes.data());
  EXPECT_EQ(matrix.starts.data(), lentStarts);
}

TEST(Builders, TheMatrixCopiesRangesFromInsideArrays) {
  const auto instance = blankInstance(2, 0, 2);
  // The 9s lie outside the ranges that are meant to be copied. Positions 1 to 3 of values give 1,
  // 2, 3, positions 2 to 4 of indexes give 0, 1, 1, and positions 1 to 3 of starts give 0, 2, 3.
  double values[] = {9, 1, 2, 3, 9};
  int indexes[] = {9, 9, 0, 1, 1}, starts[] = {9, 0, 2, 3};
  const auto set = [&](int count, int valuesEnd, int startsEnd) {
    return instance->setLinearConstraintCoefficients(count, false, values, 1, valuesEnd, indexes, 2,
                                                     4, starts, 1, startsEnd);
  };
  // The refusals in turn: a negative count; 4 values (1 to 4) for a count of 3; 2 values that fit
  // the count of 2 but 3 indexes that do not; and a single start, too few for 2 rows.
  EXPECT_FALSE(set(-1, 3, 3));
  EXPECT_FALSE(set(3, 4, 3));
  EXPECT_FALSE(set(2, 2, 3));
  EXPECT_FALSE(set(3, 3, 1));
  // With a count of 0 the ranges no longer have to match it: values 1 to 3 are given, yet the call
  // succeeds and leaves an empty matrix.
  EXPECT_TRUE(set(0, 3, 3));
  EXPECT_EQ(instance->instanceData->linearConstraintCoefficients->numberOfValues, 0);

  EXPECT_TRUE(set(3, 3, 3));
  // The source changes after the call, but the matrix still has to show 1, which proves that it
  // owns a copy.
  values[1] = 9;
  EXPECT_FALSE(instance->getLinearConstraintCoefficientMajor());
  const SparseMatrix& matrix = *instance->getLinearConstraintCoefficientsInRowMajor();
  EXPECT_THAT(matrix.values, ElementsAre(1, 2, 3));
  EXPECT_THAT(matrix.indexes, ElementsAre(0, 1, 1));
  EXPECT_THAT(matrix.starts, ElementsAre(0, 2, 3));
}

TEST(Builders, QuadraticTerms) {
  const auto instance = blankInstance(3, 1, 1);
  // Position 0 of the arrays holds a 9 that no valid range includes. Row -1 means the objective
  // and row 0 the constraint.
  const int rows[] = {9, -1, 0}, ones[] = {9, 0, 1}, twos[] = {9, 2, 2};
  const double coefficients[] = {9, 4, 5};
  // Positions 0 to 2 are three terms for a count of 2. The next range has the right length but
  // begins before the array, and the one after it lacks an array.
  EXPECT_FALSE(instance->setQuadraticTerms(2, rows, ones, twos, coefficients, 0, 2));
  EXPECT_FALSE(instance->setQuadraticTerms(2, rows, ones, twos, coefficients, -1, 0));
  EXPECT_FALSE(instance->setQuadraticTerms(2, rows, nullptr, twos, coefficients, 1, 2));
  EXPECT_TRUE(instance->setQuadraticTerms(2, rows, ones, twos, coefficients, 1, 2));
  const QuadraticTerms& terms = *instance->getQuadraticTerms();
  EXPECT_THAT(terms.rowIndexes, ElementsAre(-1, 0));
  EXPECT_THAT(terms.varOneIndexes, ElementsAre(0, 1));
  EXPECT_THAT(terms.varTwoIndexes, ElementsAre(2, 2));
  EXPECT_THAT(terms.coefficients, ElementsAre(4, 5));
}

TEST(Builders, QuadraticTermsAsNlElementsRefuseANegativeNumberAndAbsentArrays) {
  const auto instance = blankInstance(2, 0, 1);
  // An expression exists on row 0 beforehand, so that a refused call which had already begun to
  // change the tree would be noticed.
  addNl(*instance, 0, makeVariable(1));
  const int rows[] = {0}, ones[] = {0}, twos[] = {1};
  const double coefficients[] = {2};
  // Each round leaves out exactly one of the four arrays, so no check can hide behind another.
  for (int absent = 0; absent < 4; ++absent) {
    EXPECT_FALSE(instance->setQuadraticTermsInNonlinearExpressions(
        1, absent == 0 ? nullptr : rows, absent == 1 ? nullptr : ones, absent == 2 ? nullptr : twos,
        absent == 3 ? nullptr : coefficients));
  }
  EXPECT_FALSE(
      instance->setQuadraticTermsInNonlinearExpressions(-1, rows, ones, twos, coefficients));
  EXPECT_EQ(instance->getNumberOfNonlinearExpressions(), 1);
  EXPECT_EQ(instance->getNonlinearExpressionTreeInInfix(0), "x_1");

  // A fresh instance has no expression on row 0 yet, so the infix text is the new term alone:
  // coefficient 2 times x_0 times x_1.
  const auto other = blankInstance(2, 0, 1);
  EXPECT_TRUE(other->setQuadraticTermsInNonlinearExpressions(1, rows, ones, twos, coefficients));
  EXPECT_EQ(other->getNonlinearExpressionTreeInInfix(0), "((2*x_0)*x_1)");
  // No terms means no arrays are needed, so here null pointers are accepted.
  EXPECT_TRUE(other->setQuadraticTermsInNonlinearExpressions(0, {}, {}, {}, {}));
}

TEST(Builders, NoQuadraticTermsRemoveThePart) {
  const auto instance = blankInstance(1, 1, 0);
  // With inclusive ends, 0 to -1 is the empty range, which is what a count of 0 requires.
  EXPECT_TRUE(instance->setQuadraticTerms(0, {}, {}, {}, {}, 0, -1));
  constexpr auto message = "data object undefined in method getNumberOfQuadraticTerms()";
  EXPECT_EQ(errorOf([&] { return instance->getNumberOfQuadraticTerms(); }), message);
  // The error names getNumberOfQuadraticTerms here too, since the row indexes depend on that
  // count.
  EXPECT_EQ(errorOf([&] { return instance->getQuadraticRowIndexes(); }), message);
  // The absence of quadratic terms must not stop the set-up for derivatives.
  EXPECT_TRUE(instance->initForAlgDiff());
}

// ---- Builders after get-methods ----

/// 2 variables, 1 objective and 2 constraints, all with their defaults, and the matrix
///   1 0
///   2 3
std::unique_ptr<VqInstance> builtInstance() {
  auto instance = blankInstance(2, 1, 2);
  // Read by columns: column 0 owns entries 0 and 1, which are 1 in row 0 and 2 in row 1, and
  // column 1 owns entry 2, which is 3 in row 1.
  buildMatrix(*instance, true, {0, 2, 3}, {0, 1, 1}, {1, 2, 3});
  return instance;
}

// Whatever a get-method has derived, the first one after a builder derives it again from the tree
// as the builder left it. Under the sanitizers this shows too that nothing goes on reading arrays
// that a builder has replaced.
TEST(Builders, GetMethodsAfterABuilderDeriveAgain) {
  // The lambdas capture nothing, so they convert to plain function pointers, and each case gets
  // its state through the instance alone.
  const struct {
    void (*ask)(VqInstance&);
    void (*build)(VqInstance&);
    void (*check)(VqInstance&);
  } cases[] = {
      {[](VqInstance& i) { i.getLinearConstraintCoefficientsInColumnMajor(); },
       [](VqInstance& i) {
         EXPECT_TRUE(buildMatrix(i, true, {0, 2, 3}, {0, 1, 1}, {4, 5, 6}));
       },
       [](VqInstance& i) {
         // The matrix was asked for by columns, but the rows are checked as well: a new matrix has
         // to outdate both orders. Row 0 holds 4, and row 1 holds 5 and 6.
         const SparseMatrix& rows = *i.getLinearConstraintCoefficientsInRowMajor();
         EXPECT_THAT(rows.values, ElementsAre(4, 5, 6));
         EXPECT_THAT(rows.indexes, ElementsAre(0, 0, 1));
         EXPECT_THAT(i.getLinearConstraintCoefficientsInColumnMajor()->values,
                     ElementsAre(4, 5, 6));
       }},
      {[](VqInstance& i) { i.getLinearConstraintCoefficientsInRowMajor(); },
       [](VqInstance& i) {
         // Here the pattern changes as well as the values. Column 0 has 4 in row 1, and column 1
         // has 5 in row 0 and 6 in row 1, so by rows the values become 5, 4, 6.
         EXPECT_TRUE(buildMatrix(i, true, {0, 1, 3}, {1, 0, 1}, {4, 5, 6}));
       },
       [](VqInstance& i) {
         const SparseMatrix& rows = *i.getLinearConstraintCoefficientsInRowMajor();
         EXPECT_THAT(rows.starts, ElementsAre(0, 1, 3));
         EXPECT_THAT(rows.indexes, ElementsAre(1, 0, 1));
         EXPECT_THAT(rows.values, ElementsAre(5, 4, 6));
       }},
      {[](VqInstance& i) { i.getLinearConstraintCoefficientNumber(); },
       [](VqInstance& i) {
         // The new matrix has fewer entries than the 3 it replaces, so a count kept from before
         // would be wrong.
         EXPECT_TRUE(buildMatrix(i, true, {0, 1, 2}, {0, 1}, {7, 8}));
       },
       [](VqInstance& i) {
         EXPECT_EQ(i.getLinearConstraintCoefficientNumber(), 2);
         EXPECT_THAT(i.getLinearConstraintCoefficientsInColumnMajor()->values, ElementsAre(7, 8));
       }},
      {[](VqInstance& i) { i.getVariableUpperBounds(); },
       [](VqInstance& i) { EXPECT_TRUE(i.addVariable(1, "y", 0, 7, 'I')); },
       [](VqInstance& i) {
         // Variable 0 still has its default upper bound. Names and type counts were not asked for
         // before, but they must follow the new variable too.
         EXPECT_THAT(listed(i.getVariableUpperBounds()), ElementsAre(infiniteBound, 7));
         EXPECT_THAT(listed(i.getVariableNames()), ElementsAre("", "y"));
         EXPECT_EQ(i.getNumberOfIntegerVariables(), 1);
       }},
      {[](VqInstance& i) { i.getVariableTypes(); },
       [](VqInstance& i) { EXPECT_TRUE(i.setVariables(2, nullptr, nullptr, nullptr, "BI")); },
       [](VqInstance& i) { EXPECT_THAT(listed(i.getVariableTypes()), ElementsAre('B', 'I')); }},
      {[](VqInstance& i) { i.getVariableNumber(); },
       [](VqInstance& i) {
         // Index 2 is valid only after the number has been raised to 3.
         EXPECT_TRUE(i.setVariableNumber(3) && i.addVariable(2, "z", 1, 2, 'C'));
       },
       [](VqInstance& i) {
         EXPECT_EQ(i.getVariableNumber(), 3);
         EXPECT_THAT(listed(i.getVariableLowerBounds()), ElementsAre(0, 0, 1));
       }},
      {[](VqInstance& i) { i.getDenseObjectiveCoefficients(); },
       [](VqInstance& i) {
         const TwoCoefficients two;
         EXPECT_TRUE(i.addObjective(-1, "cost", "max", 1, 1, &two));
       },
       [](VqInstance& i) {
         EXPECT_THAT(i.getDenseObjectiveCoefficients()[0], ElementsAre(6, 5));
         EXPECT_THAT(listed(i.getObjectiveMaxOrMins()), ElementsAre("max"));
         EXPECT_EQ(i.getObjectiveCoefficients()[0]->number, 2);
       }},
      {[](VqInstance& i) { i.getObjectiveConstants(); },
       [](VqInstance& i) {
         const double constants[] = {3, 4};
         // Null lists are skipped, so just the constants are set here. The number goes first,
         // because setObjectives throws if its count differs from it.
         EXPECT_TRUE(i.setObjectiveNumber(2) &&
                     i.setObjectives(2, nullptr, nullptr, constants, nullptr, nullptr));
       },
       [](VqInstance& i) { EXPECT_THAT(listed(i.getObjectiveConstants()), ElementsAre(3, 4)); }},
      {[](VqInstance& i) { i.getConstraintTypes(); },
       [](VqInstance& i) { EXPECT_TRUE(i.addConstraint(0, "c", 2, 2, 0)); },
       [](VqInstance& i) { EXPECT_THAT(listed(i.getConstraintTypes()), ElementsAre('E', 'U')); }},
      {[](VqInstance& i) { i.getConstraintUpperBounds(); },
       [](VqInstance& i) {
         const double upper[] = {5, 6};
         EXPECT_TRUE(i.setConstraints(2, nullptr, nullptr, upper, nullptr));
       },
       [](VqInstance& i) { EXPECT_THAT(listed(i.getConstraintUpperBounds()), ElementsAre(5, 6)); }},
      {[](VqInstance& i) { i.getConstraintNames(); },
       [](VqInstance& i) { EXPECT_TRUE(i.setConstraintNumber(0)); },
       [](VqInstance& i) {
         EXPECT_EQ(i.getConstraintNumber(), 0);
         EXPECT_THAT(i.getConstraintNames(), testing::IsEmpty());
         // The instance had a matrix with 3 entries, but with no constraints left there is none to
         // return.
         EXPECT_EQ(i.getLinearConstraintCoefficientsInColumnMajor(), nullptr);
       }},
      {[](VqInstance& i) { i.getQuadraticRowIndexes(); },
       [](VqInstance& i) {
         const int rows[] = {1}, ones[] = {0}, twos[] = {1};
         const double coefficients[] = {2};
         // Positions 0 to 0 are one term, on the second constraint. The instance had no terms when
         // it was asked, and that earlier answer must not stick.
         EXPECT_TRUE(i.setQuadraticTerms(1, rows, ones, twos, coefficients, 0, 0));
       },
       [](VqInstance& i) {
         ASSERT_NE(i.getQuadraticTerms(), nullptr);
         EXPECT_THAT(i.getQuadraticTerms()->coefficients, ElementsAre(2));
         EXPECT_THAT(listed(i.getQuadraticRowIndexes()), ElementsAre(1));
       }},
      {[](VqInstance& i) { i.getNumberOfQuadraticTerms(); },
       [](VqInstance& i) { EXPECT_TRUE(i.setQuadraticTerms(0, {}, {}, {}, {}, 0, -1)); },
       [](VqInstance& i) {
         // After the terms are removed the count throws again; a remembered count would hide that
         // the part is gone.
         EXPECT_EQ(errorOf([&] { return i.getNumberOfQuadraticTerms(); }),
                   "data object undefined in method getNumberOfQuadraticTerms()");
       }},
      {[](VqInstance& i) { i.getNumberOfNonlinearExpressions(); },
       [](VqInstance& i) {
         const int rows[] = {0}, ones[] = {0}, twos[] = {1};
         const double coefficients[] = {2};
         EXPECT_TRUE(i.setQuadraticTermsInNonlinearExpressions(1, rows, ones, twos, coefficients));
       },
       [](VqInstance& i) {
         EXPECT_EQ(i.getNumberOfNonlinearExpressions(), 1);
         EXPECT_EQ(i.getNonlinearExpressionTreeInInfix(0), "((2*x_0)*x_1)");
       }},
  };
  for (int k = 0; const auto& [ask, build, check] : cases) {
    // The cases have no names of their own, so the position in the table tells which one failed.
    SCOPED_TRACE(concat("case ", k++));
    // A new instance for each case keeps one builder's changes from reaching the next.
    const auto instance = builtInstance();
    ask(*instance);
    build(*instance);
    check(*instance);
  }
}

}  // namespace
}  // namespace vq::test
