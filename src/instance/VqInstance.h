// An optimization instance in memory: its element tree, and the services that solvers build on.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VqUtils/SparseContainers.h"
#include "instance/DerivedArrays.h"
#include "instance/InstanceElements.h"
#include "instance/RowTrees.h"
#include "instance/StageLists.h"

namespace vq {

class LagrangianTree;
class RowEvaluator;

/// A reader or the builders fill the tree; the get-methods derive what is asked of them once and
/// keep it until a builder changes the tree. What they hand out belongs to the instance. They raise
/// ErrorClass for a tree with a missing part, an unknown word or an index outside the instance, and
/// do so every time.
///
/// Rows are the constraints 0, 1, ... and the objectives -1, -2, ...
class VqInstance : public Comparable<VqInstance> {
 public:
  VqInstance();
  ~VqInstance();

  std::unique_ptr<InstanceHeader> instanceHeader = std::make_unique<InstanceHeader>();
  std::unique_ptr<InstanceData> instanceData = std::make_unique<InstanceData>();

  // For a caller who changes values (not counts) in the tree: while a switch is set, every request
  // derives that group of arrays again.
  bool m_bVariablesModified = false;
  bool m_bObjectivesModified = false;
  bool m_bConstraintsModified = false;
  bool m_bLinearCoefficientsModified = false;

  /// Requests of order 0 do not record the derivative tape: until something else has, their values
  /// come from evaluating the trees. The tape gives the same values, only faster, but for a term
  /// with a factor of exactly 0, which it takes as 0 also where the term as written has no value
  /// (0 ln x at x = 0).
  bool m_bValuesFromTrees = false;

  static constexpr std::string_view tracedAs = "VqInstance";
  auto fields() const { return tieFields(instanceHeader, instanceData); }

  // ---- Builders (InstanceBuilders.cpp). They answer false to an argument that they refuse. ----
  //
  // A builder ends the life of what the get-methods handed out before it: arrays, matrices, trees,
  // patterns and the results of the derivative services. Every answer after it is for the instance
  // as it then stands; what was derived from the tree, the row trees, the tape and the Hessian
  // pattern included, is derived again on the next request. A builder that refuses or raises has
  // changed nothing and ends nothing, but for the two objective setters below, which refuse after
  // part of their work.

  bool setInstanceName(std::string_view name);
  bool setInstanceSource(std::string_view source);
  bool setInstanceDescription(std::string_view description);

  bool setVariableNumber(int number);
  bool setObjectiveNumber(int number);
  bool setConstraintNumber(int number);

  /// One element of a list whose number has been set. An unknown variable type is stored as 'C'.
  /// addObjective refuses an unknown sense after it has put the new objective, with its name, in
  /// its slot.
  bool addVariable(int index, std::string_view name, double lowerBound, double upperBound,
                   char type);
  bool addObjective(int index, std::string_view name, std::string_view maxOrMin, double constant,
                    double weight, const SparseVector* objectiveCoefficients);
  bool addConstraint(int index, std::string_view name, double lowerBound, double upperBound,
                     double constant);

  /// A whole list; a null array leaves the defaults. Raise ErrorClass when `number` is not the
  /// number that has been set. setObjectives refuses an unknown sense after it has stored the list
  /// and the senses before it.
  bool setVariables(int number, const std::string* names, const double* lowerBounds,
                    const double* upperBounds, const char* types);
  bool setObjectives(int number, const std::string* names, const std::string* maxOrMins,
                     const double* constants, const double* weights,
                     const SparseVector* const* objectiveCoefficients);
  bool setConstraints(int number, const std::string* names, const double* lowerBounds,
                      const double* upperBounds, const double* constants);

  /// The ranges include their ends. A range that begins at 0 is not copied: the instance adopts the
  /// array, which must come from a Buffer that has disowned it, unless the caller only lends it and
  /// clears the `deleteArrays` of its list.
  bool setLinearConstraintCoefficients(int numberOfValues, bool columnMajor, double* values,
                                       int valuesBegin, int valuesEnd, int* indexes,
                                       int indexesBegin, int indexesEnd, int* starts,
                                       int startsBegin, int startsEnd);

  /// Copies the positions `begin` to `end`. No terms at all remove the quadratic part.
  bool setQuadraticTerms(int number, const int* rowIndexes, const int* varOneIndexes,
                         const int* varTwoIndexes, const double* coefficients, int begin, int end);

