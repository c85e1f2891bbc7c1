/*
 * Finds or makes the solution at an index, starting from the optimization section of a result, and
 * raises the error for a getter's index that is out of range.
 */
#include "result/ResultAccess.h"

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"

namespace vq {

bool CheckedAt::isWithin(int count) const {
  if (inRange(position, count)) return true;
  throw ErrorClass(concat(indexName, " is outside of range in routine ", getter, afterName));
}

bool hasSolutions(const VqResult& result) {
  return result.optimization && !result.optimization->solution.empty();
}

Solution* findSolution(const VqResult& result, int solIdx) {
  return follow(result.optimization.get(), At{solIdx});
}

Solution* createSolution(VqResult& result, int solIdx) {
  return create(result.optimization.get(), At{solIdx});
}

Solution* checkedSolution(const VqResult& result, int solIdx, std::string_view getter) {
  // Tested first so that an empty list gets its own message instead of one about solIdx.
  if (!hasSolutions(result)) throw ErrorClass("No solution defined");
  return follow(result.optimization.get(), CheckedAt{solIdx, "solIdx", getter});
}

}  // namespace vq
