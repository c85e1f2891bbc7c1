/*
 * Builds an instance from the graph that the AMPL Solver Library holds for an nl file. The body of
 * a row or objective goes one of two ways: a plain constant is stored with the row, and anything
 * else becomes an expression tree. Bodies makes that choice for both the row functions and
 * addExpressions, so that no constant is lost or counted twice. Linear coefficients pass through
 * isSignificant before the instance gets them. createVqInstance runs these steps while `file_`
 * still exists, and frees it at the end.
 */
#include "instance-formats/Vqnl2vqil.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "instance-formats/AdoptMatrix.h"
#include "instance-formats/nl/GraphWalker.h"
#include "instance-formats/nl/NlFile.h"
// last
#include "instance-formats/nl/AmplLibrary.h"

namespace vq {
namespace {

/// The file lists every variable of a row's nonlinear part among its linear terms, with a zero.
bool isSignificant(double coefficient) { return !(std::abs(coefficient) <= 1e-12); }

// The library holds bounds in pairs. An infinity or a NaN is no bound.
double lowerBound(const double* pairs, std::ptrdiff_t i) {
  // The pair of entry i stands at 2i and 2i + 1. A comparison with a NaN is false, so a NaN takes
  // the second branch; the reversed test would let it through.
  return pairs[2 * i] > -infiniteBound ? pairs[2 * i] : -infiniteBound;
}
double upperBound(const double* pairs, std::ptrdiff_t i) {
  return pairs[2 * i + 1] < infiniteBound ? pairs[2 * i + 1] : infiniteBound;
}

/// The file orders its variables: nonlinear in both constraints and objectives, in constraints, in
/// objectives, and then the linear ones. The integer ones come last in each group.
char variableType(const Edaginfo& info, int j) {
  const auto amongLast = [j](std::int64_t count, std::int64_t end) {
    return j >= end - count && j < end;
  };
  // The linear integer variables end the list, with the binary ones just before them. With n_var_
  // = 10, niv_ = 2 and nbv_ = 3, variables 8 and 9 are I, and 5 to 7 are B.
  if (amongLast(info.niv_, info.n_var_)) return 'I';
  if (amongLast(info.nbv_, std::int64_t{info.n_var_} - info.niv_)) return 'B';
  const bool integer = amongLast(info.nlvbi_, info.nlvb_) || amongLast(info.nlvci_, info.nlvc_) ||
                       amongLast(info.nlvoi_, info.nlvo_);
  return integer ? 'I' : 'C';
}

/// The bodies of the constraints or of the objectives, of which the nonlinear ones come first.
struct Bodies {
  // A view of the library's array, valid only as long as the NlFile.
  std::span<const cde> all;
  int nonlinear;

  /// The constant of a linear row; nothing for a row that needs a tree.
  [[nodiscard]] std::optional<double> constant(int i) const {
    return i < nonlinear ? std::nullopt : constantOf(all[i].e);
  }

