/*
 * Applies the tape's operations to truncated Taylor series in t, giving the result and its partial
 * derivatives as series as long as the operands. An operation of one operand is first expanded
 * about a(0) by coefficients, and compose then substitutes the moving part of a. Quotients and
 * powers are put together from such compositions and from multiply.
 */
#include "instance/derivatives/Series.h"

#include <cstddef>

namespace vq {
namespace {

Series constantSeries(double value, std::size_t length) {
  Series series(length);
  series[0] = value;
  return series;
}

Series plusMultiple(Series a, double factor, const Series& b) {
  for (std::size_t k = 0; k < a.size(); ++k) a[k] += factor * b[k];
  return a;
}

/// f(a(t)), from the coefficients of f at a(0), by Horner's rule.
Series compose(const Series& f, Series a) {
  // f is already expanded about a(0), so only the moving part of a is substituted. Its k-th power
  // starts at t^k, which is why coefficients of f beyond the length of a are not read.
  a[0] = 0;
  Series result(a.size());
  for (std::size_t k = a.size(); k-- > 0;) {
    result = multiply(result, a);
    // The product is 0 here because a[0] is, so this adds f[k]. With f = {1, 2, 3} and a = {5, 1,
    // 0}, result goes from {3, 0, 0} over {2, 3, 0} to {1, 2, 3}.
    result[0] = f[k];
  }
  return result;
}

/// The coefficients of tanh at the place where it is z, from tanh' = 1 - tanh^2.
Series tanhCoefficients(double z, std::size_t length) {
  Series f = constantSeries(z, length);
  // Entry k - 1 of the square needs f[0] to f[k - 1], which are known by now. At z = 0 the entries
  // from k = 1 are 1, 0, -1/3.
  for (std::size_t k = 1; k < length; ++k) f[k] = ((k == 1 ? 1 : 0) - multiply(f, f)[k - 1]) / k;
  return f;
}

/// The coefficients at a of an operation of one operand: its k-th derivative over k factorial.
Series coefficients(Op op, double a, double c, std::size_t length) {
  const auto [value, partials] = expandUnary(op, a, c);
  Series f{value, partials.slope, partials.curvature / 2};
  f.resize(length);
  if (op == Op::erf) {
    // The cubic inside tanh, expanded about a. Its constant term can stay 0, since compose ignores
    // it.
    Series cubic{0, 3 * erfCubic * a * a + erfLinear, 3 * erfCubic * a, erfCubic};
    cubic.resize(length);
    return compose(tanhCoefficients(value, length), cubic);
  }

  double binomial = c * (c - 1) / 2;
  for (std::size_t next = 3; next < length; ++next) {
    const auto k = static_cast<double>(next);
    const double previous = f[next - 1];
    // This is now c over k. For c = 3 it is 1 at k = 3 and 0 from k = 4 on, so the series of a
    // cube ends even at a = 0, where a^(c - k) is infinite.
    binomial *= (c - k + 1) / k;
    switch (op) {
      case Op::sqrt: f[next] = previous * (1.5 - k) / (k * a); break;
      case Op::ln: f[next] = previous * (1 - k) / (k * a); break;
      case Op::exp: f[next] = previous / k; break;
      case Op::sin:
      case Op::cos: f[next] = -f[next - 2] / (k * (k - 1)); break;
      case Op::raiseTo: f[next] = strongZeroProduct(binomial, std::pow(a, c - k)); break;
      case Op::exponential: f[next] = strongZeroProduct(previous, std::log(c) / k); break;
      case Op::reciprocal: f[next] = -previous / a; break;
      default: break;  // of degree 2 at most
    }
  }
  return f;
}

Series valueOf(Op op, const Series& a, double c = 0) {
  return compose(coefficients(op, a[0], c, a.size()), a);
}

/// a^b = a^b(0) exp((b - b(0)) ln a), which is defined at a negative base as long as b stands
/// still.
SeriesExpansion expandPower(const Series& a, const Series& b) {
  const Series logarithm = valueOf(Op::ln, a);
  Series movement = b;
  movement[0] = 0;
  // The exponent starts at 0 even if ln a(0) is undefined, so growth starts at 1.
  const Series growth = valueOf(Op::exp, multiply(movement, logarithm));
  const Series value = multiply(valueOf(Op::raiseTo, a, b[0]), growth);
  return {value, multiply(b, multiply(valueOf(Op::raiseTo, a, b[0] - 1), growth)),
          multiply(value, logarithm)};
}

SeriesExpansion expandQuotient(const Series& a, const Series& b) {
  const Series inverse = valueOf(Op::reciprocal, b, 1);
  const Series value = multiply(a, inverse);
  return {value, inverse, plusMultiple(Series(a.size()), -1, multiply(value, inverse))};
}

}  // namespace

Series multiply(const Series& a, const Series& b) {
  Series product(a.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    for (std::size_t j = 0; j <= k; ++j) product[k] += strongZeroProduct(a[j], b[k - j]);
  }
  return product;
}

SeriesExpansion expandUnary(Op op, const Series& a, double c) {
  // Differentiating costs one coefficient, so one more than the length of a is requested. The
  // square at 3 has {9, 6, 1}, and its derivative {6, 2}.
  const Series f = coefficients(op, a[0], c, a.size() + 1);
  Series derivative(a.size());
  for (std::size_t k = 1; k < f.size(); ++k) derivative[k - 1] = static_cast<double>(k) * f[k];
  return {compose(f, a), compose(derivative, a)};
}

SeriesExpansion expandBinary(Op op, const Series& a, const Series& b) {
  SeriesExpansion result;
  if (op == Op::plus || op == Op::minus) {
    const double sign = op == Op::plus ? 1 : -1;
    result = {plusMultiple(a, sign, b), constantSeries(1, a.size()),
              constantSeries(sign, a.size())};
  } else if (op == Op::times) {
    result = {multiply(a, b), b, a};
  } else {
    result = op == Op::divide ? expandQuotient(a, b) : expandPower(a, b);
  }
  // For 0 times infinity, multiply yields 0 but the plain product is NaN.
  result.value[0] = expandBinary(op, a[0], b[0]).value;  // an undefined value stays undefined
  return result;
}

}  // namespace vq
