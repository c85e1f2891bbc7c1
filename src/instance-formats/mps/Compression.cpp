#include "instance-formats/mps/Compression.h"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <string_view>

#include "VqUtils/ErrorClass.h"

namespace vq {
namespace {

// Both libraries fill a stream structure with the same four fields, and answer with a status.

struct Gzip {
  using Stream = z_stream;
  static constexpr std::string_view magic = "\x1f\x8b";
  static constexpr int going = Z_OK, ended = Z_STREAM_END, outOfMemory = Z_MEM_ERROR;
  static int open(Stream& stream) { return inflateInit2(&stream, MAX_WBITS + 16); }  // gzip only
  static int run(Stream& stream) { return inflate(&stream, Z_NO_FLUSH); }
  static void close(Stream& stream) { inflateEnd(&stream); }
};

struct Bzip2 {
  using Stream = bz_stream;
  static constexpr std::string_view magic = "BZh";
  static constexpr int going = BZ_OK, ended = BZ_STREAM_END, outOfMemory = BZ_MEM_ERROR;
  static int open(Stream& stream) { return BZ2_bzDecompressInit(&stream, 0, 0); }
  static int run(Stream& stream) { return BZ2_bzDecompress(&stream); }
  static void close(Stream& stream) { BZ2_bzDecompressEnd(&stream); }
};

template <class Library>
class Unpacking {
 public:
  Unpacking() {
    if (Library::open(stream_) != Library::going) throw std::bad_alloc();
  }
  Unpacking(const Unpacking&) = delete;
  ~Unpacking() { Library::close(stream_); }

  /// Unpacks one stream from the front of `bytes` and appends its text; false when the stream is
  /// damaged or ends before its end mark.
  bool run(std::string_view& bytes, std::string& text) {
    std::array<char, 1 << 16> block{};
    int status = Library::going;
    while (status == Library::going) {
      const auto available = static_cast<unsigned>(
          std::min<std::size_t>(bytes.size(), std::numeric_limits<unsigned>::max()));
      // The library only reads from `next_in`, though one of them does not say so.
      stream_.next_in =
          reinterpret_cast<decltype(stream_.next_in)>(const_cast<char*>(bytes.data()));
      stream_.avail_in = available;
      stream_.next_out = reinterpret_cast<decltype(stream_.next_out)>(block.data());
      stream_.avail_out = block.size();
      status = Library::run(stream_);
      const std::size_t taken = available - stream_.avail_in;
      const std::size_t given = block.size() - stream_.avail_out;
      bytes.remove_prefix(taken);
      text.append(block.data(), given);
      if (taken == 0 && given == 0 && status == Library::going) return false;  // the bytes ran out
    }
    if (status == Library::outOfMemory) throw std::bad_alloc();
    return status == Library::ended;
  }

 private:
  typename Library::Stream stream_{};
};

/// Every stream of a file that joins several, as the tools write and read them. What follows the
/// last stream is ignored, as the tools ignore it.
template <class Library>
std::string unpacked(std::string_view bytes) {
  std::string text;
  do {
    if (!Unpacking<Library>().run(bytes, text)) throw ErrorClass("its compressed data are damaged");
  } while (bytes.starts_with(Library::magic));
  return text;
}

}  // namespace

std::string uncompressed(std::string bytes) {
  if (bytes.starts_with(Gzip::magic)) return unpacked<Gzip>(bytes);
  if (bytes.starts_with(Bzip2::magic)) return unpacked<Bzip2>(bytes);
  return bytes;
}

}  // namespace vq
