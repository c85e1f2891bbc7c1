// What every solver must get right, on models whose answers are worked out by hand.

#include <algorithm>
#include <functional>
#include <memory>
#include <span>

#include "Solving.h"
#include "solvers/CoinSolver.h"
#include "solvers/VqIpoptSolver.h"

namespace vq::test {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;

template <class Adapter>
std::unique_ptr<DefaultSolver> create() {
  return std::make_unique<Adapter>();
}

struct Solver {
  std::string name;
  std::function<std::unique_ptr<DefaultSolver>()> make = create<CoinSolver>;
  std::string optimal = "optimal";
  std::string unbounded = "unbounded";
  double tolerance = 1e-6;
  bool integers = false;      ///< takes integer variables, and gives no duals
  bool needsInteger = false;  ///< leaves a continuous model to another solver
  bool needsRows = false;
  bool approximate = false;  ///< needs finite bounds, and proves nothing
  bool diverges = false;     ///< says "unbounded" when its iterates run off, feasible or not

  Option limit;  ///< stops it early on a real problem
  std::string limitDescription;
};

void PrintTo(const Solver& solver, std::ostream* out) { *out << solver.name; }

const Option oneIteration{"osi", "OsiMaxNumIteration", "1", "OsiIntParam"};

const Solver solvers[] = {
    {.name = "clp", .limit = oneIteration, .limitDescription = "iteration limit reached"},
    {.name = "dylp", .limit = oneIteration, .limitDescription = "iteration limit reached"},
    {.name = "vol",
     .tolerance = 0.1,
     .approximate = true,
     .limit = oneIteration,
     .limitDescription = "iteration limit reached"},
    {.name = "cbc",
     .unbounded = "other",
     .integers = true,
     .needsInteger = true,
     .limit = {"cbc", "maxNodes", "0"},
     .limitDescription = "node limit reached"},
    {.name = "symphony",
     .integers = true,
     .needsRows = true,
     .limit = {"symphony", "node_limit", "1"},
     .limitDescription = "node limit reached"},
    {.name = "Ipopt",
     .make = create<IpoptSolver>,
     .optimal = "locallyOptimal",
     .diverges = true,
     .limit = {"ipopt", "max_iter", "1", "integer"},
     .limitDescription = "Maximum number of iterations exceeded"},
};

struct Worked {
  std::string name;
  Model model;
  double objective;
  std::vector<double> values;
  std::vector<double> duals;
  std::vector<double> reducedCosts;
};

const Worked workedModels[] = {
    // The last two rows bind, at (2, 6). Their duals solve 3 v = 3 and 2 u + 2 v = 5.
    {"production",
     {"max",
      {{3, 0, 10}, {5, 0, 10}},
      {{-inf, {1}, 4}, {-inf, {0, 2}, 12}, {-inf, {3, 2}, 18}},
      10},
     46,
     {2, 6},
     {0, 1.5, 1},
     {0, 0}},
    // Less their constants the rows are x + y + z >= 4 and x - y <= 2. The duals solve u + v = 2
    // and u - v = 3, which leaves 4 - u for z.
    {"constraint constants",
     {"min",
      {{2, 0, 5}, {3, 0, 5}, {4, 0, 5}},
      {{5, {1, 1, 1}, inf, 1}, {-inf, {1, -1}, 0, -2}},
      -1},
     8,
     {3, 1, 0},
     {2.5, -0.5},
     {0, 0, 1.5}},
    // The columns 0, 6, 7 and 8 lie between their bounds and in one binding row each, whose dual is
    // therefore their cost. Column 5 and the last row are empty.
    {"every pattern of bounds",
     {"min",
      {{1, -inf, inf},
       {3, 1, inf},
       {-2, -inf, 3},
       {-1, -1, 2},
       {2, 4, 4},
       {1, 0, 5},
       {-1},
       {1},
       {1, -inf, inf}},
      {{2, {1, 1, 0, 0, 1}, 2},
       {-inf, {0, 0, 1, 0, 0, 0, 1}, 5},
       {6, {0, 0, 0, 1, 0, 0, 0, 1}, inf},
       {-2, {0, 0, 0, -1, 0, 0, 0, 0, 1}, 7},
       {-inf, {1, 0, 0, 0, 0, 0, 1}, inf},
       {-1, {}, 1}},
      7},
     9,
     {-3, 1, 3, 2, 4, 0, 2, 4, 0},
     {1, -1, 1, 1, 0, 0},
     {0, 2, -1, -1, 1, 1, 0, 0, 0}},
    {"no rows", {"min", {{1, -1, 4}, {-2, 0, 3}}, {}, 3}, -4, {-1, 3}, {}, {1, -2}},
    {"rows without coefficients", {"min", {{1, -1, 4}}, {{-1, {}, 1}}}, -1, {-1}, {0}, {1}},
    // The relaxation takes the first two items and half of the third, for 22.
    {"knapsack",
     {"max",
      {{8, 0, 1, 'B'}, {11, 0, 1, 'B'}, {6, 0, 1, 'B'}, {4, 0, 1, 'B'}},
      {{-inf, {5, 7, 4, 3}, 14}},
      -30},
     -9,
     {0, 1, 1, 1}},
    {"integers with fractional bounds",
     {"min", {{5, -4.5, 3.5, 'I'}, {-1, 0.5, 2.5, 'I'}}, {{-2, {-5, 1}, inf}}},
     -22,
     {-4, 2}},
    // The row leaves x1 = (-10 - x0 - 4 - 2 x3) / 5, and each unit of x3 gains 4 - 1.6.
    {"mixed, which Cbc's preprocessing gets wrong",
     {"max",
      {{-3, -2, 1, 'I'}, {4, -6.5, -1.5}, {1, -1, -1, 'I'}, {4, -4, 1, 'I'}},
      {{-inf, {1, 5, -4, 2}, -10}}},
     -2.2,
     {-2, -2.8, -1, 1}},
    // The rows make x4 = 1. With x0 = 1 they allow x1 = 1 at most, and so x3 = 0 at least, for 8;
    // with x0 = 0 the best is 5.
    {"mixed, which SYMPHONY's probing gets wrong",
     {"max",
      {{5, 0, 1, 'B'}, {0, -inf, 2, 'I'}, {-1, -3, 2}, {-2, -1, inf, 'I'}, {0, 0, 1, 'B'}},
      {{-inf, {0, 0, 0, 0, -5}, -2}, {0, {0, 3, 0, 4, -1}, inf}, {-10, {-1, -5}, -3}}},
     8,
     {1, 1, -3, 0, 1}},
};

const Model infeasibleModels[] = {
    {"min", {{1, 0, 9}, {1, 0, 9}}, {{-inf, {1, 1}, 1}, {2, {1, 1}, inf}}},
    {"min", {{1, 0, 9}}, {{0, {1}, 5}, {1, {}, 2}}},
    // The last column could improve the objective for ever, if there were a point to start from.
    {"min", {{1}, {1}, {-1}}, {{-inf, {1, 1}, 1}, {2, {1, 1}, inf}}},
    {"min", {{1, 0, 9, 'I'}, {1, 0, 9, 'I'}}, {{1, {2, -2}, 1}}},
};

const Model unboundedModels[] = {
    {"min", {{-1}, {-1}}, {{-1, {1, -1}, 1}}},
    {"min", {{1, 0, 9}, {-1}}, {{2, {1}, 5}}},
    {"min", {{-1, 0, inf, 'I'}, {-1, 0, inf, 'I'}}, {{-1, {1, -1}, 1}}},
    {"min", {{1, -inf, inf, 'I'}}, {{-inf, {2}, inf}}},
    // Clp, left to itself, finds an optimum at 0.
    {"max", {{0, -2}, {2, -2}}, {{-4, {-5, 5}, 0}, {-2, {4, -4}, inf}, {0, {}, 1}}},
};

void negate(std::vector<double>& numbers) {
  for (double& number : numbers) number = -number;
}

/// The same problem in the other sense.
Worked mirrored(Worked worked) {
  worked.model.sense = worked.model.sense == "min" ? "max" : "min";
  for (Column& column : worked.model.columns) column.cost = -column.cost;
  worked.model.constant = -worked.model.constant;
  worked.objective = -worked.objective;
  negate(worked.duals);
  negate(worked.reducedCosts);
  return worked;
}

class Conformance : public testing::TestWithParam<Solver> {
 protected:
  [[nodiscard]] bool takes(const Model& model) const {
    const auto fits = [this](const Column& column) {
      return (solver.integers || column.type == 'C') &&
             (!solver.approximate || (column.lower > -inf && column.upper < inf));
    };
    const auto isEmpty = [](const Row& row) { return row.coefficients.empty(); };
    return std::ranges::all_of(model.columns, fits) &&
           !(solver.needsRows && std::ranges::all_of(model.rows, isEmpty));
  }

