/*
 * Checks IpoptSolver on smooth nonlinear programs: optima, duals, options, starting points, early
 * stops and failures. The helpers at the top build expression text, which vqilWith puts into a
 * linear model's instance. solve then runs that text through a fresh solver, so no state passes
 * from one call to the next. Where the answer alone does not show enough, outputOf captures what
 * Ipopt prints and the tests search that log.
 */
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>

#include "Solving.h"
#include "VqUtils/Text.h"
#include "solvers/VqIpoptSolver.h"
#include "support/Observe.h"
#include "support/TemporaryFolder.h"
#include "support/XmlDocument.h"

namespace vq::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Prefix of the messages for failures that arise once the instance and the options have been read.
const std::string failed = "Ipopt FAILED TO SOLVE THE PROBLEM: ";

std::string x(int index) { return concat("<variable idx='", index, "'/>"); }

// The children must already be finished text; they are joined in order without a separator, so
// nested calls build the tree from the inside out.
std::string node(std::string_view name, const auto&... children) {
  return concat('<', name, '>', children..., "</", name, '>');
}

/// The linear model with an expression added to some of its rows.
std::string vqilWith(const Model& model, const std::vector<std::pair<int, std::string>>& rows) {
  // The count in the opening tag must match the number of nl elements, so it comes from the same
  // list. Row -1 stands for the objective.
  std::string part =
      concat("<nonlinearExpressions numberOfNonlinearExpressions='", rows.size(), "'>");
  for (const auto& [row, expression] : rows) {
    append(part, "<nl idx='", row, "'>", expression, "</nl>");
  }
  // The linear part stays in place and the expressions go in just before the closing tag. A row's
  // value is thus its linear terms plus its expression, and the objective adds the columns' costs
  // in the same way.
  std::string vqil = vqilOf(model);
  return vqil.insert(vqil.find("</instanceData>"), part + "</nonlinearExpressions>");
}

Answer solve(const std::string& vqil, const std::string& vqol = "") {
  IpoptSolver solver;
  return solveWith(solver, vqil, vqol);
}

Option setting(const std::string& name, const std::string& value, const std::string& type) {
  return {"ipopt", name, value, type};
}

/// Maximise 3 x + 5 y + 7 z with x^2 <= 4, y <= 1 and z = 2. At (2, 1, 2) the row's dual is 3 / 2
/// x.
const std::string curvedMaximum = vqilWith(
    {"max", {{3, 0, 9}, {5, 0, 1}, {7, 2, 2}}, {{-inf, {}, 4}}}, {{0, node("square", x(0))}});

// The objective is 3 * 2 + 5 * 1 + 7 * 2 = 25, and the dual is 3 / (2 * 2) = 0.75. x lies between
// its bounds and has no reduced cost, while y at its upper bound and the fixed z keep their whole
// costs, as neither is in the row. The signs are those of the maximisation.
void expectCurvedMaximum(const Answer& answer) {
  EXPECT_EQ(answer.status, "locallyOptimal");
  EXPECT_THAT(answer.objective, isNear(25));
  EXPECT_THAT(answer.duals, areNear({0.75}));
  EXPECT_THAT(answer.reducedCosts, areNear({0, 5, 7}));
}

TEST(IpoptSolver, SolvesHockSchittkowski71) {
  const Column box{0, 1, 5};
  // The objective is x0 x3 (x0 + x1 + x2) + x2. The last term comes from the cost 1 of the third
  // column, so the test also covers an objective that is split between a linear and a nonlinear
  // part.
  const std::string vqil =
      vqilWith({"min", {box, box, {1, 1, 5}, box}, {{25, {}, inf}, {40, {}, 40}}},
               {{-1, node("product", x(0), x(3), node("sum", x(0), x(1), x(2)))},
                {0, node("product", x(0), x(1), x(2), x(3))},
                {1, node("sum", node("square", x(0)), node("square", x(1)), node("square", x(2)),
                         node("square", x(3)))}});
  // The checks on the answer run inside the capture, because the derivative checker's verdict is
  // found only in the printed output.
  const std::string output = outputOf([&] {
    const Answer answer = solve(vqil, vqolOf({setting("derivative_test", "second-order", "string"),
                                              setting("print_level", "4", "integer")}));
    EXPECT_EQ(answer.message, "Ipopt solver finishes to the end.");
    EXPECT_THAT(answer.description, StartsWith("SUCCESS[IPOPT]"));
    EXPECT_THAT(answer.objective, isNear(17.0140173));
    EXPECT_THAT(answer.values, areNear({1, 4.7429996, 3.8211500, 1.3794083}));
    EXPECT_THAT(answer.duals, areNear({0.5522937, -0.1614686}));
    EXPECT_THAT(answer.reducedCosts, areNear({1.0878712, 0, 0, 0}));
  });
  // The second-order check compares gradients, Jacobian and Hessian with finite differences, so an
  // error in a second derivative shows here even if the iterations still converge.
  EXPECT_THAT(output, HasSubstr("No errors detected by derivative checker."));
  EXPECT_THAT(output, HasSubstr("\nObjective value f(x*) = 1.701402e+01\n"));
}

