// Builders called after get-methods: every later answer is for the instance as it then stands,
// whatever had been derived before, and so the same as that of a fresh instance built with the
// same calls. Under the sanitizers these tests show too that nothing derived before a builder
// goes on reading what the builder replaced.
#include <gmock/gmock.h>

#include <functional>
#include <iomanip>
#include <sstream>
#include <vector>

#include "Instances.h"
#include "instance/expression/ExpressionText.h"
#include "support/Observe.h"

namespace vq::test {
namespace {

using testing::ElementsAre;

// The last two arguments are the first and last position to take, both inclusive: three terms give
// 0 and 2. Empty lists give 0 and -1, an empty range, which the builder "no quadratic terms"
// relies on.
bool setQuadratic(VqInstance& instance, std::vector<int> rows, std::vector<int> ones,
                  std::vector<int> twos, std::vector<double> coefficients) {
  return instance.setQuadraticTerms(countOf(rows), rows.data(), ones.data(), twos.data(),
                                    coefficients.data(), 0, countOf(rows) - 1);
}

// A sparse vector made from literal lists. Its length comes from the indexes alone, so both lists
// must be equally long. The buffers are copies, because the lists are gone once the constructor
// returns.
struct Coefficients : SparseVector {
  Coefficients(std::vector<int> someIndexes, std::vector<double> someValues) {
    number = countOf(someIndexes);
    indexes = Buffer<int>::copyOf(someIndexes);
    values = Buffer<double>::copyOf(someValues);
  }
};

//   minimise  x0^2 + x1^2                     (quadratic terms)
//   row 0     sqrt(x0) + x0 + 2 x1 <= 20      (the square root as an nl element)
// At (4, 1): objective 17, gradient (8, 2); row 0 is 8 with the Jacobian (1.25, 2).
std::unique_ptr<VqInstance> theModel() {
  auto instance = std::make_unique<VqInstance>();
  const std::string names[] = {"x0", "x1"};
  const Coefficients none({}, {});
  // Each count is set before its entries, since an index outside the count is refused, as "a
  // constraint outside" shows further down.
  instance->setVariableNumber(2);
  instance->setVariables(2, names, nullptr, nullptr, nullptr);
  instance->setObjectiveNumber(1);
  // Objectives have negative row numbers, -1 being the first. This one gets no linear
  // coefficients, so its value comes from the quadratic terms and the constant 0.
  instance->addObjective(-1, "cost", "min", 0, 1, &none);
  instance->setConstraintNumber(1);
  instance->addConstraint(0, "row", -infiniteBound, 20, 0);
  // By rows: row 0 spans positions 0 to 2 and gives x0 the coefficient 1 and x1 the coefficient 2.
  buildMatrix(*instance, false, {0, 2}, {0, 1}, {1, 2});
  setQuadratic(*instance, {-1, -1}, {0, 1}, {0, 1}, {1, 1});
  addNl(*instance, 0, makeNode(NodeKind::sqrt, makeVariable(0)));
  return instance;
}

// Longer than the model needs, so that the builders that add a third variable still find a value
// for it, here 2.
constexpr double x[] = {4, 1, 2, 3};
constexpr double objLambda[] = {1, 1};
// Row 0 has the multiplier 0, so the square root adds nothing to the Hessian values of the
// Lagrangian, and the expected entries are whole numbers.
constexpr double conLambda[] = {0, 2, 3};

// A variable without an entry in the sparse row has the coefficient 0. If an index came twice, the
// first would count.
double entryOf(const SparseVector& row, int variable) {
  for (int k = 0; k < row.number; ++k) {
    if (row.indexes[k] == variable) return row.values[k];
  }
  return 0;
}

// The example of the fault: each builder answers true, and what comes after it is derived anew.
TEST(BuildersAfterUse, TheDerivativesFollowTheBuilders) {
  const auto instance = theModel();
  const auto row0 = [&] { return instance->calculateAllConstraintFunctionValues(x, true)[0]; };
  const auto jacobianEntry = [&](int variable) {
    return entryOf(*instance->calculateConstraintFunctionGradient(x, 0, true), variable);
  };
  const auto objective = [&] { return instance->calculateAllObjectiveFunctionValues(x, true)[0]; };
  const auto hessian = [&] {
    const SparseHessianMatrix& matrix =
        *instance->calculateLagrangianHessian(x, objLambda, conLambda, true, 2);
    // The values are copied out, and only the first `number` of them, because the matrix belongs
    // to the instance and the next builder may replace it.
    return std::vector(matrix.values.begin(), matrix.values.begin() + matrix.number);
  };
  // sqrt(4) + 4 + 2 * 1 = 8. Asking for all four answers now makes sure that something has been
  // derived before the first builder runs.
  EXPECT_EQ(row0(), 8);
  EXPECT_EQ(jacobianEntry(1), 2);
  EXPECT_EQ(objective(), 17);
  EXPECT_THAT(hessian(), ElementsAre(2, 2));

  // Only the coefficient of x1 changes, from 2 to 5: row 0 becomes 2 + 4 + 5 = 11, and the entry
  // for x0 stays 1 / (2 * sqrt(4)) + 1 = 1.25.
  ASSERT_TRUE(buildMatrix(*instance, false, {0, 2}, {0, 1}, {1, 5}));
  EXPECT_EQ(row0(), 11);
  EXPECT_EQ(jacobianEntry(0), 1.25);
  EXPECT_EQ(jacobianEntry(1), 5);

  const double constants[] = {100};
  // Only the constants are given; the other arrays are null. The constant is added to the row: 11
  // + 100 = 111.
  ASSERT_TRUE(instance->setConstraints(1, nullptr, nullptr, nullptr, constants));
  EXPECT_EQ(row0(), 111);

  // The new term 10 * x0 * x1 adds 40 to the objective, 17 + 40 = 57. The gradient is 2 * 4 + 10 *
  // 1 = 18 and 2 * 1 + 10 * 4 = 42.
  ASSERT_TRUE(setQuadratic(*instance, {-1, -1, -1}, {0, 1, 0}, {0, 1, 1}, {1, 1, 10}));
  EXPECT_EQ(objective(), 57);
  EXPECT_THAT(listed(instance->calculateObjectiveFunctionGradient(x, -1, true)),
              ElementsAre(18, 42));
  // Three entries, not four: the mixed derivative 10 stands once for both halves of the symmetric
  // matrix.
  EXPECT_THAT(hessian(), ElementsAre(2, 10, 2));

  // The count grows first and the new slot is filled after it; the number is asked for in between,
  // while slot 2 is still waiting.
  ASSERT_TRUE(instance->setVariableNumber(3));
  EXPECT_EQ(instance->getVariableNumber(), 3);
  ASSERT_TRUE(instance->addVariable(2, "x2", 0, 1, 'C'));
  // The gradient is dense, so x2 has an entry although the objective does not use it.
  EXPECT_THAT(listed(instance->calculateObjectiveFunctionGradient(x, -1, true)),
              ElementsAre(18, 42, 0));
  EXPECT_THAT(listed(instance->getVariableNames()), ElementsAre("x0", "x1", "x2"));

  // The matrix again, by columns now: it replaces the one given by rows.
  ASSERT_TRUE(buildMatrix(*instance, true, {0, 1, 2, 2}, {0, 0}, {1, 7}));
  // True means that the matrix was given by columns. Four starts serve three columns, and the last
  // column, from 2 to 2, is empty. Row 0 is now 2 + 4 + 7 + 100 = 113.
  EXPECT_TRUE(instance->getLinearConstraintCoefficientMajor());
  EXPECT_EQ(row0(), 113);
  EXPECT_EQ(jacobianEntry(1), 7);
}

// ---- The same calls on a used instance and on a fresh one ----

/// The answer of a call as text: its result, or the message that it raised.
template <class Call>
std::string outcomeOf(Call&& call) {
  // Works for a bool and for a pointer, where null reads as "false". Only ErrorClass is turned
  // into text; another exception would leave the test.
  try {
    return call() ? "true" : "false";
  } catch (const ErrorClass& error) {
    return "raises " + error.message;
  }
}

// A named step on an instance. For a builder the result counts as its answer; for a request it is
// thrown away, so its lambda only has to turn what it derives into a bool.
struct Call {
  const char* name;
  std::function<bool(VqInstance&)> call;
};

// Reads the count from instanceData itself, so that the builder that uses it calls no get-method.
int variablesIn(const VqInstance& instance) {
  return instance.instanceData->variables->numberOfVariables;
}
int constraintsIn(const VqInstance& instance) {
  return instance.instanceData->constraints->numberOfConstraints;
}

// They fit each instance that the others leave, so that any sequence of them builds a model.
const Call builders[] = {
    {"new linear coefficients",
     [](VqInstance& i) {
       return buildMatrix(i, false, {0, 2}, {0, 1}, {1, 5});
     }},
    {"a constraint constant",
     [](VqInstance& i) { return i.addConstraint(0, "row", -infiniteBound, 20, 100); }},
    {"new quadratic terms",
     [](VqInstance& i) {
       // Three terms in the objective and one, 3 * x1^2, in row 0, so that a constraint becomes
       // quadratic as well.
       return setQuadratic(i, {-1, -1, -1, 0}, {0, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 10, 3});
     }},
    {"a third variable",
     [](VqInstance& i) { return i.setVariableNumber(3) && i.addVariable(2, "x2", 0, 9, 'C'); }},
    {"a second constraint",
     [](VqInstance& i) {
       // A second row needs a third start, so the matrix is given anew along with the constraint.
       // The chain stops at the first step that is refused.
       return i.setConstraintNumber(2) && i.addConstraint(1, "more", 1, 1, -2) &&
              buildMatrix(i, false, {0, 2, 3}, {0, 1, 0}, {1, 2, 4});
     }},
    {"coefficients by columns",
     [](VqInstance& i) {
       // x_j has the coefficient j + 3 in the last row
       std::vector<int> starts, rows;
       std::vector<double> values;
       // The sizes come from the instance as it stands, because earlier builders may have added a
       // variable or a row. With three variables and two rows the starts are 0, 1, 2, 3, the rows
       // 1, 1, 1 and the values 3, 4, 5.
       const int n = variablesIn(i), m = constraintsIn(i);
       for (int j = 0; j < n; ++j) {
         starts.push_back(j);
         rows.push_back(m - 1);
         values.push_back(j + 3);
       }
       // The closing start: n columns need n + 1 starts.
       starts.push_back(n);
       return buildMatrix(i, true, starts, rows, values);
     }},
    {"the objective anew",
     [](VqInstance& i) {
       // The indexes are out of order on purpose of the case: x1 has the coefficient 3 and x0 has
       // -1.
       const Coefficients coefficients({1, 0}, {3, -1});
       return i.addObjective(-1, "gain", "max", 5, 2, &coefficients);
     }},
    {"the objectives as a list",
     [](VqInstance& i) {
       const std::string names[] = {"a", "b"}, senses[] = {"min", "min"};
       const double constants[] = {1, 2};
       const Coefficients first({0}, {1}), second({1}, {2});
       const SparseVector* coefficients[] = {&first, &second};
       // The second objective must exist before a quadratic term can name its row, -2. Setting the
       // terms last also replaces those that earlier builders gave.
       return i.setObjectiveNumber(2) &&
              i.setObjectives(2, names, senses, constants, nullptr, coefficients) &&
              setQuadratic(i, {-2, -1}, {0, 1}, {1, 1}, {1, 2});
     }},
    {"new bounds", [](VqInstance& i) { return i.addVariable(0, "x0", 1, 16, 'C'); }},
    {"quadratic nl elements",
     [](VqInstance& i) {
       // Row 0 gets the same pair of variables twice, in both orders: 3 * x0 * x1 and 0.5 * x1 *
       // x0, together 3.5 * x0 * x1. A term of another row stands between them.
       const int rows[] = {0, -1, 0}, ones[] = {0, 1, 1}, twos[] = {1, 1, 0};
       const double coefficients[] = {3, 1, 0.5};
       return i.setQuadraticTermsInNonlinearExpressions(3, rows, ones, twos, coefficients);
     }},
    {"no quadratic terms", [](VqInstance& i) { return setQuadratic(i, {}, {}, {}, {}); }},
    {"the name", [](VqInstance& i) { return i.setInstanceName("renamed"); }},
    // refused, and changing nothing
    {"a negative number of nl terms",
     [](VqInstance& i) {
       // The arrays are real, so the refusal can only come from the count.
       const int none[] = {0};
       const double coefficient[] = {1};
       return i.setQuadraticTermsInNonlinearExpressions(-1, none, none, none, coefficient);
     }},
    {"a negative number of variables", [](VqInstance& i) { return i.setVariableNumber(-1); }},
    {"a constraint outside", [](VqInstance& i) { return i.addConstraint(5, "", 0, 0, 0); }},
    {"a list of another length",
     [](VqInstance& i) { return i.setConstraints(7, nullptr, nullptr, nullptr, nullptr); }},
    // refused after a change
    {"a sense in capitals",
     [](VqInstance& i) {
       const Coefficients coefficients({0}, {1});
       return i.addObjective(-1, "loss", "MIN", 0, 1, &coefficients);
     }},
};

/// Calls that derive more and more.
const Call requests[] = {
    {"nothing", [](VqInstance&) { return true; }},
    {"the counts",
     [](VqInstance& i) {
       return i.getVariableNumber() + i.getObjectiveNumber() + i.getConstraintNumber() +
                  i.getNumberOfQuadraticTerms() + i.getNumberOfNonlinearExpressions() >
              0;
     }},
    {"the arrays",
     [](VqInstance& i) {
       // The chain stops at the first empty or null answer, and what stands after it is then not
       // asked for.
       return !i.getVariableUpperBounds().empty() && !i.getConstraintConstants().empty() &&
              !i.getDenseObjectiveCoefficients().empty() &&
              i.getLinearConstraintCoefficientsInRowMajor() &&
              i.getLinearConstraintCoefficientsInColumnMajor() && i.getQuadraticTerms() &&
              !i.getQuadraticRowIndexes().empty();
     }},
    {"the row trees", [](VqInstance& i) { return !i.getNonlinearExpressionTreeIndexes().empty(); }},
    {"the Mod trees", [](VqInstance& i) { return i.initForAlgDiff(); }},
    {"values from the trees",
     [](VqInstance& i) { return !i.calculateAllConstraintFunctionValues(x, true).empty(); }},
    {"the Jacobian",
     [](VqInstance& i) {
       return i.calculateAllConstraintFunctionGradients(x, nullptr, nullptr, true, 1);
     }},
    {"the Hessian",
     [](VqInstance& i) { return i.calculateLagrangianHessian(x, objLambda, conLambda, true, 2); }},
    {"the Lagrangian", [](VqInstance& i) { return i.getLagrangianExpTree(); }},
    {"a Taylor sweep",
     [](VqInstance& i) {
       const auto positions = i.getAllNonlinearVariablesIndexMap();
       const int k = countOf(positions);
       // The forward sweep of order 0 comes first, because the reverse sweep works from the values
       // it leaves. Each nonlinear variable is set to 2, where the square root has a derivative.
       i.forwardAD(0, std::vector<double>(k, 2));
       return !i.reverseAD(1,
                           std::vector<double>(i.getNumberOfNonlinearExpressionTreeModIndexes(), 1))
                   .empty();
     }},
    {"a printed model", [](VqInstance& i) { return !i.printModel().empty(); }},
};

/// Everything that a caller can ask of an instance, as text.
class Answers {
 public:
  // With 17 significant digits two different doubles never give the same text, so comparing texts
  // compares values exactly.
  explicit Answers(VqInstance& instance) : instance_(instance) { text_ << std::setprecision(17); }

