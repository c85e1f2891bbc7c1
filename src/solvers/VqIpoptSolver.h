// The adapter for Ipopt, the interior-point solver for smooth nonlinear programs.
#pragma once

#include <memory>
#include <string>

#include "solvers/DefaultSolver.h"

namespace vq {

/// Finds a local optimum of the first objective. Ipopt's settings are, each overriding the one
/// before: the adapter's fixed ones, the solver options for "ipopt", and the file "ipopt.opt" in
/// the working directory.
class IpoptSolver : public DefaultSolver {
 public:
  IpoptSolver();
  ~IpoptSolver() override;

  void solve() override;
  void buildSolverInstance() override;
  void setSolverOptions() override;

  /// What went wrong in one of the callbacks; Ipopt itself only tells that something did.
  std::string errorMessage;

 private:
  struct Library;
  std::unique_ptr<Library> library_;  // null until the instance is built
};

}  // namespace vq
