// What a piece of code raises and what it prints.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "VqUtils/ErrorClass.h"

namespace vq::test {

/// The message of the ErrorClass that the action raises, or "(no error)".
template <class Action>
std::string errorOf(Action&& action) {
  try {
    static_cast<void>(action());
  } catch (const ErrorClass& error) {
    return error.message;
  }
  return "(no error)";
}

/// What the action prints to standard output.
template <class Action>
std::string outputOf(Action&& action) {
  testing::internal::CaptureStdout();
  try {
    static_cast<void>(action());
  } catch (...) {
    testing::internal::GetCapturedStdout();
    throw;
  }
  return testing::internal::GetCapturedStdout();
}

}  // namespace vq::test
