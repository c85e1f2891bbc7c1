/*
 * Checks what the get-methods of VqInstance derive from the tree of instance data: counts, flat
 * lists, dense and sparse objective rows, and the constraint matrix by columns and by rows.
 * Derived results are kept, so a direct change to the tree stays unseen until the matching
 * modified switch is set, and several tests rely on that. The tests also fix what happens for
 * empty instances, missing parts and inconsistent trees, where errors are compared by their exact
 * text.
 */
#include <gmock/gmock.h>

#include "Instances.h"
#include "support/Observe.h"

namespace vq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DerivedArrays, AnEmptyInstance) {
  VqInstance instance;
  EXPECT_THAT(instance.getVariableLowerBounds(), IsEmpty());
  EXPECT_THAT(instance.getDenseObjectiveCoefficients(), IsEmpty());
  EXPECT_THAT(instance.getConstraintNames(), IsEmpty());
  EXPECT_EQ(instance.getNumberOfIntegerVariables(), 0);
  EXPECT_EQ(instance.getLinearConstraintCoefficientNumber(), 0);
  // With no matrix to look at, the answer is column-major by default.
  EXPECT_TRUE(instance.getLinearConstraintCoefficientMajor());
  EXPECT_EQ(instance.getLinearConstraintCoefficientsInColumnMajor(), nullptr);
  EXPECT_EQ(instance.getLinearConstraintCoefficientsInRowMajor(), nullptr);
  EXPECT_EQ(instance.getQuadraticTerms(), nullptr);
}

TEST(DerivedArrays, MissingPartsAreNamedByTheMethodThatNeedsThem) {
  VqInstance instance;
  instance.setInstanceName("first");
  EXPECT_EQ(instance.getInstanceName(), "first");
  instance.instanceHeader.reset();
  instance.instanceData.reset();
  // The name was read before the header went away and is still returned, while the source, which
  // was not read before, needs the header and throws.
  EXPECT_EQ(instance.getInstanceName(), "first");
  EXPECT_EQ(errorOf([&] { return instance.getInstanceSource(); }),
            "instanceHeader object undefined in method getInstanceSource()");
  // Errors name the method that found the part missing, not the one called: the names need the
  // number of variables first, so getVariableNumber reports it.
  EXPECT_EQ(errorOf([&] { return instance.getVariableNames(); }),
            "data object undefined in method getVariableNumber()");
  EXPECT_EQ(errorOf([&] { return instance.getObjectiveWeights(); }),
            "data object undefined in method getObjectiveNumber()");
  EXPECT_EQ(errorOf([&] { return instance.getConstraintTypes(); }),
            "data object undefined in method getConstraintNumber()");

  const auto other = blankInstance(1, 0, 1);
  other->instanceData->linearConstraintCoefficients.reset();
  EXPECT_EQ(errorOf([&] { return other->getLinearConstraintCoefficientMajor(); }),
            "data object undefined in method getLinearConstraintCoefficientNumber()");
}

TEST(DerivedArrays, VariablesAreCountedByType) {
  const std::string types = "CIBBDDDJJJJSSSSS";
  const auto instance = blankInstance(countOf(types), 0, 0);
  instance->setVariables(countOf(types), nullptr, nullptr, nullptr, types.data());
  instance->m_bVariablesModified = true;  // so that each count comes from another pass
  EXPECT_EQ(instance->getNumberOfIntegerVariables(), 1);
  EXPECT_EQ(instance->getNumberOfBinaryVariables(), 2);
  EXPECT_EQ(instance->getNumberOfSemiContinuousVariables(), 3);
  EXPECT_EQ(instance->getNumberOfSemiIntegerVariables(), 4);
  EXPECT_EQ(instance->getNumberOfStringVariables(), 5);
}

