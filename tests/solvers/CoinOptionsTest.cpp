/*
 * Checks what solver options and initial values do to a solve by Clp, Cbc, DyLP, SYMPHONY and Vol.
 * Helpers write an instance and an option document as text, `solveWith` runs one solver on the
 * two, and the tests compare the parts of its `Answer`. Small models whose optimum can be worked
 * out by hand show the effect of an option, and sample instances serve where a limit has to cut a
 * real search short. Much of this is about the reason given for an answer: a limit may be named
 * where it stopped the run, but not merely because it was set.
 */
#include "Solving.h"
#include "instance-formats/VqiLReader.h"
#include "option/VqOption.h"
#include "option/VqoLReader.h"
#include "solvers/CoinSolver.h"
#include "solvers/StartingPoint.h"
#include "support/Observe.h"
#include "support/TemporaryFolder.h"

namespace vq::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The optimum is 10 + 7 at (3, 2), whatever the type.
std::string vqilOfType(char type) {
  // Maximizes x + 2y + 10 with x in 1..3, y in 0..5 and x + 3y at most 9. At (3, 2) the row is
  // exactly full, and 3 + 2 * 2 = 7. As y is whole there anyway, an integer column changes
  // nothing.
  return vqilOf({"max", {{1, 1, 3}, {2, 0, 5, type}}, {{-inf, {1, 3}, 9}}, 10});
}

// The optimum is the same for all solvers, but only Cbc gets an integer column.
std::string vqilFor(const std::string& solver) { return vqilOfType(solver == "cbc" ? 'I' : 'C'); }

// Meant for a solver that is not run here. It makes the option list non-empty without setting
// anything for the solver at hand, and that alone has effects: Cbc prints, and initial values are
// looked at.
const Option foreign{"ipopt", "tol", "1", "numeric"};

TEST(CoinOptions, AnOffsetReplacesTheConstant) {
  const std::string vqol = vqolOf({{"osi", "OsiObjOffset", "2.5", "OsiDblParam"}});
  for (const std::string solver : {"clp", "cbc", "dylp", "symphony", "vol"}) {
    // The offset is subtracted, and the constant 10 is gone: 7 - 2.5 = 4.5, not 17 - 2.5. The wide
    // tolerance leaves room for Vol, whose volume algorithm gives approximate answers.
    EXPECT_THAT(solveWith(solver, vqilFor(solver), vqol).objective, isNear(4.5, 0.3)) << solver;
  }
}

TEST(CoinOptions, TolerancesReachTheBridges) {
  // The column ends at 1 and the row asks for 1.001, so the instance is infeasible by 0.001, which
  // a primal tolerance of 0.1 covers.
  const std::string nearlyFeasible = vqilOf({"min", {{0, 0, 1}}, {{1.001, {1}, inf}}});
  const std::string vqol = vqolOf({{"osi", "OsiPrimalTolerance", "0.1", "OsiDblParam"},
                                   {"osi", "OsiDualTolerance", "1e9", "OsiDblParam"}});
  for (const std::string solver : {"dylp", "vol"}) {
    EXPECT_NE(solveWith(solver, nearlyFeasible).status, "optimal") << solver;
    EXPECT_EQ(solveWith(solver, nearlyFeasible, vqol).status, "optimal") << solver;
  }
}

TEST(CoinOptions, DecideWhetherTheLibraryPrints) {
  const auto prints = [](const std::string& solver, const std::vector<Option>& options) {
    return !outputOf([&] { return solveWith(solver, vqilFor(solver), vqolOf(options)); }).empty();
  };
  // With the value "TRUE" this hint makes Clp print. The same name under another type does not,
  // nor does an option for another solver.
  const Option talk{"osi", "OsiDoReducePrint", "TRUE", "OsiHintParam"};
  EXPECT_FALSE(prints("clp", {foreign}));
  EXPECT_TRUE(prints("clp", {talk}));
  EXPECT_FALSE(prints("clp", {{"osi", "OsiDoReducePrint", "false", "OsiIntParam"}}));
  EXPECT_FALSE(prints("symphony", {}));
  EXPECT_FALSE(prints("cbc", {}));
  EXPECT_TRUE(prints("cbc", {foreign}));
}

