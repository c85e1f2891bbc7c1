// The grammar's actions for the time domain.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "instance-formats/vqil/VqiLParserData.h"

namespace vq {

/// Reads, stage after stage, the lists of one kind: variables, constraints or objectives.
class StageListActions {
 public:
  struct Form {
    std::string_view singular;
    std::string_view child;
    std::string_view count;  ///< the name of the attribute
    /// Objectives count down from -1, may be in several stages, and by default are in all.
    bool objectives = false;
  };

  /// `total` is how many of the kind the instance has.
  StageListActions(const Form& form, int total, VqiLParserData& data)
      : form_(form), total_(total), data_(data) {}

  void begin();
  void setCount(int count);
  void setStartIdx(int index);
  void addMember(int index);
  void endWithoutMembers();
  void endWithMembers() const;

  /// Hands over the members of the current stage, whether it had a list or not.
  OwnedList<TimeDomainStageMember> endStage();
  void endStages() const;

 private:
  struct List {
    int count = 0;
    std::optional<int> firstPosition;
    OwnedList<TimeDomainStageMember> members;
  };

  [[nodiscard]] int positionOf(int index) const;
  void addPosition(int position);
  void addRange(int first, int count);

  template <class... Pieces>
  [[noreturn]] void fail(const Pieces&... message) const {
    vqilerror(data_, concat(message...));
  }

  Form form_;
  int total_;
  VqiLParserData& data_;
  std::optional<List> list_;    ///< of the current stage
  std::vector<bool> assigned_;  ///< by position
  bool assignedTwice_ = false;
};

class TimeDomainActions {
 public:
  TimeDomainActions(InstanceData& instance, VqiLParserData& data);

  void begin();

  void beginStages(int count);
  void beginStage();
  void setStageName(std::string_view name);
  void endStage();
  void endStages() const;

  /// The values of an interval are checked, but not stored.
  void beginInterval();
  void noteIntervalHorizon();
  void noteIntervalStart();
  static void endInterval();

  StageListActions variables;
  StageListActions constraints;
  StageListActions objectives;

 private:
  [[nodiscard]] TimeDomainStages& stages() const { return *timeDomain_->stages; }

  std::unique_ptr<TimeDomain>& timeDomain_;
  VqiLParserData& data_;
  bool hasHorizon_ = false;
  bool hasStart_ = false;
};

}  // namespace vq
