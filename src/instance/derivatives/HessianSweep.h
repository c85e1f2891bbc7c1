// The second derivatives of a row of a tape, in one backward sweep.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "instance/derivatives/Tape.h"

namespace vq {

/// Walks a row's tree from the root down. On arrival at a node v, what its subtree still owes to
/// the Hessian is, with g and H the gradient and the Hessian of v,
///
///     adjoint H  +  curvature g g'  +  (cross g' + g cross')
///
/// for two numbers `adjoint` and `curvature` and a sparse vector `cross`; at the root they are the
/// row's weight and nothing. The chain rule hands this debt down:
///
/// - v = f(a) passes on adjoint f', curvature f'^2 + adjoint f'', and cross f'.
/// - v = f(a, b) does the same for each operand, and has the mixed term m (g_a g_b' + g_b g_a')
///   left over, where m = curvature f_a f_b + adjoint f_ab. The narrower operand b is walked first
///   and collects g_b on the way. That settles its share of the cross term, and m g_b joins the
///   cross vector of a, whose gradient is never needed.
/// - A variable pays: its g is a unit vector and its H is zero.
///
/// So a term costs nothing beyond its steps until something nonlinear lies above it, and every
/// product formed belongs to an entry of the Hessian. One thing is left that could be formed too
/// often: a long sum that keeps repeating its variables would meet the cross vector at each term.
/// A sum marked `whole` therefore collects its gradient and settles both outer products at once.
/// It is marked when its later terms are together at least half as wide as the sum, so that this
/// never costs much more than passing the debt on.
///
/// The products go to a sink, as sink(i, j, value) with i <= j, to be added up there. Which calls
/// are made depends on the shape of the tree alone, so the same sweep finds the sparsity pattern,
/// and an infinite partial reaches no entry that it has no part in.
class HessianSweep {
 public:
  explicit HessianSweep(int variableCount) : placeOf_(variableCount) {}

  /// Delivers weight times the Hessian of an evaluated row. Flattened so that the debt stays in
  /// registers.
  template <class Sink>
  [[gnu::flatten]] void run(const Tape& tape, int row, double weight, Sink& sink) {
    Tape::Cursor at = tape.startOf(row + 1);
    Debt debt{.adjoint = weight};
    while (true) {
      const Step step = at.takeStep();
      switch (step.op) {
        case Op::constant: return;
        case Op::variable:
          pay(debt, at.takeVariable(), sink);
          if (!resume(debt, sink)) return;
          break;
        case Op::shift: debt.passThrough(at.takeSlope(Op::shift)); break;
        case Op::scale: debt.passThrough(at.takeSlope(Op::scale)); break;
        case Op::divideBy:
        case Op::abs: debt.passThrough(at.takeSlope(step.op)); break;
        case Op::plus: branchAtSum(debt, step.whole, 1); break;
        case Op::minus: branchAtSum(debt, step.whole, -1); break;
        case Op::times: branch(debt, at.takeBinaryPartials(Op::times), true, false, false); break;
        case Op::divide:
          branch(debt, at.takeBinaryPartials(Op::divide), true, step.swapped, !step.swapped);
          break;
        case Op::power: branch(debt, at.takeBinaryPartials(Op::power), true, true, true); break;
        default: {
          const auto [slope, curvature] = at.takeCurvedPartials(step.op);
          debt.passThrough(slope, curvature, true);
        }
      }
    }
  }

 private:
  struct Entry {
    int variable;
    double value;
  };

  struct Debt {
    double adjoint = 0;
    double curvature = 0;
    double crossScale = 1;     ///< the cross vector is this times the end of `cross_`
    double gradientScale = 1;  ///< the derivative by this node of the one that is collecting
    int crossSize = 0;
    bool curved = false;  ///< whether the tree's shape allows a curvature other than 0
    bool collecting = false;

    void passThrough(double slope, double ownCurvature = 0, bool isCurved = false) {
      curvature = curved ? curvature * slope * slope : 0;
      if (isCurved) curvature += adjoint * ownCurvature;
      curved |= isCurved;
      adjoint *= slope;
      crossScale *= slope;
      gradientScale *= slope;
    }
  };

  /// What is to be done when the subtree being walked ends.
  struct Pending {
    enum Kind {
      plainOperand,  ///< go on with the first operand
      operand,       ///< settle with the gradient of the second operand, then go on with the first
      mixedOperand,  ///< the same, with a mixed term
      wholeSum,      ///< settle with the gradient of the sum, which ends the subtree above too
    };

    Kind kind;
    Debt debt;  ///< of the first operand, or of the sum
    std::size_t gradientStart = 0;
    double crossScale = 0;  ///< these two as they were at the collecting node
    double gradientScale = 0;
    double mixed = 0;
  };

  void branchAtSum(Debt& debt, bool whole, double sign) {
    if (debt.curved || debt.crossSize > 0) {
      if (!whole) return branch(debt, {.a = 1, .b = sign}, false, false, false);
      collect(Pending::wholeSum, debt, debt, 0);
      debt.curved = false;
    }
    pending_.push_back({Pending::plainOperand, debt});
    debt.passThrough(sign);
  }

