#include "solver-service/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <iostream>

#include "VqUtils/Uninterrupted.h"

namespace vq {
namespace {

/// 0, or the number of the error that kept the program from starting.
int spawn(pid_t& child, char* const* arguments) {
  // A signal that this process ignores would stay ignored in the child.
  sigset_t restored;
  sigfillset(&restored);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigdefault(&attributes, &restored);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const int error = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

void launchBrowser(std::string program, std::string file) {
  std::cout.flush();  // the browser writes to the same output
  const std::array<char*, 3> arguments{program.data(), file.data(), nullptr};
  pid_t child = 0;
  if (const int error = spawn(child, arguments.data()); error != 0) {
    std::cout << "Could not start the browser " << program << ": " << std::strerror(error) << '\n';
    return;
  }
  uninterrupted([&] { return waitpid(child, nullptr, 0); });
}

}  // namespace vq
