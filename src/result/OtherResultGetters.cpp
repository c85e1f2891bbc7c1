// The getters of solver-specific results and solver outputs.
#include "result/ResultAccess.h"
#include "result/VqResult.h"

namespace vq {
namespace {

/// A part of a solution; null also when it has no other results.
template <class Part>
const Part* partWithOthers(const VqResult& result, int solIdx,
                           std::unique_ptr<Part> Solution::*member, std::string_view getter) {
  const Part* part = follow(checkedSolution(result, solIdx, getter), member);
  return part == nullptr || part->other.empty() ? nullptr : part;
}

template <class Part>
const auto* checkedOther(const VqResult& result, int solIdx,
                         std::unique_ptr<Part> Solution::*member, int otherIdx,
                         std::string_view getter) {
  return follow(partWithOthers(result, solIdx, member, getter),
                CheckedAt{otherIdx, "otherIdx", getter});
}

}  // namespace

int VqResult::getNumberOfOtherVariableResults(int solIdx) const {
  return countAt(-1, partWithOthers(*this, solIdx, &Solution::variables, __func__));
}

int VqResult::getAnOtherVariableResultNumberOfVar(int solIdx, int otherIdx) const {
  return countAt(-1, partWithOthers(*this, solIdx, &Solution::variables, __func__),
                 CheckedAt{otherIdx, "other variables result index", __func__});
}

std::string VqResult::getOtherVariableResultName(int solIdx, int otherIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::variables, otherIdx, __func__),
                &OtherPartResult::name);
}

std::string VqResult::getOtherVariableResultValue(int solIdx, int otherIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::variables, otherIdx, __func__),
                &OtherPartResult::value);
}

std::string VqResult::getOtherVariableResultDescription(int solIdx, int otherIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::variables, otherIdx, __func__),
                &OtherPartResult::description);
}

int VqResult::getOtherVariableResultNumberOfVar(int solIdx, int otherIdx) const {
  return countAt(-1, checkedOther(*this, solIdx, &Solution::variables, otherIdx, __func__));
}

int VqResult::getOtherVariableResultVarIdx(int solIdx, int otherIdx, int varIdx) const {
  return valueAt(-1, checkedOther(*this, solIdx, &Solution::variables, otherIdx, __func__),
                 CheckedAt{varIdx, "varIdx", __func__}, &OtherVarResult::idx);
}

std::string VqResult::getOtherVariableResultVar(int solIdx, int otherIdx, int varIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::variables, otherIdx, __func__),
                CheckedAt{varIdx, "varIdx", __func__}, &OtherVarResult::value);
}

int VqResult::getNumberOfOtherObjectiveResults(int solIdx) const {
  return countAt(-1, partWithOthers(*this, solIdx, &Solution::objectives, __func__));
}

std::string VqResult::getOtherObjectiveResultName(int solIdx, int otherIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::objectives, otherIdx, __func__),
                &OtherPartResult::name);
}

std::string VqResult::getOtherObjectiveResultValue(int solIdx, int otherIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::objectives, otherIdx, __func__),
                &OtherPartResult::value);
}

std::string VqResult::getOtherObjectiveResultDescription(int solIdx, int otherIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::objectives, otherIdx, __func__),
                &OtherPartResult::description);
}

int VqResult::getOtherObjectiveResultNumberOfObj(int solIdx, int otherIdx) const {
  return countAt(-1, checkedOther(*this, solIdx, &Solution::objectives, otherIdx, __func__));
}

int VqResult::getOtherObjectiveResultObjIdx(int solIdx, int otherIdx, int objIdx) const {
  if (partWithOthers(*this, solIdx, &Solution::objectives, __func__) == nullptr) return 0;
  return valueAt(-1, checkedOther(*this, solIdx, &Solution::objectives, otherIdx, __func__),
                 CheckedAt{objIdx, "objIdx", __func__}, &OtherObjResult::idx);
}

std::string VqResult::getOtherObjectiveResultObj(int solIdx, int otherIdx, int objIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::objectives, otherIdx, __func__),
                CheckedAt{objIdx, "otherIdx", __func__}, &OtherObjResult::value);
}

int VqResult::getNumberOfOtherConstraintResults(int solIdx) const {
  return countAt(-1, partWithOthers(*this, solIdx, &Solution::constraints, __func__));
}

std::string VqResult::getOtherConstraintResultName(int solIdx, int otherIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::constraints, otherIdx, __func__),
                &OtherPartResult::name);
}

