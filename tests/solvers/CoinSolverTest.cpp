/*
 * Runs small linear and integer models through CoinSolver and compares solver choice, answers and
 * messages with values worked out by hand. The tests build instance text with vqilOf or vqilAround
 * and pass it to solveWith, which takes a solver name or a solver object. One test takes the steps
 * itself, and there the order counts: set the instance, build, set the options, solve, then read
 * the result text.
 */
#include <cmath>

#include "Solving.h"
#include "instance-formats/VqiLReader.h"
#include "solvers/CoinSolver.h"
#include "support/Observe.h"
#include "support/XmlDocument.h"

namespace vq::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

/// max x + y with x + 2 y <= 4.5, both from 0 to 3
Model modelOfType(char type) {
  // The type goes to y alone. With y continuous the best point is (3, 0.75), for 3.75; with y
  // integer it is (2.5, 1), for 3.5.
  return {"max", {{1, 0, 3}, {1, 0, 3, type}}, {{-inf, {1, 2}, 4.5}}};
}

const std::string continuous = vqilOf(modelOfType('C'));
const std::string integer = vqilOf(modelOfType('I'));

TEST(CoinSolver, ChoosesByNameAndInstance) {
  // A continuous model goes to clp even when cbc is named.
  EXPECT_EQ(solveWith("cbc", continuous).solver, "ZENTRA clp");
  EXPECT_EQ(solveWith("", continuous).solver, "ZENTRA clp");
  EXPECT_EQ(solveWith("anything", vqilOf(modelOfType('B'))).solver, "ZENTRA cbc");
  // The name need only contain symphony. The relaxation would give 3.75, so 3.5 also shows that y
  // was kept integer.
  EXPECT_THAT(solveWith("my symphony", integer).objective, isNear(3.5));
}

TEST(CoinSolver, RefusesWhatTheSolverCannotTake) {
  const std::string oneVariable = "<variables numberOfVariables='1'><var/></variables>";
  const std::string quadratic = vqilAround(
      oneVariable +
      "<objectives numberOfObjectives='1'><obj numberOfObjCoef='0'/></objectives>"
      "<quadraticCoefficients numberOfQuadraticTerms='1'><qTerm idx='-1' idxOne='0' idxTwo='0'/>"
      "</quadraticCoefficients>");
  // The name "cbc clp" holds two solvers, and the message expected for it shows that clp wins.
  const struct {
    std::string solver, vqil, message;
  } cases[] = {
      {"clp", "", "there is no instance"},
      {"glpk", continuous, "a supported solver was not defined"},
      {"cbc", quadratic, "This ZENTRA Solver is not configured for nonlinear programming"},
      {"cbc clp", integer, "Clp cannot do integer programming"},
      {"vol", integer, "Vol cannot do integer programming"},
      {"dylp", integer, "DyLP cannot do integer programming"},
      {"cbc", vqilOf(modelOfType('J')), "Semi-integer and semi-continuous variables not supported"},
      {"clp", vqilOf(modelOfType('D')), "Semi-integer and semi-continuous variables not supported"},
      {"vol", vqilAround(oneVariable), "Coin solver:vol needs an objective function"},
      {"cbc", vqilOf(modelOfType('S')), "Coin solver:clp can only handle numeric variables"},
      {"symphony", vqilOf({"min", {{1}}}),
       "Coin solver:symphony needs a positive number of variables"},
      {"vol", vqilOf({"min", {{1, 0, 1}, {1}}}),
       "Vol needs a finite lower and upper bound on every variable, which variable 1 does not "
       "have"},
      {"clp", vqilOf({"min", {{1e30}}}),
       "a linear solver cannot take an objective coefficient of 1.e30"},
      {"clp", vqilOf({"min", {{1}}, {}, NAN}),
       "a linear solver cannot take an objective constant of NaN"},
      {"clp", vqilOf({"min", {{1}}, {{1, {1}, inf, 1e30}}}),
       "a linear solver cannot take a constraint constant of 1.e30"},
  };
  for (const auto& [solver, vqil, message] : cases) {
    EXPECT_EQ(solveWith(solver, vqil).message, message);
  }

  // The solver is a local here so that instanceBuilt can be read after the failure. The reader's
  // own message must come through unchanged.
  CoinSolver solver;
  EXPECT_EQ(solveWith(solver, "<vqil>").message,
            errorOf([] { return VqiLReader().readVqiL("<vqil>"); }));
  EXPECT_FALSE(solver.instanceBuilt);
}

