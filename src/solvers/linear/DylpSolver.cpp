// DyLP, the dynamic simplex solver, through its C interface. It counts rows and columns from 1.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "VqUtils/Conventions.h"
#include "VqUtils/ErrorClass.h"
#include "solvers/linear/NativeBridge.h"

extern "C" {
#include <dylp.h>

// The library needs these calls but its header does not declare them.
void dy_initbasis(int rowCount, int factorInterval, double zeroTolerance);
void dy_freebasis();
}

namespace vq {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// The release function is part of the type, so the deleter holds no state and is never called on
// null by unique_ptr.
template <auto release>
struct ReleasedBy {
  void operator()(auto* object) const { release(object); }
};

// The default suits structures that the library allocates with malloc; one with parts of its own,
// as the constraint system, names its own release function.
template <class T, auto release = std::free>
using Owned = std::unique_ptr<T, ReleasedBy<release>>;

// A throw from the constructor of Run skips its destructor, but the members already built still
// release the system.
void require(bool succeeded) {
  if (!succeeded) throw ErrorClass("DyLP could not load the problem");
}

/// With a finite stand-in for infinity, unbounded problems come back optimal.
double ieeeBound(double bound) {
  // The sign is kept: -infiniteBound becomes minus infinity, and a finite bound passes unchanged.
  return std::abs(bound) == infiniteBound ? std::copysign(infinity, bound) : bound;
}

Ending endingOf(lpret_enum code) {
  switch (code) {
    case lpOPTIMAL: return ending::optimal;
    case lpINFEAS: return ending::infeasible;
    case lpUNBOUNDED: return ending::unbounded;
    case lpITERLIM: return ending::iterationLimit;
    default: return ending::abandoned;
  }
}

/// The problem in the library's form, and one run on it.
class Run {
 public:
  Run(const LinearProblem& problem, std::span<const double> minimizedCosts) : problem_(problem) {
    constexpr flags parts = CONSYS_OBJ | CONSYS_VUB | CONSYS_VLB | CONSYS_RHS | CONSYS_RHSLOW |
                            CONSYS_VTYP | CONSYS_CTYP;
    system_.reset(consys_create("problem", parts, 0, problem.rowCount() + 1,
                                problem.columnCount() + 1, infinity));
    require(system_ != nullptr);
    // The argument is evaluated first, so the rows stand in the system, and have their numbers,
    // before a column refers to them.
    addColumns(minimizedCosts, addRows());

    lpopts_struct* defaultOptions = nullptr;
    lptols_struct* defaultTolerances = nullptr;
    dy_defaults(&defaultOptions, &defaultTolerances);
    options.reset(defaultOptions);
    tolerances.reset(defaultTolerances);
    options->forcecold = true;
    options->fullsys = true;
    // The standard ratio test: dual multipivoting, the default, crashes on some problems.
    options->dpsel.strat = 0;
    options->dpsel.flex = false;
    options->context = cxSINGLELP;
    // This adjusts settings to the size of the system, so it follows the loading. The caller's own
    // limits and tolerances are set after construction and are not overridden here.
    dy_checkdefaults(system_.get(), options.get(), tolerances.get());
    dy_setprintopts(0, options.get());
  }
  // A copy would release the same solution vectors twice.
  Run(const Run&) = delete;
  ~Run() { dy_freesoln(&lp_); }

  Ending solve() {
    lp_.phase = dyINV;
    lp_.consys = system_.get();
    lp_.rowsze = system_->rowsze;
    lp_.colsze = system_->colsze;
    // The basis is sized by the rows really loaded, free ones left out, and must exist before dylp
    // runs; it is released right after.
    dy_initbasis(2 * system_->concnt + 10, options->factor + 5, 0);
    const lpret_enum code = dylp(&lp_, options.get(), tolerances.get(), nullptr);
    dy_freebasis();
    return endingOf(code);
  }

  /// Taken from the basis: dy_colPrimals is wrong for fixed and for empty columns.
  [[nodiscard]] std::vector<double> values() const {
    std::vector<double> values(problem_.columnCount());
    for (int j = 0; j < countOf(values); ++j) {
      const flags status = lp_.status[j + 1];
      // The library marks a basic variable by its negated basis position, stored in an unsigned
      // type. A status of -3 reads as 3 here and picks x[3]; the flags of a nonbasic variable give
      // a negative number and fall through. A nonbasic variable at neither bound keeps the initial
      // 0.
      if (const int position = -static_cast<int>(status); position > 0) {
        values[j] = lp_.x[position];
      } else if ((status & (vstatNBLB | vstatNBFX)) != 0) {
        values[j] = problem_.columnLower[j];
      } else if ((status & vstatNBUB) != 0) {
        values[j] = problem_.columnUpper[j];
      }
    }
    return values;
  }

