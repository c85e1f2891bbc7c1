// The derivative services on random instances, against finite differences of the plain evaluation.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <random>
#include <set>

#include "Postfix.h"

namespace vq::test {
namespace {

using Vector = std::vector<double>;
using Variables = std::set<int>;
using Pattern = std::set<std::pair<int, int>>;

constexpr int n = 7;
constexpr int objectives = 2;
constexpr int constraints = 3;
constexpr int rowCount = objectives + constraints;

/// An instance, and the same rows in a form that is easy to evaluate.
class Problem {
 public:
  // One seed fixes the whole problem. Each row is stored twice: in the instance, and in rows_ as
  // tree, constant and dense linear part for value().
  explicit Problem(int seed) : random(seed) {
    std::vector<int> starts{0};
    std::vector<int> indexes;
    Vector values;
    for (int row = -objectives; row < constraints; ++row) {
      // One row in five has no tree in the instance, so purely linear rows occur too. Its copy
      // holds the tree 0, which spares value() a special case.
      const std::string text = pick(5) == 0 ? "" : expression(1 + pick(5));
      if (!text.empty()) addNl(*instance, row, fromPostfix(text));
      Row& copy = rows_[row];
      // The text is parsed a second time because the instance keeps its own tree and folds linear
      // terms into it; the copy has to stay as written.
      copy.tree = fromPostfix(text.empty() ? "0" : text);
      copy.constant = number();
      (row < 0 ? instance->instanceData->objectives->obj[objectivePosition(row)]->constant
               : instance->instanceData->constraints->con[row]->constant) = copy.constant;
      for (int j = 0; j < n; ++j) {
        if (pick(2) == 0) continue;
        copy.linear[j] = number();
        if (row < 0) {
          addObjectiveCoefficient(*instance, row, j, copy.linear[j]);
        } else {
          indexes.push_back(j);
          values.push_back(copy.linear[j]);
        }
      }
      // Closes a constraint row: starts[i] and starts[i + 1] bound row i in indexes and values.
      // Rows with 2, 0 and 3 entries give starts 0, 2, 2, 5.
      if (row >= 0) starts.push_back(countOf(values));
    }
    setMatrix(*instance, false, starts, indexes, values);
    // About half of the problems take values from the trees, so both ways of evaluating are held
    // to the same answers.
    instance->m_bValuesFromTrees = pick(2) == 0;
  }

  // Gives 0 to count - 1; count must be positive, since it is the divisor.
  int pick(int count) { return static_cast<int>(random() % count); }
  // Lies between -1.25 and 1.25 and is never 0: pick gives a whole number, so the results nearest
  // to 0 are -0.5 / 800 and 0.5 / 800. Thus a drawn coefficient is a real entry.
  double number() { return (pick(2000) - 999.5) / 800; }
  Vector numbers(int count) {
    Vector result(count);
    for (double& entry : result) entry = number();
    return result;
  }

  // The reference answer: tree, constant and linear part are added up directly, with no folding
  // and no stored results involved.
  double value(int row, const Vector& x) {
    const Row& copy = rows_.at(row);
    double sum = copy.tree->calculateFunction(x.data()) + copy.constant;
    for (int j = 0; j < n; ++j) sum += copy.linear[j] * x[j];
    return sum;
  }

  /// The entries that the rules of differentiation do not show to be 0.
  Pattern hessianPattern() const {
    Pattern pattern;
    for (const auto& [row, copy] : rows_) addPattern(*copy.tree, pattern);
    return pattern;
  }

  // Both the problem and its Client draw from this one engine, so a seed reproduces a whole run,
  // and one extra pick changes everything after it.
  std::mt19937 random;
  std::unique_ptr<VqInstance> instance = blankInstance(n, objectives, constraints);

 private:
  struct Row {
    NodePtr tree;
    Vector linear = Vector(n);
    double constant = 0;
  };

