#include "solvers/VqIpoptSolver.h"

#include <IpIpoptApplication.hpp>
#include <dlfcn.h>

#include <filesystem>
#include <string_view>
#include <system_error>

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
constexpr std::string_view optionsFile = "ipopt.opt";

ErrorClass failure(std::string_view reason) {
  return ErrorClass(concat("Ipopt FAILED TO SOLVE THE PROBLEM: ", reason));
}

void applyFixedSettings(Ipopt::OptionsList& settings, const IpoptProblem& problem) {
  settings.SetIntegerValue("print_level", 0);
  settings.SetIntegerValue("max_iter", 20000);
  settings.SetNumericValue("bound_relax_factor", 0, allowClobber, dontPrint);
  settings.SetStringValue("mu_strategy", "adaptive", allowClobber, dontPrint);
  settings.SetStringValue("check_derivatives_for_naninf", "yes");
  if (problem.isLinear()) {
    settings.SetStringValue("hessian_constant", "yes", allowClobber, dontPrint);
  }
  // A maximisation takes Ipopt's own scaling of the negated objective: see get_scaling_parameters.
  if (problem.isMaximisation()) settings.SetStringValue("nlp_scaling_method", "user-scaling");
}

/// Ipopt prints its complaint about a name or value that it does not know, and goes without it.
void apply(Ipopt::OptionsList& settings, const SolverOption& option) {
  if (option.type == "numeric") settings.SetNumericValue(option.name, numericValue(option));
  if (option.type == "integer") settings.SetIntegerValue(option.name, integerValue(option));
  if (option.type == "string") settings.SetStringValue(option.name, option.value);
}

/// Ipopt ends the process when these two settings find no HSL library. Its other HSL routines fail
/// in an orderly way.
void refuseMissingRoutines(const Ipopt::OptionsList& settings) {
  for (const auto& [name, routine] : {std::pair("linear_solver", "ma97"),
                                      std::pair("nlp_scaling_method", "equilibration-based")}) {
    std::string value;
    settings.GetStringValue(name, value, "");
    if (value == routine && dlopen("libhsl.so", RTLD_LAZY) == nullptr) {
      throw failure(concat(name, ' ', value, " needs libhsl.so, which is not installed"));
    }
  }
}

/// Ipopt reads the file when there is one. On a line that it refuses it prints why, and drops that
/// line and the rest of the file.
void readOptionsFile(Ipopt::IpoptApplication& application) {
  const Ipopt::ApplicationReturnStatus status = application.Initialize(std::string(optionsFile));
  if (status == Ipopt::Solve_Succeeded) return;
  if (status == Ipopt::Invalid_Option) {
    // Ipopt answers the same for an output file that it cannot open.
    const char* outputFile = "cannot open the output_file of its settings";
    std::error_code unknown;
    if (!std::filesystem::exists(optionsFile, unknown)) throw failure(concat("Ipopt ", outputFile));
    throw failure(concat("Ipopt refuses a setting in ", optionsFile, ", or ", outputFile));
  }
  throw failure(
      concat("Ipopt could not take its settings (status ", static_cast<int>(status), ')'));
}

/// Ipopt's settings for the scaling that it would compute itself.
GradientScaling gradientScalingOf(const Ipopt::OptionsList& settings) {
  GradientScaling scaling;
  settings.GetNumericValue("nlp_scaling_max_gradient", scaling.maxGradient, "");
  settings.GetNumericValue("nlp_scaling_min_value", scaling.minFactor, "");
  settings.GetNumericValue("nlp_scaling_obj_target_gradient", scaling.objectiveTarget, "");
  settings.GetNumericValue("nlp_scaling_constr_target_gradient", scaling.constraintTarget, "");
  std::string treatment;
  settings.GetStringValue("fixed_variable_treatment", treatment, "");
  using enum GradientScaling::FixedVariables;
  scaling.fixedVariables = treatment == "make_constraint" ? equations
                           : treatment == "relax_bounds"  ? relaxed
                                                          : removed;
  return scaling;
}

/// Whether the user has made Ipopt maximise, in the way that its manual recommends.
bool scalesNegatively(const Ipopt::OptionsList& settings) {
  double factor = 1;
  settings.GetNumericValue("obj_scaling_factor", factor, "");
  return factor < 0;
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
    readOptionsFile(application);
    const Ipopt::SmartPtr<Ipopt::OptionsList> settings = application.Options();
    refuseMissingRoutines(*settings);
    problem.gradientScaling = gradientScalingOf(*settings);
    if (problem.isMaximisation() && !scalesNegatively(*settings)) problem.negateObjective();
    const Ipopt::ApplicationReturnStatus status = application.OptimizeTNLP(&problem);
    if (status < Ipopt::Restoration_Failed) throw failure(errorMessage);
    if (result->getSolutionNumber() <= 0) throw failure("an option has withheld the solution");
    renderResult();
  });
}

}  // namespace vq
