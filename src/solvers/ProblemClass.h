// The properties of an instance by which a solver is chosen, and by which an adapter refuses it.
#pragma once

#include "instance/VqInstance.h"

namespace vq {

[[nodiscard]] inline bool hasIntegers(VqInstance& instance) {
  return instance.getNumberOfIntegerVariables() + instance.getNumberOfBinaryVariables() > 0;
}

/// Semi-continuous or semi-integer ones.
[[nodiscard]] inline bool hasSemiVariables(VqInstance& instance) {
  return instance.getNumberOfSemiContinuousVariables() +
             instance.getNumberOfSemiIntegerVariables() >
         0;
}

/// Quadratic terms count too.
[[nodiscard]] inline bool isNonlinear(VqInstance& instance) {
  return instance.getNumberOfNonlinearExpressions() > 0 || instance.getNumberOfQuadraticTerms() > 0;
}

}  // namespace vq
