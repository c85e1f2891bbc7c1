// The entry points of libFuzzer.
#include <sys/resource.h>

#include <cstdint>

#include "Fuzzer.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // A few bytes can rightly declare gigabytes. The kernel ignores this limit but MemoryBudget does
  // not, so the readers refuse what would only make the run slow.
  constexpr rlimit memory{1 << 18, 1 << 18};
  setrlimit(RLIMIT_RSS, &memory);
  std::cout.setstate(std::ios::failbit);  // progress lines
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  try {
    vq::fuzz::exercise({reinterpret_cast<const char*>(bytes), size});
  } catch (const vq::ErrorClass&) {
    // refused, as it may be
  }
  return 0;
}
