// An array of numbers that is either owned or borrowed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>

namespace vq {

/// Holds no array, an array of its own, or one that somebody has lent to it. An array of no
/// entries still counts as an array.
template <class T>
class Buffer {
 public:
  Buffer() = default;
  Buffer(std::initializer_list<T> entries) : Buffer(copyOf({entries.begin(), entries.size()})) {}
  Buffer(Buffer&& other) noexcept { swap(other); }
  Buffer& operator=(Buffer other) noexcept {
    swap(other);
    return *this;
  }
  ~Buffer() {
    if (owned_) delete[] entries_.data();
  }

  /// A new array whose entries are not set; a negative size counts as 0.
  [[nodiscard]] static Buffer ofSize(std::ptrdiff_t size) {
    const std::size_t count = std::max<std::ptrdiff_t>(size, 0);
    return Buffer(std::span(new T[count], count), true);
  }

  [[nodiscard]] static Buffer copyOf(std::span<const T> entries) {
    Buffer copy = ofSize(std::ssize(entries));
    std::copy(entries.begin(), entries.end(), copy.data());
    return copy;
  }

  /// Refers to the entries, which must outlive the buffer.
  [[nodiscard]] static Buffer borrow(std::span<T> entries) { return Buffer(entries, false); }

  /// Takes charge of an array that another buffer has disowned.
  [[nodiscard]] static Buffer adopt(std::span<T> entries) { return Buffer(entries, true); }

  /// Goes on as a borrower: somebody else has taken charge of the array.
  void disown() { owned_ = false; }

  /// Holds only the first `count` entries from now on, so that room which was never filled is not
  /// handed out; an owned array is still freed whole.
  void keepFirst(std::size_t count) { entries_ = entries_.first(std::min(count, size())); }

  /// Whether there is an array.
  explicit operator bool() const { return entries_.data() != nullptr; }

  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] T* data() { return entries_.data(); }
  [[nodiscard]] const T* data() const { return entries_.data(); }
  [[nodiscard]] T* begin() { return data(); }
  [[nodiscard]] const T* begin() const { return data(); }
  [[nodiscard]] T* end() { return data() + size(); }
  [[nodiscard]] const T* end() const { return data() + size(); }
  T& operator[](std::size_t i) { return entries_[i]; }
  const T& operator[](std::size_t i) const { return entries_[i]; }

  using value_type = T;
  using const_iterator = const T*;

 private:
  Buffer(std::span<T> entries, bool owned) : entries_(entries), owned_(owned) {}

  void swap(Buffer& other) noexcept {
    std::swap(entries_, other.entries_);
    std::swap(owned_, other.owned_);
  }

  std::span<T> entries_;
  bool owned_ = false;
};

/// For the destructor of a container with a `deleteArrays` switch: when the switch is cleared, the
/// arrays survive the container, even those that it allocated.
template <class... Buffers>
void keepArraysUnless(bool deleteArrays, Buffers&... buffers) {
  if (!deleteArrays) (buffers.disown(), ...);
}

}  // namespace vq