  [[nodiscard]] Answer solve(const std::string& vqil, const std::string& vqol = "") const {
    const auto adapter = solver.make();
    adapter->solverName = solver.name;
    Answer answer = solveWith(*adapter, vqil, vqol);
    EXPECT_EQ(answer.solver, "ZENTRA " + solver.name) << answer.message;
    return answer;
  }

  [[nodiscard]] Answer solve(Model model, Storage storage = Storage::byColumns) const {
    if (solver.needsInteger) model.columns.push_back({0, 0, 0, 'I'});
    Answer answer = solve(vqilOf(model, storage));
    if (solver.needsInteger && !answer.values.empty()) answer.values.pop_back();
    return answer;
  }

  void expectSolved(const Worked& worked, Storage storage) const {
    SCOPED_TRACE(worked.name + ", " + worked.model.sense);
    const Answer answer = solve(worked.model, storage);
    EXPECT_THAT(answer.status, AnyOf(solver.optimal, solver.approximate ? "other" : ""));
    EXPECT_THAT(answer.objective, isNear(worked.objective, solver.tolerance));
    EXPECT_THAT(answer.values, areNear(worked.values, solver.tolerance));
    if (solver.integers) {
      EXPECT_THAT(answer.duals, IsEmpty());
      EXPECT_THAT(answer.reducedCosts, IsEmpty());
    } else {
      EXPECT_THAT(answer.duals, areNear(worked.duals, solver.tolerance));
      EXPECT_THAT(answer.reducedCosts, areNear(worked.reducedCosts, solver.tolerance));
    }
  }