// Ipopt reads a negative objective scaling factor as a wish to maximise, so a caller's factor or
// scaling method could collide with the model's own sense. Were the sense lost, x and y would drop
// to 0 and the objective would be 14 instead of 25.
TEST(IpoptSolver, AMaximisationStaysOneWhateverTheOptions) {
  const Option unscaled = setting("nlp_scaling_method", "none", "string");
  const Option negative = setting("obj_scaling_factor", "-2", "numeric");
  const std::vector<Option> cases[] = {
      {},
      {unscaled},
      {setting("nlp_scaling_method", "gradient-based", "string")},
      {negative},
      {negative, unscaled},
      {setting("warm_start_init_point", "yes", "string")},
      {setting("hessian_approximation", "limited-memory", "string")},
  };
  for (const std::vector<Option>& options : cases) {
    SCOPED_TRACE(vqolOf(options));
    expectCurvedMaximum(solve(curvedMaximum, vqolOf(options)));
  }
}

/// A smooth program: objective f (an expression and the columns' costs), and rows.
struct Smooth {
  std::string name;
  // Their costs form the linear part of f, and must be negated along with the expression.
  std::vector<Column> columns;
  std::vector<Row> rows;
  std::string objective;
  // Row index and expression text. The index is the row's position in rows.
  std::vector<std::pair<int, std::string>> rowExpressions;
};

/// Minimise f, or maximise -f.
std::string vqilFor(const Smooth& program, bool maximisingNegation) {
  Model model{"min", program.columns, program.rows};
  // The objective comes first, so that front() below reaches it.
  std::vector<std::pair<int, std::string>> expressions = {{-1, program.objective}};
  // Both parts of f change sign, the costs and the expression, but the rows stay as they are. The
  // two texts then describe the same feasible set and the same optimal points.
  if (maximisingNegation) {
    model.sense = "max";
    for (Column& column : model.columns) column.cost = -column.cost;
    expressions.front().second = node("negate", program.objective);
  }
  expressions.insert(expressions.end(), program.rowExpressions.begin(),
                     program.rowExpressions.end());
  return vqilWith(model, expressions);
}

std::string number(double value) { return concat("<number value='", value, "'/>"); }

/// c times the product of the powers x_j^a_j.
struct Term {
  double coefficient;
  // Pairs of a variable's index and its exponent, which may be negative or a fraction.
  std::vector<std::pair<int, double>> powers;
};

std::string posynomial(const std::vector<Term>& terms) {
  std::string sum;
  for (const Term& term : terms) {
    std::string factors = number(term.coefficient);
    for (const auto& [j, exponent] : term.powers) {
      // A power of 1 is written as the bare variable. The term {0.5, {{0, 0.5}, {6, 1}}} becomes
      // the product of 0.5, power(x0, 0.5) and x6.
      append(factors, exponent == 1 ? x(j) : node("power", x(j), number(exponent)));
    }
    append(sum, node("product", factors));
  }
  return node("sum", sum);
}

/// Fits y = a / (1 + exp(-b - c t)) to twelve points, with c <= 3.
Smooth logisticFit() {
  // The point for time t is y[t - 1], as t counts from 1.
  const double y[] = {5.308,  7.24,   9.638,  12.866, 17.069, 23.192,
                      31.443, 38.558, 50.156, 62.948, 75.995, 91.972};
  std::string squares;
  for (int t = 1; t <= 12; ++t) {
    // The variables are a, b and c in this order. The coefficient t on variable 2 makes c t, so
    // for t = 3 the exponent is -(b + 3 c).
    const std::string exponent =
        node("negate", node("sum", x(1), concat("<variable idx='2' coef='", t, "'/>")));
    const std::string curve = node("divide", x(0), node("plus", number(1), node("exp", exponent)));
    append(squares, node("square", node("minus", number(y[t - 1]), curve)));
  }
  // The costs are 0 and there are no rows: the whole problem is the sum of squares and the bound
  // on c.
  return {"logistic fit", {{0, -inf, inf}, {0, -inf, inf}, {0, -inf, 3}}, {}, node("sum", squares)};
}