  /// Smooth and of moderate size wherever the variables are: each A stands for a subexpression.
  std::string expression(int depth) {
    // Guards keep each form away from poles and kinks: cos + 2 stays within 1 to 3 as a divisor,
    // sin - 3 within -4 to -2 below the kink of abs, and a square plus 1 is at least 1 under sqrt
    // and ln. The last form is the exception: it takes sqrt of exactly 0, where the slope is
    // infinite but the term is constant.
    static const std::vector<std::string> forms{"A A plus",
                                                "A A minus",
                                                "A A times",
                                                "A negate",
                                                "A A A sum:3",
                                                "A A A A A A sum:6 sin",
                                                "A A A product:3 erf",
                                                "A A cos 2 plus divide",
                                                "A sin 2 plus A cos power",
                                                "A sin exp",
                                                "A sin 3 minus abs",
                                                "A cos square",
                                                "A square 1 plus sqrt",
                                                "A square 1 plus ln",
                                                "A sin 3 power",
                                                "A erf 2 minus -2 power",
                                                "E A sin power",
                                                "A PI divide",
                                                "2 A minus",
                                                "0 A times sqrt A plus"};
    // Depth 0 ends the recursion, and one time in eight a branch stops early, so trees come out
    // uneven. Four leaves in five are variables.
    if (depth == 0 || pick(8) == 0) {
      return pick(5) == 0 ? std::to_string(number()) : concat('x', pick(n));
    }
    std::string text;
    // Only a capital A is replaced; E and PI contain none and pass through as words. Each A draws
    // its own subexpression.
    for (const char c : forms[pick(countOf(forms))]) {
      text += c == 'A' ? expression(depth - 1) : std::string(1, c);
    }
    return text;
  }

  // Returns the variables that the node depends on and adds to pattern the pairs which its own
  // operation couples. Children come first, since a parent needs their variable sets.
  static Variables addPattern(const VqnLNode& node, Pattern& pattern) {
    const NodeKind kind = node.kindCode;
    if (kind == NodeKind::variable) return {asVariable(node).idx};
    if (kind == NodeKind::times && node.children()[0]->kindCode == NodeKind::number &&
        asNumber(*node.children()[0]).value == 0) {
      return {};  // 0 times anything is 0
    }
    const auto cross = [&](const Variables& a, const Variables& b) {
      for (const int i : a) {
        // The smaller index goes first, so the pattern holds the upper triangle only and (3, 1)
        // and (1, 3) become one entry.
        for (const int j : b) pattern.insert(std::minmax(i, j));
      }
    };
    Variables all;
    Variables last;
    for (const NodePtr& child : node.children()) {
      last = addPattern(*child, pattern);
      // The factor is crossed with the earlier ones before it joins them. So x0 x1 gives (0, 1)
      // without a diagonal entry, while x1 x1 gives (1, 1).
      if (kind == NodeKind::times || kind == NodeKind::product) cross(all, last);
      all.insert(last.begin(), last.end());
    }
    // Here all includes the divisor's own variables: x0 / x1 gives (0, 1) and (1, 1), but not (0,
    // 0), as the quotient is linear in x0.
    if (kind == NodeKind::divide) cross(all, last);
    // Relies on the order of NodeKind: kinds after abs count as curved functions and couple all
    // their variables. Sums, minus, negate and abs add no pairs.
    if (kind == NodeKind::power || kind > NodeKind::abs) cross(all, all);
    return all;
  }

  std::map<int, Row> rows_;
};

using Function = std::function<double(const Vector&)>;

/// The partial derivative by variable j, by differences of the fourth order.
Function partial(Function f, int j) {
  return [f = std::move(f), j](Vector x) {
    constexpr double h = 3e-4;
    // x is the lambda's own copy, and each step is taken from the saved centre rather than from
    // the last position, so rounding does not build up.
    const auto at = [&, centre = x[j]](int steps) {
      x[j] = centre + steps * h;
      return f(x);
    };
    // For f = x^2 at 1 the differences are 4h and 8h, and (8 * 4h - 8h) / 12h = 2.
    return (8 * (at(1) - at(-1)) - (at(2) - at(-2))) / (12 * h);
  };
}

void expectClose(double found, double expected) {
  // The bound is absolute near 0 and relative for large values: 1e-5 at 0, about 1e-3 at 100.
  EXPECT_NEAR(found, expected, 1e-5 * (1 + std::abs(expected)));
}

/// Makes one request of an instance, chosen at random, and checks the answer.
class Client {
 public:
  explicit Client(Problem& problem) : problem_(problem), instance_(*problem.instance) {}

