/*
 * Copies a solver's outcome into a VqResult through its setters. recordHead fixes the names and
 * sizes first; the other functions then fill in the single solution that it announces. Empty
 * arrays are taken as "not available" and leave the result unchanged.
 */
#include "solvers/ResultRecording.h"

#include "VqUtils/ErrorClass.h"
#include "VqUtils/VersionInfo.h"
#include "instance/VqInstance.h"
#include "result/VqResult.h"

namespace vq {
namespace {

// Turns a setter's false into an exception that names the setter, so a refused value can't go
// unnoticed.
void require(bool accepted, std::string_view setter) {
  if (!accepted) throw ErrorClass(concat("VqResult error: ", setter));
}

}  // namespace

void recordHead(VqResult& result, VqInstance& instance, std::string_view solver) {
  require(result.setSolverInvoked(concat("ZENTRA ", solver)), "setSolverInvoked");
  require(result.setInstanceName(instance.getInstanceName()), "setInstanceName");
  require(result.setVariableNumber(instance.getVariableNumber()), "setVariableNumer");
  // One objective, and below one solution, whatever the instance holds; the value functions rely
  // on both.
  require(result.setObjectiveNumber(1), "setObjectiveNumber");
  require(result.setConstraintNumber(instance.getConstraintNumber()), "setConstraintNumber");
  require(result.setSolutionNumber(1), "setSolutionNumer");
}

void recordNormalEnd(VqResult& result) {
  require(result.setServiceName(getVersionInfo()), "setServiceName");
  result.setGeneralStatusType("normal");
}

void recordNoVariablesWarning(VqResult& result) {
  result.setSolutionMessage(onlySolution, "Warning: this problem has zero decision variables!");
}

void recordObjective(VqResult& result, double value) {
  // The address of a single number serves as the dense array, because the objective count is 1.
  result.setObjectiveValuesDense(onlySolution, &value);
}

void recordValues(VqResult& result, std::span<const double> values) {
  // Only the pointer is handed over, so the length has to match the variable number from
  // recordHead.
  if (!values.empty()) result.setPrimalVariableValuesDense(onlySolution, values.data());
}

void recordDuals(VqResult& result, std::span<const double> duals) {
  if (!duals.empty()) result.setDualVariableValuesDense(onlySolution, duals.data());
}

void recordReducedCosts(VqResult& result, std::span<const double> reducedCosts) {
  if (reducedCosts.empty()) return;
  // Makes room for one extra result, which the next call fills at index 0.
  result.setNumberOfOtherVariableResults(onlySolution, 1);
  result.setAnOtherVariableResultDense(onlySolution, 0, "reduced costs", "",
                                       "the variable reduced costs", reducedCosts);
}

}  // namespace vq
