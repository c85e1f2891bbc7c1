// How Ipopt's last callback becomes a result.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "VqUtils/Conventions.h"
#include "instance/VqInstance.h"
#include "result/VqResult.h"
#include "solvers/ResultRecording.h"
#include "solvers/ipopt/IpoptProblem.h"

namespace vq {
namespace {

// What the result says about one way in which Ipopt can end. The texts are views of string
// literals, so copies of an entry stay valid.
struct Ending {
  Ipopt::SolverReturn reason;
  std::string_view status;
  std::string_view description;
  // Whether the last iterate is worth recording; if not, the result carries no values, duals or
  // objective.
  bool hasPoint = false;
  // Adds the substatus "stoppedByLimit" to the status.
  bool stoppedByLimit = false;
};

// Looked up by reason, so the order of entries does not matter. Entries that give only three
// fields leave both flags false.
constexpr auto endings = std::to_array<Ending>({
    {.reason = Ipopt::SUCCESS,
     .status = "locallyOptimal",
     .description = "SUCCESS[IPOPT]: Algorithm terminated normally at a locally optimal point, "
                    "satisfying the convergence tolerances.",
     .hasPoint = true},
    {.reason = Ipopt::MAXITER_EXCEEDED,
     .status = "other",
     .description = "MAXITER_EXCEEDED[IPOPT]: Maximum number of iterations exceeded.",
     .hasPoint = true,
     .stoppedByLimit = true},
    {.reason = Ipopt::STOP_AT_TINY_STEP,
     .status = "other",
     .description = "STOP_AT_TINY_STEP[IPOPT]: Algorithm proceeds with very little progress.",
     .hasPoint = true,
     .stoppedByLimit = true},
    {.reason = Ipopt::STOP_AT_ACCEPTABLE_POINT,
     .status = "locallyOptimal",
     .description = "STOP_AT_ACCEPTABLE_POINT[IPOPT]: Algorithm stopped at a point that was "
                    "converged, not to _desired_ tolerances, but to _acceptable_ tolerances",
     .hasPoint = true},
    {Ipopt::LOCAL_INFEASIBILITY, "infeasible",
     "LOCAL_INFEASIBILITY[IPOPT]: Algorithm converged to a point of local infeasibility. Problem "
     "may be infeasible."},
    {Ipopt::USER_REQUESTED_STOP, "error",
     "USER_REQUESTED_STOP[IPOPT]: The user call-back function  intermediate_callback returned "
     "false, i.e., the user code requested a premature termination of the optimization."},
    {Ipopt::DIVERGING_ITERATES, "unbounded",
     "DIVERGING_ITERATES[IPOPT]: It seems that the iterates diverge."},
    {Ipopt::RESTORATION_FAILURE, "error",
     "RESTORATION_FAILURE[IPOPT]: Restoration phase failed, algorithm doesn't know how to "
     "proceed."},
    {Ipopt::ERROR_IN_STEP_COMPUTATION, "error",
     "ERROR_IN_STEP_COMPUTATION[IPOPT]: An unrecoverable error occurred while IPOPT tried to "
     "compute the search direction."},
    {Ipopt::INVALID_NUMBER_DETECTED, "error",
     "INVALID_NUMBER_DETECTED[IPOPT]: Algorithm received an invalid number (such as NaN or Inf) "
     "from the NLP; see also option check_derivatives_for_naninf."},
    {Ipopt::INTERNAL_ERROR, "error",
     "INTERNAL_ERROR[IPOPT]: An unknown internal error occurred. Please contact the IPOPT authors "
     "through the mailing list."},
});

// A reason that the table lacks gets the status "other" with both flags false, so no point is
// recorded for it.
Ending endingFor(Ipopt::SolverReturn reason) {
  const auto* known = std::ranges::find(endings, reason, &Ending::reason);
  if (known != endings.end()) return *known;
  return {reason, "other", "OTHER[IPOPT]: other unknown solution status from Ipopt solver"};
}

void recordStatus(VqResult& result, const Ending& ending) {
  result.setSolutionStatus(onlySolution, ending.status, ending.description);
  if (ending.stoppedByLimit) {
    // The count is set first; the type then fills position 0, the only one.
    result.setNumberOfSolutionSubstatuses(onlySolution, 1);
    result.setSolutionSubstatusType(onlySolution, 0, "stoppedByLimit");
  }
}

/// The gradient of f(x) - duals' g(x), which at a solution is the vector of reduced costs.
std::vector<double> lagrangianGradient(VqInstance& instance, std::span<const double> x,
                                       std::span<const double> duals) {
  // This call must come first: it presents x as a new point, and the objective's gradient below is
  // asked for with newX false, relying on that.
  const SparseJacobianMatrix& jacobian =
      *instance.calculateAllConstraintFunctionGradients(x.data(), nullptr, nullptr, true, 1);
  std::vector<double> gradient(x.size());
  // Without an objective f counts as 0, and the gradient starts from zeros.
  if (instance.getObjectiveNumber() > 0) {
    std::ranges::copy(instance.calculateObjectiveFunctionGradient(x.data(), objectiveRow(0), false),
                      gradient.begin());
  }
  for (int i = 0; i < countOf(duals); ++i) {
    // Walks the stored entries of row i only. A dual of 2 and an entry of 3 in column j take 6 off
    // gradient[j].
    for (int k = jacobian.starts[i]; k < jacobian.starts[i + 1]; ++k) {
      gradient[jacobian.indexes[k]] -= duals[i] * jacobian.values[k];
    }
  }
  return gradient;
}

}  // namespace

std::vector<double> IpoptProblem::reducedCosts(std::span<const double> x, const double* zLower,
                                               const double* zUpper,
                                               std::span<const double> duals) {
  const std::span lower = instance->getVariableLowerBounds();
  const std::span upper = instance->getVariableUpperBounds();
  std::vector<double> costs(x.size());
  std::vector<double> gradient;
  for (std::size_t j = 0; j < x.size(); ++j) {
    // The sign turns Ipopt's multipliers back into rates of f. With zLower 3 and zUpper 0 a
    // minimisation gets 3, while a maximisation gets -3: raising that lower bound makes f fall.
    costs[j] = objectiveSign_ * (zLower[j] - zUpper[j]);
    // Ipopt takes fixed variables out of the problem, and leaves their multipliers at zero.
    if (lower[j] != upper[j]) continue;
    // Computed at the first fixed variable and reused for the others; an instance without fixed
    // variables never pays for it. It needs no objectiveSign_, as both the instance's gradient and
    // the duals passed in already speak of f.
    if (gradient.empty()) gradient = lagrangianGradient(*instance, x, duals);
    // Where the gradient has no finite value, the difference of the multipliers stays.
    if (std::isfinite(gradient[j])) costs[j] = gradient[j];
  }
  return costs;
}

void IpoptProblem::finalize_solution(Ipopt::SolverReturn reason, int n, const double* x,
                                     const double* zLower, const double* zUpper, int m,
                                     const double* /*g*/, const double* lambda,
                                     double /*objective*/, const Ipopt::IpoptData* /*data*/,
                                     Ipopt::IpoptCalculatedQuantities* /*quantities*/) {
  notingErrors([&] {
    double objective = 0;
    if (hasObjective()) {
      // Evaluated afresh from the instance, since Ipopt's own figure would be -f after
      // negateObjective. It happens before anything is recorded, so an exception here leaves the
      // result untouched.
      objective = instance->calculateAllObjectiveFunctionValues(x, true).front();
      std::printf("\nObjective value f(x*) = %e\n", objective);
    }
    recordHead(*result, *instance, "Ipopt");
    result->setGeneralMessage("Ipopt solver finishes to the end.");
    const Ending ending = endingFor(reason);
    recordStatus(*result, ending);

    if (ending.hasPoint) {
      // Ipopt's Lagrangian is f + lambda' g, so the objective falls by lambda as a bound rises.
      std::vector<double> duals(lambda, lambda + m);
      // A minimisation with lambda -2 gets the dual 2. A maximisation gets 2 from lambda 2,
      // because Ipopt's multiplier then belongs to -f.
      for (double& dual : duals) dual *= -objectiveSign_;
      const std::span point(x, n);
      recordValues(*result, point);
      recordDuals(*result, duals);
      if (hasObjective()) recordObjective(*result, objective);
      // Other endings with a point, even the acceptable one, get no reduced costs: the gradient
      // used for fixed variables equals them only at a solution.
      if (reason == Ipopt::SUCCESS) {
        // The duals must have had their sign changed by now, as reducedCosts subtracts them in the
        // sense of f.
        recordReducedCosts(*result, reducedCosts(point, zLower, zUpper, duals));
      }
    } else if (n == 0) {
      // Given only when the ending has no point; otherwise the empty lists above have simply
      // recorded nothing.
      recordNoVariablesWarning(*result);
    }
    recordNormalEnd(*result);
  });
}

}  // namespace vq
