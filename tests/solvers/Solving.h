// Small models and options as documents, and a result document as numbers.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "VqUtils/Conventions.h"
#include "solvers/DefaultSolver.h"

namespace vq::test {

inline constexpr double inf = infiniteBound;

struct Column {
  double cost;
  double lower = 0;
  double upper = inf;
  char type = 'C';
};

/// lower <= coefficients'x + constant <= upper; coefficients left off the end are 0.
struct Row {
  double lower;
  std::vector<double> coefficients;
  double upper;
  double constant = 0;
};

struct Model {
  std::string sense = "min";
  std::vector<Column> columns;
  std::vector<Row> rows;
  double constant = 0;
};

enum class Storage { byColumns, byRows };

[[nodiscard]] std::string vqilOf(const Model& model, Storage storage = Storage::byColumns);

/// A document around the content of its `instanceData`.
[[nodiscard]] std::string vqilAround(const std::string& data);

/// One of the MPS files that come with the libraries, such as "afiro".
[[nodiscard]] std::string vqilOfSample(const std::string& name);

struct Option {
  std::string solver;
  std::string name;
  std::string value;
  std::string type;
};

struct InitialValue {
  int index;
  double value;
};

[[nodiscard]] std::string vqolOf(const std::vector<Option>& options,
                                 const std::vector<InitialValue>& initialValues = {});

/// What an XML parser finds in a result. A text that is not there reads "(absent)".
struct Answer {
  explicit Answer(const std::string& vqrl);

  std::string generalStatus;
  std::string message;
  std::string solver;
  std::string status;
  std::string description;
  std::optional<double> objective;
  std::vector<double> values;
  std::vector<double> duals;
  std::vector<double> reducedCosts;
};

/// The result, or the error result, of a solve.
[[nodiscard]] Answer solveWith(DefaultSolver& solver, const std::string& vqil,
                               const std::string& vqol = "");

/// The same by a CoinSolver of that name.
[[nodiscard]] Answer solveWith(const std::string& solverName, const std::string& vqil,
                               const std::string& vqol = "");

inline auto areNear(const std::vector<double>& expected, double tolerance = 1e-6) {
  return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

inline auto isNear(double expected, double tolerance = 1e-6) {
  return testing::Optional(testing::DoubleNear(expected, tolerance));
}

}  // namespace vq::test
