// The element tree of an instance, which mirrors the VqiL document.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "VqUtils/Comparison.h"
#include "VqUtils/Conventions.h"
#include "VqUtils/Elements.h"
#include "VqUtils/ListContainers.h"
#include "instance/TimeDomain.h"
#include "instance/expression/VqExpressionTree.h"

namespace vq {

/// Continuous, binary, integer, semicontinuous, semiinteger or string-valued.
constexpr bool isVariableType(char letter) {
  // Case matters: 'c' is refused. So is '\0', because the view does not include the terminator.
  return std::string_view("CBIDJS").find(letter) != std::string_view::npos;
}

// Accepts the exact lower-case words; an empty string is refused.
constexpr bool isObjectiveSense(std::string_view word) { return word == "min" || word == "max"; }

struct InstanceHeader : Comparable<InstanceHeader> {
  std::string description;
  std::string name;
  std::string source;

  static constexpr std::string_view tracedAs = "InstanceHeader";
  auto fields() const { return tieFields(description, name, source); }
};

// By default a continuous variable that is at least 0 and has no upper bound. The type is meant to
// be a letter that isVariableType accepts.
struct Variable : Comparable<Variable> {
  double lb = 0;
  double ub = infiniteBound;
  char type = 'C';
  std::string name;

  static constexpr std::string_view tracedAs = "Variable";
  auto fields() const { return tieFields(lb, ub, type, name); }
};

struct Variables : Comparable<Variables> {
  // Kept beside the list and not derived from it, so code that changes the list must set the count
  // as well. The other counted lists here follow the same rule.
  int numberOfVariables = 0;
  OwnedList<Variable> var;

  static constexpr std::string_view tracedAs = "Variables";
  auto fields() const { return tieFields(counted(numberOfVariables, var)); }
};

/// With its defaults it is a placeholder that contributes nothing.
struct ObjCoef : Comparable<ObjCoef> {
  int idx = -1;
  double value = 0;

  static constexpr std::string_view tracedAs = "ObjCoef";
  auto fields() const { return tieFields(idx, value); }
};

struct Objective : Comparable<Objective> {
  std::string name;
  // One of the words isObjectiveSense accepts.
  std::string maxOrMin = "min";
  double constant = 0;
  double weight = 1;
  int numberOfObjCoef = 0;
  OwnedList<ObjCoef> coef;

  static constexpr std::string_view tracedAs = "Objective";
  auto fields() const {
    return tieFields(name, maxOrMin, constant, weight, counted(numberOfObjCoef, coef));
  }
};

struct Objectives : Comparable<Objectives> {
  int numberOfObjectives = 0;
  OwnedList<Objective> obj;

  static constexpr std::string_view tracedAs = "Objectives";
  auto fields() const { return tieFields(counted(numberOfObjectives, obj)); }
};

// The default bounds are infinite on both sides, so a new constraint restricts nothing until one
// is set.
struct Constraint : Comparable<Constraint> {
  std::string name;
  double constant = 0;
  double lb = -infiniteBound;
  double ub = infiniteBound;

  static constexpr std::string_view tracedAs = "Constraint";
  auto fields() const { return tieFields(name, constant, lb, ub); }
};

struct Constraints : Comparable<Constraints> {
  int numberOfConstraints = 0;
  OwnedList<Constraint> con;

  static constexpr std::string_view tracedAs = "Constraints";
  auto fields() const { return tieFields(counted(numberOfConstraints, con)); }
};

/// A compressed matrix: column-major when `rowIdx` has an array, row-major when `colIdx` has one.
/// The lengths follow from `numberOfValues` and the numbers of variables and constraints; the
/// builders leave the `numberOfEl` of the four lists alone.
struct LinearConstraintCoefficients : Comparable<LinearConstraintCoefficients> {
  int numberOfValues = 0;
  // Where each column or row begins in `value`, closed by the total. Column-major with starts {0,
  // 2, 2, 5} means three columns: the second is empty, the third holds values 2 to 4, and there
  // are five values in all.
  std::unique_ptr<IntVector> start = std::make_unique<IntVector>();
  std::unique_ptr<IntVector> rowIdx = std::make_unique<IntVector>();
  std::unique_ptr<IntVector> colIdx = std::make_unique<IntVector>();
  std::unique_ptr<DoubleVector> value = std::make_unique<DoubleVector>();
  int numberOfStarts = 0;  ///< as many as the reader found in `start`