/// A cost of seven positive variables held between posynomial limits.
Smooth posynomialDesign() {
  // Each line is a coefficient and its powers. The first reads 10 x0 x3^2 / (x6^0.25 x1 x5^3).
  const std::vector<Term> cost = {
      {10, {{0, 1}, {3, 2}, {6, -0.25}, {1, -1}, {5, -3}}},
      {15, {{2, 1}, {3, 1}, {0, -1}, {1, -2}, {4, -1}, {6, -0.5}}},
      {20, {{1, 1}, {5, 1}, {0, -2}, {3, -1}, {4, -2}}},
      {25, {{0, 2}, {1, 2}, {4, 0.5}, {6, 1}, {2, -1}, {5, -2}}},
  };
  const std::vector<Term> limits[] = {
      {{0.5, {{0, 0.5}, {6, 1}, {2, -1}, {5, -2}}},
       {0.7, {{0, 3}, {1, 1}, {5, 1}, {6, 0.5}, {2, -2}}},
       {0.2, {{2, 1}, {5, 2.0 / 3}, {6, 0.25}, {1, -1}, {3, -0.5}}}},
      {{1.3, {{1, 1}, {5, 1}, {0, -0.5}, {2, -1}, {4, -1}}},
       {0.8, {{2, 1}, {5, 2}, {3, -1}, {4, -1}}},
       {3.1, {{1, 0.5}, {5, 1.0 / 3}, {0, -1}, {3, -2}, {4, -1}}}},
      {{2, {{0, 1}, {4, 1}, {6, 1.0 / 3}, {2, -1.5}, {5, -1}}},
       {0.1, {{1, 1}, {4, 1}, {2, -0.5}, {5, -1}, {6, -0.5}}},
       {1, {{1, 1}, {2, 0.5}, {4, 1}, {0, -1}}},
       {0.65, {{2, 1}, {4, 1}, {6, 1}, {1, -2}, {5, -1}}}},
      {{0.2, {{1, 1}, {4, 0.5}, {6, 1.0 / 3}, {0, -2}, {3, -1}}},
       {0.3, {{0, 0.5}, {1, 2}, {2, 1}, {3, 1.0 / 3}, {6, 0.25}, {4, -2.0 / 3}}},
       {0.4, {{2, 1}, {4, 1}, {6, 0.75}, {0, -3}, {1, -2}}},
       {0.5, {{3, 1}, {6, 0.5}, {2, -2}}}},
  };
  // The negative and fractional exponents need variables above zero, which the lower bounds 0.1
  // and 0.001 ensure.
  Smooth design{"posynomial design", std::vector<Column>(7, {0, 0.1, 10}), {}, posynomial(cost)};
  design.columns[6].lower = 0.001;
  // Each limit is a sum of terms held at or below 1. The rows have no linear coefficients; their
  // values come from the expressions alone.
  for (int i = 0; i < 4; ++i) {
    design.rows.push_back({-inf, {}, 1});
    design.rowExpressions.emplace_back(i, posynomial(limits[i]));
  }
  // The cost appears a second time, as row 4 with the range 100 to 3000. When the objective is
  // negated this row must keep its sign.
  design.rows.push_back({100, {}, 3000});
  design.rowExpressions.emplace_back(4, posynomial(cost));
  return design;
}

/// The fit with a fixed variable that has a large cost and a large coefficient in a row. Ipopt
/// takes it out of the problem before it scales.
Smooth fitWithFixedVariable() {
  Smooth fit = logisticFit();
  fit.name = "logistic fit with a fixed variable";
  // It adds a constant 500 * 2 = 1000 to the objective and 300 * 2 = 600 to the row, which then
  // reads a >= -600.
  fit.columns.push_back({500, 2, 2});
  fit.rows.push_back({0, {1, 0, 0, 300}, inf});
  return fit;
}

