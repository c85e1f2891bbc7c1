#include "solvers/VqIpoptSolver.h"

#include <IpIpoptApplication.hpp>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "instance/VqInstance.h"
#include "option/VqOption.h"
#include "result/VqResult.h"
#include "solvers/ipopt/IpoptProblem.h"

namespace vq {
namespace {

constexpr bool allowClobber = true;
constexpr bool dontPrint = true;

void applyFixedSettings(Ipopt::OptionsList& settings, const IpoptProblem& problem) {
  settings.SetIntegerValue("print_level", 0);
  settings.SetIntegerValue("max_iter", 20000);
  settings.SetNumericValue("bound_relax_factor", 0, allowClobber, dontPrint);
  settings.SetStringValue("mu_strategy", "adaptive", allowClobber, dontPrint);
  settings.SetStringValue("check_derivatives_for_naninf", "yes");
  if (problem.isLinear()) {
    settings.SetStringValue("hessian_constant", "yes", allowClobber, dontPrint);
  }
  // Ipopt only minimises. This makes it ask the problem for a scaling factor, which is then -1.
  if (problem.isMaximisation()) settings.SetStringValue("nlp_scaling_method", "user-scaling");
}

/// Ipopt prints its complaint about a name or value that it does not know, and goes without it.
void apply(Ipopt::OptionsList& settings, const SolverOption& option) {
  if (option.type == "numeric") settings.SetNumericValue(option.name, numericValue(option));
  if (option.type == "integer") settings.SetIntegerValue(option.name, integerValue(option));
  if (option.type == "string") settings.SetStringValue(option.name, option.value);
}

/// Whether the scaling of a maximisation is still negative under the user's settings, which may
/// have replaced the method or added a negative factor of their own.
bool scalingMaximises(const Ipopt::OptionsList& settings) {
  std::string method;
  double factor = 1;
  settings.GetStringValue("nlp_scaling_method", method, "");
  settings.GetNumericValue("obj_scaling_factor", factor, "");
  return (method == "user-scaling") != (factor < 0);
}

}  // namespace

struct IpoptSolver::Library {
  Ipopt::SmartPtr<IpoptProblem> ipoptProblem;
  Ipopt::SmartPtr<Ipopt::IpoptApplication> ipoptApplication;
};

IpoptSolver::IpoptSolver() { result = std::make_unique<VqResult>(); }
IpoptSolver::~IpoptSolver() = default;

void IpoptSolver::buildSolverInstance() {
  guard({.announce = true}, [this] {
    obtainInstance();
    Library& library = ensure(library_);
    library.ipoptProblem = new IpoptProblem(instance, option, result.get(), &errorMessage);
    library.ipoptApplication = new Ipopt::IpoptApplication();
    library.ipoptApplication->RethrowNonIpoptException(false);
    instanceBuilt = true;
  });
}

void IpoptSolver::setSolverOptions() {
  optionsApplied = true;
  guard({.announce = true}, [this] {
    if (!instanceBuilt) throw ErrorClass("the instance must be built before the options are set");
    const Ipopt::SmartPtr<Ipopt::OptionsList> settings = library_->ipoptApplication->Options();
    applyFixedSettings(*settings, *library_->ipoptProblem);
    obtainOption();
    library_->ipoptProblem->option = option;
    for (const SolverOption* entry : solverOptionsFor("ipopt")) apply(*settings, *entry);
  });
}

void IpoptSolver::solve() {
  runPendingOperations();
  guard({}, [this] {
    Ipopt::IpoptApplication& application = *library_->ipoptApplication;
    IpoptProblem& problem = *library_->ipoptProblem;
    application.Initialize(std::string("ipopt.opt"));
    if (problem.isMaximisation() && !scalingMaximises(*application.Options())) {
      problem.negateObjective();
    }
    if (application.OptimizeTNLP(&problem) < Ipopt::Restoration_Failed) {
      throw ErrorClass(concat("Ipopt FAILED TO SOLVE THE PROBLEM: ", errorMessage));
    }
    renderResult();
  });
}

}  // namespace vq
