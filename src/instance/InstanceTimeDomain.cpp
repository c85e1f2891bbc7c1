// Setting the time domain of an instance from arrays, and flattening it into arrays.
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "instance/VqInstance.h"

namespace vq {
namespace {

using Stages = std::span<const std::unique_ptr<TimeDomainStage>>;

/// Where a stage keeps one of its three kinds of member.
template <class List>
struct MemberKind {
  // The pointers to members let one template serve variables, constraints and objectives, whose
  // list types name their counts and entries differently.
  std::unique_ptr<List> TimeDomainStage::*list;
  int List::*count;
  OwnedList<TimeDomainStageMember> List::*entries;
  int step;  ///< from one index of a range to the next
};

constexpr MemberKind<TimeDomainStageVariables> variableKind{
    &TimeDomainStage::variables, &TimeDomainStageVariables::numberOfVariables,
    &TimeDomainStageVariables::var, 1};
constexpr MemberKind<TimeDomainStageConstraints> constraintKind{
    &TimeDomainStage::constraints, &TimeDomainStageConstraints::numberOfConstraints,
    &TimeDomainStageConstraints::con, 1};
// Objective indexes run downwards: a range that starts at -1 with a count of 3 holds -1, -2 and
// -3.
constexpr MemberKind<TimeDomainStageObjectives> objectiveKind{
    &TimeDomainStage::objectives, &TimeDomainStageObjectives::numberOfObjectives,
    &TimeDomainStageObjectives::obj, -1};

// A missing part and a negative count both give 0, so callers can size arrays and loops with the
// result.
template <class Part>
int countIn(const Part* part, int Part::*count) {
  return part != nullptr ? std::max(part->*count, 0) : 0;
}

const TimeDomain* findTimeDomain(const VqInstance& instance) {
  return instance.instanceData ? instance.instanceData->timeDomain.get() : nullptr;
}

// An interval and stages exclude each other. If both are present, neither this nor stagesOf
// returns anything.
const TimeDomainInterval* intervalOf(const VqInstance& instance) {
  const TimeDomain* domain = findTimeDomain(instance);
  return domain != nullptr && !domain->stages ? domain->interval.get() : nullptr;
}

Stages stagesOf(const VqInstance& instance) {
  const TimeDomain* domain = findTimeDomain(instance);
  if (domain == nullptr || domain->interval || !domain->stages) return {};
  return firstEntries(domain->stages->stage, domain->stages->numberOfStages);
}

// ---- Setting ----

TimeDomain& ensureTimeDomain(VqInstance& instance) {
  return ensure(ensure(instance.instanceData).timeDomain);
}

// Replaces the stage's whole list of this kind, so a range stored earlier cannot linger beside new
// entries, or entries beside a new range.
template <class List>
List& newList(TimeDomainStage& stage, const MemberKind<List>& kind, int count) {
  stage.*kind.list = std::make_unique<List>();
  List& list = *(stage.*kind.list);
  list.*kind.count = count;
  return list;
}

template <class List>
void storeEntries(TimeDomainStage& stage, const MemberKind<List>& kind,
                  std::span<const int> indexes) {
  auto& entries = newList(stage, kind, countOf(indexes)).*kind.entries;
  for (const int index : indexes) ensure(entries.emplace_back()).idx = index;
}

/// Calls `store(stage, position)` for `number` stages, which are created when there are none yet.
/// False when the request is refused.
template <class Store>
bool storeInStages(VqInstance& instance, int number, const int* counts, Store store) {
  TimeDomain& domain = ensureTimeDomain(instance);
  // number is tested first because it bounds the walk over counts below. The counts are tested
  // before the stages are touched, so a refusal for these reasons leaves the stages as they were.
  if (domain.interval || number < 0) return false;
  if (std::any_of(counts, counts + number, [](int count) { return count < 0; })) return false;
  TimeDomainStages& stages = ensure(domain.stages);
  // A count of 0 means the number of stages is still open, and this call fixes it. After variables
  // for 3 stages, constraints for 2 are refused. Clearing drops any entries stored beyond that
  // zero count.
  if (stages.numberOfStages == 0) {
    stages.stage.clear();
  } else if (stages.numberOfStages != number) {
    return false;
  }
  stages.numberOfStages = number;
  // Stages that already exist stay in place, so members of the other kinds set earlier survive.
  // New places are null until ensure() fills them.
  stages.stage.resize(number);
  for (int s = 0; s < number; ++s) store(ensure(stages.stage[s]), s);
  return true;
}

template <class List>
bool storeRanges(VqInstance& instance, const MemberKind<List>& kind, int number, const int* counts,
                 const int* starts) {
  return storeInStages(instance, number, counts, [&](TimeDomainStage& stage, int s) {
    newList(stage, kind, counts[s]).startIdx = starts[s];
  });
}

/// Also false unless the lists name each of `total` members and nothing else.
template <class List>
bool storeLists(VqInstance& instance, const MemberKind<List>& kind, int number, const int* counts,
                const int* const* indexes, int total) {
  // One flag for each member. A member named twice sets its flag twice and goes unnoticed here:
  // with a total of 3, lists {0, 1} and {1, 2} pass, and it is addUpTo that refuses them for
  // variables and constraints, since 4 is not 3.
  std::vector<bool> named(total);
  bool allInRange = true;
  const bool stored = storeInStages(instance, number, counts, [&](TimeDomainStage& stage, int s) {
    const std::span members(indexes[s], counts[s]);
    storeEntries(stage, kind, members);
    for (const int index : members) {
      const int position = kind.step > 0 ? index : objectivePosition(index);
      if (inRange(position, total)) {
        named[position] = true;
      } else {
        allInRange = false;
      }
    }
  });
  // The lists have been stored by now, so false on account of a wrong or unnamed index does not
  // mean that the instance is unchanged.
  return stored && allInRange && std::find(named.begin(), named.end(), false) == named.end();
}

// The 64-bit start value makes the whole sum 64-bit: two counts of 2000000000 give 4000000000 and
// do not overflow.
bool addUpTo(int total, int number, const int* counts) {
  return std::accumulate(counts, counts + number, std::int64_t{0}) == total;
}

// ---- Getting ----

template <class List>
const List* listOf(const std::unique_ptr<TimeDomainStage>& stage, const MemberKind<List>& kind) {
  return stage ? ((*stage).*kind.list).get() : nullptr;
}

template <class List>
std::span<const int> countMembers(Stages stages, const MemberKind<List>& kind,
                                  StageLists::Members& members) {
  if (stages.empty()) return {};
  members.counts.clear();
  for (const auto& stage : stages) {
    members.counts.push_back(countIn(listOf(stage, kind), kind.count));
  }
  return members.counts;
}

/// The first `count` members of a list.
template <class List>
std::vector<int> indexesOf(const List& list, const MemberKind<List>& kind, int count) {
  // A range of objectives may well start at -1, which for the other kinds means "no range".
  const bool isRange = kind.step > 0 ? list.startIdx != -1 : (list.*kind.entries).empty();
  std::vector<int> indexes;
  if (isRange) {
    // Start 4 and count 3 give 4, 5, 6 for variables; start -1 and count 3 give -1, -2, -3 for
    // objectives. k is 64-bit, so the sum is formed without overflow before the cast.
    for (std::int64_t k = 0; k < count; ++k) {
      indexes.push_back(static_cast<int>(list.startIdx + k * kind.step));
    }
  } else {
    for (const auto& entry : firstEntries(list.*kind.entries, count)) {
      // Null entries are skipped, so the result can be shorter than count.
      if (entry) indexes.push_back(entry->idx);
    }
  }
  return indexes;
}

template <class List>
std::span<const std::vector<int>> listMembers(Stages stages, const MemberKind<List>& kind,
                                              StageLists::Members& members) {
  // The counts come from an earlier countMembers call, so the getter of the numbers has to be
  // called before the getter of the lists; without it the result is empty.
  if (members.counts.empty()) return {};
  members.indexes.assign(stages.size(), {});
  // The number of stages may have changed since they were counted; the smaller size keeps both
  // accesses in range. Stages without a list keep the empty vector assigned above.
  for (std::size_t s = 0; s < std::min(stages.size(), members.counts.size()); ++s) {
    if (const List* list = listOf(stages[s], kind)) {
      members.indexes[s] = indexesOf(*list, kind, members.counts[s]);
    }
  }
  return members.indexes;
}

}  // namespace

std::string VqInstance::getTimeDomainFormat() const {
  const TimeDomain* domain = findTimeDomain(*this);
  if (domain == nullptr) return "";
  if (domain->interval) return "interval";
  // A domain with neither part gives "" too, so "none" passed to setTimeDomain reads back as an
  // empty string.
  return domain->stages ? "stages" : "";
}

bool VqInstance::setTimeDomain(std::string_view format) {
  if (format != "stages" && format != "interval" && format != "none") return false;
  // The part not asked for is dropped, which keeps interval and stages exclusive; "none" drops
  // both. Asking for the format already in use keeps its contents.
  TimeDomain& domain = ensureTimeDomain(*this);
  if (format == "stages") {
    ensure(domain.stages);
  } else {
    domain.stages.reset();
  }
  if (format == "interval") {
    ensure(domain.interval);
  } else {
    domain.interval.reset();
  }
  return true;
}

bool VqInstance::setTimeDomainInterval(double start, double horizon) {
  TimeDomain& domain = ensureTimeDomain(*this);
  // Refused while there are stages; setTimeDomain("interval") has to drop them first. An existing
  // interval is overwritten.
  if (domain.stages) return false;
  ensure(domain.interval) = {start, horizon};
  return true;
}

double VqInstance::getTimeDomainIntervalStart() const {
  const TimeDomainInterval* interval = intervalOf(*this);
  // 0 also stands for a missing interval; getTimeDomainFormat tells the two apart.
  return interval != nullptr ? interval->start : 0;
}

double VqInstance::getTimeDomainIntervalHorizon() const {
  const TimeDomainInterval* interval = intervalOf(*this);
  return interval != nullptr ? interval->horizon : 0;
}

// Starts the stages afresh: the variables and constraints that earlier stages held are gone, and
// each new stage gets all the objectives. With 2 objectives, each stage lists -1 and -2.
bool VqInstance::setTimeDomainStages(int number, const std::string* names) {
  TimeDomain& domain = ensureTimeDomain(*this);
  if (domain.interval || number < 0) return false;
  std::vector<int> objectives(
      countIn(dataPart(&InstanceData::objectives), &Objectives::numberOfObjectives));
  for (int k = 0; k < countOf(objectives); ++k) objectives[k] = objectiveRow(k);

  TimeDomainStages& stages = ensure(domain.stages);
  stages.numberOfStages = number;
  stages.stage = makeEntries<TimeDomainStage>(number);
  for (int s = 0; s < number; ++s) {
    TimeDomainStage& stage = *stages.stage[s];
    if (names != nullptr) stage.name = names[s];
    ensure(stage.variables);
    ensure(stage.constraints);
    storeEntries(stage, objectiveKind, objectives);
  }
  return true;
}

bool VqInstance::setTimeDomainStageVariablesOrdered(int number, const int* numberOfVariables,
                                                    const int* startIdx) {
  const int total = countIn(dataPart(&InstanceData::variables), &Variables::numberOfVariables);
  // addUpTo runs only after storeRanges has accepted number and counts. A sum other than the
  // number of variables gives false, though the ranges are stored.
  return storeRanges(*this, variableKind, number, numberOfVariables, startIdx) &&
         addUpTo(total, number, numberOfVariables);
}

bool VqInstance::setTimeDomainStageVariablesUnordered(int number, const int* numberOfVariables,
                                                      const int* const* varIndexes) {
  const int total = countIn(dataPart(&InstanceData::variables), &Variables::numberOfVariables);
  return storeLists(*this, variableKind, number, numberOfVariables, varIndexes, total) &&
         addUpTo(total, number, numberOfVariables);
}

bool VqInstance::setTimeDomainStageConstraintsOrdered(int number, const int* numberOfConstraints,
                                                      const int* startIdx) {
  const int total =
      countIn(dataPart(&InstanceData::constraints), &Constraints::numberOfConstraints);
  return storeRanges(*this, constraintKind, number, numberOfConstraints, startIdx) &&
         addUpTo(total, number, numberOfConstraints);
}

bool VqInstance::setTimeDomainStageConstraintsUnordered(int number, const int* numberOfConstraints,
                                                        const int* const* conIndexes) {
  const int total =
      countIn(dataPart(&InstanceData::constraints), &Constraints::numberOfConstraints);
  return storeLists(*this, constraintKind, number, numberOfConstraints, conIndexes, total) &&
         addUpTo(total, number, numberOfConstraints);
}

bool VqInstance::setTimeDomainStageObjectivesOrdered(int number, const int* numberOfObjectives,
                                                     const int* startIdx) {
  // No sum is compared here, because an objective may belong to several stages, as
  // setTimeDomainStages has it.
  return storeRanges(*this, objectiveKind, number, numberOfObjectives, startIdx);
}

bool VqInstance::setTimeDomainStageObjectivesUnordered(int number, const int* numberOfObjectives,
                                                       const int* const* objIndexes) {
  const int total = countIn(dataPart(&InstanceData::objectives), &Objectives::numberOfObjectives);
  // An objective listed in several stages is accepted, but each must appear at least once.
  return storeLists(*this, objectiveKind, number, numberOfObjectives, objIndexes, total);
}

int VqInstance::getTimeDomainStageNumber() const {
  const TimeDomain* domain = findTimeDomain(*this);
  // Without stages the whole problem counts as a single stage.
  return domain != nullptr && domain->stages ? domain->stages->numberOfStages : 1;
}

std::span<const std::string> VqInstance::getTimeDomainStageNames() {
  // The returned span views this member, so the next call ends the one returned before. A null
  // stage gives an empty name.
  stageLists_.names.clear();
  for (const auto& stage : stagesOf(*this)) {
    stageLists_.names.push_back(stage ? stage->name : "");
  }
  return stageLists_.names;
}

std::span<const int> VqInstance::getTimeDomainStageNumberOfVariables() {
  return countMembers(stagesOf(*this), variableKind, stageLists_.variables);
}

std::span<const int> VqInstance::getTimeDomainStageNumberOfConstraints() {
  return countMembers(stagesOf(*this), constraintKind, stageLists_.constraints);
}

std::span<const int> VqInstance::getTimeDomainStageNumberOfObjectives() {
  return countMembers(stagesOf(*this), objectiveKind, stageLists_.objectives);
}

std::span<const std::vector<int>> VqInstance::getTimeDomainStageVarList() {
  // Needs getTimeDomainStageNumberOfVariables first, which fills the counts. The constraint and
  // objective lists below depend on their own counts in the same way.
  return listMembers(stagesOf(*this), variableKind, stageLists_.variables);
}

std::span<const std::vector<int>> VqInstance::getTimeDomainStageConList() {
  return listMembers(stagesOf(*this), constraintKind, stageLists_.constraints);
}

std::span<const std::vector<int>> VqInstance::getTimeDomainStageObjList() {
  return listMembers(stagesOf(*this), objectiveKind, stageLists_.objectives);
}

}  // namespace vq