TEST(CoinOptions, TheLastStrengthHoldsAndNoSolverCanBeForced) {
  const Option hint{"osi", "OsiDoScale", "true", "OsiHintParam"};
  const Option force{"osi", "OsiForceDo", "", "OsiHintStrength"};
  const Option attempt{"osi", "OsiHintTry", "", "OsiHintStrength"};
  for (const std::string solver : {"clp", "cbc", "dylp", "symphony", "vol"}) {
    SCOPED_TRACE(solver);
    // The strength stands behind the hint and governs it all the same. In the second list the
    // force comes first and the attempt last, and the attempt wins, so the order among the
    // strengths is what counts.
    EXPECT_EQ(solveWith(solver, vqilFor(solver), vqolOf({hint, force})).generalStatus, "error");
    EXPECT_EQ(solveWith(solver, vqilFor(solver), vqolOf({force, hint, attempt})).generalStatus,
              "normal");
  }
  EXPECT_THAT(solveWith("clp", vqilFor("clp"), vqolOf({hint, force})).message,
              StartsWith("Coin Solver Error: "));
}

TEST(CoinOptions, HarmfulOnesGiveAnErrorResult) {
  // The names show how Cbc's options are matched: "IMPORT" is caught regardless of case, "maxN" as
  // a shortened name, and "import=-" with its value inside the name. Options that read standard
  // input have to be refused, as a solve would otherwise wait for input.
  const struct {
    Option option;
    std::string message;
  } cases[] = {
      {{"osi", "OsiObjOffset", "nan", "OsiDblParam"}, "cannot take an objective offset of NaN"},
      {{"cbc", ""}, "is not the name of an option"},
      {{"cbc", "-"}, "is not the name of an option"},
      {{"cbc", "stdin"}, "would read standard input"},
      {{"cbc", "import=-"}, "would read standard input"},
      {{"cbc", "IMPORT", "other.mps"}, "would keep Cbc from solving the instance"},
      {{"cbc", "quit"}, "would keep Cbc from solving the instance"},
      {{"cbc", "maxN"}, "needs a value"},
      {{"symphony", "node_limit", "many"}, "needs a number"},
      {{"symphony", "time_limit", ""}, "needs a number"},
      {{"symphony", std::string(2000, 'x'), "1"}, "is too long"},
      // The library exits.
      {{"symphony", "prep_level", "none"}, "ended without an answer (exit status 1)"},
  };
  // The exit status in the last message is that of another process: the test goes on to compare
  // it, so an exit inside the library must not take its caller along.
  for (const auto& [option, message] : cases) {
    EXPECT_THAT(solveWith(option.solver, vqilOfType('I'), vqolOf({option})).message,
                HasSubstr(message));
  }
}