  void branch(Debt& debt, const BinaryPartials& f, bool isMixed, bool curvesA, bool curvesB) {
    double mixed = isMixed ? debt.adjoint * f.ab : 0;
    if (debt.curved) mixed += debt.curvature * f.a * f.b;
    const auto kind = isMixed || debt.curved ? Pending::mixedOperand : Pending::operand;
    Debt first = debt;
    first.passThrough(f.a, f.aa, curvesA);
    debt.passThrough(f.b, f.bb, curvesB);
    collect(kind, first, debt, mixed);
  }

  /// Makes the current node collect its gradient; its cross term waits for that.
  void collect(Pending::Kind kind, const Debt& later, Debt& debt, double mixed) {
    pending_.push_back(
        {kind, later, gradients_.size(), debt.crossScale, debt.gradientScale, mixed});
    debt.crossSize = 0;
    debt.gradientScale = 1;
    debt.collecting = true;
  }

  template <class Sink>
  void pay(const Debt& debt, int variable, Sink& sink) {
    if (debt.curved) sink(variable, variable, debt.curvature);
    if (debt.crossSize > 0) {
      payCross(debt.crossSize, {variable, debt.crossScale}, sink);
      cross_.resize(cross_.size() - debt.crossSize);
    }
    if (debt.collecting) gradients_.push_back({variable, debt.gradientScale});
  }

  /// Delivers cross e' + e cross' for a vector e of one entry.
  template <class Sink>
  void payCross(int crossSize, Entry e, Sink& sink) {
    for (const Entry& c : std::span(cross_).last(crossSize)) {
      const double product = c.value * e.value;
      sink(std::min(c.variable, e.variable), std::max(c.variable, e.variable),
           c.variable == e.variable ? 2 * product : product);
    }
  }

  /// Delivers curvature g g'.
  template <class Sink>
  static void payCurvature(double curvature, std::span<const Entry> g, Sink& sink) {
    for (std::size_t p = 0; p < g.size(); ++p) {
      for (const Entry& e : g.subspan(p)) {
        sink(std::min(g[p].variable, e.variable), std::max(g[p].variable, e.variable),
             curvature * g[p].value * e.value);
      }
    }
  }

  /// After a variable: settles the subtrees that end with it and finds the debt of the next node;
  /// false at the end of the row.
  template <class Sink>
  bool resume(Debt& debt, Sink& sink) {
    while (!pending_.empty()) {
      Pending& next = pending_.back();
      if (next.kind != Pending::plainOperand) settle(next, sink);
      const bool found = next.kind != Pending::wholeSum;
      debt = next.debt;
      pending_.pop_back();
      if (found) return true;
    }
    return false;
  }

  template <class Sink>
  void settle(Pending& pending, Sink& sink) {
    Debt& debt = pending.debt;
    const std::span<Entry> g = mergeRepeats(gradients_, pending.gradientStart);
    for (const Entry& e : g) {
      payCross(debt.crossSize, {e.variable, pending.crossScale * e.value}, sink);
    }

    if (pending.kind == Pending::wholeSum) {
      if (debt.curved) payCurvature(debt.curvature, g, sink);
      cross_.resize(cross_.size() - debt.crossSize);
    } else if (pending.kind == Pending::mixedOperand) {
      addToCross(debt, pending.mixed, g);
    }

    // The gradient becomes part of the one that is being collected further up, if any.
    if (debt.collecting) {
      for (Entry& e : g) e.value *= pending.gradientScale;
    } else {
      gradients_.resize(pending.gradientStart);
    }
  }

  void addToCross(Debt& debt, double factor, std::span<const Entry> g) {
    const std::size_t start = cross_.size() - debt.crossSize;
    for (Entry& c : std::span(cross_).subspan(start)) c.value *= debt.crossScale;
    for (const Entry& e : g) cross_.push_back({e.variable, factor * e.value});
    debt.crossSize = countOf(debt.crossSize > 0 ? mergeRepeats(cross_, start) : g);
    debt.crossScale = 1;
  }

  /// Adds up the entries of each variable from `start` on; the result is those entries.
  std::span<Entry> mergeRepeats(std::vector<Entry>& entries, std::size_t start) {
    const std::span<Entry> list = std::span(entries).subspan(start);
    if (list.size() == 1) return list;
    int kept = 0;
    for (const Entry e : list) {
      int& place = placeOf_[e.variable];  // left over from another list unless it checks out
      if (place < kept && list[place].variable == e.variable) {
        list[place].value += e.value;
      } else {
        place = kept;
        list[kept++] = e;
      }
    }
    entries.resize(start + kept);
    return list.first(kept);
  }

  // Three stacks, empty between rows. They keep their room, so only a first sweep allocates.
  std::vector<Pending> pending_;
  std::vector<Entry> cross_;
  std::vector<Entry> gradients_;
  std::vector<int> placeOf_;
};

}  // namespace vq
