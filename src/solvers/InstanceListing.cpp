/*
 * Builds a readable listing by appending to one string, section after section. listingOf writes
 * the header and passes the text on to the helpers for variables, rows and coefficients, then adds
 * the first objective. Names, types and bounds are fetched through the instance's getters for each
 * index.
 */
#include "solvers/InstanceListing.h"

#include "VqUtils/Text.h"
#include "instance/VqInstance.h"

namespace vq {
namespace {

// The title "column starts" with 0, 2, 3 gives the line "column starts: 0 2 3". An empty array
// leaves just the title and colon.
void appendArray(std::string& text, std::string_view title, const auto& numbers) {
  append(text, title, ':');
  for (const auto number : numbers) append(text, ' ', number);
  text += '\n';
}

void appendVariables(std::string& text, VqInstance& instance) {
  append(text, "number of variables: ", instance.getVariableNumber(), '\n');
  for (int j = 0; j < instance.getVariableNumber(); ++j) {
    append(text, "variable ", j, " \"", instance.getVariableNames()[j], "\" of type ",
           instance.getVariableTypes()[j], " from ", instance.getVariableLowerBounds()[j], " to ",
           instance.getVariableUpperBounds()[j], '\n');
  }
}

void appendRows(std::string& text, VqInstance& instance) {
  append(text, "number of rows: ", instance.getConstraintNumber(), '\n');
  for (int i = 0; i < instance.getConstraintNumber(); ++i) {
    append(text, "row ", i, " \"", instance.getConstraintNames()[i], "\" from ",
           instance.getConstraintLowerBounds()[i], " to ", instance.getConstraintUpperBounds()[i],
           '\n');
  }
}

void appendCoefficients(std::string& text, VqInstance& instance) {
  // A null matrix or null terms simply omit their lines. The arrays are cut to the matrix's own
  // counts: starts by startCount, indexes and values by valueCount.
  if (const SparseMatrix* matrix = instance.getLinearConstraintCoefficientsInColumnMajor()) {
    appendArray(text, "column starts", firstEntries(matrix->starts, matrix->startCount));
    appendArray(text, "row indexes", firstEntries(matrix->indexes, matrix->valueCount));
    appendArray(text, "coefficients", firstEntries(matrix->values, matrix->valueCount));
  }
  if (const QuadraticTerms* terms = instance.getQuadraticTerms()) {
    for (int t = 0; t < countOf(terms->coefficients); ++t) {
      // A coefficient of 2 on variables 1 and 3 in row 0 reads "quadratic term in row 0: 2 x1 x3".
      append(text, "quadratic term in row ", terms->rowIndexes[t], ": ", terms->coefficients[t],
             " x", terms->varOneIndexes[t], " x", terms->varTwoIndexes[t], '\n');
    }
  }
}

}  // namespace

std::string listingOf(VqInstance& instance) {
  std::string text =
      concat("name: ", instance.getInstanceName(), "\nsource: ", instance.getInstanceSource(),
             "\ndescription: ", instance.getInstanceDescription(), '\n');
  appendVariables(text, instance);
  appendRows(text, instance);
  appendCoefficients(text, instance);
  // Guards the two accesses to index 0 below. The costs are listed densely, so their position is
  // the variable's index.
  if (instance.getObjectiveNumber() > 0) {
    appendArray(text, instance.getObjectiveMaxOrMins()[0] == "min" ? "minimize" : "maximize",
                instance.getDenseObjectiveCoefficients()[0]);
  }
  return text;
}

}  // namespace vq
