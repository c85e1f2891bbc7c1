// System calls that go on after a signal.
#pragma once

#include <cerrno>

namespace vq {

/// The result of a system call, repeated for as long as signals interrupt it.
template <class Call>
auto uninterrupted(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

}  // namespace vq