// Cbc's driver copies a name into a buffer of 200 characters, and prints into one of 1000 its
// command line, "command line - Vq -sec=1 -solve -quit (default strategy 1)", also as a second run
// has it with "-preprocess=off", and the file names that it makes of values.
TEST(CoinOptions, CbcRefusesTextsLongerThanItsBuffersHold) {
  const std::string tooLong = "a Cbc option is too long";
  const std::string tooLongTogether = "the Cbc options are too long";
  const Option talk{"cbc", "log", "1"};  // the first "log" keeps the driver from printing the line
  const auto digits = [](std::size_t count) { return std::string(count, '1'); };
  const auto letters = [](std::size_t count) { return std::string(count, 'a'); };
  const TemporaryFolder folder;
  // The subtraction makes the whole path, with its slash, exactly `length` characters long,
  // however long the temporary folder's name is. `length` must exceed the folder's path by at
  // least 2, or the unsigned difference wraps around or leaves no name.
  const auto mipStartFile = [&](std::size_t length) {  // with a line that it names
    return folder.write(std::string(length - folder.path().size() - 1, 'm'), "1x a 5\n");
  };
  // The limits follow from counting. For "sec" the fixed text of the line has 57 characters and "
  // -preprocess=off" adds 16, so 926 digits make 999, which with the closing null just fill the
  // buffer of 1000. For "preprocess" the fixed text is 7 longer, hence 919. "Unable to open file "
  // has 20 characters, so a path may have 979, the slash and 978 letters. A name of 199 characters
  // and its null fill the 200.
  const struct {
    std::vector<Option> options;
    std::string refusal;  // empty where Cbc takes them
  } cases[] = {
      {{{"cbc", "sec", digits(926)}}, ""},
      {{{"cbc", "sec", digits(927)}}, tooLongTogether},
      {{{"cbc", "preprocess", letters(919)}}, ""},
      {{{"cbc", "preprocess", letters(920)}}, tooLongTogether},
      {{{"cbc", letters(199)}}, ""},
      {{{"cbc", letters(200)}}, tooLong},
      // Where even a single run goes past the buffer.
      {{{"cbc", "sec", digits(944)}}, tooLongTogether},
      {{{"cbc", "preprocess", letters(990)}}, tooLongTogether},
      {{{"cbc", letters(990)}}, tooLong},
      {{{"cbc", "sec", digits(460)}, {"cbc", "maxN", digits(459)}}, ""},
      {{{"cbc", "sec", digits(460)}, {"cbc", "maxN", digits(460)}}, tooLongTogether},
      {{talk, {"cbc", "sec", digits(990)}}, ""},
      // "Unable to open file /aaa...", and mipStart's "Reading: /tmp/.../mmm, line 1 - ..." in 256
      // characters, where a line's number can have 11.
      {{talk, {"cbc", "export", '/' + letters(978)}}, ""},
      {{talk, {"cbc", "export", '/' + letters(979)}}, tooLong},
      {{{"cbc", "mipStart", mipStartFile(167)}}, ""},
      {{{"cbc", "mipStart", mipStartFile(168)}}, tooLong},
      {{{"cbc", "mipStart", mipStartFile(200)}}, tooLong},
      {{{"cbc", "mipStart", '\\' + letters(166)}}, ""},  // a whole path, as after "/"
  };
  for (const auto& [options, refusal] : cases) {
    const Answer answer = solveWith("cbc", vqilOfType('I'), vqolOf(options));
    // Shows lengths instead of the texts, which would fill the log with repeated characters.
    SCOPED_TRACE(testing::Message() << options.back().name.size() << " and "
                                    << options.back().value.size() << " characters");
    if (refusal.empty()) {
      EXPECT_EQ(answer.generalStatus, "normal");
    } else {
      EXPECT_EQ(answer.message, refusal);
    }
  }

  // The first answer here is no solution, and a second run follows.
  Model careless{"max",
                 {{1, 0, 9, 'I'}, {1.1, 0, 9, 'I'}},
                 {{-inf, {2.1, 2.3}, 8.99}, {-inf, {1, -3.3}, 0.7}}};
  // The added rows can never bind, since x + y is at most 18; they just make the instance large.
  careless.rows.resize(200, {-inf, {1, 1}, 99});
  const Option tolerance{"cbc", "primalTolerance", "0.5"};
  // The tolerance option takes 21 characters of the line, so 905 digits bring the second run's
  // line to 999.
  EXPECT_EQ(solveWith("cbc", vqilOf(careless), vqolOf({tolerance, {"cbc", "sec", digits(905)}}))
                .description,
            "there are numerical difficulties");
  // With 921 digits the first run's line would still fit, at 999 characters, and the second run's
  // would have 1015. The refusal therefore has to allow for the second run before the first one
  // starts.
  EXPECT_EQ(
      solveWith("cbc", vqilOf(careless), vqolOf({tolerance, {"cbc", "sec", digits(921)}})).message,
      tooLongTogether);
}

