// Protection against documents that declare, in a few bytes, more than memory can hold.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vq {

/// What one reader may still allocate. A failed allocation is no guard: the system promises more
/// memory than it has, and ends the process when the promise is called in.
class MemoryBudget {
 public:
  /// The machine's memory, or less where a resource limit or the control group says so.
  MemoryBudget();
  explicit MemoryBudget(std::size_t bytes) : remaining_(bytes) {}

  /// Sets aside room for `count` entries; false, with nothing set aside, when there is none.
  [[nodiscard]] bool claim(std::int64_t count, std::size_t bytesPerEntry);

 private:
  std::size_t remaining_;
};

/// What one entry of an OwnedList<T> takes: its slot, itself and the allocator's bookkeeping.
template <class T>
inline constexpr std::size_t bytesPerOwnedEntry = sizeof(T*) + sizeof(T) + 2 * sizeof(void*);

}  // namespace vq
