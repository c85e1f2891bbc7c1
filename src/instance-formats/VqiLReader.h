// Reads a VqiL document into an instance.
#pragma once

#include <memory>
#include <string_view>

#include "instance/VqInstance.h"

namespace vq {

/// One reader reads one document, and owns the instance.
class VqiLReader {
 public:
  /// The instance, which lives as long as the reader and does not refer to the text. Every index in
  /// it has been checked. A document that is not valid raises ErrorClass with a report.
  VqInstance* readVqiL(std::string_view vqil);

 private:
  std::unique_ptr<VqInstance> instance_;
};

}  // namespace vq
