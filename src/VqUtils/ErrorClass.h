// The one exception type of the system.
#pragma once

#include <string>
#include <utility>

namespace vq {

/// A failure with a message for the user. Thrown by value, caught by reference.
struct ErrorClass {
  explicit ErrorClass(std::string text) : message(std::move(text)) {}

  std::string message;
};

}  // namespace vq
