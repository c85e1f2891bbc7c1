/*
 * Builds the stages of a time domain while the grammar reports what it reads. Each stage is
 * appended by beginStage, its three lists are collected separately, and endStage moves their
 * members into it. A list is given either as a start index with a count or as single members, and
 * both ways end in addPosition, which also marks the position as assigned. Those marks outlive the
 * single stage, so that endStages can find what was left out or assigned twice.
 */
#include "instance-formats/vqil/TimeDomainActions.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <utility>

#include "instance-formats/vqil/ElementParsers.h"

namespace vq {

void StageListActions::begin() { list_.emplace(List{}); }

void StageListActions::setCount(int count) {
  if (count < 0) fail("number of ", form_.singular, "s cannot be negative");
  if (count > total_) fail("too many ", form_.singular, "s in this stage");
  if (count == 0) return;
  if (list_->count != 0) fail("duplicate attribute ", form_.count);
  list_->count = count;
}

// The stored position doubles as the sign that the list is a range, which addMember then refuses
// to extend.
void StageListActions::setStartIdx(int index) {
  if (list_->firstPosition) fail("duplicate attribute");
  list_->firstPosition = positionOf(index);
}

void StageListActions::addMember(int index) {
  if (list_->firstPosition) fail("no ", form_.child, "list expected");
  const int position = positionOf(index);
  if (countOf(list_->members) == list_->count) fail("too many ", form_.singular, "s in this stage");
  addPosition(position);
}

// Without children the list must be a range or have a count of 0. Start 3 and count 2 give the
// positions 3 and 4.
void StageListActions::endWithoutMembers() {
  if (list_->firstPosition) {
    addRange(*list_->firstPosition, list_->count);
  } else if (list_->count > 0) {
    fail(form_.child, "list missing");
  }
}

void StageListActions::endWithMembers() const {
  if (countOf(list_->members) < list_->count) fail("too few ", form_.singular, "s supplied");
}

OwnedList<TimeDomainStageMember> StageListActions::endStage() {
  // No list was begun in this stage. It then has no variables or constraints, but all of the
  // objectives.
  if (!list_) {
    begin();
    if (form_.objectives) addRange(0, total_);
  }
  // Resets list_ to empty while taking the members, so the next stage does not inherit them.
  return std::move(std::exchange(list_, std::nullopt)->members);
}

void StageListActions::endStages() const {
  if (assignedTwice_ && !form_.objectives) fail(form_.singular, " belongs to two stages");
  // assigned_ stays empty until a first position is added, which counts as nothing assigned and
  // passes only when the total is 0.
  if (std::ranges::count(assigned_, true) < total_) {
    fail("some ", form_.singular, "s not assigned to any stage");
  }
}

int StageListActions::positionOf(int index) const {
  const int position = form_.objectives ? objectivePosition(index) : index;
  if (!inRange(position, total_)) fail(form_.singular, " index out of range");
  return position;
}

// Needs a position that positionOf or addRange has checked, as it indexes assigned_ directly.
// Members are stored by the document's numbering, so objectives are turned back into their
// negative rows.
void StageListActions::addPosition(int position) {
  assigned_.resize(total_);
  if (assigned_[position]) assignedTwice_ = true;
  assigned_[position] = true;
  ensure(list_->members.emplace_back()).idx = form_.objectives ? objectiveRow(position) : position;
}

void StageListActions::addRange(int first, int count) {
  // Subtracting avoids the overflow that first + count could have. With a total of 5 and first 3,
  // a count of 3 exceeds the 2 that are left.
  if (count > total_ - first) fail(form_.singular, " index out of range");
  // A range can ask for many members in very little text, so the memory is claimed before it is
  // reserved.
  if (!data_.budget.claim(count, 2 * bytesPerOwnedEntry<TimeDomainStageMember>)) {
    fail(tooLargeForMemory);
  }
  list_->members.reserve(count);
  for (int i = 0; i < count; ++i) addPosition(first + i);
}

// The totals are taken here once, so the instance must already have its variables, constraints and
// objectives.
TimeDomainActions::TimeDomainActions(InstanceData& instance, VqiLParserData& data)
    : variables({"variable", "var", "numberOfVariables"}, countOf(instance.variables->var), data),
      constraints({"constraint", "con", "numberOfConstraints"}, countOf(instance.constraints->con),
                  data),
      objectives({"objective", "obj", "numberOfObjectives", true},
                 countOf(instance.objectives->obj), data),
      timeDomain_(instance.timeDomain),
      data_(data) {}

void TimeDomainActions::begin() { ensure(timeDomain_); }

void TimeDomainActions::beginStages(int count) {
  if (count < 1) vqilerror(data_, "number of stages must be positive");
  ensure(timeDomain_->stages).numberOfStages = count;
}

void TimeDomainActions::beginStage() {
  if (countOf(stages().stage) >= stages().numberOfStages) vqilerror(data_, "too many stages");
  stages().stage.push_back(std::make_unique<TimeDomainStage>());
}

void TimeDomainActions::setStageName(std::string_view name) { stages().stage.back()->name = name; }

void TimeDomainActions::endStage() {
  TimeDomainStage& stage = *stages().stage.back();
  ensure(stage.variables).var = variables.endStage();
  stage.variables->numberOfVariables = countOf(stage.variables->var);
  ensure(stage.constraints).con = constraints.endStage();
  stage.constraints->numberOfConstraints = countOf(stage.constraints->con);
  ensure(stage.objectives).obj = objectives.endStage();
  stage.objectives->numberOfObjectives = countOf(stage.objectives->obj);
}

// Too many stages are refused in beginStage, which leaves only too few to test here.
void TimeDomainActions::endStages() const {
  if (countOf(stages().stage) < stages().numberOfStages) {
    vqilerror(data_, "actual number of stages less than numberOfStages");
  }
  variables.endStages();
  constraints.endStages();
  objectives.endStages();
}

void TimeDomainActions::beginInterval() { ensure(timeDomain_->interval); }

void TimeDomainActions::noteIntervalHorizon() {
  data_.once(hasHorizon_, "too many interval horizon attributes");
}

void TimeDomainActions::noteIntervalStart() {
  data_.once(hasStart_, "too many interval start attributes");
}

void TimeDomainActions::endInterval() { std::cout << "Interval not yet supported.\n\n"; }

}  // namespace vq
