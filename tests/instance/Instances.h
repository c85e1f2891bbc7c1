// Small instances for the tests of the instance model.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "instance/VqInstance.h"

namespace vq::test {

/// An instance whose variables, objectives and constraints have their defaults.
inline std::unique_ptr<VqInstance> blankInstance(int variables, int objectives, int constraints) {
  auto instance = std::make_unique<VqInstance>();
  instance->setVariableNumber(variables);
  instance->setVariables(variables, nullptr, nullptr, nullptr, nullptr);
  instance->setObjectiveNumber(objectives);
  instance->setObjectives(objectives, nullptr, nullptr, nullptr, nullptr, nullptr);
  instance->setConstraintNumber(constraints);
  instance->setConstraints(constraints, nullptr, nullptr, nullptr, nullptr);
  return instance;
}

inline Nl& addNl(VqInstance& instance, int row, NodePtr root) {
  NonlinearExpressions& part = *instance.instanceData->nonlinearExpressions;
  ++part.numberOfNonlinearExpressions;
  return *part.nl.emplace_back(std::make_unique<Nl>(row, std::move(root)));
}

inline void addQuadraticTerm(VqInstance& instance, int row, int idxOne, int idxTwo, double coef) {
  QuadraticCoefficients& part = *instance.instanceData->quadraticCoefficients;
  ++part.numberOfQuadraticTerms;
  part.qTerm.push_back(
      std::make_unique<QuadraticTerm>(QuadraticTerm{{}, row, idxOne, idxTwo, coef}));
}

inline void addObjectiveCoefficient(VqInstance& instance, int row, int idx, double value) {
  Objective& objective = *instance.instanceData->objectives->obj[objectivePosition(row)];
  ++objective.numberOfObjCoef;
  objective.coef.push_back(std::make_unique<ObjCoef>(ObjCoef{{}, idx, value}));
}

inline void setMatrix(VqInstance& instance, bool columnMajor, const std::vector<int>& starts,
                      const std::vector<int>& indexes, const std::vector<double>& values) {
  LinearConstraintCoefficients& part = *instance.instanceData->linearConstraintCoefficients;
  part.numberOfValues = countOf(values);
  part.start->assign(starts);
  (columnMajor ? part.rowIdx : part.colIdx)->assign(indexes);
  part.value->assign(values);
}

/// Gives the instance a matrix through its builder, in copies that the instance owns, so that a
/// builder that replaces them frees them.
inline bool buildMatrix(VqInstance& instance, bool columnMajor, std::vector<int> starts,
                        std::vector<int> indexes, std::vector<double> values) {
  const int count = countOf(values);
  starts.insert(starts.begin(), -1);
  indexes.insert(indexes.begin(), -1);
  values.insert(values.begin(), -1);
  return instance.setLinearConstraintCoefficients(count, columnMajor, values.data(), 1, count,
                                                  indexes.data(), 1, count, starts.data(), 1,
                                                  countOf(starts) - 1);
}

/// A borrowed array in a form that the matchers can show.
template <class Array>
auto listed(const Array& array) {
  return std::vector(array.begin(), array.end());
}

}  // namespace vq::test
