// What the VqoL reader demands of each kind of list and of its entries, and the words it refuses
// them with.
#pragma once

#include <array>
#include <string_view>

namespace vq::vqolRules {

/// The attributes of entries; `lower` and `upper` stand for both pairs of bounds.
enum class Attribute {
  index,
  groupWeight,
  name,
  value,
  description,
  solver,
  category,
  type,
  from,
  to,
  makeCopy,
  lower,
  upper
};
inline constexpr int attributeCount = static_cast<int>(Attribute::upper) + 1;

enum class IndexKind { variable, objective, constraint, sos };

struct Required {
  Attribute attribute;
  std::string_view missing;  ///< empty: nothing is required
};

struct EntryRules {
  std::array<Required, 2> required;
  IndexKind indexKind = IndexKind::variable;
  std::string_view indexTooFar;

  // What there may be only one of.
  std::string_view value = "value attribute";
  std::string_view lower = "lower bound value";
  std::string_view upper = "upper bound value";
};

struct ListRules {
  int leastCount = 0;
  std::string_view badCount;
  std::string_view missingCount;  ///< empty: the count may be left out, or the grammar demands it
  std::string_view tooMany;
  std::string_view tooFew;  ///< empty: slots may stay unfilled
  EntryRules entry;
  const ListRules* inner = nullptr;  ///< of the list that each entry holds
};

// The general, system, service and job parts. The reader adds the element's name to their `tooMany`
// and `tooFew`.

inline constexpr EntryRules namedEntry{{{{Attribute::name, "name attribute must be present"}}}};
inline constexpr EntryRules pathPairEntry{
    {{{Attribute::from, R"("from" attribute must be present)"},
      {Attribute::to, R"("to" attribute must be present)"}}}};

inline constexpr ListRules otherOptionsRules{
    .badCount = "Number of <other> elements cannot be negative",
    .tooMany = "too many other options",
    .tooFew = "wrong number of other options",
    .entry = namedEntry};
inline constexpr ListRules jobIDsRules{.leastCount = 1,
                                       .badCount = "Number of job IDs must be at least 1",
                                       .tooMany = "too many job IDs"};
inline constexpr ListRules pathsRules{
    .leastCount = 1, .badCount = "Number of paths must be at least 1", .tooMany = "too many paths"};
inline constexpr ListRules filesToMakeRules{.badCount = "Number of paths cannot be negative",
                                            .tooMany = "too many paths"};
inline constexpr ListRules directoriesToMoveRules{
    .badCount = "Require nonnegative number of directories to move",
    .tooMany = "too many path pairs",
    .entry = pathPairEntry};
inline constexpr ListRules filesToMoveRules{
    .badCount = "Require nonnegative number of files to move",
    .tooMany = "too many path pairs",
    .entry = pathPairEntry};
inline constexpr ListRules processesRules{.leastCount = 1,
                                          .badCount = "Number of processes must be at least 1",
                                          .tooMany = "too many processes"};

// The initial values, weights and bounds.

constexpr ListRules varList(std::string_view tooMany, std::string_view value) {
  return {.badCount = "number of <var> elements must be nonnegative",
          .tooMany = tooMany,
          .entry = {.required = {{{Attribute::index, "variable index required"}}},
                    .indexKind = IndexKind::variable,
                    .indexTooFar = "variable index exceeds upper limit",
                    .value = value}};
}

constexpr ListRules objList(std::string_view tooMany) {
  return {.badCount = "number of <obj> elements must be nonnegative",
          .tooMany = tooMany,
          .entry = {.required = {{{Attribute::index, "objective index required"}}},
                    .indexKind = IndexKind::objective,
                    .indexTooFar = "objective index out of range",
                    .value = "objective value",
                    .lower = "objective lower bound",
                    .upper = "objective upper bound"}};
}

constexpr ListRules conList(std::string_view tooMany) {
  return {.badCount = "number of <con> elements must be nonnegative",
          .tooMany = tooMany,
          .entry = {.required = {{{Attribute::index, "constraint index required"}}},
                    .indexKind = IndexKind::constraint,
                    .indexTooFar = "constraint index out of range",
                    .value = "constraint value",
                    .lower = "dual variable lower bound",
                    .upper = "dual variable upper bound"}};
}

inline constexpr auto variableValuesRules =
    varList("too many initial variable values", "variable value");
inline constexpr auto variableStringsRules =
    varList("too many initial variable strings", "variable string value");
inline constexpr auto basisStatusRules =
    varList("too many initial basis variables", "variable value");
inline constexpr auto weightsRules =
    varList("too many integer branching weights", "branching weight");
inline constexpr auto setMembersRules =
    varList("too many variable branching weights", "variable weight");
inline constexpr auto objectiveValuesRules = objList("too many initial objective values");
inline constexpr auto objectiveBoundsRules = objList("too many initial objective bounds");
inline constexpr auto constraintValuesRules = conList("too many initial constraint values");
inline constexpr auto dualValuesRules = conList("too many initial dual variable bounds");

inline constexpr ListRules setsRules{
    .badCount = "number of <sos> elements must be nonnegative",
    .tooMany = "too many SOS branching weights",
    .entry = {.required = {{{Attribute::index, "SOS index required"}}},
              .indexKind = IndexKind::sos},
    .inner = &setMembersRules};

// The other options of variables, objectives and constraints, and their entries.

inline constexpr std::string_view missingOtherCount = "number attribute required";
inline constexpr Required otherEntryIndex{Attribute::index, "required idx attribute was not found"};
inline constexpr EntryRules otherOptionEntry{{{{Attribute::name, "name attribute required"}}}};

inline constexpr ListRules otherVarsRules{
    .badCount = "number of <other> variable options must be nonnegative",
    .missingCount = missingOtherCount,
    .tooMany = "too many <var> entries in <other> variable element",
    .tooFew = "not enough <var> entries in <other> variable element",
    .entry = {.required = {otherEntryIndex},
              .indexKind = IndexKind::variable,
              .indexTooFar = "variable index exceeds upper limit",
              .value = "variable value"}};
inline constexpr ListRules otherObjsRules{
    .badCount = "number of <other> objective options must be nonnegative",
    .missingCount = missingOtherCount,
    .tooMany = "too many <obj> entries in <other> objective element",
    .tooFew = "not enough <obj> entries in <other> objective element",
    .entry = {.required = {otherEntryIndex},
              .indexKind = IndexKind::objective,
              .indexTooFar = "objective index exceeds upper limit",
              .value = "variable value"}};
inline constexpr ListRules otherConsRules{
    .badCount = "number of <other> constraint options must be nonnegative",
    .missingCount = missingOtherCount,
    .tooMany = "too many <con> entries in <other> constraint element",
    .tooFew = "not enough <con> entries in <other> constraint element",
    .entry = {.required = {otherEntryIndex},
              .indexKind = IndexKind::constraint,
              .indexTooFar = "constraint index exceeds upper limit",
              .value = "constraint value"}};

inline constexpr ListRules otherVariableOptionsRules{
    .badCount = "number of <other> variable options cannot be negative",
    .tooMany = "too many <other> variable options",
    .entry = otherOptionEntry,
    .inner = &otherVarsRules};
inline constexpr ListRules otherObjectiveOptionsRules{
    .badCount = "number of <other> objective options cannot be negative",
    .tooMany = "too many <other> objective options",
    .entry = otherOptionEntry,
    .inner = &otherObjsRules};
inline constexpr ListRules otherConstraintOptionsRules{
    .badCount = "number of <other> constraint options cannot be negative",
    .tooMany = "too many <other> constraint options",
    .entry = otherOptionEntry,
    .inner = &otherConsRules};

inline constexpr ListRules solverOptionsRules{
    .badCount = "number of solver options cannot be negative",
    .tooMany = "too many solver options in <optimization> element",
    .tooFew = "wrong number of solver options in <optimization> element",
    .entry = namedEntry};

}  // namespace vq::vqolRules
