#include "VqUtils/VqBase64.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "VqUtils/Text.h"

namespace vq {
namespace {

/// The six bits that each character stands for; -1 outside the alphabet.
constexpr auto sextets = [] {
  std::array<int, 256> table{};
  table.fill(-1);
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(base64_char_cstr[i])] = i;
  return table;
}();

/// Appends the bytes of each sound group; true when there is nothing else in the text.
bool decode(std::string_view text, std::string& bytes) {
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int filled = 0;
  int padding = 0;
  for (const char c : text) {
    const int sextet = sextets[static_cast<unsigned char>(c)];
    if (sextet >= 0 && padding == 0) {
      group = group << 6 | sextet;
    } else if (c == '=' && filled >= 2) {
      group <<= 6;
      ++padding;
    } else if (isXmlSpace(c)) {
      continue;
    } else {
      return false;
    }
    if (++filled == 4) {
      for (int i = 0; i < 3 - padding; ++i) bytes += static_cast<char>(group >> (16 - 8 * i));
      filled = 0;
    }
  }
  return filled == 0;
}

}  // namespace

std::string Base64::encodeb64(const char* bytes, std::size_t count) {
  std::string text((count + 2) / 3 * 4, '=');
  for (std::size_t from = 0, to = 0; from < count; from += 3, to += 4) {
    const std::size_t size = std::min<std::size_t>(3, count - from);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < size; ++i) {
      group |= static_cast<unsigned char>(bytes[from + i]) << (16 - 8 * i);
    }
    for (std::size_t i = 0; i <= size; ++i) {
      text[to + i] = base64_char_cstr[group >> (18 - 6 * i) & 63];
    }
  }
  return text;
}

std::string Base64::decodeb64(std::string_view text) {
  std::string bytes;
  decode(text, bytes);
  return bytes;
}

std::optional<std::string> Base64::decodeStrictly(std::string_view text) {
  std::string bytes;
  if (!decode(text, bytes)) return std::nullopt;
  return bytes;
}

}  // namespace vq