/// The lines of Ipopt's iteration table. A zero objective prints with the sign of the zero, which
/// is left out.
std::vector<std::string> iterationsOf(const std::string& vqil, std::vector<Option> options) {
  // Level 5 makes Ipopt print the iteration table that is parsed below.
  options.push_back(setting("print_level", "5", "integer"));
  std::istringstream output(outputOf([&] { return solve(vqil, vqolOf(options)); }));
  // Matches an iteration number, an r if the step was in the restoration phase, and the objective
  // with seven decimals. Headings and the summary do not have this form.
  static const std::regex iteration(R"(^ *\d+r? *[- ]\d\.\d{7}e[-+]\d\d .*)");
  std::vector<std::string> lines;
  for (std::string line; std::getline(output, line);) {
    if (!std::regex_match(line, iteration)) continue;
    // The objective prints with seven decimals and other columns with two, so the zero has two
    // spellings.
    for (const std::string zero : {"-0.0000000e+00", "-0.00e+00"}) {
      // The minus becomes a blank instead of being erased, which keeps the columns in place:
      // "-0.00e+00" turns into " 0.00e+00". The search ends because each pass removes one match.
      for (std::size_t at; (at = line.find(zero)) != std::string::npos;) line[at] = ' ';
    }
    lines.push_back(line);
  }
  return lines;
}

// Compares the printed iterations line by line, so the two forms must take the same path and not
// merely end at the same optimum. Scaling that treated the negated objective differently would
// show up as different steps.
TEST(IpoptSolver, MaximisingMinusFRunsAsMinimisingF) {
  const std::vector<Option> optionSets[] = {
      {},
      {setting("nlp_scaling_method", "none", "string")},
      {setting("nlp_scaling_method", "gradient-based", "string")},
      {setting("obj_scaling_factor", "0.5", "numeric")},
      {setting("nlp_scaling_max_gradient", "10", "numeric")},
      {setting("fixed_variable_treatment", "make_constraint", "string")},
  };
  // The programs cover a fit without rows, a design with nonlinear rows and a problem with a fixed
  // variable. Each runs under every option set in both senses.
  for (const Smooth& program : {logisticFit(), posynomialDesign(), fitWithFixedVariable()}) {
    for (const std::vector<Option>& options : optionSets) {
      std::string trace = program.name;
      for (const Option& option : options) append(trace, ", ", option.name, ' ', option.value);
      SCOPED_TRACE(trace);
      const std::vector<std::string> iterations = iterationsOf(vqilFor(program, false), options);
      // Without this check two empty lists would count as equal, for example if the pattern no
      // longer matched the table.
      EXPECT_THAT(iterations, Not(IsEmpty()));
      EXPECT_EQ(iterationsOf(vqilFor(program, true), options), iterations);
    }
  }
}

TEST(IpoptSolver, AMaximisationWithLargeMultipliersIsSolvedToTheEnd) {
  // With more equations than free variables Ipopt frees the fixed ones within 1e-8, and their
  // multipliers dwarf the rest. A negative scaling factor then stops it at 27.3.
  const Model model{"max",
                    {{3, 0, 2}, {5, 0, 1}, {7, 2, 2}, {1, 1, 1}, {2, 1, 1}},
                    {{2, {0, 0, 1}, 2}, {1, {0, 0, 0, 1}, 1}, {1, {0, 0, 0, 0, 1}, 1}}};
  // The fixed variables give 7 * 2 + 1 + 2 = 17 and the free ones 3 * 2 + 5 * 1 = 11, together 28.
  // The tolerance 1e-3 is wide enough for the slightly relaxed bounds and far too narrow for 27.3.
  EXPECT_THAT(solve(vqilOf(model)).objective, isNear(28, 1e-3));
}

/// Solves in a folder that holds the options file.
Answer solveBeside(const std::string& optionsFile, const std::string& vqil,
                   const std::string& vqol) {
  // Ipopt looks for ipopt.opt in the working directory, which belongs to the whole process. The
  // old directory is therefore noted before the switch and restored before the temporary folder
  // goes out of scope.
  const TemporaryFolder folder;
  folder.write("ipopt.opt", optionsFile);
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  Answer answer = solve(vqil, vqol);
  std::filesystem::current_path(home);
  return answer;
}

