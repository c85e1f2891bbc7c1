/*
 * Turns small structs into instance and option documents, runs a solver on the text and reads its
 * result document back into plain fields. An instance is assembled from the inside out:
 * coefficientsOf gives the sparse matrix, vqilOf puts the variables, objective and constraints
 * before it, and vqilAround adds the root element and header. solveWith hands both texts to the
 * solver, calls solve and parses resultText through Answer. The gtest expectations inside Answer
 * and solveWith are non-fatal, so a test goes on after a mismatch.
 */
#include "Solving.h"

#include "VqUtils/DocumentFrame.h"
#include "VqUtils/Elements.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "instance-formats/VqiLWriter.h"
#include "instance-formats/Vqmps2vqil.h"
#include "solvers/CoinSolver.h"
#include "support/XmlDocument.h"

namespace vq::test {
namespace {

// Writes the matrix in compressed form, line by line along the chosen storage. Rows {1, 2} and {0,
// 3} by columns give starts 0 1 3, rowIdx 0 0 1 and values 1 2 3; by rows they give starts 0 2 3,
// colIdx 0 1 1 and the same values.
std::string coefficientsOf(const Model& model, Storage storage) {
  const bool byColumns = storage == Storage::byColumns;
  const int lineCount = byColumns ? countOf(model.columns) : countOf(model.rows);
  const int lineLength = byColumns ? countOf(model.rows) : countOf(model.columns);
  std::string starts = "<el>0</el>";
  std::string indexes;
  std::string values;
  int count = 0;
  for (int line = 0; line < lineCount; ++line) {
    for (int k = 0; k < lineLength; ++k) {
      const std::vector<double>& row = model.rows[byColumns ? k : line].coefficients;
      const int column = byColumns ? line : k;
      // The length test must come first, since a row may hold fewer coefficients than there are
      // columns. Zeros are never stored.
      if (column >= countOf(row) || row[column] == 0) continue;
      append(indexes, "<el>", k, "</el>");
      append(values, "<el>", row[column], "</el>");
      ++count;
    }
    // Written after every line, even an empty one, so there is one more start than lines and an
    // empty line repeats the start before it.
    append(starts, "<el>", count, "</el>");
  }
  // A matrix without nonzeros leaves the whole element out.
  if (count == 0) return "";
  const std::string_view tag = byColumns ? "rowIdx>" : "colIdx>";
  return concat("<linearConstraintCoefficients numberOfValues='", count, "'><start>", starts,
                "</start><", tag, indexes, "</", tag, "<value>", values,
                "</value></linearConstraintCoefficients>");
}

}  // namespace

std::string vqilOf(const Model& model, Storage storage) {
  std::string data = concat("<variables numberOfVariables='", model.columns.size(), "'>");
  for (const Column& column : model.columns) {
    append(data, "<var type='", column.type, "' lb='", column.lower, "' ub='", column.upper, "'/>");
  }
  append(data, "</variables><objectives numberOfObjectives='1'><obj maxOrMin='", model.sense,
         "' constant='", model.constant, "' numberOfObjCoef='", model.columns.size(), "'>");
  // Zero costs are written too, which keeps the number of coef elements equal to numberOfObjCoef
  // above.
  for (int j = 0; j < countOf(model.columns); ++j) {
    append(data, "<coef idx='", j, "'>", model.columns[j].cost, "</coef>");
  }
  append(data, "</obj></objectives><constraints numberOfConstraints='", model.rows.size(), "'>");
  for (const Row& row : model.rows) {
    append(data, "<con lb='", row.lower, "' ub='", row.upper, "' constant='", row.constant, "'/>");
  }
  return vqilAround(concat(data, "</constraints>", coefficientsOf(model, storage)));
}

// The data goes in as it is, so it must already be well-formed markup.
std::string vqilAround(const std::string& data) {
  return concat(xmlDeclaration, rootStartTag("VqiL"),
                "<instanceHeader><name>model</name></instanceHeader><instanceData>", data,
                "</instanceData></vqil>");
}

std::string vqilOfSample(const std::string& name) {
  Vqmps2vqil converter(concat(VQ_SAMPLE_FOLDER, '/', name, ".mps"));
  converter.createVqInstance();
  // The writer borrows the instance that the converter owns, so the converter has to live until
  // the text is made.
  return VqiLWriter().writeVqiL(converter.builtInstance.get());
}

// An empty list leaves its element out. Strings land unescaped in single-quoted attributes, so
// they must not contain an apostrophe, an ampersand or a less-than sign.
std::string vqolOf(const std::vector<Option>& options,
                   const std::vector<InitialValue>& initialValues) {
  std::string text = concat(xmlDeclaration, rootStartTag("VqoL"), "<optimization>");
  if (!initialValues.empty()) {
    append(text, "<variables><initialVariableValues numberOfVar='", initialValues.size(), "'>");
    for (const auto& [index, value] : initialValues) {
      append(text, "<var idx='", index, "' value='", value, "'/>");
    }
    text += "</initialVariableValues></variables>";
  }
  if (!options.empty()) {
    append(text, "<solverOptions numberOfSolverOptions='", options.size(), "'>");
    for (const Option& option : options) {
      append(text, "<solverOption solver='", option.solver, "' name='", option.name, "' value='",
             option.value, "' type='", option.type, "'/>");
    }
    text += "</solverOptions>";
  }
  return text + "</optimization></vqol>";
}

Answer::Answer(const std::string& vqrl) {
  const XmlDocument document(vqrl);
  EXPECT_TRUE(document.wellFormed()) << vqrl;
  generalStatus = document.text("//general/generalStatus/@type");
  message = document.text("//general/message");
  solver = document.text("//general/solverInvoked");
  status = document.text("//solution/status/@type");
  description = document.text("//solution/status/@description");
  // The last obj value wins; without one, objective stays empty rather than 0.
  for (const double value : document.numbers("//objectives/values/obj")) objective = value;
  values = document.numbers("//variables/values/var");
  duals = document.numbers("//constraints/dualValues/con");
  reducedCosts = document.numbers("//variables/other[@name='reduced costs']/var");
}

// Success and failure share one path: resultText is parsed either way, and the general status must
// agree with whether solve threw. Exceptions other than ErrorClass pass through to the caller.
Answer solveWith(DefaultSolver& solver, const std::string& vqil, const std::string& vqol) {
  solver.instanceText = vqil;
  solver.optionText = vqol;
  bool raised = false;
  try {
    solver.solve();
  } catch (const ErrorClass& error) {
    raised = true;
    EXPECT_EQ(error.message, solver.resultText);
  }
  Answer answer(solver.resultText);
  EXPECT_EQ(answer.generalStatus, raised ? "error" : "normal");
  return answer;
}

// The solver is local, which is fine because Answer keeps its own strings and numbers.
Answer solveWith(const std::string& solverName, const std::string& vqil, const std::string& vqol) {
  CoinSolver solver;
  solver.solverName = solverName;
  return solveWith(solver, vqil, vqol);
}

}  // namespace vq::test
