// The dimensions of an instance, against which every stored index is checked before its first use.
#pragma once

#include <string_view>

#include "VqUtils/Elements.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"

namespace vq {

struct InstanceSize {
  /// These raise ErrorClass for an index outside the instance; `holder` says where it was found.
  void checkVariable(int index, std::string_view holder) const {
    if (!inRange(index, variables)) refuse("variable", index, holder);
  }
  void checkConstraint(int index, std::string_view holder) const {
    if (!inRange(index, constraints)) refuse("constraint", index, holder);
  }
  void checkRow(int row, std::string_view holder) const {
    if (row < -objectives || row >= constraints) refuse("row", row, holder);
  }

  bool operator==(const InstanceSize&) const = default;

  int variables = 0;
  int objectives = 0;
  int constraints = 0;

 private:
  [[noreturn]] static void refuse(std::string_view what, int index, std::string_view holder) {
    throw ErrorClass(concat(what, " index ", index, " of ", holder, " is outside the instance"));
  }
};

}  // namespace vq