TEST(IpoptSolver, TheOptionsFileHasTheLastWord) {
  // The file's limit of 99 must replace the 1 from the options text, with which the run would stop
  // short of the optimum. The scaling method in the file must not disturb the maximisation either.
  expectCurvedMaximum(solveBeside("nlp_scaling_method gradient-based\nmax_iter 99\n", curvedMaximum,
                                  vqolOf({setting("max_iter", "1", "integer")})));
}

TEST(IpoptSolver, AnOptionsFileThatIpoptRefusesFailsTheSolve) {
  // Ipopt would drop the line and the rest of the file, and solve without the iteration limit.
  const Answer answer =
      solveBeside("print_level 5\nmu_strategy fastest\nmax_iter 3\n", curvedMaximum, "");
  EXPECT_EQ(answer.generalStatus, "error");
  EXPECT_EQ(answer.message, failed +
                                "Ipopt refuses a setting in ipopt.opt, or cannot open the "
                                "output_file of its settings");
}

TEST(IpoptSolver, TakesItsOwnOptionsByTheirType) {
  // The numbers are read up to the first character that does not fit, so "5th" gives 5 and "1e-9
  // or so" gives 1e-09. print_user_options makes Ipopt list the settings it received, which is
  // what the checks below search.
  const std::string output = outputOf([] {
    return solve(curvedMaximum, vqolOf({setting("print_level", "5th", "integer"),
                                        setting("print_user_options", "yes", "string"),
                                        setting("tol", "1e-9 or so", "numeric"),
                                        setting("mu_init", "0.5", "Numeric"),
                                        setting("no_such_option", "1", "integer"),
                                        {"cbc", "max_iter", "1", "integer"}}));
  });
  // The list mixes the test's tolerance with values the test never gave, which the solver sets
  // itself. The limit 20000 also shows that the option addressed to cbc was passed over. The blank
  // before tol keeps longer names that end in tol from matching.
  for (const char* line : {"max_iter = 20000", " tol = 1e-09", "nlp_scaling_method = user-scaling",
                           "check_derivatives_for_naninf = yes", "EXIT: Optimal Solution Found"}) {
    EXPECT_THAT(output, HasSubstr(line));
  }
  // The type is compared with its case, so "Numeric" is not taken as "numeric" and the setting is
  // dropped.
  EXPECT_THAT(output, Not(HasSubstr("mu_init")));
}

TEST(IpoptSolver, AnEarlyStopKeepsItsStatusAndTheSignOfItsDuals) {
  // A tolerance that cannot be reached, so that the run has to end for one of the other reasons.
  const Option neverDone = setting("tol", "1e-30", "numeric");
  // In the second case acceptable_iter 0 switches off the acceptable-point test, which might
  // otherwise end the run before the tiny step does. The third case needs just one acceptable
  // iterate, and it counts as a solution, so it has no substatus.
  const struct {
    std::vector<Option> options;
    std::string status, substatus, description;
  } cases[] = {
      {{setting("max_iter", "4", "integer")}, "other", "stoppedByLimit", "MAXITER_EXCEEDED"},
      {{neverDone, setting("tiny_step_tol", "1e-3", "numeric"),
        setting("mu_min", "1e-6", "numeric"), setting("acceptable_iter", "0", "integer")},
       "other",
       "stoppedByLimit",
       "STOP_AT_TINY_STEP"},
      {{neverDone, setting("acceptable_iter", "1", "integer")},
       "locallyOptimal",
       "(absent)",
       "STOP_AT_ACCEPTABLE_POINT"},
  };
  for (const auto& [options, status, substatus, description] : cases) {
    // Kept outside the call because the substatus is read from resultText afterwards.
    IpoptSolver solver;
    const Answer answer = solveWith(solver, curvedMaximum, vqolOf(options));
    EXPECT_EQ(answer.status, status);
    EXPECT_THAT(answer.description, StartsWith(description));
    EXPECT_EQ(XmlDocument(solver.resultText).text("//status/substatus/@type"), substatus);
    // The points are only close to the optimum, hence the wide tolerance. It still tells 0.75 from
    // -0.75, the dual of the negated problem.
    EXPECT_THAT(answer.objective, isNear(25, 0.1));
    EXPECT_THAT(answer.duals, areNear({0.75}, 0.1));
    EXPECT_THAT(answer.reducedCosts, IsEmpty());
  }
}