TEST(DerivedArrays, ConstraintTypesFollowFromTheBounds) {
  const auto instance = blankInstance(0, 0, 5);
  // In turn: no bound on either side, an upper one alone, a lower one alone, two that differ (1
  // and 5), and two that are equal.
  const double lower[] = {-infiniteBound, -infiniteBound, 5, 1, 5};
  const double upper[] = {infiniteBound, 5, infiniteBound, 5, 5};
  instance->setConstraints(5, nullptr, lower, upper, nullptr);
  EXPECT_THAT(listed(instance->getConstraintTypes()), ElementsAre('U', 'L', 'G', 'R', 'E'));
}

TEST(DerivedArrays, ObjectiveRowsSkipThePlaceholder) {
  const auto instance = blankInstance(3, 2, 0);
  addObjectiveCoefficient(*instance, -2, 2, 5);
  // Index -1 with value 0 is a placeholder and is skipped. Another value with that index is an
  // error, as the table of bad trees below shows.
  addObjectiveCoefficient(*instance, -2, -1, 0);
  addObjectiveCoefficient(*instance, -2, 0, 6);
  addObjectiveCoefficient(*instance, -2, 2, 7);
  // Variable 2 occurs twice, with 5 and then 7. The dense row keeps the last one and does not add
  // them up to 12, whereas the sparse form keeps both entries in their order.
  EXPECT_THAT(listed(instance->getDenseObjectiveCoefficients()),
              ElementsAre(ElementsAre(0, 0, 0), ElementsAre(6, 0, 7)));
  const SparseVector& sparse = *instance->getObjectiveCoefficients()[1];
  EXPECT_EQ(sparse.number, 3);
  EXPECT_THAT(sparse.indexes, ElementsAre(2, 0, 2));
  EXPECT_THAT(sparse.values, ElementsAre(5, 6, 7));
}

TEST(DerivedArrays, DenseRowsBeyondAnyMemoryAreRefusedAtOnce) {
  const auto instance = blankInstance(0, 1000, 0);
  // The number is set directly, without any variables behind it. 1000 rows of 2,000,000,000
  // entries are 2,000,000,000,000 in all, a product that does not fit in 32 bits, so the size must
  // be worked out in a wider type and refused before anything is allocated.
  instance->instanceData->variables->numberOfVariables = 2'000'000'000;
  EXPECT_EQ(errorOf([&] { return instance->getDenseObjectiveCoefficients(); }),
            "the instance has too many objectives and variables to fit in memory");
}

TEST(DerivedArrays, TheMatrixInBothOrders) {
  // 1 0 2
  // 0 3 4
  for (const bool columnMajor : {true, false}) {
    // Both forms describe the same matrix, so all expectations below are the same whichever order
    // the tree stores.
    const auto instance = blankInstance(3, 0, 2);
    if (columnMajor) {
      setMatrix(*instance, true, {0, 1, 2, 4}, {0, 1, 0, 1}, {1, 3, 2, 4});
    } else {
      setMatrix(*instance, false, {0, 2, 4}, {0, 2, 1, 2}, {1, 2, 3, 4});
    }
    EXPECT_EQ(instance->getLinearConstraintCoefficientMajor(), columnMajor);
    // Both pointers are taken before either is checked, so deriving the second order must leave
    // the first one valid.
    const SparseMatrix* columns = instance->getLinearConstraintCoefficientsInColumnMajor();
    const SparseMatrix* rows = instance->getLinearConstraintCoefficientsInRowMajor();
    EXPECT_THAT(columns->starts, ElementsAre(0, 1, 2, 4));
    EXPECT_THAT(columns->indexes, ElementsAre(0, 1, 0, 1));
    EXPECT_THAT(columns->values, ElementsAre(1, 3, 2, 4));
    EXPECT_THAT(rows->starts, ElementsAre(0, 2, 4));
    EXPECT_THAT(rows->indexes, ElementsAre(0, 2, 1, 2));
    EXPECT_THAT(rows->values, ElementsAre(1, 2, 3, 4));
    // Asking again returns the same object, so callers may hold on to it as long as nothing is
    // modified.
    EXPECT_EQ(instance->getLinearConstraintCoefficientsInColumnMajor(), columns);
    EXPECT_EQ(instance->getLinearConstraintCoefficientsInRowMajor(), rows);
    // The order that the tree itself stores is not copied but points into the tree's array; the
    // other order needs arrays of its own.
    EXPECT_EQ((columnMajor ? columns : rows)->values.data(),
              instance->instanceData->linearConstraintCoefficients->value->el.data());
  }
}