TEST(CoinOptions, UnknownOnesAreHarmless) {
  for (const std::string solver : {"cbc", "symphony"}) {
    // Such an option must neither be refused nor keep the solver from the optimum, unlike a known
    // name with a bad value.
    const std::string vqol = vqolOf({{solver, "noSuchOption", "word"}});
    EXPECT_THAT(solveWith(solver, vqilOfType('I'), vqol).objective, isNear(17)) << solver;
  }
}

TEST(CoinOptions, CbcTakesCommandsAndLimits) {
  // The command has no value and overrides the instance's own "max": the smallest x + 2y + 10 is
  // at (1, 0), with 1 + 10 = 11.
  const Answer turned = solveWith("cbc", vqilFor("cbc"), vqolOf({{"cbc", "minimize"}}));
  EXPECT_THAT(turned.values, areNear({1, 0}));
  EXPECT_THAT(turned.objective, isNear(11));

  // Heuristics and cuts are off so that Cbc does not come upon a solution before the node limit of
  // 0 stops it; the answer then has neither an objective nor values.
  const Answer stopped = solveWith(
      "cbc", vqilOfSample("lseu"),
      vqolOf({{"cbc", "heuristics", "off"}, {"cbc", "cuts", "off"}, {"cbc", "maxNodes", "0"}}));
  EXPECT_EQ(stopped.description, "node limit reached");
  EXPECT_EQ(stopped.objective, std::nullopt);
  EXPECT_THAT(stopped.values, IsEmpty());
}

TEST(CoinOptions, CbcStartsFromTheSettingsOfItsCommand) {
  // As the `cbc` command logs it: the objective takes only whole values, and the feasibility pump
  // tries to find a first point.
  const std::string log = outputOf([] {
    // The "log" option is needed here, as Cbc is otherwise silent about these settings. The
    // increment lies just below 1 because whole objective values differ by at least 1.
    return solveWith("cbc", vqilOfSample("p0033"), vqolOf({{"cbc", "log", "1"}}));
  });
  EXPECT_THAT(log, HasSubstr("Cutoff increment increased from 1e-05 to 0.9999"));
  EXPECT_THAT(log, HasSubstr("Cbc0038I Pass"));
}

TEST(CoinOptions, ALimitDoesNotMakeAProblemInfeasible) {
  // Lies below the optimum of afiro, about -464.75, so the dual simplex method passes it on the
  // way and stops.
  const Option dualLimit{"osi", "OsiDualObjectiveLimit", "-500", "OsiDblParam"};
  EXPECT_EQ(solveWith("clp", vqilOfSample("afiro"), vqolOf({dualLimit})).description,
            "dual objective limit reached");
  const Option iterationLimit{"osi", "OsiMaxNumIteration", "70", "OsiIntParam"};
  EXPECT_EQ(solveWith("cbc", vqilOfSample("p0548"), vqolOf({iterationLimit})).description,
            "iteration limit reached");
  // Both bounds lie below the optimum 1120 of lseu, so the search ends with nothing found. That
  // looks like infeasibility, but the bound is the reason and has to be named.
  for (const Option& cutoff : {dualLimit, Option{"cbc", "cutoff", "1000"}}) {
    EXPECT_EQ(solveWith("cbc", vqilOfSample("lseu"), vqolOf({cutoff})).description,
              "dual objective limit reached");
  }
  // The same for SYMPHONY: 3000 is below the optimum of p0033, which is 3089.
  const Option upperBound{"symphony", "upper_bound", "3000"};
  EXPECT_EQ(solveWith("symphony", vqilOfSample("p0033"), vqolOf({upperBound})).description,
            "dual objective limit reached");
}

