/*
 * Works out how much memory a reader may use and deducts each claim from it. A budget starts at
 * the smallest of physical memory, control group limit and the process's soft limits, and claims
 * are never returned.
 */
#include "VqUtils/MemoryBudget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace vq {
namespace {

std::size_t machineMemory() {
  std::size_t bytes = static_cast<std::size_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
  for (const char* limitFile :
       {"/sys/fs/cgroup/memory.max", "/sys/fs/cgroup/memory/memory.limit_in_bytes"}) {
    std::ifstream file(limitFile);
    // An unlimited group may hold the word "max", which fails to parse as a number and changes
    // nothing.
    if (std::size_t limit = 0; file >> limit) bytes = std::min(bytes, limit);
  }
  return bytes;
}

}  // namespace

MemoryBudget::MemoryBudget() {
  // Measured once per process; the resource limits are read anew for each budget.
  static const std::size_t machine = machineMemory();
  remaining_ = machine;
  for (const auto resource : {RLIMIT_AS, RLIMIT_DATA, RLIMIT_RSS}) {
    if (rlimit limit{}; getrlimit(resource, &limit) == 0) {
      remaining_ = std::min<std::size_t>(remaining_, limit.rlim_cur);
    }
  }
}

bool MemoryBudget::claim(std::int64_t count, std::size_t bytesPerEntry) {
  if (count <= 0 || bytesPerEntry == 0) return true;
  // Dividing avoids a product that could overflow: with 100 bytes left, 3 entries of 40 fail since
  // 100 / 40 is 2.
  if (static_cast<std::size_t>(count) > remaining_ / bytesPerEntry) return false;
  remaining_ -= count * bytesPerEntry;
  return true;
}

}  // namespace vq