  // The positions for which constant() has no answer, in ascending order. Callers of constant()
  // store 0 for these, and the tree carries the whole body.
  [[nodiscard]] std::vector<int> withTrees() const {
    std::vector<int> positions;
    for (int i = 0; i < countOf(all); ++i) {
      if (!constant(i)) positions.push_back(i);
    }
    return positions;
  }
};

Bodies constraintBodies(const ASL_fg& graph) {
  return {std::span(graph.I.con_de_, graph.i.n_con_), graph.i.nlc_};
}

Bodies objectiveBodies(const ASL_fg& graph) {
  return {std::span(graph.I.obj_de_, graph.i.n_obj_), graph.i.nlo_};
}

void addVariables(const NlFile& file, VqInstance& instance) {
  const Edaginfo& info = file.graph().i;
  instance.setVariableNumber(info.n_var_);
  for (int j = 0; j < info.n_var_; ++j) {
    instance.addVariable(j, var_name_ASL(file.library(), j), lowerBound(info.LUv_, j),
                         upperBound(info.LUv_, j), variableType(info, j));
  }
}

void addObjectives(const NlFile& file, VqInstance& instance) {
  const Edaginfo& info = file.graph().i;
  instance.setObjectiveNumber(info.n_obj_);
  for (int k = 0; k < info.n_obj_; ++k) {
    std::vector<int> indexes;
    std::vector<double> values;
    for (const ograd* term = info.Ograd_[k]; term != nullptr; term = term->next) {
      if (!isSignificant(term->coef)) continue;
      indexes.push_back(term->varno);
      values.push_back(term->coef);
    }
    SparseVector terms;
    terms.number = countOf(indexes);
    // The vectors lend their storage to `terms`, so they must not change or go away before
    // addObjective returns.
    terms.indexes = Buffer<int>::borrow(indexes);
    terms.values = Buffer<double>::borrow(values);
    instance.addObjective(objectiveRow(k), "", info.objtype_[k] == 1 ? "max" : "min",
                          objectiveBodies(file.graph()).constant(k).value_or(0), 1, &terms);
  }
}

void addConstraints(const NlFile& file, VqInstance& instance) {
  const Edaginfo& info = file.graph().i;
  instance.setConstraintNumber(info.n_con_);
  for (int i = 0; i < info.n_con_; ++i) {
    instance.addConstraint(i, con_name_ASL(file.library(), i), lowerBound(info.LUrhs_, i),
                           upperBound(info.LUrhs_, i),
                           constraintBodies(file.graph()).constant(i).value_or(0));
  }
}

// Closes up the entries in place. `kept` never passes `entry`, so no entry is overwritten before
// it is read, and each old start is read as the end of its column before it is replaced. Starts 0,
// 2, 4 with values 5, 0, 0, 7 become starts 0, 1, 2 with values 5, 7.
void dropInsignificantEntries(SparseMatrix& matrix) {
  int kept = 0;
  for (int column = 1, entry = 0; column < matrix.startCount; ++column) {
    for (; entry < matrix.starts[column]; ++entry) {
      if (!isSignificant(matrix.values[entry])) continue;
      matrix.values[kept] = matrix.values[entry];
      matrix.indexes[kept++] = matrix.indexes[entry];
    }
    matrix.starts[column] = kept;
  }
  matrix.valueCount = kept;
}

void addExpressions(const NlFile& file, NonlinearExpressions& expressions) {
  const Bodies constraints = constraintBodies(file.graph());
  const Bodies objectives = objectiveBodies(file.graph());
  const std::vector<int> rows = constraints.withTrees();
  const std::vector<int> positions = objectives.withTrees();
  // A purely linear problem needs no walker.
  if (rows.empty() && positions.empty()) return;

  GraphWalker walker(file);
  const auto add = [&](int row, const cde& body) {
    // The count must grow with the list.
    expressions.nl.push_back(std::make_unique<Nl>(row, walker.walkTree(body.e)));
    ++expressions.numberOfNonlinearExpressions;
  };
  expressions.nl.reserve(rows.size() + positions.size());
  std::cout << "WALK THE TREE FOR NONLINEAR CONSTRAINT TERMS:  " << rows.size() << '\n';
  for (const int i : rows) add(i, constraints.all[i]);
  std::cout << "WALK THE TREE FOR NONLINEAR OBJECTIVE TERMS  " << positions.size() << '\n';
  // objectiveRow gives the same row number as in addObjectives, which ties the tree to its
  // objective.
  for (const int k : positions) add(objectiveRow(k), objectives.all[k]);
}

}  // namespace

Vqnl2vqil::Vqnl2vqil(const std::string& nlFilePath) : file_(std::make_unique<NlFile>(nlFilePath)) {}

Vqnl2vqil::Vqnl2vqil(const std::string& nlFilePath, std::string_view content)
    : file_(std::make_unique<NlFile>(nlFilePath, content)) {}

Vqnl2vqil::~Vqnl2vqil() = default;

bool Vqnl2vqil::createVqInstance() {
  if (builtInstance) return true;
  // Filled locally and handed over last: if a step throws, `builtInstance` stays null, and a later
  // call does not take a half-built instance for a finished one.
  auto instance = std::make_unique<VqInstance>();
  instance->setInstanceDescription("Generated from AMPL nl file");
  addVariables(*file_, *instance);
  addObjectives(*file_, *instance);
  addConstraints(*file_, *instance);
  addExpressions(*file_, *instance->instanceData->nonlinearExpressions);
  // Must come before adoptMatrix, or the zeros listed for nonlinear variables would enter the
  // instance as linear terms.
  dropInsignificantEntries(file_->matrix());
  adoptMatrix(*instance, file_->matrix());

  file_.reset();  // the library's graph is as large as the trees, and the solver needs the room
  builtInstance = std::move(instance);
  return true;
}

}  // namespace vq