  /// Replaces the `nl` elements by one product of two variables for each term. Like
  /// setQuadraticTerms, it refuses a negative number and terms with an absent array.
  bool setQuadraticTermsInNonlinearExpressions(int number, const int* rowIndexes,
                                               const int* varOneIndexes, const int* varTwoIndexes,
                                               const double* coefficients);

  // ---- Counts and flat arrays (InstanceArrays.cpp) ----

  std::string getInstanceName();
  std::string getInstanceSource();
  std::string getInstanceDescription();

  int getVariableNumber();
  bool processVariables();
  std::span<const double> getVariableLowerBounds();
  std::span<const double> getVariableUpperBounds();
  std::span<const char> getVariableTypes();
  std::span<const std::string> getVariableNames();
  int getNumberOfIntegerVariables();
  int getNumberOfBinaryVariables();
  int getNumberOfSemiContinuousVariables();
  int getNumberOfSemiIntegerVariables();
  int getNumberOfStringVariables();

  int getObjectiveNumber();
  bool processObjectives();
  std::span<const std::string> getObjectiveNames();
  std::span<const std::string> getObjectiveMaxOrMins();
  std::span<const int> getObjectiveCoefficientNumbers();
  std::span<const double> getObjectiveConstants();
  std::span<const double> getObjectiveWeights();
  /// Per objective, its coefficients as stored, but for the placeholders.
  const OwnedList<SparseVector>& getObjectiveCoefficients();
  /// Per objective, one coefficient for every variable; of a repeated index, the last. Raises
  /// ErrorClass when that is more than memory can hold.
  std::span<const std::vector<double>> getDenseObjectiveCoefficients();
  /// Starts each objective's gradient as its dense coefficients.
  bool initObjGradients();

  int getConstraintNumber();
  bool processConstraints();
  std::span<const double> getConstraintLowerBounds();
  std::span<const double> getConstraintUpperBounds();
  std::span<const double> getConstraintConstants();
  /// 'E' equality, 'L' only an upper bound, 'G' only a lower bound, 'R' range, 'U' no bound.
  std::span<const char> getConstraintTypes();
  std::span<const std::string> getConstraintNames();

  int getLinearConstraintCoefficientNumber();
  bool processLinearConstraintCoefficients();
  /// Whether the coefficients are stored by columns. The other order is converted on request.
  bool getLinearConstraintCoefficientMajor();
  /// Null without coefficients. Values stored without any indexes count as row-major, and that
  /// matrix has no `indexes`.
  const SparseMatrix* getLinearConstraintCoefficientsInColumnMajor();
  const SparseMatrix* getLinearConstraintCoefficientsInRowMajor();

  int getNumberOfQuadraticTerms();
  /// Null without terms.
  const QuadraticTerms* getQuadraticTerms();
  /// The distinct rows of the quadratic terms, ascending.
  std::span<const int> getQuadraticRowIndexes();
  int getNumberOfQuadraticRowIndexes();

  /// The number of `nl` elements.
  int getNumberOfNonlinearExpressions();

  // ---- One tree per row (InstanceTrees.cpp). RowTrees explains the row map and the Mod map. ----

  /// Builds the arrays, both maps with the quadratic terms folded in, and the nonlinear variables.
  bool initializeNonLinearStructures();
  /// That, and the objective gradients.
  bool initForAlgDiff();

  /// Two steps of initializeNonLinearStructures; each runs the steps before it.
  void duplicateExpressionTreesMap();
  bool addQTermsToExressionTree();

  int getNumberOfNonlinearObjectives();
  int getNumberOfNonlinearConstraints();

  /// The variables of the Mod trees, each with its position among them.
  std::map<int, int> getAllNonlinearVariablesIndexMap();

  std::map<int, VqExpressionTree*> getAllNonlinearExpressionTrees();
  std::map<int, VqExpressionTree*> getAllNonlinearExpressionTreesMod();

  /// Null for a row without a tree.
  VqExpressionTree* getNonlinearExpressionTree(int rowIdx);
  VqExpressionTree* getNonlinearExpressionTreeMod(int rowIdx);

  /// The rows that have a tree, ascending.
  std::span<const int> getNonlinearExpressionTreeIndexes();
  std::span<const int> getNonlinearExpressionTreeModIndexes();
  int getNumberOfNonlinearExpressionTreeIndexes();
  int getNumberOfNonlinearExpressionTreeModIndexes();

  /// These raise ErrorClass for a row without a tree.
  NodeList getNonlinearExpressionTreeInPrefix(int rowIdx);
  NodeList getNonlinearExpressionTreeInPostfix(int rowIdx);
  NodeList getNonlinearExpressionTreeModInPrefix(int rowIdx);
  NodeList getNonlinearExpressionTreeModInPostfix(int rowIdx);
  std::string getNonlinearExpressionTreeInInfix(int rowIdx);

