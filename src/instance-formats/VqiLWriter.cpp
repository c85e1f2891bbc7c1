#include "instance-formats/VqiLWriter.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "VqUtils/DocumentFrame.h"
#include "VqUtils/ListWriters.h"
#include "VqUtils/XmlOutput.h"
#include "instance/expression/ExpressionText.h"

namespace vq {
namespace {

// IsEqual prints what it compares, so the writer goes to the fields itself.
template <class Entry>
bool sameEntry(const std::unique_ptr<Entry>& first, const std::unique_ptr<Entry>& second) {
  return first && second && first->fields() == second->fields();
}

bool sameEntry(const std::unique_ptr<Objective>& first, const std::unique_ptr<Objective>& second) {
  const auto head = [](const Objective& objective) {
    return std::tie(objective.name, objective.maxOrMin, objective.constant, objective.weight);
  };
  return first && second && head(*first) == head(*second) &&
         std::ranges::equal(firstEntries(first->coef, first->numberOfObjCoef),
                            firstEntries(second->coef, second->numberOfObjCoef),
                            sameEntry<ObjCoef>);
}

bool isWritten(const std::unique_ptr<ObjCoef>& coef) { return coef && coef->idx >= 0; }

/// Generous for the linear part: room that is never written to costs nothing, and growing a large
/// text copies it.
std::size_t expectedSize(const InstanceData& data) {
  std::size_t size = 0;
  if (data.variables) size += 128 * data.variables->var.size();
  if (data.constraints) size += 128 * data.constraints->con.size();
  if (data.objectives) {
    for (const auto& objective : data.objectives->obj) {
      if (objective) size += 64 * objective->coef.size();
    }
  }
  if (const auto& matrix = data.linearConstraintCoefficients; matrix && matrix->value) {
    size += 64 * matrix->value->el.size();
  }
  return size;
}

class DocumentWriter {
 public:
  DocumentWriter(bool addWhiteSpace, bool writeBase64)
      : style_{.addWhiteSpace = addWhiteSpace,
               .writeBase64 = writeBase64,
               .pairStep = 1,
               .base64TagEnd = "  >"} {}

  std::string write(const VqInstance& instance) {
    line(xmlDeclaration);
    line(rootStartTag("VqiL"));
    line("<instanceHeader>");
    if (instance.instanceHeader) writeHeader(*instance.instanceHeader);
    line("</instanceHeader>");
    if (instance.instanceData) writeData(*instance.instanceData);
    line("</vqil>");
    out_ << '\n';
    return out_.take();
  }

 private:
  /// Markup that ends a line, where lines are wanted.
  template <class... Pieces>
  void line(const Pieces&... pieces) {
    (out_ << ... << pieces);
    if (style_.addWhiteSpace) out_ << '\n';
  }

  template <class Value>
  void attributeUnless(std::string_view name, Value value, Value standard) {
    if (value != standard) out_.attribute(name, value);
  }

  void writeHeader(const InstanceHeader& header) {
    writeHeaderText("name", header.name);
    writeHeaderText("source", header.source);
    writeHeaderText("description", header.description);
  }

  void writeHeaderText(std::string_view element, std::string_view text) {
    if (!text.empty()) line('<', element, '>', text, "</", element, '>');
  }

  void writeData(const InstanceData& data) {
    const int variables = data.variables ? data.variables->numberOfVariables : 0;
    const int objectives = data.objectives ? data.objectives->numberOfObjectives : 0;
    const int constraints = data.constraints ? data.constraints->numberOfConstraints : 0;

    out_.reserve(expectedSize(data));
    line("<instanceData>");
    if (variables > 0) writeRuns("variables", "numberOfVariables", variables, data.variables->var);
    if (objectives > 0) {
      writeRuns("objectives", "numberOfObjectives", objectives, data.objectives->obj);
    }
    if (constraints > 0) {
      writeRuns("constraints", "numberOfConstraints", constraints, data.constraints->con);
    }
    if (data.linearConstraintCoefficients) {
      writeMatrix(*data.linearConstraintCoefficients, variables, constraints);
    }
    if (data.quadraticCoefficients) writeQuadraticTerms(*data.quadraticCoefficients);
    if (data.nonlinearExpressions) writeExpressions(*data.nonlinearExpressions);
    line("</instanceData>");
  }

  template <class Entry>
  void writeRuns(std::string_view element, std::string_view countName, int count,
                 const OwnedList<Entry>& list) {
    line('<', element, ' ', countName, "=\"", count, "\">");
    for (auto entries = firstEntries(list, count); !entries.empty();) {
      int mult = 1;
      while (mult < countOf(entries) && sameEntry(entries[0], entries[mult])) ++mult;
      if (entries[0]) writeEntry(*entries[0], mult);
      entries = entries.subspan(mult);
    }
    line("</", element, '>');
  }