  [[nodiscard]] std::vector<double> duals() const {
    std::vector<double> duals(problem_.rowCount());
    for (int k = 1; k <= lp_.basis->len; ++k) {
      // Position k of the basis belongs to the library's row cndx, counted from 1. If row 1 of
      // rows 0 to 2 is free, loadedRows_ is {0, 2}, and cndx 2 leads back to row 2. Rows not
      // reached keep a dual of 0. The run minimizes, so the sense turns the sign back for a
      // maximization.
      if (lp_.y[k] != 0) duals[loadedRows_[lp_.basis->el[k].cndx - 1]] = problem_.sense * lp_.y[k];
    }
    return duals;
  }

  // Public, so that the caller can change them between construction and solve().
  Owned<lpopts_struct> options;
  Owned<lptols_struct> tolerances;

 private:
  /// Gives the library's number of each row; 0 for a free row, which it cannot take.
  std::vector<int> addRows() {
    std::vector<int> numbers(problem_.rowCount());
    for (int i = 0; i < problem_.rowCount(); ++i) {
      const double lower = ieeeBound(problem_.rowLower[i]);
      const double upper = ieeeBound(problem_.rowUpper[i]);
      if (std::isinf(lower) && std::isinf(upper)) continue;
      const contyp_enum type = std::isinf(lower)   ? contypLE
                               : std::isinf(upper) ? contypGE
                               : lower == upper    ? contypEQ
                                                   : contypRNG;
      pkvec_struct row{.nme = "row"};
      // The main right-hand side is the upper bound except for a "at least" row; the low one
      // counts for a range only. Bounds 2 and 5 pass 5 and 2, while a row of at least 2 passes 2
      // and 0. The row goes in without coefficients, which come with the columns.
      require(consys_addrow_pk(system_.get(), 'a', type, &row, type == contypGE ? lower : upper,
                               type == contypRNG ? lower : 0, nullptr, nullptr));
      loadedRows_.push_back(i);
      // Taken after the push, so the first loaded row gets 1 and 0 stays free to mean "left out".
      numbers[i] = countOf(loadedRows_);
    }
    return numbers;
  }

  void addColumns(std::span<const double> costs, std::span<const int> rowNumbers) {
    const CoinPackedMatrix& matrix = problem_.matrix;
    std::vector<pkcoeff_struct> entries;
    for (int j = 0; j < problem_.columnCount(); ++j) {
      entries.clear();
      for (int k = matrix.getVectorFirst(j); k < matrix.getVectorLast(j); ++k) {
        // This reads the indices as rows, so the matrix must be ordered by columns.
        const int row = rowNumbers[matrix.getIndices()[k]];
        if (row != 0) entries.push_back({row, matrix.getElements()[k]});
      }
      pkvec_struct column{.nme = "column",
                          .dim = system_->concnt,
                          .cnt = countOf(entries),
                          .sze = countOf(entries),
                          .coeffs = entries.data()};
      require(consys_addcol_pk(system_.get(), vartypCON, &column, costs[j],
                               ieeeBound(problem_.columnLower[j]),
                               ieeeBound(problem_.columnUpper[j])));
    }
  }

  // Held by reference: the problem must outlive the run.
  const LinearProblem& problem_;
  std::vector<int> loadedRows_;
  Owned<consys_struct, consys_free> system_;
  lpprob_struct lp_{};
};

class DylpSolver final : public NativeBridge {
 public:
  LinearOutcome solve() override {
    // The library passes over an empty row, whatever its bounds.
    if (problem_->hasContradictoryBounds()) return {.ending = ending::infeasible};

    Run run(*problem_, problem_->minimizedCosts());
    const Ending ending = solveWithSettings(run);
    if (ending == ending::optimal) return outcomeAt(ending, run.values(), run.duals());
    if (ending != ending::unbounded) return {.ending = ending};

    // It says "unbounded" on seeing a ray, before it has a feasible point.
    Run withoutCosts(*problem_, std::vector<double>(problem_->columnCount()));
    const Ending feasibility = solveWithSettings(withoutCosts);
    // An optimal end without costs proves a feasible point, so the ray counts. Otherwise this
    // second ending is reported, be it infeasible or a limit reached.
    return {.ending = feasibility == ending::optimal ? ending::unbounded : feasibility};
  }

 private:
  Ending solveWithSettings(Run& run) const {
    // The limit holds for each phase and, tripled, for the whole; 0 would mean none.
    if (iterationLimit_) {
      // A limit of 0 becomes 1, and the upper end keeps the tripled value within an int.
      run.options->iterlim = std::clamp(*iterationLimit_, 1, std::numeric_limits<int>::max() / 3);
    }
    lptols_struct& tolerances = *run.tolerances;
    // The library takes feasibility tolerances as multiples of its base ones, hence the division:
    // with a base of 1e-11, a wanted 1e-7 gives a scale of 1e4.
    if (primalTolerance_) tolerances.pfeas_scale = *primalTolerance_ / tolerances.zero;
    if (dualTolerance_) tolerances.dfeas_scale = *dualTolerance_ / tolerances.cost;
    return run.solve();
  }
};

}  // namespace

std::unique_ptr<LinearSolver> makeDylpSolver() { return std::make_unique<DylpSolver>(); }

}  // namespace vq