TEST(CoinSolver, SolvesALentInstanceStepByStep) {
  // Declared before the solver, so the reader is destroyed after it.
  VqiLReader reader;
  CoinSolver solver;
  solver.instance = reader.readVqiL(continuous);
  solver.buildSolverInstance();
  solver.setSolverOptions();
  EXPECT_EQ(outputOf([&] { solver.solve(); }), "");

  EXPECT_THAT(Answer(solver.resultText).values, areNear({3, 0.75}));
  const XmlDocument result(solver.resultText);
  EXPECT_EQ(result.text("//general/instanceName"), "model");
  EXPECT_THAT(result.text("//general/serviceName"), HasSubstr("Vq Version"));
  EXPECT_THAT(result.numbers("//timingInformation/time"), ElementsAre(testing::Ge(0)));
  // The echo must show the costs as given, 1 1, and not negated for a minimisation.
  EXPECT_THAT(outputOf([&] { solver.dataEchoCheck(); }),
              AllOf(HasSubstr("coefficients: 1 2\n"), HasSubstr("maximize: 1 1\n")));
}

TEST(CoinSolver, AddsUpRepeatedCoefficients) {
  // Stored by rows, the text has the colIdx list that is edited below.
  std::string vqil = vqilOf({"max", {{1, 0, 9}, {0, 0, 9}}, {{-inf, {1, 2}, 6}}}, Storage::byRows);
  const std::string indexes = "<colIdx><el>0</el><el>1</el>";
  // Both coefficients now belong to column 0, so the row reads (1 + 2) x <= 6 and x = 2. Keeping
  // just the last would give 3, just the first 6.
  vqil.replace(vqil.find(indexes), indexes.size(), "<colIdx><el>0</el><el>0</el>");
  for (const std::string solver : {"clp", "dylp", "symphony"}) {
    EXPECT_THAT(solveWith(solver, vqil).objective, isNear(2)) << solver;
  }
}

TEST(CoinSolver, GivesTheConstantOfAnInstanceWithoutVariables) {
  for (const std::string solver : {"clp", "dylp", "vol"}) {
    EXPECT_THAT(solveWith(solver, vqilOf({.constant = 5})).objective, isNear(5)) << solver;
  }
}

TEST(CoinSolver, NamesCbcsEndings) {
  EXPECT_EQ(solveWith("cbc", vqilOf({"max", {{1, 0, inf, 'I'}}, {{1, {1}, inf}}})).description,
            "the continuous relaxation is unbounded");
  // The row is 2 x = 1. The relaxation has the point x = 0.5, so infeasibility comes from the
  // integer variable alone.
  EXPECT_EQ(solveWith("cbc", vqilOf({"max", {{1, 0, 9, 'I'}}, {{1, {2}, 1}}})).description,
            "the integer program is infeasible");
}

TEST(CoinSolver, CallsVolOptimalOnlyWhenItIs) {
  EXPECT_EQ(solveWith("vol", vqilOf({"max", {{1, 0, 3}}, {{-inf, {1}, 4}}})).status, "optimal");

  // The row wants x >= 5 but the bound stops x at 3, so the violation is at least 2.
  const Answer infeasible = solveWith("vol", vqilOf({"min", {{2, 0, 3}}, {{5, {1}, inf}}}));
  EXPECT_EQ(infeasible.status, "other");
  EXPECT_THAT(infeasible.description, ContainsRegex("violation 2.*, relative gap [.0-9]"));
  EXPECT_THAT(infeasible.objective, isNear(2 * infeasible.values.at(0)));
}

}  // namespace
}  // namespace vq::test
