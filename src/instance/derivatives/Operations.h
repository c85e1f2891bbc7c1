// The operations that a tape is made of, each with its value and its first two derivatives.
#pragma once

#include <cmath>
#include <cstdint>

namespace vq {

/// Below, a and b are operands that depend on the variables, and c is a constant.
enum class Op : std::uint8_t {
  constant,  ///< c, as a whole row; elsewhere constants are folded into the operation above them
  variable,

  // One operand and no curvature.
  shift,     ///< a + c
  scale,     ///< a * c
  divideBy,  ///< a / c
  abs,

  // One operand.
  square,
  sqrt,
  ln,
  exp,
  sin,
  cos,
  erf,
  raiseTo,      ///< a ^ c
  exponential,  ///< c ^ a
  reciprocal,   ///< c / a

  // Two operands.
  plus,
  minus,
  times,
  divide,
  power,
};

constexpr int operandCount(Op op) { return op >= Op::plus ? 2 : op >= Op::shift ? 1 : 0; }

/// Whether the operation has a constant c.
constexpr bool hasConstant(Op op) {
  return op == Op::constant || (op >= Op::shift && op <= Op::divideBy) ||
         (op >= Op::raiseTo && op <= Op::reciprocal);
}

/// erf(a) is approximated by tanh(erfCubic a^3 + erfLinear a).
inline constexpr double erfCubic = 0.10113636363636364;
inline constexpr double erfLinear = 1.128409090909091;

inline double approximateErf(double a) { return std::tanh(((a * erfCubic) * a + erfLinear) * a); }

/// a * b, except that a zero wins over an infinite or undefined factor.
constexpr double strongZeroProduct(double a, double b) { return a == 0 || b == 0 ? 0 : a * b; }

/// The first and second derivative of a function of one operand.
struct UnaryPartials {
  double slope = 0;
  double curvature = 0;
};

/// The first and second partial derivatives of a function of the operands a and b.
struct BinaryPartials {
  double a = 0;
  double b = 0;
  double aa = 0;
  double ab = 0;
  double bb = 0;

  /// The same with the names of the operands exchanged.
  [[nodiscard]] BinaryPartials swapped() const { return {b, a, bb, ab, aa}; }
};

template <class Partials>
struct Expansion {
  double value = 0;
  Partials partials;
};

/// a ^ c
inline Expansion<UnaryPartials> expandRaiseTo(double a, double c) {
  const double z = std::pow(a, c);
  if (std::isnormal(z) && std::isnormal(a)) {
    const double slope = c * (z / a);
    return {z, {slope, (c - 1) * (slope / a)}};
  }
  return {z,
          {strongZeroProduct(c, std::pow(a, c - 1)),
           strongZeroProduct(c * (c - 1), std::pow(a, c - 2))}};
}

/// c ^ a
inline Expansion<UnaryPartials> expandExponential(double a, double c) {
  const double z = std::pow(c, a);
  const double logarithm = std::log(c);
  const double slope = strongZeroProduct(z, logarithm);
  return {z, {slope, strongZeroProduct(slope, logarithm)}};
}

/// With z = tanh(u): z' = (1 - z^2) u' and z'' = (1 - z^2) (u'' - 2 z u'^2).
inline Expansion<UnaryPartials> expandErf(double a) {
  const double z = approximateErf(a);
  const double damping = 1 - z * z;
  const double rate = 3 * erfCubic * a * a + erfLinear;
  return {z,
          {strongZeroProduct(damping, rate),
           strongZeroProduct(damping, 6 * erfCubic * a - 2 * z * rate * rate)}};
}

/// An operation of one operand at a.
[[gnu::always_inline]] inline Expansion<UnaryPartials> expandUnary(Op op, double a, double c) {
  switch (op) {
    case Op::shift: return {a + c, {1, 0}};
    case Op::scale: return {a * c, {c, 0}};
    case Op::divideBy: return {a / c, {1 / c, 0}};
    case Op::abs: return {std::fabs(a), {a > 0 ? 1.0 : a < 0 ? -1.0 : 0.0, 0}};
    case Op::square: return {a * a, {2 * a, 2}};
    case Op::sqrt: {
      const double z = std::sqrt(a);
      const double slope = 0.5 / z;
      return {z, {slope, -2 * slope * slope * slope}};
    }
    case Op::ln: {
      const double slope = 1 / a;
      return {std::log(a), {slope, -slope * slope}};
    }
    case Op::exp: {
      const double z = std::exp(a);
      return {z, {z, z}};
    }
    case Op::sin: {
      const double z = std::sin(a);
      return {z, {std::cos(a), -z}};
    }
    case Op::cos: {
      const double z = std::cos(a);
      return {z, {-std::sin(a), -z}};
    }
    case Op::erf: return expandErf(a);
    case Op::raiseTo: return expandRaiseTo(a, c);
    case Op::exponential: return expandExponential(a, c);
    default: {  // reciprocal
      const double z = c / a;
      const double slope = -z / a;
      return {z, {slope, -2 * slope / a}};
    }
  }
}

/// a ^ b. At a negative base the partials that involve b are undefined; the others are not.
inline Expansion<BinaryPartials> expandPower(double a, double b) {
  const auto [z, byBase] = expandRaiseTo(a, b);
  const double logarithm = std::log(a);
  const double byExponent = strongZeroProduct(z, logarithm);
  return {z,
          {.a = byBase.slope,
           .b = byExponent,
           .aa = byBase.curvature,
           .ab = strongZeroProduct(std::pow(a, b - 1), 1 + b * logarithm),
           .bb = strongZeroProduct(byExponent, logarithm)}};
}

/// An operation of two operands at (a, b).
[[gnu::always_inline]] inline Expansion<BinaryPartials> expandBinary(Op op, double a, double b) {
  switch (op) {
    case Op::plus: return {a + b, {.a = 1, .b = 1}};
    case Op::minus: return {a - b, {.a = 1, .b = -1}};
    case Op::times: return {a * b, {.a = b, .b = a, .ab = 1}};
    case Op::divide: {
      const double z = a / b;
      const double r = 1 / b;
      return {z, {.a = r, .b = -z * r, .ab = -r * r, .bb = 2 * z * r * r}};
    }
    default: return expandPower(a, b);
  }
}

}  // namespace vq