TEST(CoinOptions, CbcNamesALimitOnlyWhenItCutTheRunShort) {
  // The row asks for 2x + 2y = 1. The left side is even for whole numbers, though x = 0.5 and y =
  // 0 satisfy it without the integer condition.
  const std::string odd = vqilOf({"min", {{0, 0, 10, 'I'}, {0, 0, 10, 'I'}}, {{1, {2, 2}, 1}}});
  // No subset of the weights sums to 201. The proof takes a thousand simplex iterations, yet no
  // single solve more than 20.
  const std::string knapsack = vqilOf({"min",
                                       std::vector<Column>(8, {0, 0, 1, 'B'}),
                                       {{201, {27, 31, 30, 66, 41, 59, 52, 97}, 201}}});
  const std::string infeasible = "the integer program is infeasible";
  // An iteration limit of 100 lies between the two counts for the knapsack, above any single solve
  // and below their sum. "Infeasible" is therefore the right answer there, and adding up the
  // iterations and comparing the sum with the limit would wrongly name the limit.
  const struct {
    std::string vqil;
    Option limit;
    std::string description;
  } cases[] = {
      {odd, {"cbc", "maxIt", "1000000"}, infeasible},
      {odd, {"osi", "OsiMaxNumIteration", "1000000", "OsiIntParam"}, infeasible},
      {odd, {"cbc", "sec", "1000"}, infeasible},
      {knapsack, {"cbc", "maxIt", "100"}, infeasible},
      {knapsack, {"osi", "OsiMaxNumIteration", "100", "OsiIntParam"}, infeasible},
      // A solve of the search cut short, one of the preprocessing, and the clock.
      {vqilOfSample("p0033"),
       {"osi", "OsiMaxNumIteration", "13", "OsiIntParam"},
       "iteration limit reached"},
      {vqilOfSample("p0548"), {"cbc", "maxIt", "70"}, "iteration limit reached"},
      {vqilOfSample("p0201"), {"cbc", "sec", "0.001"}, "time limit reached"},
  };
  for (const auto& [vqil, limit, description] : cases) {
    EXPECT_EQ(solveWith("cbc", vqil, vqolOf({limit})).description, description)
        << limit.name << " = " << limit.value;
  }
}

TEST(CoinOptions, CbcProvesNothingFromASolveThatALimitCutShort) {
  // Here Cbc concludes from solves of the search cut short that the point it has is optimal; the
  // optima are 7615 and 1120.
  const struct {
    std::string sample;
    Option limit;
    double objective;
  } cases[] = {
      {"p0201", {"cbc", "maxIt", "50"}, 7665},
      {"p0201", {"osi", "OsiMaxNumIteration", "50", "OsiIntParam"}, 7665},
      {"lseu", {"cbc", "maxIt", "20"}, 1318},
  };
  // The points delivered are worse than the optima, 7665 against 7615 and 1318 against 1120, so
  // the status must not be "optimal". They are still solutions, which is why the objective is
  // kept.
  for (const auto& [sample, limit, objective] : cases) {
    const Answer answer = solveWith("cbc", vqilOfSample(sample), vqolOf({limit}));
    EXPECT_EQ(answer.status, "other") << sample << ' ' << limit.name;
    EXPECT_EQ(answer.description, "iteration limit reached") << sample << ' ' << limit.name;
    EXPECT_THAT(answer.objective, isNear(objective)) << sample << ' ' << limit.name;  // kept
  }
  // Nothing can start: the limit, not "unknown", is why nothing is proven.
  EXPECT_EQ(solveWith("cbc", vqilOfSample("p0201"), vqolOf({{"cbc", "maxIt", "0"}})).description,
            "iteration limit reached");
}