TEST(DerivedArrays, ValuesWithoutIndexesCountAsRowMajor) {
  const auto instance = blankInstance(1, 0, 1);
  setMatrix(*instance, true, {0, 1}, {0}, {1});
  // Without row indexes nothing marks the matrix as column-major. It can still be returned as
  // stored, but turning it into columns needs the missing indexes, so that request gives null.
  instance->instanceData->linearConstraintCoefficients->rowIdx.reset();
  EXPECT_FALSE(instance->getLinearConstraintCoefficientMajor());
  EXPECT_FALSE(instance->getLinearConstraintCoefficientsInRowMajor()->indexes);
  EXPECT_EQ(instance->getLinearConstraintCoefficientsInColumnMajor(), nullptr);
}

TEST(DerivedArrays, ChangesShowOnlyWithTheModifiedSwitch) {
  const auto instance = blankInstance(1, 1, 1);
  addObjectiveCoefficient(*instance, -1, 0, 0);
  // The matrix is stored by columns and read below by rows, so what is read is a copy. Read by
  // columns it would share the tree's values, and the change to 4 would show at once.
  setMatrix(*instance, true, {0, 1}, {0}, {0});
  const auto values = [&] {
    return std::vector{
        instance->getVariableLowerBounds()[0], instance->getDenseObjectiveCoefficients()[0][0],
        instance->getObjectiveCoefficients()[0]->values[0], instance->getConstraintConstants()[0],
        instance->getLinearConstraintCoefficientsInRowMajor()->values[0]};
  };
  // This first call derives everything, which is what makes the later changes to the tree go
  // unseen.
  EXPECT_THAT(values(), ElementsAre(0, 0, 0, 0, 0));
  const double* bounds = instance->getVariableLowerBounds().data();

  InstanceData& data = *instance->instanceData;
  data.variables->var[0]->lb = 1;
  data.objectives->obj[0]->coef[0]->value = 2;
  data.constraints->con[0]->constant = 3;
  data.linearConstraintCoefficients->value->el[0] = 4;
  EXPECT_THAT(values(), ElementsAre(0, 0, 0, 0, 0));
  // Each switch refreshes its own part and no other. The objectives account for two of the values,
  // the dense and the sparse coefficient.
  instance->m_bVariablesModified = true;
  EXPECT_THAT(values(), ElementsAre(1, 0, 0, 0, 0));
  instance->m_bObjectivesModified = true;
  EXPECT_THAT(values(), ElementsAre(1, 2, 2, 0, 0));
  instance->m_bConstraintsModified = true;
  EXPECT_THAT(values(), ElementsAre(1, 2, 2, 3, 0));
  instance->m_bLinearCoefficientsModified = true;
  EXPECT_THAT(values(), ElementsAre(1, 2, 2, 3, 4));
  // The bounds were derived again into the same array, so a view taken earlier reads the new
  // values.
  EXPECT_EQ(instance->getVariableLowerBounds().data(), bounds);
}

