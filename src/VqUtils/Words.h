// The word lists and defaults that the option and result models share.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace vq {

using WordList = std::span<const std::string_view>;

template <class... Words>
constexpr auto wordList(const Words&... words) {
  return std::array{std::string_view(words)...};
}

/// An exact, case-sensitive test.
constexpr bool isOneOf(std::string_view word, WordList words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

inline constexpr auto storageUnits =
    wordList("byte", "kilobyte", "megabyte", "gigabyte", "terabyte", "petabyte", "exabyte",
             "zettabyte", "yottabyte");
inline constexpr auto cpuSpeedUnits =
    wordList("hertz", "kilohertz", "megahertz", "gigahertz", "terahertz", "flops", "kiloflops",
             "megaflops", "gigaflops", "teraflops", "petaflops");
inline constexpr auto timeUnits =
    wordList("tick", "millisecond", "second", "minute", "hour", "day", "week", "month", "year");
inline constexpr auto basisStatusWords =
    wordList("basic", "atLower", "atUpper", "isFree", "superbasic", "unknown");

/// What an amount measures: the units that it may have, and the one that it has unless told.
struct Quantity {
  WordList units;
  std::string_view defaultUnit;
};

inline constexpr Quantity storageQuantity{storageUnits, "byte"};
inline constexpr Quantity cpuSpeedQuantity{cpuSpeedUnits, "hertz"};
inline constexpr Quantity timeQuantity{timeUnits, "second"};

inline constexpr std::string_view unsetDateTime = "1970-01-01T00:00:00-00:00";

}  // namespace vq
