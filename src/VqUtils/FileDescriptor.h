// Ownership of an open file or socket.
#pragma once

#include <unistd.h>

#include <utility>

namespace vq {

class FileDescriptor {
 public:
  /// Takes over the result of open() or socket(); a negative one is "not open".
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)) {}
  ~FileDescriptor() { close(); }

  explicit operator bool() const { return descriptor_ >= 0; }
  [[nodiscard]] int get() const { return descriptor_; }

  /// False when the system reports a failure, which can be that of an earlier write.
  bool close() { return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0; }

 private:
  int descriptor_;
};

}  // namespace vq
