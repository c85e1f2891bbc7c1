// The time domain of a multi-stage instance: named stages, or a continuous interval.
#pragma once

#include <memory>
#include <string>

#include "VqUtils/Elements.h"

namespace vq {

/// The index of one variable, constraint or objective of a stage.
struct TimeDomainStageMember {
  int idx = 0;
};

using TimeDomainStageVar = TimeDomainStageMember;
using TimeDomainStageCon = TimeDomainStageMember;
using TimeDomainStageObj = TimeDomainStageMember;

struct TimeDomainStageVariables {
  int numberOfVariables = 0;
  int startIdx = -1;  ///< -1: those in `var`; otherwise startIdx, startIdx + 1, ...
  OwnedList<TimeDomainStageVar> var;
};

struct TimeDomainStageConstraints {
  int numberOfConstraints = 0;
  int startIdx = -1;  ///< -1: those in `con`; otherwise startIdx, startIdx + 1, ...
  OwnedList<TimeDomainStageCon> con;
};

struct TimeDomainStageObjectives {
  int numberOfObjectives = 0;
  int startIdx = -1;  ///< when `obj` is empty: startIdx, startIdx - 1, ...
  OwnedList<TimeDomainStageObj> obj;
};

struct TimeDomainStage {
  std::string name;
  std::unique_ptr<TimeDomainStageVariables> variables;
  std::unique_ptr<TimeDomainStageConstraints> constraints;
  std::unique_ptr<TimeDomainStageObjectives> objectives;
};

struct TimeDomainStages {
  int numberOfStages = 0;
  OwnedList<TimeDomainStage> stage;
};

struct TimeDomainInterval {
  double start = 0;
  double horizon = 0;
};

/// Has at most one of the two forms.
struct TimeDomain {
  std::unique_ptr<TimeDomainStages> stages;
  std::unique_ptr<TimeDomainInterval> interval;
};

}  // namespace vq