TEST(CoinOptions, ACutoffSpeaksOnlyForASearchThatNoLimitCutShort) {
  // Below 7615, the optimum, nothing is to be found; below 7620 it is. Cut short, the search
  // finds neither 7615 nor that nothing beats 7620.
  const std::string p0201 = vqilOfSample("p0201");
  const Option cutoff{"cbc", "cutoff", "7620"};
  const Option dualLimit{"osi", "OsiDualObjectiveLimit", "7620", "OsiDblParam"};
  const std::string cutOff = "dual objective limit reached";
  // The cutoff may be named where the search ran to its end, as with 7610, which lies below 7615.
  // With 7620 the optimum is within reach, so a search that was cut short must name its own limit.
  // A limit of a million iterations is not reached, and 7615 is found without any remark.
  const struct {
    std::vector<Option> options;
    std::string description;
    std::optional<double> objective;
  } cases[] = {
      {{{"cbc", "maxIt", "40"}, cutoff}, "iteration limit reached", std::nullopt},
      {{{"cbc", "maxIt", "55"}, cutoff}, "iteration limit reached", std::nullopt},
      {{{"osi", "OsiMaxNumIteration", "40", "OsiIntParam"}, dualLimit},
       "iteration limit reached",
       std::nullopt},
      {{{"cbc", "sec", "0.001"}, cutoff}, "time limit reached", std::nullopt},
      {{{"cbc", "cutoff", "7610"}}, cutOff, std::nullopt},
      {{{"cbc", "maxIt", "1000000"}, cutoff}, "(absent)", 7615},
  };
  for (const auto& [options, description, objective] : cases) {
    const Answer answer = solveWith("cbc", p0201, vqolOf(options));
    // The first option identifies the case, so the limit stands before the cutoff wherever there
    // are both.
    EXPECT_EQ(answer.description, description) << options[0].name << " = " << options[0].value;
    // An empty `objective` is a demand of its own: no objective may be delivered, not merely an
    // unexpected one tolerated.
    if (objective) {
      EXPECT_THAT(answer.objective, isNear(*objective)) << options[0].name;
    } else {
      EXPECT_EQ(answer.objective, std::nullopt) << options[0].name << " = " << options[0].value;
    }
  }
}

TEST(CoinOptions, APointOfCbcsThatIsNoSolutionIsNotDelivered) {
  // With this tolerance it finds x = 2.09, with and without preprocessing.
  const Option careless{"cbc", "primalTolerance", "0.5"};
  // The best solution is (2, 2) with 2 + 2.2 = 4.2. (1, 3) would give 4.3 but needs 2.1 + 6.9 = 9
  // in the first row, 0.01 more than allowed, and (3, 1) gives 4.1. A tolerance of 0.5 blurs such
  // differences.
  Model model{"max",
              {{1, 0, 9, 'I'}, {1.1, 0, 9, 'I'}},
              {{-inf, {2.1, 2.3}, 8.99}, {-inf, {1, -3.3}, 0.7}}};
  EXPECT_THAT(solveWith("cbc", vqilOf(model), vqolOf({careless})).values, areNear({2, 2}));

  model.rows.resize(200, {-inf, {1, 1}, 99});  // too large for a second opinion
  const Answer answer = solveWith("cbc", vqilOf(model), vqolOf({careless}));
  EXPECT_EQ(answer.description, "there are numerical difficulties");
  // No values at all are better than a point that breaks the instance's conditions.
  EXPECT_THAT(answer.values, IsEmpty());

  // Where a limit has cut its solves short too, the limit is why nothing is proven.
  Model cramped{"max", {{1, 0, 9, 'I'}, {1.1, 0, 9, 'I'}, {1.2, 0, 9, 'I'}, {1.3, 0, 9, 'I'}}, {}};
  // The remainders give coefficients between 1 and 4.7 that look irregular but are the same in
  // each run. Row 0 has 1, 1.74, 2.48 and 3.22, with the upper bound 8.99.
  for (int r = 0; r < 40; ++r) {
    std::vector<double> coefficients(4);
    for (int k = 0; k < 4; ++k) coefficients[k] = 1 + ((7 * r + 13 * k) % 11) * 0.37;
    cramped.rows.push_back({-inf, coefficients, 8.99 + 0.61 * r});
  }
  // The 180 further rows cannot bind, as four columns of at most 9 add up to 36. They make this
  // instance large as well.
  cramped.rows.resize(220, {-inf, {1, 1, 1, 1}, 99});
  const Answer limited =
      solveWith("cbc", vqilOf(cramped), vqolOf({careless, {"cbc", "maxIt", "3"}}));
  EXPECT_EQ(limited.description, "iteration limit reached");
  EXPECT_THAT(limited.values, IsEmpty());
}