  // Asks one question and adds one line. A message that is raised is an answer too, so the two
  // instances must also fail alike. The question is answered before any of its value is written,
  // so no half-written value precedes a message.
  template <class Ask>
  Answers& add(const char* name, Ask ask) {
    text_ << name << ':';
    try {
      write(ask(instance_));
    } catch (const ErrorClass& error) {
      text_ << " raises " << error.message;
    }
    text_ << '\n';
    return *this;
  }

  std::string text() const { return text_.str(); }

 private:
  template <class T>
  void write(const T& value) {
    // Strings have begin() as well, so they are kept out of this branch and written whole. Lists
    // and pairs nest: {1, 2} becomes " [ 1 2 ]", and a map is written as a list of pairs.
    if constexpr (requires { value.begin(); } && !std::is_convertible_v<T, std::string_view>) {
      text_ << " [";
      for (const auto& entry : value) write(entry);
      text_ << " ]";
    } else if constexpr (requires { value.first; }) {
      text_ << " (";
      write(value.first);
      write(value.second);
      text_ << " )";
    } else {
      text_ << ' ' << value;
    }
  }

  VqInstance& instance_;
  std::ostringstream text_;
};

/// Some answers depend on what was asked before them: how many rows have a tree so far, and the
/// trees as far as terms have been folded into them. `derivedFirst` asks for everything first.
std::string answersOf(VqInstance& instance, bool derivedFirst) {
  // What is derived here brings a used and a fresh instance to the same state before the first
  // question. A message raised on the way is dropped.
  if (derivedFirst) outcomeOf([&] { return instance.getLagrangianHessianSparsityPattern(); });
  Answers answers(instance);
  const auto eachRow = [](VqInstance& i, auto ask) {
    std::vector<std::string> rows;
    // Objectives come first, from the last to the first, then the constraints: one of each gives
    // rows -1 and 0.
    for (int row = -i.getObjectiveNumber(); row < i.getConstraintNumber(); ++row) {
      try {
        rows.push_back(concat(ask(row)));
      } catch (const ErrorClass& error) {
        // The message takes the place of the row's answer, so one failing row does not hide the
        // others.
        rows.push_back(error.message);
      }
    }
    return rows;
  };
  const auto matrix = [](const SparseMatrix* m) {
    // A missing matrix gives an empty list, while a matrix without entries gives a list of three
    // lists, so the two stay distinct in the text.
    if (!m) return std::vector<std::vector<double>>{};
    return std::vector<std::vector<double>>{
        std::vector<double>(m->starts.begin(), m->starts.end()),
        std::vector<double>(m->indexes.begin(), m->indexes.end()),
        std::vector<double>(m->values.begin(), m->values.end())};
  };
  // The order is part of the comparison: a question may derive something that later answers depend
  // on, so both instances are asked the same things in the same order.
  answers.add("name", [](VqInstance& i) { return i.getInstanceName(); })
      .add("source", [](VqInstance& i) { return i.getInstanceSource(); })
      .add("variables", [](VqInstance& i) { return i.getVariableNumber(); })
      .add("objectives", [](VqInstance& i) { return i.getObjectiveNumber(); })
      .add("constraints", [](VqInstance& i) { return i.getConstraintNumber(); })
      .add("coefficients", [](VqInstance& i) { return i.getLinearConstraintCoefficientNumber(); })
      .add("quadratic terms", [](VqInstance& i) { return i.getNumberOfQuadraticTerms(); })
      .add("nl elements", [](VqInstance& i) { return i.getNumberOfNonlinearExpressions(); })
      .add("variable names", [](VqInstance& i) { return i.getVariableNames(); })
      .add("lower bounds", [](VqInstance& i) { return i.getVariableLowerBounds(); })
      .add("upper bounds", [](VqInstance& i) { return i.getVariableUpperBounds(); })
      .add("types", [](VqInstance& i) { return i.getVariableTypes(); })
      .add("objective names", [](VqInstance& i) { return i.getObjectiveNames(); })
      .add("senses", [](VqInstance& i) { return i.getObjectiveMaxOrMins(); })
      .add("objective constants", [](VqInstance& i) { return i.getObjectiveConstants(); })
      .add("weights", [](VqInstance& i) { return i.getObjectiveWeights(); })
      .add("coefficient numbers", [](VqInstance& i) { return i.getObjectiveCoefficientNumbers(); })
      .add("sparse objectives",
           [](VqInstance& i) {
             // Two lists for each objective, its indexes and then its values, with the stored
             // order of the entries kept.
             std::vector<std::vector<double>> rows;
             for (const auto& row : i.getObjectiveCoefficients()) {
               rows.emplace_back(row->indexes.begin(), row->indexes.end());
               rows.emplace_back(row->values.begin(), row->values.end());
             }
             return rows;
           })
      .add("dense objectives", [](VqInstance& i) { return i.getDenseObjectiveCoefficients(); })
      .add("constraint names", [](VqInstance& i) { return i.getConstraintNames(); })
      .add("constraint lower bounds", [](VqInstance& i) { return i.getConstraintLowerBounds(); })
      .add("constraint upper bounds", [](VqInstance& i) { return i.getConstraintUpperBounds(); })
      .add("constraint constants", [](VqInstance& i) { return i.getConstraintConstants(); })
      .add("constraint types", [](VqInstance& i) { return i.getConstraintTypes(); })
      .add("column major", [](VqInstance& i) { return i.getLinearConstraintCoefficientMajor(); })
      .add("by rows",
           [&](VqInstance& i) { return matrix(i.getLinearConstraintCoefficientsInRowMajor()); })
      .add("by columns",
           [&](VqInstance& i) { return matrix(i.getLinearConstraintCoefficientsInColumnMajor()); })
      .add("quadratic",
           [](VqInstance& i) {
             const QuadraticTerms* terms = i.getQuadraticTerms();
             if (!terms) return std::vector<std::vector<double>>{};
             return std::vector<std::vector<double>>{
                 {terms->rowIndexes.begin(), terms->rowIndexes.end()},
                 {terms->varOneIndexes.begin(), terms->varOneIndexes.end()},
                 {terms->varTwoIndexes.begin(), terms->varTwoIndexes.end()},
                 terms->coefficients};
           })
      .add("quadratic rows", [](VqInstance& i) { return i.getQuadraticRowIndexes(); })
      .add("row trees", [](VqInstance& i) { return i.getNonlinearExpressionTreeIndexes(); })
      .add("nonlinear rows",
           [](VqInstance& i) {
             return std::pair(i.getNumberOfNonlinearObjectives(),
                              i.getNumberOfNonlinearConstraints());
           })
      .add("Mod trees", [](VqInstance& i) { return i.getNonlinearExpressionTreeModIndexes(); })
      .add("nonlinear variables",
           [](VqInstance& i) { return i.getAllNonlinearVariablesIndexMap(); })
      .add("infix",
           [&](VqInstance& i) {
             return eachRow(i, [&](int row) { return i.getNonlinearExpressionTreeInInfix(row); });
           })
      .add("Mod infix",
           [&](VqInstance& i) {
             return eachRow(i, [&](int row) {
               const VqExpressionTree* tree = i.getNonlinearExpressionTreeMod(row);
               // A row without a tree answers "none", which differs from a row for which the call
               // raises a message.
               return tree ? infixText(*tree->root) : "none";
             });
           })
      .add("model", [](VqInstance& i) { return i.printModel(); })
      .add("objective values",
           [](VqInstance& i) { return i.calculateAllObjectiveFunctionValues(x, true); })
      .add("constraint values",
           [](VqInstance& i) { return i.calculateAllConstraintFunctionValues(x, true); })
      .add("row values",
           [&](VqInstance& i) {
             return eachRow(i, [&](int row) { return i.calculateFunctionValue(row, x, true); });
           })
      .add("Jacobian",
           [](VqInstance& i) {
             const SparseJacobianMatrix& m =
                 *i.calculateAllConstraintFunctionGradients(x, nullptr, nullptr, true, 1);
             return std::vector<std::vector<double>>{
                 {m.starts.begin(), m.starts.end()},
                 {m.constantCounts.begin(), m.constantCounts.end()},
                 {m.indexes.begin(), m.indexes.end()},
                 {m.values.begin(), m.values.end()}};
           })
      .add("gradients",
           [](VqInstance& i) {
             return i.calculateAllObjectiveFunctionGradients(x, nullptr, nullptr, true, 1);
           })
      .add("Hessian",
           [](VqInstance& i) {
             const SparseHessianMatrix* m =
                 i.calculateLagrangianHessian(x, objLambda, conLambda, true, 2);
             // A null result is an answer like the others and is written as an empty list.
             if (!m) return std::vector<std::vector<double>>{};
             return std::vector<std::vector<double>>{
                 {m->rowIndexes.begin(), m->rowIndexes.end()},
                 {m->columnIndexes.begin(), m->columnIndexes.end()},
                 {m->values.begin(), m->values.end()}};
           })
      .add("Hessian of row 0",
           [](VqInstance& i) {
             const SparseHessianMatrix* m = i.calculateHessian(x, 0, true);
             return m ? std::vector<double>(m->values.begin(), m->values.end())
                      : std::vector<double>{};
           })
      .add("Lagrangian", [](VqInstance& i) { return infixText(*i.getLagrangianExpTree()->root); });
  return answers.text();
}

/// The nl elements as they stand in the tree.
std::string elementsOf(const VqInstance& instance) {
  // Reads the elements directly, without a get-method, so that looking at them derives nothing.
  // The count is written apart from the list, so a mismatch between them shows. Each slot must
  // hold an element with a tree, though the tree may lack a root.
  std::ostringstream text;
  const NonlinearExpressions& part = *instance.instanceData->nonlinearExpressions;
  text << part.numberOfNonlinearExpressions << " elements\n";
  for (const auto& element : part.nl) {
    const VqExpressionTree& tree = *element->expressionTree;
    text << element->idx << (element->ownsExpressionTree ? " owns its tree" : " lends its tree")
         << (tree.ownsNodes ? " with its nodes: " : " without its nodes: ")
         << (tree.root ? infixText(*tree.root) : "no root") << '\n';
  }
  return text.str();
}

/// After a builder that answered true, the used instance is the fresh one: its elements are as the
/// builders left them, and it has derived nothing. After one that refused, it has changed nothing.
void expectTheSame(VqInstance& used, VqInstance& fresh, std::string_view outcome) {
  const bool built = outcome == "true";
  if (built) {
    // This must come before answersOf, whose questions build row trees that can take over the
    // nodes of the elements. After a refusal the used instance may still hold such trees, so the
    // elements are compared only once both have derived the same.
    EXPECT_EQ(elementsOf(used), elementsOf(fresh));
  }
  EXPECT_EQ(answersOf(used, !built), answersOf(fresh, !built));
  // Checked again, since the answers themselves must have left the same marks on both sets of
  // elements.
  EXPECT_EQ(elementsOf(used), elementsOf(fresh));
}

TEST(BuildersAfterUse, AnyRequestThenAnyBuilderAnswersAsAFreshInstance) {
  for (const Call& request : requests) {
    for (const Call& builder : builders) {
      SCOPED_TRACE(concat(request.name, ", then ", builder.name));
      // A new pair for each combination, so that nothing derived in one case reaches the next.
      const auto used = theModel();
      const auto fresh = theModel();
      outcomeOf([&] { return request.call(*used); });
      const std::string outcome = outcomeOf([&] { return builder.call(*used); });
      // The outcome includes the text of a raised message, so an earlier request may not change
      // how a builder refuses either.
      EXPECT_EQ(outcome, outcomeOf([&] { return builder.call(*fresh); }));
      expectTheSame(*used, *fresh, outcome);
    }
  }
}

// The first builders in turn, with a request before each: the answers at the end are those of a
// fresh instance that had only the builders.
TEST(BuildersAfterUse, BuildersInTurnWithRequestsBetween) {
  std::vector<const Call*> done;
  for (const Call& last : builders) {
    // Grows by one builder in each pass, so each beginning of the list is tried. The pointers stay
    // good because the table is static.
    done.push_back(&last);
    for (const Call& request : requests) {
      SCOPED_TRACE(concat(request.name, " before each builder up to ", last.name));
      const auto used = theModel();
      const auto fresh = theModel();
      // Ends up as the outcome of the last builder alone, which decides how the two instances are
      // compared.
      std::string outcome;
      for (const Call* builder : done) {
        // Runs before each builder and only on the used instance, so each builder meets what was
        // derived from the model just before it.
        outcomeOf([&] { return request.call(*used); });
        outcome = outcomeOf([&] { return builder->call(*used); });
        EXPECT_EQ(outcome, outcomeOf([&] { return builder->call(*fresh); }));
      }
      expectTheSame(*used, *fresh, outcome);
    }
  }
}

// A caller may take elements out of the tree while the row trees hold them. A builder after that
// gives back what it can; under the sanitizers this shows that it touches nothing that has gone.
TEST(BuildersAfterUse, ElementsRemovedPastTheBuilders) {
  for (const int removed : {0, 1}) {
    SCOPED_TRACE(concat("element ", removed));
    const auto instance = theModel();
    addNl(*instance, 0, makeVariable(1, 3));
    // Forces the row trees to be built, which joins both elements of row 0 into one sum. The
    // entries are those of x0^2 and x1^2; the added 3 * x1 is linear and brings none.
    EXPECT_EQ(instance->calculateLagrangianHessian(x, objLambda, conLambda, true, 2)->number, 2);
    NonlinearExpressions& part = *instance->instanceData->nonlinearExpressions;
    part.nl.erase(part.nl.begin() + removed);
    // The count follows the list, so that the shortened list is consistent for the builder and the
    // questions after it.
    part.numberOfNonlinearExpressions = 1;

    // Changes nothing in the model itself, so what follows shows only how the instance lets go of
    // its row trees.
    EXPECT_TRUE(instance->setInstanceName("again"));
    // The second element's tree had taken over the first one's nodes, and keeps them.
    EXPECT_EQ(instance->getNonlinearExpressionTreeInInfix(0),
              removed == 0 ? "(sqrt( x_0) + (3*x_1))" : "sqrt( x_0)");
    // With the first element gone the sum of both remains: 2 + 3 * 1 + 4 + 2 * 1 = 11. With the
    // second gone only the square root does: 2 + 4 + 2 = 8.
    EXPECT_EQ(instance->calculateAllConstraintFunctionValues(x, true)[0], removed == 0 ? 11 : 8);
  }
}

}  // namespace
}  // namespace vq::test
