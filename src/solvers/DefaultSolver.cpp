/*
 * Holds the steps that solver adapters share: obtaining the instance and options, running
 * operations in order, and reporting failures. An adapter wraps its work in guard, which sends any
 * exception through fail; that stores the error document in resultText and raises it again as an
 * ErrorClass. Texts are parsed only when no object was supplied.
 */
#include "solvers/DefaultSolver.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/NumberText.h"
#include "instance-formats/VqiLReader.h"
#include "option/VqoLReader.h"
#include "result/ErrorDocument.h"
#include "result/VqrLWriter.h"
#include "solvers/Failure.h"
#include "solvers/InstanceListing.h"

namespace vq {

DefaultSolver::DefaultSolver() = default;
DefaultSolver::~DefaultSolver() = default;

void DefaultSolver::dataEchoCheck() const {
  if (instance == nullptr) throw ErrorClass("there is no instance");
  std::cout << listingOf(*instance);
}

void DefaultSolver::guard(OnFailure onFailure, const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    // The message has to be fetched inside the handler, because it is found by rethrowing the
    // current exception.
    fail(onFailure, messageOfCurrentFailure());
  }
}

void DefaultSolver::fail(OnFailure onFailure, std::string_view message) {
  if (onFailure.announce) std::cout << "THERE IS AN ERROR\n";
  if (onFailure.freshResult) result.reset();
  // ensure supplies a result when there is none, as after the reset above.
  resultText = errorDocument(ensure(result), message);
  throw ErrorClass(resultText);
}

// Each operation guards itself. Inside a second guard, a finished error document would become the
// message of another one.
void DefaultSolver::runPendingOperations() {
  if (!instanceBuilt) buildSolverInstance();
  if (!optionsApplied) setSolverOptions();
}

void DefaultSolver::obtainInstance() {
  if (instance != nullptr) return;
  if (instanceText.empty()) throw ErrorClass("there is no instance");
  instanceReader_ = std::make_unique<VqiLReader>();
  instance = instanceReader_->readVqiL(instanceText);
}

void DefaultSolver::obtainOption() {
  if (option == nullptr && !optionText.empty()) option = ensure(optionReader_).readVqoL(optionText);
}

bool DefaultSolver::hasSolverOptions() const {
  return option != nullptr && option->getNumberOfSolverOptions() > 0;
}

std::vector<const SolverOption*> DefaultSolver::solverOptionsFor(std::string_view solver) const {
  if (!hasSolverOptions()) return {};
  return option->getSolverOptions(solver);
}

void DefaultSolver::renderResult() { resultText = VqrLWriter().writeVqrL(result.get()); }

double numericValue(const SolverOption& option) { return parseDouble(option.value).value; }

int integerValue(const SolverOption& option) {
  using Limits = std::numeric_limits<int>;
  // Where long has 64 bits, "3000000000" is clamped to 2147483647 rather than wrapped by the cast.
  const long value = std::strtol(option.value.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, Limits::min(), Limits::max()));
}

}  // namespace vq