  void request() {
    // The point changes only together with the flag, because a false flag promises the instance
    // the point it already has.
    isNew_ = x_.empty() || problem_.pick(3) == 0;
    if (isNew_) x_ = problem_.numbers(n);
    // Multipliers may change while the point stays, so a stored Lagrangian result must not be
    // reused for other multipliers.
    if (multipliers_.empty() || problem_.pick(2) == 0) multipliers_ = problem_.numbers(rowCount);
    const int objective = objectiveRow(problem_.pick(objectives));
    const int constraint = problem_.pick(constraints);
    const int row = problem_.pick(2) == 0 ? objective : constraint;
    const int order = problem_.pick(3);
    // The gradient services refuse order 0, so 0 is raised to 1 for them.
    const int derivativeOrder = std::max(order, 1);
    const double* x = x_.data();
    const double* objLambda = multipliers_.data();
    const double* conLambda = objLambda + objectives;

    const int kind = problem_.pick(12);
    SCOPED_TRACE(concat("request ", kind, isNew_ ? " at a new point" : ""));
    switch (kind) {
      case 0: return checkValue(row, instance_.calculateFunctionValue(row, x, isNew_));
      case 1:
        return checkValue(objective, instance_.calculateAllObjectiveFunctionValues(
                                         x, isNew_)[objectivePosition(objective)]);
      case 2:
        return checkValue(constraint,
                          instance_.calculateAllConstraintFunctionValues(x, isNew_)[constraint]);
      case 3:
        return checkValue(-1, instance_.calculateAllObjectiveFunctionValues(x, objLambda, conLambda,
                                                                            isNew_, order)[0]);
      case 4:
        return checkValue(constraint, instance_.calculateAllConstraintFunctionValues(
                                          x, objLambda, conLambda, isNew_, order)[constraint]);
      case 5:
        // The multipliers are null even when derivativeOrder is 2, so objective gradients have to
        // do without them.
        return checkGradient(
            objective, instance_.calculateObjectiveFunctionGradient(x, nullptr, nullptr, objective,
                                                                    isNew_, derivativeOrder));
      case 6:
        return checkGradient(-2, instance_.calculateAllObjectiveFunctionGradients(
                                     x, nullptr, nullptr, isNew_, derivativeOrder)[1]);
      case 7: {
        const auto sparse = instance_.calculateConstraintFunctionGradient(x, constraint, isNew_);
        return checkGradient(constraint, dense(*sparse, 0, sparse->number));
      }
      case 8: {
        const auto& jacobian = *instance_.calculateAllConstraintFunctionGradients(
            x, objLambda, conLambda, isNew_, derivativeOrder);
        for (int i = 0; i < constraints; ++i) {
          checkGradient(i, dense(jacobian, jacobian.starts[i], jacobian.starts[i + 1]));
        }
        return;
      }
      case 9: return checkHessian(instance_.calculateHessian(x, row, isNew_), rowFunction(row));
      case 10:
        return checkHessian(
            instance_.calculateLagrangianHessian(x, objLambda, conLambda, isNew_, 2),
            [&](const Vector& at) { return lagrangian(at); });
      default:  // a sweep at another point does not move the current one
        // Nothing is checked here. The sweep runs at a random point, and a later request with a
        // false flag shows whether results still belong to x_.
        instance_.getIterateResults(x, objLambda, conLambda, isNew_, order);
        instance_.forwardAD(
            0, problem_.numbers(countOf(instance_.getAllNonlinearVariablesIndexMap())));
    }
  }

 private:
  template <class Sparse>
  static Vector dense(const Sparse& sparse, int begin, int end) {
    Vector result(n);
    // Adds rather than assigns, so an index that occurred twice would count twice; variables
    // without an entry stay 0.
    for (int k = begin; k < end; ++k) result[sparse.indexes[k]] += sparse.values[k];
    return result;
  }

  Function rowFunction(int row) {
    return [this, row](const Vector& at) { return problem_.value(row, at); };
  }