std::string VqResult::getOtherConstraintResultValue(int solIdx, int otherIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::constraints, otherIdx, __func__),
                &OtherPartResult::value);
}

std::string VqResult::getOtherConstraintResultDescription(int solIdx, int otherIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::constraints, otherIdx, __func__),
                &OtherPartResult::description);
}

int VqResult::getOtherConstraintResultNumberOfCon(int solIdx, int otherIdx) const {
  return countAt(-1, checkedOther(*this, solIdx, &Solution::constraints, otherIdx, __func__));
}

int VqResult::getOtherConstraintResultConIdx(int solIdx, int otherIdx, int conIdx) const {
  return valueAt(-1, checkedOther(*this, solIdx, &Solution::constraints, otherIdx, __func__),
                 CheckedAt{conIdx, "otherIdx", __func__}, &OtherConResult::idx);
}

std::string VqResult::getOtherConstraintResultCon(int solIdx, int otherIdx, int conIdx) const {
  return textAt(checkedOther(*this, solIdx, &Solution::constraints, otherIdx, __func__),
                CheckedAt{conIdx, "otherIdx", __func__}, &OtherConResult::value);
}

int VqResult::getNumberOfOtherSolutionResults(int solIdx) const {
  return countAt(-1, checkedSolution(*this, solIdx, __func__), &Solution::otherSolutionResults);
}

std::string VqResult::getOtherSolutionResultName(int solIdx, int otherIdx) const {
  return textAt(checkedSolution(*this, solIdx, __func__), &Solution::otherSolutionResults,
                CheckedAt{otherIdx, "otherIdx", __func__}, &OtherSolutionResult::name);
}

std::string VqResult::getOtherSolutionResultCategory(int solIdx, int otherIdx) const {
  return textAt(checkedSolution(*this, solIdx, __func__), &Solution::otherSolutionResults,
                CheckedAt{otherIdx, "otherIdx", __func__}, &OtherSolutionResult::category);
}

std::string VqResult::getOtherSolutionResultDescription(int solIdx, int otherIdx) const {
  return textAt(checkedSolution(*this, solIdx, __func__), &Solution::otherSolutionResults,
                CheckedAt{otherIdx, "otherIdx", __func__}, &OtherSolutionResult::description);
}

int VqResult::getOtherSolutionResultNumberOfItems(int solIdx, int otherIdx) const {
  return countAt(-1, checkedSolution(*this, solIdx, __func__), &Solution::otherSolutionResults,
                 CheckedAt{otherIdx, "otherIdx", __func__});
}

std::string VqResult::getOtherSolutionResultItem(int solIdx, int otherIdx, int itemIdx) const {
  return textAt(checkedSolution(*this, solIdx, __func__), &Solution::otherSolutionResults,
                CheckedAt{otherIdx, "otherIdx", __func__}, CheckedAt{itemIdx, "itemIdx", __func__});
}

int VqResult::getNumberOfSolverOutputs() const {
  return countAt(-1, optimization.get(), &OptimizationResult::otherSolverOutput);
}

std::string VqResult::getSolverOutputName(int otherIdx) const {
  return textAt(optimization.get(), &OptimizationResult::otherSolverOutput,
                CheckedAt{otherIdx, "otherIdx", __func__}, &SolverOutput::name);
}

std::string VqResult::getSolverOutputCategory(int otherIdx) const {
  return textAt(optimization.get(), &OptimizationResult::otherSolverOutput,
                CheckedAt{otherIdx, "otherIdx", __func__}, &SolverOutput::category);
}

std::string VqResult::getSolverOutputDescription(int otherIdx) const {
  return textAt(optimization.get(), &OptimizationResult::otherSolverOutput,
                CheckedAt{otherIdx, "otherIdx", __func__}, &SolverOutput::description);
}

int VqResult::getSolverOutputNumberOfItems(int otherIdx) const {
  return countAt(-1, optimization.get(), &OptimizationResult::otherSolverOutput,
                 CheckedAt{otherIdx, "otherIdx", __func__});
}

std::string VqResult::getSolverOutputItem(int otherIdx, int itemIdx) const {
  return textAt(optimization.get(), &OptimizationResult::otherSolverOutput,
                CheckedAt{otherIdx, "otherIdx", __func__, /*afterName=*/""},
                CheckedAt{itemIdx, "itemIdx", __func__});
}

}  // namespace vq
