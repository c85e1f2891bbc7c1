/*
 * Solves the example files in the program itself and checks which solver was used, what it
 * answered and how a refusal reads. The fixture's solve method runs one example with one solver
 * name and hands back the parsed result. Absent solvers and unsuitable problems come back through
 * the same path, as results that hold an error.
 */
#include <gmock/gmock.h>

#include "Program.h"
#include "solver-service/BuildSolver.h"
#include "support/Observe.h"

namespace vq {
namespace {

using test::errorIn;
using test::objectiveIn;
using test::XmlDocument;
using testing::DoubleNear;
using testing::HasSubstr;
using testing::Pointwise;

class LocalSolve : public testing::Test {
 protected:
  // The format option is whatever follows the first dot of the name, so linear.vqil is passed with
  // -vqil. The expectations on status and standard error hold for refused problems as well,
  // because those end with 0 too.
  XmlDocument solve(const std::string& example, const std::string& solver) const {
    const std::string format = example.substr(example.find('.') + 1);
    const test::Run run = program.run({"-" + format, "examples/" + example, "solver", solver});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    return run.result();
  }

  test::Program program;
};

TEST_F(LocalSolve, EveryExampleGetsItsStatedAnswerFromEverySolverThatTakesIt) {
  const std::vector<std::string> linear = {"clp", "cbc", "dylp", "symphony", "ipopt"};
  const struct {
    std::string example;
    std::vector<std::string> solvers;
    double objective;
    std::vector<double> point;
  } cases[] = {
      {"linear.vqil", linear, 850, {15, 20}},
      {"feed.mps", linear, 12, {3, 2}},
      {"integer.vqil", {"cbc", "symphony"}, 21, {0, 1, 1, 0}},
      {"quadratic.vqil", {"ipopt"}, 1.75, {0.75, 0.25}},
      {"nonlinear.vqil", {"ipopt"}, 264.356811, {3.744939, 7.489877}},
      {"fence.nl", {"ipopt"}, 1250, {25, 50}},
  };
  for (const auto& [example, solvers, objective, point] : cases) {
    for (const std::string& solver : solvers) {
      SCOPED_TRACE(example + " by " + solver);
      const XmlDocument result = solve(example, solver);
      // Ipopt claims only a local optimum, even for a linear problem, while the other solvers
      // listed here report optimal.
      EXPECT_EQ(result.text("//solution/status/@type"),
                solver == "ipopt" ? "locallyOptimal" : "optimal");
      EXPECT_NEAR(objectiveIn(result), objective, 1e-5);
      EXPECT_THAT(result.numbers("//variables/values/var"), Pointwise(DoubleNear(1e-5), point));
    }
  }
  // The vol solver gives approximate answers, so it gets five percent: 42.5 on either side of 850,
  // and 0.6 around 12. Its point and status are not compared.
  EXPECT_NEAR(objectiveIn(solve("linear.vqil", "vol")), 850, 0.05 * 850);
  EXPECT_NEAR(objectiveIn(solve("feed.mps", "vol")), 12, 0.05 * 12);
}

TEST_F(LocalSolve, TheExampleConfigurationBringsItsOptionsToIpopt) {
  const test::Run run = program.run({"-config", "examples/nonlinear.config"});
  EXPECT_THAT(run.output, HasSubstr(" 0  2.8274334e+02 "));  // 2 pi 3 (3 + 12), in the log
  EXPECT_NEAR(objectiveIn(run.result()), 264.356811, 1e-6);
}

TEST_F(LocalSolve, TheSolverIsChosenByNameOrElseByTheInstance) {
  // Names match in part and without regard to case, as CLPx and volume show. If two solvers occur
  // in one name, the first need not win: clp-ipopt gives Ipopt. A name that matches nothing falls
  // back to the kind of instance, so unheard-of gives cbc for integer.vqil.
  const std::array<std::string, 3> cases[] = {
      {"linear.vqil", "", "clp"},          {"integer.vqil", "", "cbc"},
      {"quadratic.vqil", "", "Ipopt"},     {"nonlinear.vqil", "", "Ipopt"},
      {"linear.vqil", "CLPx", "clp"},      {"integer.vqil", "unheard-of", "cbc"},
      {"linear.vqil", "volume", "vol"},    {"linear.vqil", "clp-ipopt", "Ipopt"},
      {"linear.vqil", "cplex-clp", "clp"},
  };
  for (const auto& [example, name, invoked] : cases) {
    EXPECT_THAT(solve(example, name).text("//solverInvoked"), HasSubstr(invoked)) << name;
  }
}

TEST_F(LocalSolve, AbsentSolversAreRefusedByName) {
  for (const std::string name : {"Lindo", "Cplex", "GLPK", "Knitro", "Bonmin", "Couenne"}) {
    EXPECT_EQ(errorIn(solve("linear.vqil", "my" + name)),
              "the " + name + " solver requested is not present");
  }
  std::string text = program.read("examples/quadratic.vqil");
  // Making one variable of the quadratic example an integer changes the solver chosen for it from
  // Ipopt to Bonmin, which is refused without having been named.
  program.write("mixed", text.insert(text.find("name=\"bonds\""), "type=\"I\" "));
  EXPECT_EQ(errorIn(program.run({"-vqil", "mixed"}).result()),
            "the Bonmin solver requested is not present");
  EXPECT_EQ(test::errorOf([] { return buildSolver("", "", nullptr); }),
            "there was a NULL instance sent to buildSolver");
}

TEST_F(LocalSolve, AnAdaptersErrorResultIsNotWrappedInAnother) {
  // The comparison is exact, so a second wrapping around the adapter's message would fail it.
  EXPECT_EQ(errorIn(solve("integer.vqil", "ipopt")),
            "Ipopt FAILED TO SOLVE THE PROBLEM: "
            "Ipopt does not solve integer programs -- please try Bonmin or Couenne");
}

TEST_F(LocalSolve, VqiLComesBeforeNlAndNlBeforeMps) {
  // The mps option stands first in the text, yet 1250 is the optimum of the nl file. Precedence
  // comes from the format, not from the position.
  const std::string others = "-mps examples/feed.mps -nl examples/fence.nl";
  EXPECT_NEAR(objectiveIn(program.run({others}).result()), 1250, 1e-5);
  EXPECT_NEAR(objectiveIn(program.run({"-vqil examples/linear.vqil", others}).result()), 850, 1e-9);
}

}  // namespace
}  // namespace vq