TEST(IpoptSolver, StartsFromTheInitialValuesUpToTheFirstBadOne) {
  // The bounds are none, 3 to 10, -5 to 0, and 0 upwards, so the default start 1.7171 moves to 3
  // and to 0 for the middle two.
  const std::string vqil = vqilOf({"min", {{1, -inf, inf}, {1, 3, 10}, {1, -5, 0}, {1}}});
  // With no iterations allowed the returned values are the starting point itself. The small
  // bound_push keeps Ipopt from moving a start that lies on a bound, such as 3 or 0, visibly
  // inwards.
  const std::vector<Option> stayPut = {setting("max_iter", "0", "integer"),
                                       setting("bound_push", "1e-9", "numeric")};
  const struct {
    // Applied in the order given, not by index. NaN leaves the default for that variable and is no
    // error. In the third case 11 lies above the bound 10, and in the fourth there is no variable
    // 4; in both the -7 before it stays and the -4 after it is not used.
    std::vector<InitialValue> given;
    std::vector<double> start;
    bool refused = false;
  } cases[] = {
      {{}, {1.7171, 3, 0, 1.7171}},
      {{{2, -4}, {0, -7}, {3, NAN}, {1, 5}}, {-7, 5, -4, 1.7171}},
      {{{0, -7}, {1, 11}, {2, -4}}, {-7, 3, 0, 1.7171}, true},
      {{{0, -7}, {4, 1}, {2, -4}}, {-7, 3, 0, 1.7171}, true},
  };
  for (const auto& row : cases) {
    const std::string output = outputOf(
        [&] { EXPECT_THAT(solve(vqil, vqolOf(stayPut, row.given)).values, areNear(row.start)); });
    // A refused value is reported in the output, yet the solve still returns values, so both are
    // checked.
    EXPECT_EQ(output.find("Error in IpoptProblem::get_starting_point") != std::string::npos,
              row.refused);
  }
}

TEST(IpoptSolver, FindsAFeasiblePointWithoutAnObjective) {
  // The only row is x^2 = 9. A point is found and reported as locally optimal, but the result must
  // hold no objective value, not a zero.
  const Answer answer =
      solve(vqilAround("<variables numberOfVariables='1'><var/></variables>"
                       "<constraints numberOfConstraints='1'><con lb='9' ub='9'/></constraints>"
                       "<quadraticCoefficients numberOfQuadraticTerms='1'>"
                       "<qTerm idx='0' idxOne='0' idxTwo='0' coef='1'/></quadraticCoefficients>"));
  EXPECT_EQ(answer.status, "locallyOptimal");
  EXPECT_THAT(answer.values, areNear({3}));
  EXPECT_EQ(answer.objective, std::nullopt);
}

TEST(IpoptSolver, WarnsOfAnInfeasibleInstanceWithoutVariables) {
  IpoptSolver solver;
  // The row has no coefficients, so its value is 0, which lies outside 1 to 2.
  EXPECT_EQ(solveWith(solver, vqilOf({"min", {}, {{1, {}, 2}}})).status, "infeasible");
  EXPECT_EQ(XmlDocument(solver.resultText).text("//solution/message"),
            "Warning: this problem has zero decision variables!");
}

TEST(IpoptSolver, StepsBackFromPointsWhereAConstraintHasNoValue) {
  // Minimise x with ln x = -5 or ln x >= -5. The first step ends far below zero.
  for (const double upper : {-5.0, inf}) {
    const Model model{"min", {{1, -inf, inf}}, {{-5, {}, upper}}};
    // Both problems have the answer exp(-5), about 0.0067. Trial points at or below zero have no
    // logarithm, so the solver has to shorten the step until the row has a value again.
    EXPECT_THAT(solve(vqilWith(model, {{0, node("ln", x(0))}})).values, areNear({std::exp(-5)}));
  }
}