  static constexpr std::string_view tracedAs = "LinearConstraintCoefficients";
  // numberOfStarts is left out: it records what was read and adds nothing to the matrix itself.
  auto fields() const { return tieFields(numberOfValues, start, rowIdx, colIdx, value); }
};

/// Adds coef * x[idxOne] * x[idxTwo] to row idx.
struct QuadraticTerm : Comparable<QuadraticTerm> {
  // Negative for an objective, 0 and up for a constraint. With idx -1, idxOne 0, idxTwo 1 and coef
  // 3, the first objective gains 3 * x[0] * x[1]. Equal variable indexes give a square, with no
  // factor of one half.
  int idx = 0;
  // -1 names no variable, so both indexes have to be set before the term is used.
  int idxOne = -1;
  int idxTwo = -1;
  double coef = 0;

  static constexpr std::string_view tracedAs = "QuadraticTerm";
  auto fields() const { return tieFields(idx, idxOne, idxTwo, coef); }
};

struct QuadraticCoefficients : Comparable<QuadraticCoefficients> {
  int numberOfQuadraticTerms = 0;
  OwnedList<QuadraticTerm> qTerm;

  static constexpr std::string_view tracedAs = "QuadraticCoefficients";
  auto fields() const { return tieFields(counted(numberOfQuadraticTerms, qTerm)); }
};

/// Adds an expression to row idx.
struct Nl : Comparable<Nl> {
  Nl() = default;
  Nl(int idx, NodePtr root)
      : idx(idx), expressionTree(std::make_unique<VqExpressionTree>(std::move(root))) {}
  // With the flag cleared, unique_ptr would still delete a tree that is left to RowTrees;
  // releasing the pointer prevents that. Because this destructor is declared and the tree is held
  // by unique_ptr, an Nl can be neither copied nor moved, so lists hold it by pointer.
  ~Nl() {
    if (!ownsExpressionTree) std::ignore = expressionTree.release();
  }

  int idx = 0;
  bool ownsExpressionTree = true;  ///< cleared: the tree is left to the instance's RowTrees
  std::unique_ptr<VqExpressionTree> expressionTree;

  static constexpr std::string_view tracedAs = "Nl";
  // Ownership is left out: it says who deletes the tree, not which expression it holds.
  auto fields() const { return tieFields(idx, expressionTree); }
};

struct NonlinearExpressions : Comparable<NonlinearExpressions> {
  int numberOfNonlinearExpressions = 0;
  OwnedList<Nl> nl;

  static constexpr std::string_view tracedAs = "NonlinearExpressions";
  auto fields() const { return tieFields(counted(numberOfNonlinearExpressions, nl)); }
};

struct InstanceData : Comparable<InstanceData> {
  std::unique_ptr<Variables> variables = std::make_unique<Variables>();
  std::unique_ptr<Objectives> objectives = std::make_unique<Objectives>();
  std::unique_ptr<Constraints> constraints = std::make_unique<Constraints>();
  std::unique_ptr<LinearConstraintCoefficients> linearConstraintCoefficients =
      std::make_unique<LinearConstraintCoefficients>();
  std::unique_ptr<QuadraticCoefficients> quadraticCoefficients =
      std::make_unique<QuadraticCoefficients>();
  std::unique_ptr<NonlinearExpressions> nonlinearExpressions =
      std::make_unique<NonlinearExpressions>();
  // Null until a time domain is set, unlike the parts above, which start out empty but present.
  // getTimeDomainFormat gives "" for null.
  std::unique_ptr<TimeDomain> timeDomain;

  static constexpr std::string_view tracedAs = "InstanceData";
  // timeDomain is not in this list, so code that works through fields() does not see it.
  auto fields() const {
    return tieFields(variables, objectives, constraints, linearConstraintCoefficients,
                     quadraticCoefficients, nonlinearExpressions);
  }
};

}  // namespace vq
