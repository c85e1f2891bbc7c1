/*
 * Checks recorded expressions where derivatives are delicate: at singular points, with factors of
 * 0, at great length or width, and in Taylor sweeps of higher order. Expressions are written in
 * postfix, put into an instance, and the answers compared with values worked out by hand or by a
 * known series. The sweeps depend on each other: forwardAD of order p needs the coefficients of
 * order p - 1, and so does reverseAD of order p. A new forward sweep of order 0 starts over.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "Postfix.h"
#include "support/Observe.h"

namespace vq::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::NanSensitiveDoubleEq;
using testing::Pointwise;
using Vector = std::vector<double>;

constexpr double inf = std::numeric_limits<double>::infinity();
// NaN differs from itself, so comparisons that may meet it use NanSensitiveDoubleEq.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

/// An expression at a point, with its value, gradient and Hessian entries there.
struct PointCase {
  const char* expression;
  Vector x;
  double value;
  Vector gradient;
  // Holds every entry of the sparse structure, even those with value 0; a pair not listed must be
  // absent.
  Entries hessian;
};

TEST(Tape, SingularPointsSpoilNoOtherEntry) {
  // An infinite or undefined slope may appear only in entries that truly depend on it. For x0^x1
  // at (-2, 2) the slope by x1 needs ln(-2) and is NaN, yet the slope by x0 is still 2 * -2 = -4.
  // The slope of abs at 0 is taken as 0, and an empty sum and product are 0 and 1.
  const PointCase cases[] = {
      {"x0 abs x1 abs plus", {0, -2}, 2, {0, -1}, {}},
      {"x0 3 power", {-2}, -8, {12}, {{{0, 0}, -12}}},
      {"x0 -2 power", {-2}, .25, {.25}, {{{0, 0}, .375}}},
      {"x0 2 power x1 3 power plus", {0, 0}, 0, {0, 0}, {{{0, 0}, 2}, {{1, 1}, 0}}},
      {"x0 1.5 power", {0}, 0, {0}, {{{0, 0}, inf}}},
      {"x0 1 1 plus power", {-3}, 9, {-6}, {{{0, 0}, 2}}},
      {"x0 ln 0 power x1 1 power times", {-1, 5}, 5, {0, 1}, {}},
      {"x0 x1 power", {-2, 2}, 4, {-4, nan}, {{{0, 0}, 2}, {{0, 1}, nan}, {{1, 1}, nan}}},
      {"x0 x1 power", {0, 2}, 0, {0, 0}, {{{0, 0}, 2}, {{0, 1}, 0}, {{1, 1}, 0}}},
      {"0 x0 power", {2}, 0, {0}, {{{0, 0}, 0}}},
      {"x0 erf", {-40}, -1, {0}, {{{0, 0}, 0}}},
      {"x0 sqrt x1 square plus", {0, 3}, 9, {inf, 6}, {{{0, 0}, -inf}, {{1, 1}, 2}}},
      {"x0 sqrt x1 plus x2 times",
       {0, 3, 2},
       6,
       {inf, 2, 3},
       {{{0, 0}, -inf}, {{0, 2}, inf}, {{1, 2}, 1}}},
      {"x0 x1 x2 product:3", {0, 3, 2}, 0, {6, 0, 0}, {{{0, 1}, 2}, {{0, 2}, 3}, {{1, 2}, 0}}},
      {"sum:0 product:0 plus", {7}, 1, {0}, {}},
  };
  for (const auto& [expression, x, value, gradient, hessian] : cases) {
    SCOPED_TRACE(expression);
    const auto instance = objectiveOf(countOf(x), fromPostfix(expression));
    // Announces the point; the two calls below pass false and build on it.
    EXPECT_THAT(listed(instance->calculateObjectiveFunctionGradient(x.data(), -1, true)),
                Pointwise(NanSensitiveDoubleEq(), gradient));
    EXPECT_EQ(instance->calculateFunctionValue(-1, x.data(), false), value);
    const Entries found = entriesOf(instance->calculateHessian(x.data(), -1, false));
    EXPECT_EQ(found.size(), hessian.size());
    // With equal sizes, finding every expected key means that the two sets of entries are the
    // same.
    for (const auto& [at, entry] : hessian) EXPECT_THAT(found.at(at), NanSensitiveDoubleEq(entry));
  }
}

// A term with a factor of exactly 0 is a constant, and so is an exponent made of constants: it adds
// nothing to any derivative or to the Hessian's entries, even where the rest of the term has an
// infinite slope. Each expression is both the objective and constraint 0.
TEST(Tape, ATermWithAZeroFactorIsAConstantOnEveryPath) {
  // In the fourth case sqrt(x0) has infinite slope at 0, and multiplying it by the factor 0 would
  // give NaN instead of 0. In the sixth the exponent 0x1 + 1 is the constant 1, so (-2)^1 + 3^2 =
  // 7 has slopes 1 and 6, and only x1 has a Hessian entry.
  const PointCase cases[] = {
      {"0x0 sqrt x0 plus", {1}, 1, {1}, {}},
      {"0 x0 times 1.5 power x0 1 minus square plus", {1}, 0, {0}, {{{0, 0}, 2}}},
      {"0 x0 divide sqrt x1 plus", {1, 2}, 2, {0, 1}, {}},
      {"x0 sqrt 0 x1 product:3 x1 plus", {0, 5}, 5, {0, 1}, {}},
      {"x0 0x1 power", {-2, 3}, 1, {0, 0}, {}},
      {"x0 0x1 1 plus power x1 square plus", {-2, 3}, 7, {1, 6}, {{{1, 1}, 2}}},
      {"x0 sum:0 power x1 plus", {-1, 4}, 5, {0, 1}, {}},
      {"x0 sum:0 1 plus power x0 1 1 sum:2 power plus", {-3}, 6, {-5}, {{{0, 0}, 2}}},
  };
  for (const auto& [expression, x, value, gradient, hessian] : cases) {
    SCOPED_TRACE(expression);
    const int n = countOf(x);
    const auto instance = blankInstance(n, 1, 1);
    addNl(*instance, -1, fromPostfix(expression));
    addNl(*instance, 0, fromPostfix(expression));

    EXPECT_EQ(instance->calculateFunctionValue(-1, x.data(), true), value);
    EXPECT_THAT(listed(instance->calculateObjectiveFunctionGradient(x.data(), -1, true)),
                Pointwise(NanSensitiveDoubleEq(), gradient));
    const auto row = instance->calculateConstraintFunctionGradient(x.data(), 0, false);
    Vector jacobian(n);
    for (int k = 0; k < row->number; ++k) jacobian[row->indexes[k]] += row->values[k];
    EXPECT_THAT(jacobian, Pointwise(NanSensitiveDoubleEq(), gradient));
    // Both rows hold the same tree, so the value comes twice. A zero coefficient does not remove a
    // variable from the sweep, which still takes the full x.
    EXPECT_THAT(instance->forwardAD(0, x), ElementsAre(value, value));
    // The weights 0 and 1 skip the objective and select constraint 0.
    EXPECT_THAT(instance->reverseAD(1, {0, 1}), Pointwise(NanSensitiveDoubleEq(), gradient));
    const Entries found = entriesOf(instance->calculateHessian(x.data(), 0, true));
    EXPECT_THAT(found, Pointwise(testing::Eq(), hessian));
  }
}

/// The text, then `repeated` for i = 1 to count - 1, then `end`. # stands for variable i modulo
/// `width`.
std::string grown(std::string text, std::string_view repeated, int count, int width,
                  std::string_view end = "") {
  for (int i = 1; i < count; ++i) {
    // Only the first # is replaced. grown("x0", "# plus", 3, 3, "square") gives x0 x1 plus x2 plus
    // square. Without a #, find returns npos, substr takes the whole text and the second append is
    // skipped.
    const std::size_t mark = repeated.find('#');
    append(text, ' ', repeated.substr(0, mark));
    if (mark != std::string_view::npos) append(text, 'x', i % width, repeated.substr(mark + 1));
  }
  return concat(text, ' ', end);
}

// Each shape would overflow the stack if anything recursed, or run out of time if the cost were
// length times width. With every variable 1 + t, the sum of all entries of the Hessian is the
// second derivative by t.
TEST(Tape, LongAndWideShapesCostTheirLengthPlusTheirEntries) {
  constexpr int n = 200'000;
  // A double, because the expected sums grow with the cube of n, far beyond an int.
  constexpr double m = n;
  constexpr int w = 1000;
  const struct {
    const char* name;
    std::string expression;
    int entries;
    double secondDerivative;
  } shapes[] = {
      {"x0 times a sum of squares", grown("x0 x0", "# square plus", n, n, "times"), 2 * n - 1,
       2 + 6 * (m - 1)},
      {"polynomial in x0, nested to the left", grown("1", "x0 times # plus", n, n), n - 1,
       m * (m - 1) * (m - 2) / 3 + (m - 1) * (m - 2)},
      {"polynomial in x0, nested to the right",
       grown(grown("", "# x0", n, n, "1"), "times plus", n, n), n - 1,
       m * (m - 1) * (m - 2) / 3 + (m - 1) * (m - 2)},
      {"square of a sum that repeats its variables", grown("x0", "# plus", n, w, "square"),
       w * (w + 1) / 2, 2 * m * m},
      {"product of two such sums",
       grown(grown("x0", "# plus", n, w, "x0"), "# plus", n, w, "times"), w * (w + 1) / 2,
       2 * m * m},
      {"many factors", grown("x0", "#", w, w, "product:1000"), w * (w - 1) / 2, w * (w - 1)},
      {"chain of functions over a wide sum",
       grown(grown("x0", "# plus", w, w), "square sqrt", n, w), w * (w + 1) / 2, 0},
  };
  const Vector ones(n, 1);
  for (const auto& [name, expression, entries, secondDerivative] : shapes) {
    SCOPED_TRACE(name);
    const auto instance = objectiveOf(n, fromPostfix(expression));
    const SparseHessianMatrix& hessian = *instance->calculateHessian(ones.data(), -1, true);
    EXPECT_EQ(hessian.number, entries);
    double sum = 0;
    for (int k = 0; k < hessian.number; ++k) {
      // Only one triangle is stored, so an entry off the diagonal stands for two.
      sum += (hessian.rowIndexes[k] == hessian.columnIndexes[k] ? 1 : 2) * hessian.values[k];
    }
    EXPECT_NEAR(sum, secondDerivative, 1e-6 + 1e-9 * secondDerivative);
  }
}

TEST(Tape, AHessianBeyondAnyMemoryIsRefusedAtOnce) {
  constexpr int n = 100'000;
  const Vector ones(n, 1);
  // The square couples all pairs, 5,000,050,000 entries with the diagonal; the product has
  // 4,999,950,000 without it. Both exceed what a 32-bit int can count.
  for (const auto& text : {grown("x0", "# plus", n, n, "square"), grown("x0", "# times", n, n)}) {
    const auto instance = objectiveOf(n, fromPostfix(text));
    EXPECT_EQ(errorOf([&] { return instance->getLagrangianHessianSparsityPattern(); }),
              "the Hessian of the Lagrangian has too many entries to fit in memory");
    // The refusal concerns the Hessian alone, so gradients still work afterwards: 200,000 for the
    // square and 1 for the product.
    EXPECT_GE(instance->calculateObjectiveFunctionGradient(ones.data(), -1, true)[5], 1);
  }
}

TEST(Tape, KindsWithoutDerivativesAreRefusedEveryTimeButHaveValues) {
  // At x0 = 3 each expression has the value 1. The second is refused although its exponent 0 makes
  // it constant.
  const std::pair<const char*, const char*> cases[] = {{"x0 1 min:2", "Min"},
                                                       {"x0 max:1 sin 0 power", "Max"},
                                                       {"x0 1 2 if", "if"},
                                                       {"x0 1 allDiff:2", "AllDifferent"}};
  const double x = 3;
  for (const auto& [expression, name] : cases) {
    const auto instance = objectiveOf(1, fromPostfix(expression));
    const std::string refusal = concat(
        name, " operator not supported by current Algorithmic Differentiation implementation");
    const auto orderZero = [&] {
      return instance->calculateAllObjectiveFunctionValues(&x, nullptr, nullptr, true, 0);
    };
    // The three requests in a row show that a refused recording leaves nothing behind that a later
    // call would accept.
    EXPECT_EQ(errorOf([&] { return instance->createVqADFun({x}); }), refusal);
    EXPECT_EQ(errorOf([&] { return instance->calculateHessian(&x, -1, true); }), refusal);
    EXPECT_EQ(errorOf(orderZero), refusal);
    EXPECT_EQ(instance->calculateFunctionValue(-1, &x, true), 1);
    // With values taken from the trees, order 0 needs no recording, so the call refused above now
    // succeeds.
    instance->m_bValuesFromTrees = true;
    EXPECT_EQ(orderZero()[0], 1);
  }
}

TEST(TaylorSweeps, FollowTheOrderOfRowsAndVariablesAndCheckTheirOrders) {
  const auto instance = blankInstance(8, 1, 4);
  addNl(*instance, 3, fromPostfix("x2 sqrt x7 plus"));
  addNl(*instance, -1, fromPostfix("x7 3 power"));
  // Adds 3 x7 x2 to row 0. Sweeps list the objective, row 0 and row 3, and take x2 before x7,
  // whatever the order in which terms were added.
  addQuadraticTerm(*instance, 0, 7, 2, 3);
  const auto forwardError = [&](int p, const Vector& vp) {
    return errorOf([&] { return instance->forwardAD(p, vp); });
  };
  const auto reverseError = [&](int p, const Vector& w) {
    return errorOf([&] { return instance->reverseAD(p, w); });
  };
  const std::string noForward =
      "trying to calculate a p order forward when p-1 Taylor coefficient not available";
  const std::string noReverse =
      "trying to calculate a p order reverse when p-1 Taylor coefficient not available";

  EXPECT_EQ(reverseError(0, {1, 1, 1}), "reverseAD must have p >= 1");
  EXPECT_EQ(reverseError(1, {1, 1, 1}), noReverse);
  EXPECT_EQ(forwardError(1, {0, 1}), noForward);
  EXPECT_THAT(instance->forwardAD(0, {0, 2}), ElementsAre(8, 0, 2));
  // An order 0 sweep is enough for reverse order 1, but order 2 also needs the first-order
  // coefficients.
  EXPECT_EQ(reverseError(2, {1, 1, 1}), noReverse);
  EXPECT_THAT(instance->forwardAD(1, {0, 1}), ElementsAre(12, 0, 1));  // sqrt(x2) stands still
  // The weighted sum is x7^3 + 6 x7 x2. Each variable gets its slope and the change of that slope
  // along x7: 6 * 2 = 12 and 6 for x2, then 3 * 2^2 = 12 and 6 * 2 = 12 for x7.
  EXPECT_THAT(instance->reverseAD(2, {1, 2, 0}), ElementsAre(12, 6, 12, 12));
  // A lower reverse order still works after the higher one. Row 3 alone has the infinite slope of
  // sqrt at 0, which the weight 0 kept out of the result above.
  EXPECT_THAT(instance->reverseAD(1, {0, 0, 1}), ElementsAre(inf, 1));
  EXPECT_EQ(forwardError(2, {0}), "forwardAD needs 2 values, not 1");
  EXPECT_EQ(reverseError(1, {1}), "reverseAD needs 3 values, not 1");
  // Moving to another point discards the first-order coefficients, so order 2 is refused again.
  instance->forwardAD(0, {1, 1});
  EXPECT_EQ(forwardError(2, {0, 1}), noForward);
}

// Along x = 0.7 + t, the coefficients up to t^8 must predict the value at t = 0.02, and the
// backward sweep must give those of the derivative.
TEST(TaylorSweeps, ReachAnyOrder) {
  for (const char* expression :
       {"x0 sqrt x0 ln times", "x0 sin x0 cos divide", "x0 square exp x0 abs minus", "x0 erf",
        "x0 2.5 power 3 x0 power plus", "2 x0 divide", "x0 x0 sin power", "x0 negate 3 power"}) {
    SCOPED_TRACE(expression);
    const auto instance = objectiveOf(1, fromPostfix(expression));
    double predicted = 0;
    Vector derivative;
    for (int p = 0; p <= 8; ++p) {
      // The input is the series 0.7 + 1 t, with zeros from order 2 on; the result is the
      // coefficient of t^p.
      const double coefficient = instance->forwardAD(p, {p == 0 ? 0.7 : p == 1 ? 1 : 0})[0];
      predicted += coefficient * std::pow(0.02, p);
      // Differentiating c t^p gives p c t^(p - 1). For x0^2 the coefficients 0.49, 1.4, 1 become
      // 1.4, 2, the series of 2 x0.
      if (p > 0) derivative.push_back(p * coefficient);
    }
    const double x = 0.72;
    // The first term left out is of order 0.02^9, about 5e-16 times its coefficient, so the
    // tolerance can be tight.
    EXPECT_NEAR(predicted, fromPostfix(expression)->calculateFunction(&x), 1e-13);
    EXPECT_THAT(instance->reverseAD(8, {1}), Pointwise(DoubleNear(1e-9), derivative));
  }
}

}  // namespace
}  // namespace vq::test
