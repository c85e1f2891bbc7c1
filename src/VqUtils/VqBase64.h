// Base64 (RFC 4648) for the raw number arrays in documents.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vq {

inline constexpr std::string_view base64_char_cstr =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

class Base64 {
 public:
  Base64() = delete;

  /// The padded text of the bytes, without line breaks.
  [[nodiscard]] static std::string encodeb64(const char* bytes, std::size_t count);

  /// The bytes of the text, as far as it is Base64. White space is skipped.
  [[nodiscard]] static std::string decodeb64(std::string_view text);

  /// The same, but nothing unless all of the text is whole, rightly padded groups.
  [[nodiscard]] static std::optional<std::string> decodeStrictly(std::string_view text);
};

}  // namespace vq