TEST(IpoptSolver, ATermWithAZeroFactorHasNoInfiniteSlope) {
  // Minimise a^2 + b^2 with sqrt(0 a) + a + b >= 1: 0.5 at a = b = 0.5. Minimise (0 x)^1.5 +
  // (x - 1)^2: 0 at x = 1. Where 0 a and 0 x are 0, the square root and the power are steep.
  const std::string zero = "<number value='0'/>";
  // The linear coefficients supply a + b, and the expression adds the root of 0 a.
  const Model circle{"min", {{0}, {0}}, {{1, {1, 1}, inf}}};
  const Model line{"min", {{0, -inf, inf}}};
  // The zero factor comes once from a coefficient attribute and once from a multiplication. At 0
  // the root has an infinite slope and u^1.5 an infinite second derivative, 0.75 / sqrt(u).
  // Multiplied by the factor 0 in the chain rule these would give NaN, so such terms must count as
  // 0.
  const struct {
    std::string vqil;
    double objective;
  } cases[] = {
      {vqilWith(circle, {{-1, node("plus", node("square", x(0)), node("square", x(1)))},
                         {0, node("squareRoot", "<variable idx='0' coef='0'/>")}}),
       0.5},
      {vqilWith(line, {{-1, node("plus",
                                 node("power", node("times", zero, x(0)), "<number value='1.5'/>"),
                                 node("square", node("minus", x(0), "<number value='1'/>")))}}),
       0},
  };
  const std::string checked = vqolOf({setting("derivative_test", "second-order", "string"),
                                      setting("print_level", "4", "integer")});
  for (const auto& model : cases) {
    const std::string output = outputOf([&] {
      const Answer answer = solve(model.vqil, checked);
      EXPECT_EQ(answer.status, "locallyOptimal") << model.vqil;
      EXPECT_THAT(answer.objective, isNear(model.objective));
    });
    EXPECT_THAT(output, HasSubstr("No errors detected by derivative checker."));
  }
}

TEST(IpoptSolver, FailuresBecomeErrorResults) {
  const auto ofType = [](char type) { return vqilOf({"min", {{1, 0, 1, type}}}); };
  const std::string integers = failed + "Ipopt does not solve integer programs";
  const std::string others = failed + "Ipopt does not solve programs with semi-continuous";
  // The variable is fixed at -2, where ln has no value. The cases put the logarithm once in the
  // objective and once in the row, since with no free variable there is nothing to move.
  const Model negative{"min", {{0, -2, -2}}, {{-inf, {}, 1}}};
  // The options text comes last and is empty where a case leaves it out. With
  // skip_finalize_solution_call Ipopt does not hand over its final point, so that case has to end
  // in an error too.
  const struct {
    std::string vqil, message, vqol;
  } cases[] = {
      {"", "there is no instance"},
      {curvedMaximum, "Input is either not valid or well formed", "<vqol><general></vqol>"},
      {ofType('I'), integers},
      {ofType('B'), integers},
      {ofType('D'), others},
      {ofType('J'), others},
      {ofType('S'), others},
      {vqilWith({"min", {{1}}}, {{-1, node("max", x(0), x(0))}}), failed + "Max operator"},
      {vqilOf({"min", {{1, 3, 1}}}), failed + "variable 0 has the bounds 3 and 1"},
      {vqilOf({"min", {{1}}, {{NAN, {1}, 1}}}), failed + "constraint 0 has the bounds NaN and 1"},
      {vqilOf({"min", {{1}}, {{1e300, {1}, inf}}}),
       failed + "the numbers of the instance make it overflow"},
      {vqilOf({"min", {{1}}, {}, inf}), failed + "the objective has the constant 1"},
      {vqilWith({"min", {{1}}}, {{-1, node("ln", node("negate", x(0)))}}), failed},
      {vqilWith(negative, {{-1, node("ln", x(0))}}), failed + "no variable is free"},
      {vqilWith(negative, {{0, node("ln", x(0))}}), failed + "no variable is free"},
      {curvedMaximum, failed, vqolOf({setting("linear_solver", "MA97", "string")})},
      {curvedMaximum, failed,
       vqolOf({setting("nlp_scaling_method", "equilibration-based", "string")})},
      {curvedMaximum, failed, vqolOf({setting("skip_finalize_solution_call", "yes", "string")})},
      {curvedMaximum, failed + "Ipopt cannot open the output_file of its settings",
       vqolOf({setting("output_file", "/no/such/folder/ipopt.log", "string")})},
  };
  for (const auto& [vqil, message, vqol] : cases) {
    const Answer answer = solve(vqil, vqol);
    EXPECT_EQ(answer.generalStatus, "error") << vqil << vqol;
    // Only the beginning is compared, so a case may give just the prefix where the rest of the
    // message does not matter.
    EXPECT_THAT(answer.message, StartsWith(message));
  }
}

}  // namespace
}  // namespace vq::test
