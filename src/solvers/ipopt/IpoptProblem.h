// An instance as Ipopt sees it. Every number comes from the instance's derivative services.
#pragma once

#include <IpTNLP.hpp>

#include <span>
#include <string>
#include <vector>

#include "solvers/Failure.h"

namespace vq {

class VqInstance;
class VqOption;
class VqResult;

/// The settings of Ipopt's own scaling, which it computes from the gradients at the starting point.
/// The defaults are Ipopt's.
struct GradientScaling {
  /// What Ipopt does with a variable whose bounds are equal ("fixed_variable_treatment").
  enum class FixedVariables { removed, equations, relaxed };

  double maxGradient = 100;     ///< "nlp_scaling_max_gradient"
  double minFactor = 1e-8;      ///< "nlp_scaling_min_value"
  double objectiveTarget = 0;   ///< "nlp_scaling_obj_target_gradient"; none when 0
  double constraintTarget = 0;  ///< "nlp_scaling_constr_target_gradient"; none when 0 or less
  FixedVariables fixedVariables = FixedVariables::removed;
};

/// Ipopt counts the references to a problem and deletes it with the last. It calls get_nlp_info
/// first and finalize_solution last; the rest come in any order.
class IpoptProblem : public Ipopt::TNLP {
 public:
  /// Borrows all four; only `option` may be null.
  IpoptProblem(VqInstance* instance, const VqOption* option, VqResult* result,
               std::string* errorMessage)
      : instance(instance), option(option), result(result), errorMessage(errorMessage) {}

  [[nodiscard]] bool isLinear() const;
  [[nodiscard]] bool isMaximisation() const;

  /// Makes Ipopt maximise the objective f by handing it -f; the result still speaks of f. A scaling
  /// factor of -1 would not do: it switches off Ipopt's absolute test of complementarity, and
  /// points that are several per cent from the optimum then pass as optimal.
  void negateObjective() { objectiveSign_ = -1; }

  /// Refuses an instance whose variables are not all continuous.
  bool get_nlp_info(int& n, int& m, int& jacobianSize, int& hessianSize,
                    IndexStyleEnum& indexStyle) override;
  bool get_bounds_info(int n, double* xLower, double* xUpper, int m, double* gLower,
                       double* gUpper) override;
  /// Ipopt asks for these under "user-scaling", which the adapter sets for a maximisation. That one
  /// gets the factors that Ipopt's own scaling would compute for the negated objective, so that it
  /// runs as the minimisation of -f runs; any other problem is left as it is.
  bool get_scaling_parameters(double& objectiveScaling, bool& scaleVariables, int n,
                              double* variableScaling, bool& scaleConstraints, int m,
                              double* constraintScaling) override;
  bool get_starting_point(int n, bool wantX, double* x, bool wantZ, double* zLower, double* zUpper,
                          int m, bool wantLambda, double* lambda) override;

  bool eval_f(int n, const double* x, bool newX, double& value) override;
  bool eval_grad_f(int n, const double* x, bool newX, double* gradient) override;
  /// True even when a value is NaN: Ipopt sees that itself and shortens its step, whereas a false
  /// answer crashes it under "check_derivatives_for_naninf".
  bool eval_g(int n, const double* x, bool newX, int m, double* values) override;

  // Without `values`, these two give the positions of the entries.
  bool eval_jac_g(int n, const double* x, bool newX, int m, int size, int* rows, int* columns,
                  double* values) override;
  bool eval_h(int n, const double* x, bool newX, double objectiveFactor, int m,
              const double* lambda, bool newLambda, int size, int* rows, int* columns,
              double* values) override;

  /// Raises once the barrier parameter is about to overflow: as a NaN it makes Ipopt factorize one
  /// matrix for ever, whatever the iteration limit.
  bool intermediate_callback(Ipopt::AlgorithmMode mode, int iteration, double objective,
                             double primalInfeasibility, double dualInfeasibility, double mu,
                             double stepNorm, double regularization, double dualStep,
                             double primalStep, int trials, const Ipopt::IpoptData* data,
                             Ipopt::IpoptCalculatedQuantities* quantities) override;

  /// Fills `result`.
  void finalize_solution(Ipopt::SolverReturn reason, int n, const double* x, const double* zLower,
                         const double* zUpper, int m, const double* g, const double* lambda,
                         double objective, const Ipopt::IpoptData* data,
                         Ipopt::IpoptCalculatedQuantities* quantities) override;

  VqInstance* instance;
  const VqOption* option;
  VqResult* result;
  std::string* errorMessage;        ///< receives the message of an exception that leaves a callback
  GradientScaling gradientScaling;  ///< as Ipopt is set for this solve

 private:
  template <class Callback>
  auto notingErrors(Callback callback) {
    try {
      return callback();
    } catch (...) {
      *errorMessage = messageOfCurrentFailure();
      throw;
    }
  }

  [[nodiscard]] bool hasObjective() const;

  /// Where Ipopt starts: the initial values of `option` up to the first that is refused, and
  /// elsewhere the default start within the bounds.
  [[nodiscard]] std::vector<double> startingPoint(bool reportRefusal) const;

  /// Tells the instance of a new point in a callback that needs nothing of it, since Ipopt will not
  /// call the point new again.
  void announce(const double* x, bool newX);

  [[nodiscard]] std::vector<double> reducedCosts(std::span<const double> x, const double* zLower,
                                                 const double* zUpper,
                                                 std::span<const double> duals);

  double objectiveSign_ = 1;
};

}  // namespace vq