  // ---- Values and derivatives (InstanceDerivatives.cpp) ----
  //
  // x has an entry for every variable. With new_x true it becomes the current point; with new_x
  // false the current point stays. Whatever the order of the calls, each result belongs to the
  // current point and the multipliers passed, and is computed once. objLambda has a multiplier for
  // each objective and conLambda one for each constraint; only order 2 needs them. Later calls
  // overwrite what was handed out. Any first call does the set-up it needs.
  //
  // A tree with a min, max, if or allDiff cannot be recorded on the tape. Such an instance answers
  // only the value calls without an order, and those of order 0 under m_bValuesFromTrees.

  /// The layout that ConstraintJacobian describes.
  const SparseJacobianMatrix* getJacobianSparsityPattern();
  /// Both build it; false, with nothing done, when the coefficients are stored in the other order.
  bool getSparseJacobianFromRowMajor();
  bool getSparseJacobianFromColumnMajor();

  /// The upper triangle, by row and then by column; null without nonlinear variables.
  const SparseHessianMatrix* getLagrangianHessianSparsityPattern();
  /// The number of its entries.
  int getADSparsityHessian();

  /// The expression that LagrangianTree describes.
  VqExpressionTree* getLagrangianExpTree();

  /// Computes all values; at order 1 the Jacobian too; at order 2 the objective gradients and the
  /// Hessian of the Lagrangian as well.
  bool getIterateResults(const double* x, const double* objLambda, const double* conLambda,
                         bool new_x, int highestOrder);
  /// The same for one order each, at x, or at the current point when x is null.
  bool getZeroOrderResults(const double* x, const double* objLambda, const double* conLambda);
  bool getFirstOrderResults(const double* x, const double* objLambda, const double* conLambda);
  bool getSecondOrderResults(const double* x, const double* objLambda, const double* conLambda);

  double calculateFunctionValue(int idx, const double* x, bool new_x);
  std::span<const double> calculateAllObjectiveFunctionValues(const double* x, bool new_x);
  std::span<const double> calculateAllObjectiveFunctionValues(const double* x,
                                                              const double* objLambda,
                                                              const double* conLambda, bool new_x,
                                                              int highestOrder);
  std::span<const double> calculateAllConstraintFunctionValues(const double* x, bool new_x);
  std::span<const double> calculateAllConstraintFunctionValues(const double* x,
                                                               const double* objLambda,
                                                               const double* conLambda, bool new_x,
                                                               int highestOrder);

  /// Dense: one entry for every variable.
  std::span<const double> calculateObjectiveFunctionGradient(const double* x, int objIdx,
                                                             bool new_x);
  std::span<const double> calculateObjectiveFunctionGradient(const double* x,
                                                             const double* objLambda,
                                                             const double* conLambda, int objIdx,
                                                             bool new_x, int highestOrder);
  std::span<const std::vector<double>> calculateAllObjectiveFunctionGradients(
      const double* x, const double* objLambda, const double* conLambda, bool new_x,
      int highestOrder);

  /// A copy of one row of the Jacobian.
  std::unique_ptr<SparseVector> calculateConstraintFunctionGradient(const double* x, int idx,
                                                                    bool new_x);
  std::unique_ptr<SparseVector> calculateConstraintFunctionGradient(const double* x,
                                                                    const double* objLambda,
                                                                    const double* conLambda,
                                                                    int idx, bool new_x,
                                                                    int highestOrder);
  const SparseJacobianMatrix* calculateAllConstraintFunctionGradients(const double* x,
                                                                      const double* objLambda,
                                                                      const double* conLambda,
                                                                      bool new_x, int highestOrder);

  /// The Hessian pattern with the values of the Lagrangian, or of the one row idx.
  const SparseHessianMatrix* calculateLagrangianHessian(const double* x, const double* objLambda,
                                                        const double* conLambda, bool new_x,
                                                        int highestOrder);
  const SparseHessianMatrix* calculateHessian(const double* x, int idx, bool new_x);

