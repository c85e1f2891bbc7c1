/*
 * Finds a solver for a name and runs it to a result text. buildSolver replaces an empty name by a
 * default drawn from the instance, looks the name up in a table of words, and has makeAdapter
 * create the object that does the work. A table entry with an absentAs text ends in an ErrorClass
 * there.
 */
#include "solver-service/BuildSolver.h"

#include <array>
#include <memory>
#include <utility>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "instance/VqInstance.h"
#include "solvers/CoinSolver.h"
#include "solvers/ProblemClass.h"
#include "solvers/VqIpoptSolver.h"

namespace vq {
namespace {

struct KnownSolver {
  std::string_view word;
  std::string_view absentAs;  ///< how a refusal calls a solver that is not linked
};

/// In the order in which they are looked for in a name.
constexpr auto knownSolvers = std::to_array<KnownSolver>({
    {"ipopt"},
    {"lindo", "Lindo"},
    {"clp"},
    {"cplex", "Cplex"},
    {"glpk", "GLPK"},
    {"dylp"},
    {"symphony"},
    {"knitro", "Knitro"},
    {"vol"},
    {"bonmin", "Bonmin"},
    {"couenne", "Couenne"},
});

// The word may stand anywhere in the name, so "myclp" gives clp. The name "cbc" has no entry and
// is served by the fallback.
KnownSolver solverNamedIn(std::string_view name) {
  for (const KnownSolver& solver : knownSolvers) {
    if (name.find(solver.word) != std::string_view::npos) return solver;
  }
  return {"cbc"};
}

std::string_view defaultSolverFor(VqInstance* instance) {
  if (instance == nullptr) throw ErrorClass("there was a NULL instance sent to buildSolver");
  const bool nonlinear = isNonlinear(*instance);
  if (hasIntegers(*instance)) return nonlinear ? "bonmin" : "cbc";
  return nonlinear ? "ipopt" : "clp";
}

std::unique_ptr<DefaultSolver> makeAdapter(const KnownSolver& solver) {
  if (!solver.absentAs.empty()) {
    throw ErrorClass(concat("the ", solver.absentAs, " solver requested is not present"));
  }
  if (solver.word == "ipopt") return std::make_unique<IpoptSolver>();
  auto adapter = std::make_unique<CoinSolver>();
  adapter->solverName = solver.word;
  return adapter;
}

}  // namespace

std::string buildSolver(std::string_view solverName, std::string_view optionText,
                        VqInstance* instance) {
  if (solverName.empty()) solverName = defaultSolverFor(instance);
  const std::unique_ptr<DefaultSolver> adapter = makeAdapter(solverNamedIn(solverName));
  // The three calls below take no arguments, so the instance and options must be stored first.
  adapter->instance = instance;
  adapter->optionText = optionText;
  adapter->buildSolverInstance();
  adapter->setSolverOptions();
  adapter->solve();
  // The pointer is const but the adapter is not, so its text can be moved out.
  return std::move(adapter->resultText);
}

}  // namespace vq