TEST(DerivedArrays, ABadTreeIsRefusedEveryTime) {
  constexpr auto badStarts =
      "the starts of the linear constraint coefficients must rise from 0 to numberOfValues";
  constexpr auto tooShort = "a list of the linear constraint coefficients is too short";
  const struct {
    void (*spoil)(VqInstance&);
    const char* message;
  } cases[] = {
      {[](VqInstance& i) { i.setVariableNumber(3); },
       "processVariables(): var element was never defined"},
      {[](VqInstance& i) { i.instanceData->variables->numberOfVariables = 1 << 30; },
       "processVariables(): var element was never defined"},
      {[](VqInstance& i) { i.instanceData->variables->var[1]->type = 'c'; },
       "unknown variable type"},
      {[](VqInstance& i) { i.setObjectiveNumber(1); },
       "processObjectives(): obj element was never defined"},
      {[](VqInstance& i) { i.instanceData->objectives->obj[0]->maxOrMin = "Max"; },
       "wrong objective maxOrMin"},
      {[](VqInstance& i) { i.instanceData->objectives->obj[0]->numberOfObjCoef = 1; },
       "objective coefficient number inconsistent with objective coefficient array"},
      {[](VqInstance& i) { addObjectiveCoefficient(i, -1, -1, 1); },
       "variable index -1 of an objective coefficient is outside the instance"},
      {[](VqInstance& i) { addObjectiveCoefficient(i, -1, 2, 0); },
       "variable index 2 of an objective coefficient is outside the instance"},
      {[](VqInstance& i) { i.setConstraintNumber(2); },
       "processConstraints(): con element was never defined"},
      {[](VqInstance& i) { i.addConstraint(0, "", 5, 1, 0); }, "Constraint  0 is infeasible"},
      {[](VqInstance& i) { i.addConstraint(0, "", infiniteBound, infiniteBound, 0); },
       "Constraint  0 is infeasible"},
      {[](VqInstance& i) { i.addConstraint(0, "", -infiniteBound, -infiniteBound, 0); },
       "Constraint  0 is infeasible"},
      {[](VqInstance& i) {
         // The tree now holds row indexes and column indexes at once, so its order cannot be told.
         setMatrix(i, true, {0, 1, 1}, {0}, {1});
         setMatrix(i, false, {0, 1}, {0}, {1});
       },
       "ambiguous linear constraint coefficient major"},
      {[](VqInstance& i) {
         // By columns the stored indexes are constraints, and with one constraint 0 is the only
         // valid one. In the next case they are variables, hence the other wording.
         setMatrix(i, true, {0, 1, 1}, {1}, {1});
       },
       "constraint index 1 of a linear constraint coefficient is outside the instance"},
      {[](VqInstance& i) {
         setMatrix(i, false, {0, 1}, {-1}, {1});
       },
       "variable index -1 of a linear constraint coefficient is outside the instance"},
      {[](VqInstance& i) {
         // The first start must be 0. The next two cases break the other halves of the rule: 0, 5,
         // 1 falls, and 0, 1, 2 ends at 2 although there is 1 value.
         setMatrix(i, true, {-1, 0, 1}, {0}, {1});
       },
       badStarts},
      {[](VqInstance& i) {
         setMatrix(i, true, {0, 5, 1}, {0}, {1});
       },
       badStarts},
      {[](VqInstance& i) {
         setMatrix(i, true, {0, 1, 2}, {0}, {1});
       },
       badStarts},
      {[](VqInstance& i) {
         // Two columns need three starts, one more than there are columns, and there are two. The
         // case after this has two values but one index.
         setMatrix(i, true, {0, 1}, {0}, {1});
       },
       tooShort},
      {[](VqInstance& i) {
         setMatrix(i, true, {0, 1, 2}, {0}, {1, 2});
       },
       tooShort},
      {[](VqInstance& i) { addQuadraticTerm(i, -2, 0, 0, 1); },
       "row index -2 of a quadratic term is outside the instance"},
  };
  for (const auto& [spoil, message] : cases) {
    // The new instance has 2 variables, 1 objective and 1 constraint, the sizes that the cases
    // above go just beyond.
    const auto instance = blankInstance(2, 1, 1);
    spoil(*instance);
    // An error ends the run at once, so the parts before the spoilt one have to pass without
    // complaint for the expected message to appear.
    const auto deriveAll = [&] {
      instance->processVariables();
      instance->getDenseObjectiveCoefficients();
      instance->processConstraints();
      instance->processLinearConstraintCoefficients();
      instance->getQuadraticTerms();
    };
    EXPECT_EQ(errorOf(deriveAll), message);
    // The second attempt must fail in the same way. If the first one marked its part as done
    // before checking it, this call would return half-derived data without an error.
    EXPECT_EQ(errorOf(deriveAll), message);
  }
}

}  // namespace
}  // namespace vq::test
