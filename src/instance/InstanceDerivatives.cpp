// The values and derivatives of a VqInstance: the checks of each request, and what it asks of the
// RowEvaluator.
#include <algorithm>
#include <string_view>
#include <utility>

#include "VqUtils/Conventions.h"
#include "instance/LagrangianTree.h"
#include "instance/RowEvaluator.h"
#include "instance/VqInstance.h"

namespace vq {
namespace {

// Only the lower bound is tested here. The constraint gradients pass the order on to
// getIterateResults, which refuses 3 and above.
void requireDerivativeOrder(int highestOrder, std::string_view operation) {
  if (highestOrder >= 1) return;
  throw ErrorClass(concat("When calling ", operation, " highestOrder should be 1 or 2"));
}

/// Everything of the second order, and of the first on the way.
template <class MultiplierOf>
void evaluateSecondOrder(RowEvaluator& rows, MultiplierOf multiplierOf) {
  rows.differentiateObjectives();
  rows.differentiateConstraints();
  rows.fillHessian(multiplierOf);
}

}  // namespace

// Here, where the types of all members are complete.
VqInstance::VqInstance() = default;
VqInstance::~VqInstance() = default;

// Drops what was built from the expression trees. Nothing is rebuilt here: evaluator() and
// getLagrangianExpTree() find their pointers empty and build again at the next request, so
// pointers and spans handed out earlier must not be used afterwards.
void VqInstance::treeChanged() {
  // Each goes before what it borrows: the Lagrangian the nodes of the Mod trees, the evaluator the
  // row trees and the derived arrays.
  lagrangian_.reset();
  evaluator_.reset();
  if (rowTrees_) {
    // RowTrees may hold expression trees whose Nl elements have given up ownership, so it gets the
    // list of elements before it is destroyed. Without a nonlinear part the list is an empty span.
    const NonlinearExpressions* part = dataPart(&InstanceData::nonlinearExpressions);
    rowTrees_->giveBack(part ? std::span<const std::unique_ptr<Nl>>(part->nl)
                             : std::span<const std::unique_ptr<Nl>>());
    rowTrees_.reset();
  }
  nonlinearStructuresReady_ = algDiffInitialized_ = false;
  objectiveGradients_.clear();
  derived_.treeChanged();
}

// Builds the evaluator on the first request and keeps it until treeChanged(). It is given
// objectiveGradients_, where the objective gradient methods below read their results, so that
// member has to outlive it.
RowEvaluator& VqInstance::evaluator() {
  if (!evaluator_) {
    initForAlgDiff();
    const SparseMatrix* linear = matrices().inMajor(getLinearConstraintCoefficientMajor());
    evaluator_ = std::make_unique<RowEvaluator>(modTrees(), linear, size(), objectiveGradients_);
  }
  return *evaluator_;
}

// With new_x false and a point already set, x is not looked at: a caller who passes a different x
// that way gets results for the earlier point. The very first call moves to x whatever new_x says.
RowEvaluator& VqInstance::evaluatorAt(const double* x, bool new_x) {
  RowEvaluator& rows = evaluator();
  if (new_x || !rows.hasPoint()) {
    rows.moveTo(
        x, {getDenseObjectiveCoefficients(), getObjectiveConstants(), getConstraintConstants()});
  }
  return rows;
}

// ---- The tape ----

bool VqInstance::createVqADFun(const std::vector<double>& /*x*/) {
  evaluator().tape();
  return true;
}

std::vector<double> VqInstance::forwardAD(int p, std::vector<double> vp) {
  RowTape& tape = evaluator().tape();
  // Order p builds on the coefficients of order p-1, so p may go one past what the tape holds:
  // with taylorOrder() at 0, orders 0 and 1 are accepted and 2 is refused.
  if (p < 0 || p > tape.taylorOrder() + 1) {
    throw ErrorClass(
        "trying to calculate a p order forward when p-1 Taylor coefficient not available");
  }
  return tape.forward(p, std::move(vp));
}

std::vector<double> VqInstance::reverseAD(int p, const std::vector<double>& w) {
  if (p < 1) throw ErrorClass("reverseAD must have p >= 1");
  // Tests evaluator_ itself instead of calling evaluator(), which would build one: without an
  // evaluator there has been no forward sweep to reverse. With taylorOrder() at 1, p may be 1 or
  // 2.
  if (!evaluator_ || p > evaluator_->taylorOrder() + 1) {
    throw ErrorClass(
        "trying to calculate a p order reverse when p-1 Taylor coefficient not available");
  }
  return evaluator_->tape().backward(p, w);
}

// ---- Patterns ----

bool VqInstance::getSparseJacobianFromRowMajor() {
  // The major is tested first, so nothing is built when it does not match. The pattern comes as
  // the address of an existing matrix and is not null, so the major alone decides the result.
  return !getLinearConstraintCoefficientMajor() && getJacobianSparsityPattern();
}

bool VqInstance::getSparseJacobianFromColumnMajor() {
  return getLinearConstraintCoefficientMajor() && getJacobianSparsityPattern();
}

// Hands out the evaluator's own matrix, values included; calculateAllConstraintFunctionGradients
// returns the same pointer. The instance keeps ownership.
const SparseJacobianMatrix* VqInstance::getJacobianSparsityPattern() {
  return &evaluator().jacobian();
}

// Null when no variable is nonlinear, and no tape is requested then. Callers must test for it, as
// getADSparsityHessian does.
const SparseHessianMatrix* VqInstance::getLagrangianHessianSparsityPattern() {
  return modTrees().nonlinearVariables().empty() ? nullptr : &evaluator().tape().hessian();
}

int VqInstance::getADSparsityHessian() {
  const SparseHessianMatrix* pattern = getLagrangianHessianSparsityPattern();
  return pattern ? pattern->number : 0;
}

VqExpressionTree* VqInstance::getLagrangianExpTree() {
  if (!lagrangian_) {
    // Called for its effect: it makes sure the evaluator exists, and with it that initForAlgDiff()
    // has run, before modMap() is read.
    getJacobianSparsityPattern();
    lagrangian_ = std::make_unique<LagrangianTree>(modTrees().modMap(), size());
    lagrangian_->tree.getVariableIndiciesMap();
  }
  return &lagrangian_->tree;
}

// ---- Whole orders ----

bool VqInstance::getIterateResults(const double* x, const double* objLambda,
                                   const double* conLambda, bool new_x, int highestOrder) {
  RowEvaluator& rows = evaluatorAt(x, new_x);
  // Order 0 can do without the tape when m_bValuesFromTrees is set; getZeroOrderResults asks for
  // it regardless.
  if (highestOrder != 0 || !m_bValuesFromTrees) rows.tape();
  if (!inRange(highestOrder, 3)) throw ErrorClass("Derivative should be order 0, 1, or 2");

  rows.constraintValues();
  rows.objectiveValues();
  // Order 1 leaves the objective gradients alone; order 2 gets both kinds through
  // evaluateSecondOrder.
  if (highestOrder == 1) rows.differentiateConstraints();
  // A caller without multipliers may ask again for what is there.
  if (highestOrder == 2 && (!rows.hasHessian() || objLambda || conLambda)) {
    // A null x stands for the point set above. With no multipliers and no Hessian yet, this call
    // ends in the exception for a missing objLambda.
    getSecondOrderResults(nullptr, objLambda, conLambda);
  }
  return true;
}

// Works out new_x by comparing x with the current point; a null x counts as no new point. The
// first- and second-order versions do the same.
bool VqInstance::getZeroOrderResults(const double* x, const double* objLambda,
                                     const double* conLambda) {
  evaluator().tape();
  return getIterateResults(x, objLambda, conLambda, x && !evaluator().isAt(x), 0);
}

bool VqInstance::getFirstOrderResults(const double* x, const double* objLambda,
                                      const double* conLambda) {
  return getIterateResults(x, objLambda, conLambda, x && !evaluator().isAt(x), 1);
}

bool VqInstance::getSecondOrderResults(const double* x, const double* objLambda,
                                       const double* conLambda) {
  RowEvaluator& rows = evaluatorAt(x, x && !evaluator().isAt(x));
  getLagrangianHessianSparsityPattern();
  if (!objLambda) {
    throw ErrorClass(
        "must have a multiplier for the objective function even if zero when calling "
        "getSecondOrderResults");
  }
  if (!conLambda) {
    throw ErrorClass(
        "cannot have a null vector of lagrange multipliers when calling getSecondOrderResults -- "
        "okay if  zero");
  }
  // conLambda is indexed by the constraint number directly, objLambda by the objective's position,
  // since objective rows count down from -1.
  evaluateSecondOrder(
      rows, [=](int row) { return row < 0 ? objLambda[objectivePosition(row)] : conLambda[row]; });
  return true;
}

// ---- Values ----

double VqInstance::calculateFunctionValue(int idx, const double* x, bool new_x) {
  // With 2 objectives and 3 constraints, idx runs from -2 to 2. Both bounds are tested before
  // evaluatorAt, so a refused index leaves the current point as it was.
  if (idx < -evaluator().size().objectives) {
    throw ErrorClass("objective function index not valid in VqInstance::calculateFunctionValue");
  }
  if (idx >= evaluator().size().constraints) {
    throw ErrorClass("constraint index not valid in VqInstance::calculateFunctionValue");
  }
  return evaluatorAt(x, new_x).value(idx);
}

std::span<const double> VqInstance::calculateAllObjectiveFunctionValues(const double* x,
                                                                        bool new_x) {
  return evaluatorAt(x, new_x).objectiveValues();
}

std::span<const double> VqInstance::calculateAllConstraintFunctionValues(const double* x,
                                                                         bool new_x) {
  return evaluatorAt(x, new_x).constraintValues();
}

std::span<const double> VqInstance::calculateAllObjectiveFunctionValues(const double* x,
                                                                        const double* objLambda,
                                                                        const double* conLambda,
                                                                        bool new_x,
                                                                        int highestOrder) {
  getIterateResults(x, objLambda, conLambda, new_x, highestOrder);
  return evaluator().objectiveValues();
}

std::span<const double> VqInstance::calculateAllConstraintFunctionValues(const double* x,
                                                                         const double* objLambda,
                                                                         const double* conLambda,
                                                                         bool new_x,
                                                                         int highestOrder) {
  getIterateResults(x, objLambda, conLambda, new_x, highestOrder);
  return evaluator().constraintValues();
}

// ---- First derivatives ----

std::span<const double> VqInstance::calculateObjectiveFunctionGradient(const double* x, int objIdx,
                                                                       bool new_x) {
  // Objectives have negative indexes, so 0 and above, which are constraints, are refused too: with
  // 2 objectives, -1 and -2 are valid.
  if (objIdx >= 0 || objIdx < -evaluator().size().objectives) {
    throw ErrorClass("invalid index passed to calculateObjectiveFunctionGradient");
  }
  evaluatorAt(x, new_x).differentiate(objIdx);
  // The evaluator was given this array when it was built and leaves the gradient in it. The span
  // is a view, which treeChanged() ends.
  return objectiveGradients_[objectivePosition(objIdx)];
}

std::span<const double> VqInstance::calculateObjectiveFunctionGradient(const double* x,
                                                                       const double* /*objLambda*/,
                                                                       const double* /*conLambda*/,
                                                                       int objIdx, bool new_x,
                                                                       int highestOrder) {
  requireDerivativeOrder(highestOrder, "calculateObjectiveFunctionGradient");
  return calculateObjectiveFunctionGradient(x, objIdx, new_x);
}

std::span<const std::vector<double>> VqInstance::calculateAllObjectiveFunctionGradients(
    const double* x, const double* /*objLambda*/, const double* /*conLambda*/, bool new_x,
    int highestOrder) {
  requireDerivativeOrder(highestOrder, "calculateAllObjectiveFunctionGradients");
  evaluatorAt(x, new_x).differentiateObjectives();
  return objectiveGradients_;
}

std::unique_ptr<SparseVector> VqInstance::calculateConstraintFunctionGradient(const double* x,
                                                                              int idx, bool new_x) {
  return calculateConstraintFunctionGradient(x, nullptr, nullptr, idx, new_x, 1);
}

std::unique_ptr<SparseVector> VqInstance::calculateConstraintFunctionGradient(
    const double* x, const double* objLambda, const double* conLambda, int idx, bool new_x,
    int highestOrder) {
  requireDerivativeOrder(highestOrder, "calculateConstraintFunctionGradient");
  if (!inRange(idx, evaluator().size().constraints)) {
    throw ErrorClass("invalid index passed to calculateConstraintFunctionGrad");
  }
  const SparseJacobianMatrix& jacobian =
      *calculateAllConstraintFunctionGradients(x, objLambda, conLambda, new_x, highestOrder);
  // Row idx runs from starts[idx] up to but not including starts[idx + 1]. With starts {0, 2, 5}
  // and idx 1, three entries are copied from position 2. The copy belongs to the caller and does
  // not change with later evaluations.
  const int start = jacobian.starts[idx];
  auto row = std::make_unique<SparseVector>(jacobian.starts[idx + 1] - start);
  std::copy_n(jacobian.indexes.data() + start, row->number, row->indexes.data());
  std::copy_n(jacobian.values.data() + start, row->number, row->values.data());
  return row;
}

const SparseJacobianMatrix* VqInstance::calculateAllConstraintFunctionGradients(
    const double* x, const double* objLambda, const double* conLambda, bool new_x,
    int highestOrder) {
  // Order 0 is refused because getIterateResults would then skip the differentiation that fills
  // the Jacobian's values.
  requireDerivativeOrder(highestOrder, "calculateAllConstraintFunctionGradients");
  getIterateResults(x, objLambda, conLambda, new_x, highestOrder);
  return getJacobianSparsityPattern();
}

// ---- Second derivatives ----

const SparseHessianMatrix* VqInstance::calculateLagrangianHessian(const double* x,
                                                                  const double* objLambda,
                                                                  const double* conLambda,
                                                                  bool new_x, int highestOrder) {
  if (highestOrder != 2) {
    throw ErrorClass("When calling calculateLagrangianHessian highestOrder should be 2");
  }
  getIterateResults(x, objLambda, conLambda, new_x, 2);
  return getLagrangianHessianSparsityPattern();
}

const SparseHessianMatrix* VqInstance::calculateHessian(const double* x, int idx, bool new_x) {
  if (idx < -evaluator().size().objectives || idx >= evaluator().size().constraints) {
    throw ErrorClass("invalid index passed to calculateHessian");
  }
  // A multiplier of 1 for row idx and 0 for the others reduces the Hessian of the Lagrangian to
  // that of the one row. It is written into the same matrix that calculateLagrangianHessian
  // returns, so an earlier result is overwritten.
  evaluateSecondOrder(evaluatorAt(x, new_x), [idx](int row) { return row == idx ? 1.0 : 0.0; });
  return getLagrangianHessianSparsityPattern();
}

}  // namespace vq