TEST(CoinOptions, InitialValuesAreCheckedAndDoNoHarm) {
  // The first number of an initial value is the column's index and the second its value. Column 0
  // ranges from 1 to 3, so 0.5 and 3.5 miss it on either side, and with two columns the index 2 is
  // the first one out of range.
  const auto messageFor = [](InitialValue value, const std::vector<Option>& options) {
    return solveWith("clp", vqilFor("clp"), vqolOf(options, {value})).message;
  };
  EXPECT_EQ(messageFor({2, 1}, {foreign}), "Illegal index value in variable initialization");
  EXPECT_EQ(messageFor({0, 0.5}, {foreign}), "Initial value outside of bounds");
  EXPECT_EQ(messageFor({0, 3.5}, {foreign}), "Initial value outside of bounds");
  EXPECT_EQ(messageFor({0, 3.5}, {}), "(absent)");  // they count only beside solver options

  // This is the optimum (3, 2) itself, with the columns given in reverse order.
  const std::string optimalStart = vqolOf({foreign}, {{1, 2}, {0, 3}});
  // A list may hold fewer entries than its count; the slot left over is no initial value.
  const std::string two = "numberOfVar='2'";
  std::string roomForMore = optimalStart;
  // The text must occur in the document: if `find` gave npos, `replace` would throw.
  roomForMore.replace(roomForMore.find(two), two.size(), "numberOfVar='3'");
  for (const std::string solver : {"clp", "cbc", "dylp", "symphony"}) {
    EXPECT_THAT(solveWith(solver, vqilFor(solver), optimalStart).objective, isNear(17)) << solver;
    EXPECT_THAT(solveWith(solver, vqilFor(solver), roomForMore).objective, isNear(17)) << solver;
  }
}

// Neither a null slot, which setters can leave, nor one that a document left unfilled is an entry.
TEST(CoinOptions, AnEmptySlotOfTheInitialValuesIsNone) {
  VqiLReader reader;
  VqInstance& instance = *reader.readVqiL(vqilFor("clp"));
  VqOption built;
  InitVarValue given;
  given.idx = 1;
  given.value = 4;
  // The null stands before the real entry, so code that stops at the first null instead of
  // skipping it misses the value 4.
  const InitVarValue* entries[] = {nullptr, &given};
  ASSERT_TRUE(built.setInitVarValuesSparse(2, entries));
  VqoLReader optionReader;
  VqOption& read = *optionReader.readVqoL(
      R"(<vqol><optimization><variables><initialVariableValues numberOfVar="2"><var idx="0"
      value="2"/></initialVariableValues></variables></optimization></vqol>)");
  // The list read has two slots with one filled, and this call adds the entry for column 1 to it.
  ASSERT_TRUE(read.setAnotherInitVarValue(1, 4));
  for (const VqOption* option : {&built, &read}) {
    // The start before the initial values is (1, 0), the point within the bounds nearest to 0.
    // What no entry names keeps that value.
    std::vector<double> point = pointNearest(0, instance);
    applyInitialValues(*option, instance, point);
    // `built` sets just column 1 and gives (1, 4); `read` also sets column 0 to 2 and gives (2,
    // 4).
    EXPECT_THAT(point, ElementsAre(option == &built ? 1 : 2, 4));
  }
}

TEST(CoinOptions, AFailureIsAnnouncedAndNotRepeated) {
  CoinSolver solver;
  EXPECT_EQ(outputOf([&] { return solveWith(solver, vqilFor("clp"), "<vqol><broken"); }),
            "THERE IS AN ERROR\n");
  // The options count as applied although reading them failed. The second `solve` therefore does
  // not try them again and reaches the optimum 17 without them.
  EXPECT_TRUE(solver.optionsApplied);
  solver.solve();
  EXPECT_THAT(Answer(solver.resultText).objective, isNear(17));
}

}  // namespace
}  // namespace vq::test
