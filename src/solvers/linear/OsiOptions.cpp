/*
 * Translates textual options into typed calls on a solver. Tables pair each accepted name with its
 * Osi key, and one lookup searches them by the option's type and name. Applying the options takes
 * two passes: the first settles the hint strength, the second sends hints and parameters in the
 * order given, so a later setting reaches the solver after an earlier one. A separate check guards
 * the length of option texts.
 */
#include "solvers/linear/OsiOptions.h"

#include <optional>
#include <string_view>
#include <utility>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "option/VqOption.h"
#include "solvers/DefaultSolver.h"

namespace vq {
namespace {

template <class Key>
using Named = std::pair<std::string_view, Key>;

constexpr Named<OsiHintParam> hints[] = {{"OsiDoPresolveInInitial", OsiDoPresolveInInitial},
                                         {"OsiDoDualInInitial", OsiDoDualInInitial},
                                         {"OsiDoPresolveInResolve", OsiDoPresolveInResolve},
                                         {"OsiDoDualInResolve", OsiDoDualInResolve},
                                         {"OsiDoScale", OsiDoScale},
                                         {"OsiDoCrash", OsiDoCrash},
                                         {"OsiDoReducePrint", OsiDoReducePrint},
                                         {"OsiDoInBranchAndCut", OsiDoInBranchAndCut}};

constexpr Named<OsiHintStrength> strengths[] = {{"OsiHintIgnore", OsiHintIgnore},
                                                {"OsiHintTry", OsiHintTry},
                                                {"OsiHintDo", OsiHintDo},
                                                {"OsiForceDo", OsiForceDo}};

constexpr Named<OsiStrParam> texts[] = {{"OsiProbName", OsiProbName},
                                        {"OsiSolverName", OsiSolverName}};

constexpr Named<OsiDblParam> doubles[] = {{"OsiDualObjectiveLimit", OsiDualObjectiveLimit},
                                          {"OsiPrimalObjectiveLimit", OsiPrimalObjectiveLimit},
                                          {"OsiDualTolerance", OsiDualTolerance},
                                          {"OsiPrimalTolerance", OsiPrimalTolerance},
                                          {"OsiObjOffset", OsiObjOffset}};

constexpr Named<OsiIntParam> integers[] = {
    {"OsiMaxNumIteration", OsiMaxNumIteration},
    {"OsiMaxNumIterationHotStart", OsiMaxNumIterationHotStart},
    {"OsiNameDiscipline", OsiNameDiscipline}};

// Type and name must both match exactly, including case. The type is compared for each entry, so
// an option of another type yields nullopt even if its name is in the table.
template <class Key, std::size_t size>
std::optional<Key> keyOf(const SolverOption& option, std::string_view type,
                         const Named<Key> (&table)[size]) {
  for (const auto& [name, key] : table) {
    if (option.type == type && option.name == name) return key;
  }
  return std::nullopt;
}

}  // namespace

void applyOsiOptions(SolverOptionList options, LinearSolver& solver) {
  // The last strength holds for every hint, also for those before it.
  OsiHintStrength strength = OsiHintTry;
  for (const SolverOption* option : options) {
    // An option that is not a known strength yields nullopt, and value_or then keeps the strength
    // found so far. With OsiHintTry followed by OsiHintDo, the result is OsiHintDo; with neither,
    // the initial OsiHintTry stays.
    strength = keyOf(*option, "OsiHintStrength", strengths).value_or(strength);
  }
  for (const SolverOption* option : options) {
    // An option that matches none of the four tables falls through without an error. The strengths
    // from the first pass do so too.
    if (const auto hint = keyOf(*option, "OsiHintParam", hints)) {
      // Any value other than the exact text "true" turns the hint off, "1" and "True" included.
      solver.setHint(*hint, option->value == "true", strength);
    } else if (const auto text = keyOf(*option, "OsiStrParam", texts)) {
      solver.setText(*text, option->value);
    } else if (const auto number = keyOf(*option, "OsiDblParam", doubles)) {
      // The offset becomes part of the objective, so it must meet the same limit as a coefficient:
      // NaN or a magnitude of 1e20 and more raises. The other numbers go to the solver without
      // this check, since an objective limit may well be huge.
      if (*number == OsiObjOffset) checkNumber(numericValue(*option), "an objective offset");
      solver.setParameter(*number, numericValue(*option));
    } else if (const auto integer = keyOf(*option, "OsiIntParam", integers)) {
      solver.setParameter(*integer, integerValue(*option));
    }
  }
}

void checkOptionLength(std::size_t length, std::size_t longest, std::string_view subject) {
  // The longest length itself is still accepted: with a limit of 250, 250 characters pass and 251
  // raise.
  if (length > longest) throw ErrorClass(concat(subject, " too long"));
}

}  // namespace vq