  double lagrangian(const Vector& at) {
    double sum = 0;
    for (int k = 0; k < rowCount; ++k) {
      // k = 0 and 1 are objectives, k = 2 to 4 become constraints 0 to 2, matching the layout of
      // multipliers_.
      sum +=
          multipliers_[k] * problem_.value(k < objectives ? objectiveRow(k) : k - objectives, at);
    }
    return sum;
  }

  void checkValue(int row, double found) { EXPECT_NEAR(found, problem_.value(row, x_), 1e-12); }

  void checkGradient(int row, std::span<const double> found) {
    // Stops before the loop could read past a gradient of the wrong length.
    ASSERT_EQ(countOf(found), n);
    for (int j = 0; j < n; ++j) expectClose(found[j], partial(rowFunction(row), j)(x_));
  }

  void checkHessian(const SparseHessianMatrix* hessian, const Function& f) {
    Entries found = entriesOf(hessian);
    for (int i = 0; i < n; ++i) {
      // found[{i, j}] yields 0 for an absent entry, so anything left out of the sparse Hessian
      // must really have derivative 0. A null Hessian passes only if all are 0. Nesting partial
      // costs 16 evaluations of f per entry.
      for (int j = i; j < n; ++j) expectClose(found[{i, j}], partial(partial(f, i), j)(x_));
    }
  }

  Problem& problem_;
  VqInstance& instance_;
  Vector x_;
  bool isNew_ = true;
  Vector multipliers_;  ///< of the objectives, then of the constraints
};

TEST(RandomProblems, AgreeWithFiniteDifferencesInAnyOrderOfCalls) {
  // Stops at the first failing seed, whose number and request are in the trace. Twenty requests go
  // to one instance, so that its stored state is exercised.
  for (int seed = 0; seed < 150 && !HasFailure(); ++seed) {
    SCOPED_TRACE(concat("seed ", seed));
    Problem problem(seed);
    Client client(problem);
    for (int i = 0; i < 20; ++i) client.request();
  }
}

TEST(RandomProblems, HaveExactlyTheStructuralHessianInOrder) {
  for (int seed = 0; seed < 500; ++seed) {
    Problem problem(seed);
    const SparseHessianMatrix* hessian = problem.instance->getLagrangianHessianSparsityPattern();
    std::vector<std::pair<int, int>> found;
    for (int k = 0; hessian && k < hessian->number; ++k) {
      found.emplace_back(hessian->rowIndexes[k], hessian->columnIndexes[k]);
    }
    // Comparing lists rather than sets also checks the order, by row and then column, and would
    // expose a repeated entry. A null Hessian counts as an empty list.
    ASSERT_EQ(found, listed(problem.hessianPattern())) << "seed " << seed;
  }
}

TEST(RandomProblems, GetTheSameHessianFromTheTaylorSweeps) {
  for (int seed = 0; seed < 200 && !HasFailure(); ++seed) {
    Problem problem(seed);
    VqInstance& instance = *problem.instance;
    const Vector x = problem.numbers(n);
    const Vector ones(rowCount, 1);
    // With all multipliers 1 this is the Hessian of the sum of the rows. The call also leaves the
    // values at x on the tape, which the first-order sweeps below start from.
    Entries hessian =
        entriesOf(instance.calculateLagrangianHessian(x.data(), ones.data(), ones.data(), true, 2));
    const std::map<int, int> positions = instance.getAllNonlinearVariablesIndexMap();
    for (const auto& [i, p] : positions) {
      Vector direction(positions.size());
      // A unit direction along variable i makes the reverse sweep deliver column i of the Hessian.
      direction[p] = 1;
      instance.forwardAD(1, direction);
      const Vector column =
          instance.reverseAD(2, Vector(instance.getAllNonlinearExpressionTreesMod().size(), 1));
      for (const auto& [j, q] : positions) {
        // Order 2 returns two numbers per variable: the gradient at 2 * q and its change along the
        // direction at 2 * q + 1. The latter is the Hessian entry, looked up in the upper
        // triangle, or 0 if absent.
        EXPECT_NEAR(column[2 * q + 1], hessian[std::minmax(i, j)], 1e-10) << "seed " << seed;
      }
    }
  }
}

}  // namespace
}  // namespace vq::test