  void expectStatus(std::span<const Model> models, const std::string& status) const {
    for (const Model& model : models) {
      if (!takes(model)) continue;
      SCOPED_TRACE(vqilOf(model));
      const Answer answer = solve(model);
      const bool runsOff = solver.diverges && model.columns.back().upper == inf;
      EXPECT_THAT(answer.status,
                  AnyOf(status, solver.approximate ? "other" : "", runsOff ? "unbounded" : ""));
      if (solver.integers) {
        EXPECT_EQ(answer.objective, std::nullopt);
        EXPECT_THAT(answer.values, IsEmpty());
      }
    }
  }

  const Solver& solver = GetParam();
};

TEST_P(Conformance, FindsTheWorkedAnswers) {
  for (const Worked& worked : workedModels) {
    if (!takes(worked.model)) continue;
    for (const Storage storage : {Storage::byColumns, Storage::byRows}) {
      expectSolved(worked, storage);
      expectSolved(mirrored(worked), storage);
    }
  }
}

TEST_P(Conformance, TellsInfeasibleFromUnbounded) {
  expectStatus(infeasibleModels, "infeasible");
  expectStatus(unboundedModels, solver.unbounded);
}

TEST_P(Conformance, StopsAtALimit) {
  const std::string vqil = solver.approximate ? vqilOf(workedModels[0].model)
                                              : vqilOfSample(solver.integers ? "lseu" : "brandy");
  const Answer answer = solve(vqil, vqolOf({solver.limit}));
  EXPECT_EQ(answer.status, "other");
  EXPECT_THAT(answer.description, HasSubstr(solver.limitDescription));
}

TEST_P(Conformance, ReachesPublishedOptima) {
  struct Published {
    std::string name;
    double objective;
    bool integers = false;
  };
  const Published problems[] = {{"afiro", -464.75314286}, {"brandy", 1518.5098965},
                                {"e226", -11.638929066},  {"finnis", 172791.06559},
                                {"p0033", 3089, true},    {"lseu", 1120, true}};
  if (solver.approximate) return;  // none of them has finite bounds
  for (const auto& [name, objective, integers] : problems) {
    if (integers ? !solver.integers : solver.needsInteger) continue;
    SCOPED_TRACE(name);
    const Answer answer = solve(vqilOfSample(name));
    EXPECT_EQ(answer.status, solver.optimal);
    EXPECT_THAT(answer.objective, isNear(objective, solver.tolerance * std::abs(objective)));
  }
}

INSTANTIATE_TEST_SUITE_P(Solvers, Conformance, testing::ValuesIn(solvers),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vq::test