  /// Records the tape: the Mod trees as a function of the nonlinear variables, both ascending. It
  /// is the same at every point x.
  bool createVqADFun(const std::vector<double>& x);
  /// Makes vp the coefficient of t^p in a curve x(t), after those of the lower orders, and gives
  /// that of each Mod tree. Evaluating the tape at a new current point starts a curve there.
  std::vector<double> forwardAD(int p, std::vector<double> vp);
  /// Entry p j + k is the coefficient of t^k in the derivative, by nonlinear variable j, of the sum
  /// of the Mod trees weighted by w: the gradient for k = 0, the Hessian times x'(0) for k = 1.
  std::vector<double> reverseAD(int p, const std::vector<double>& w);

  // ---- The instance as readable algebra (ModelPrinting.cpp). Both run initForAlgDiff. ----

  std::string printModel();
  /// One line; raises ErrorClass for a row outside the instance.
  std::string printModel(int row);

  // ---- Time domain (InstanceTimeDomain.cpp). Nothing here raises. ----

  /// "interval", "stages" or "".
  std::string getTimeDomainFormat() const;
  /// "interval", "stages" or "none"; deletes the form that is not named.
  bool setTimeDomain(std::string_view format);

  /// Refused when there are stages.
  bool setTimeDomainInterval(double start, double horizon);
  double getTimeDomainIntervalStart() const;
  double getTimeDomainIntervalHorizon() const;

  /// New stages with no variables, no constraints and all objectives. Like the setters below it is
  /// refused when there is an interval.
  bool setTimeDomainStages(int number, const std::string* names);

  /// Give each of `number` stages a range (Ordered) or a list (Unordered) of members; refused when
  /// there is another number of stages already. The members are stored even when the answer is
  /// false because they do not share out the variables or constraints, or miss an objective.
  bool setTimeDomainStageVariablesOrdered(int number, const int* numberOfVariables,
                                          const int* startIdx);
  bool setTimeDomainStageVariablesUnordered(int number, const int* numberOfVariables,
                                            const int* const* varIndexes);
  bool setTimeDomainStageConstraintsOrdered(int number, const int* numberOfConstraints,
                                            const int* startIdx);
  bool setTimeDomainStageConstraintsUnordered(int number, const int* numberOfConstraints,
                                              const int* const* conIndexes);
  bool setTimeDomainStageObjectivesOrdered(int number, const int* numberOfObjectives,
                                           const int* startIdx);
  bool setTimeDomainStageObjectivesUnordered(int number, const int* numberOfObjectives,
                                             const int* const* objIndexes);

  /// An instance without stages counts as one stage.
  int getTimeDomainStageNumber() const;

  /// One entry per stage, valid until the same getter is called again.
  std::span<const std::string> getTimeDomainStageNames();
  std::span<const int> getTimeDomainStageNumberOfVariables();
  std::span<const int> getTimeDomainStageNumberOfConstraints();
  std::span<const int> getTimeDomainStageNumberOfObjectives();

  /// The members that the matching getter above has counted last; empty before it was called.
  std::span<const std::vector<int>> getTimeDomainStageVarList();
  std::span<const std::vector<int>> getTimeDomainStageConList();
  std::span<const std::vector<int>> getTimeDomainStageObjList();

 private:
  /// A part of the data; null when it, or the data, is absent.
  template <class Part>
  Part* dataPart(std::unique_ptr<Part> InstanceData::*part) const {
    return instanceData ? ((*instanceData).*part).get() : nullptr;
  }

  /// The elements that a part's count covers.
  std::span<const std::unique_ptr<QuadraticTerm>> quadraticTermElements();
  std::span<const std::unique_ptr<Nl>> nlElements();

  InstanceSize size();
  const VariableArrays& variableArrays();
  const ObjectiveArrays& objectiveArrays();
  const ConstraintArrays& constraintArrays();
  CoefficientMatrices& matrices();
  void recount();
  /// Forgets everything derived from the tree, and gives the `nl` elements back the trees that the
  /// row trees have taken over, as they were. Every builder calls it before it changes the tree.
  void treeChanged();

  /// With the row map built.
  RowTrees& rowTrees();
  /// After initializeNonLinearStructures.
  RowTrees& modTrees();

  /// With the Jacobian laid out.
  RowEvaluator& evaluator();
  /// That, and at x if x is new or the first point.
  RowEvaluator& evaluatorAt(const double* x, bool new_x);

  DerivedArrays derived_;
  StageLists stageLists_;
  std::optional<RowTrees> rowTrees_;
  bool nonlinearStructuresReady_ = false;
  bool algDiffInitialized_ = false;
  std::vector<std::vector<double>> objectiveGradients_;
  std::unique_ptr<RowEvaluator> evaluator_;
  std::unique_ptr<LagrangianTree> lagrangian_;
};

}  // namespace vq