  void writeEntry(const Variable& variable, int mult) {
    out_ << "<var";
    out_.optionalAttribute("name", variable.name);
    attributeUnless<std::string_view>("type", {&variable.type, 1}, "C");
    attributeUnless("lb", variable.lb, 0.0);
    attributeUnless("ub", variable.ub, infiniteBound);
    attributeUnless("mult", mult, 1);
    line("/>");
  }

  void writeEntry(const Objective& objective, int mult) {
    const auto coefs = firstEntries(objective.coef, objective.numberOfObjCoef);
    out_ << "<obj";
    out_.optionalAttribute("maxOrMin", objective.maxOrMin);
    attributeUnless("constant", objective.constant, 0.0);
    attributeUnless("weight", objective.weight, 1.0);
    out_.optionalAttribute("name", objective.name);
    out_.attribute("numberOfObjCoef", std::ranges::count_if(coefs, isWritten));
    attributeUnless("mult", mult, 1);
    line('>');
    for (const auto& coef : coefs) {
      if (isWritten(coef)) line("<coef idx=\"", coef->idx, "\">", coef->value, "</coef>");
    }
    line("</obj>");
  }

  void writeEntry(const Constraint& constraint, int mult) {
    out_ << "<con";
    out_.optionalAttribute("name", constraint.name);
    attributeUnless("constant", constraint.constant, 0.0);
    attributeUnless("lb", constraint.lb, -infiniteBound);
    attributeUnless("ub", constraint.ub, infiniteBound);
    attributeUnless("mult", mult, 1);
    line("/>");
  }

  void writeMatrix(const LinearConstraintCoefficients& matrix, int variables, int constraints) {
    const int count = matrix.numberOfValues;
    if (count <= 0) return;
    const auto hasArray = [](const auto& list) { return list && list->el; };
    const bool byColumns = hasArray(matrix.rowIdx);

    line("<linearConstraintCoefficients numberOfValues=\"", count, "\">");
    if (byColumns || hasArray(matrix.colIdx)) {
      const std::ptrdiff_t lines = byColumns ? variables : constraints;
      if (hasArray(matrix.start)) writeNumbers("start", *matrix.start, lines > 0 ? lines + 1 : 0);
      writeNumbers(byColumns ? "rowIdx" : "colIdx", byColumns ? *matrix.rowIdx : *matrix.colIdx,
                   count);
    }
    if (matrix.value) writeNumbers("value", *matrix.value, count);
    line("</linearConstraintCoefficients>");
  }

  /// The first `count` entries, or as many as the list holds: a count that outgrows its list gives
  /// a document that the reader refuses, never entries that nothing filled.
  template <class T>
  void writeNumbers(std::string_view element, const NumberList<T>& list, std::ptrdiff_t count) {
    line('<', element, '>');
    writeList(out_, firstEntries(list.el, count), style_);
    line("</", element, '>');
  }

  void writeQuadraticTerms(const QuadraticCoefficients& terms) {
    const int count = terms.numberOfQuadraticTerms;
    if (count <= 0) return;
    line("<quadraticCoefficients  numberOfQuadraticTerms=\"", count, "\" >");
    for (const auto& term : firstEntries(terms.qTerm, count)) {
      if (!term) continue;
      out_ << "<qTerm  idx=\"" << term->idx << "\"  idxOne=\"" << term->idxOne << "\"  idxTwo=\""
           << term->idxTwo << '"';
      if (term->coef != 0) writeExpressionNumber(out_, "coef", term->coef);
      line("/>");
    }
    line("</quadraticCoefficients>");
  }

  void writeExpressions(const NonlinearExpressions& expressions) {
    const int count = expressions.numberOfNonlinearExpressions;
    if (count <= 0) return;
    line("<nonlinearExpressions  numberOfNonlinearExpressions=\"", count, "\" >");
    for (const auto& nl : firstEntries(expressions.nl, count)) {
      if (!nl) continue;
      out_ << "<nl  idx=\"" << nl->idx << "\">";
      if (nl->expressionTree && nl->expressionTree->root) nl->expressionTree->root->writeXml(out_);
      line("</nl>");
    }
    line("</nonlinearExpressions>");
  }

  XmlOutput out_{XmlOutput::Texts::verbatim};
  ListStyle style_;
};

}  // namespace

std::string VqiLWriter::writeVqiL(const VqInstance* instance) {
  currentInstance = instance;
  if (instance == nullptr) return {};
  return DocumentWriter(addWhiteSpace, writeBase64).write(*instance);
}

}  // namespace vq
