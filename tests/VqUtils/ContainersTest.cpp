/*
 * Checks the containers that hold lists and matrices, and the budget that limits their memory. The
 * cases centre on edges: empty lines of a matrix, arrays that outlive or don't belong to their
 * container, counts that disagree with the stored array, and products that overflow. Each test
 * builds its own small objects and shares no state with the others.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "VqUtils/ListContainers.h"
#include "VqUtils/MathUtil.h"
#include "VqUtils/MemoryBudget.h"
#include "support/Observe.h"

namespace vq {
namespace {

using testing::ElementsAre;

std::unique_ptr<SparseMatrix> transposed(const SparseMatrix& m, int dimension) {
  return MathUtil::convertLinearConstraintCoefficientMatrixToTheOtherMajor(
      m.columnMajor, countOf(m.starts), countOf(m.values), m.starts.data(), m.indexes.data(),
      m.values.data(), dimension);
}

TEST(MathUtil, TransposesWithEmptyLinesAndKeepsTheOrderOfRepeatedEntries) {
  SparseMatrix columns;
  EXPECT_EQ(transposed(columns, 3), nullptr);
  // Column 1 is empty, and column 2 holds row 2 twice, as 2 and then 4. The transposed rows 1 and
  // 3 are therefore empty, and row 2 keeps both entries in that order, unmerged.
  columns.starts = {0, 1, 1, 4};
  columns.indexes = {0, 2, 0, 2};
  columns.values = {1, 2, 3, 4};

  const auto rows = transposed(columns, 4);
  EXPECT_FALSE(rows->columnMajor);
  EXPECT_THAT(rows->starts, ElementsAre(0, 2, 2, 4, 4));
  EXPECT_THAT(rows->indexes, ElementsAre(0, 2, 2, 2));
  EXPECT_THAT(rows->values, ElementsAre(1, 3, 2, 4));
}

// The sanitizer build is what catches a wrong release here.
TEST(Buffer, LentArraysSurviveTheirContainer) {
  int lent[] = {1, 2};
  Buffer<int> taken;
  {
    IntVector borrower;
    // This array lives on the stack, so the borrower must not free it at the end of the block.
    borrower.el = Buffer<int>::borrow(lent);
    IntVector lender;
    lender.assign(lent);
    // Must be set before the lender goes out of scope, since the array is still read after the
    // block.
    lender.deleteArrays = false;
    taken = Buffer<int>::adopt(lender.el);
  }
  EXPECT_THAT(taken, ElementsAre(1, 2));
}

TEST(Comparison, ListsCompareWhatTheirCountsCover) {
  DoubleVector first;
  DoubleVector second;
  // The array has two entries but the count is still 0, so the list equals an empty one.
  second.el = {1, NAN};
  EXPECT_TRUE(first.IsEqual(&second));
  second.numberOfEl = 1;
  EXPECT_FALSE(first.IsEqual(&second));
  first.assign(second.entries());
  EXPECT_TRUE(first.IsEqual(&second));
  // A count beyond the two stored entries makes the list unequal even to itself.
  second.numberOfEl = 50;
  EXPECT_FALSE(second.IsEqual(&second));
  EXPECT_FALSE(isEqual<DoubleVector>(nullptr, &second));
  EXPECT_TRUE(isEqual<DoubleVector>(nullptr, nullptr));
}

TEST(BasisStatus, ReplacesListsByCode) {
  const int indexes[] = {4, 5, 9};
  BasisStatus status;
  const BasisStatus empty;
  status.setBasisStatusIntVector(2, indexes, 3);
  // The source points into the very list that is being replaced, so its 9 must be read before the
  // old array goes.
  status.setBasisStatusIntVector(2, status.atLower->el.data() + 2, 1);
  EXPECT_THAT(status.atLower->entries(), ElementsAre(9));
  EXPECT_FALSE(status.IsEqual(&empty));
  EXPECT_FALSE(empty.IsEqual(&status));
  for (const int code : {0, 7}) {
    EXPECT_EQ(test::errorOf([&] { status.setBasisStatusIntVector(code, indexes, 1); }),
              "Unknown basis status encountered in setBasisStatusIntVector");
  }
}

TEST(MemoryBudget, CountsEarlierClaimsAndDoesNotOverflow) {
  MemoryBudget budget(100);
  EXPECT_TRUE(budget.claim(8, 10));
  // 80 of 100 are taken, so 30 more are refused. The refusal claims nothing, which is why 20 still
  // fit below.
  EXPECT_FALSE(budget.claim(3, 10));
  // 2^62 * 4 is 2^64, which would wrap to 0 in 64 bits and seem to fit.
  EXPECT_FALSE(budget.claim(std::int64_t{1} << 62, 4));
  EXPECT_TRUE(budget.claim(2, 10));
  EXPECT_TRUE(MemoryBudget().claim(1000, 1000));
  EXPECT_FALSE(MemoryBudget().claim(1 << 30, 1 << 30));
}

}  // namespace
}  // namespace vq
