#include "instance-formats/nl/NlScreening.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "VqUtils/Elements.h"

namespace vq {
namespace {

/// The numbers from here on are the library's own, and their nodes have another layout.
constexpr int firstInternalOperator = 76;

/// A line that begins with a letter is a node or opens a segment; the others are a segment's data.
class Screen {
 public:
  explicit Screen(const NlCounts& counts) : counts_(counts) {}

  bool admits(const char* line) {
    if (std::isalpha(static_cast<unsigned char>(line[0])) == 0) return admitsData(numberAt(line));
    letter_ = line[0];
    if (letter_ == 'k' || letter_ == 'K') nextEntry_.assign(1, 0);
    return letter_ != 'o' || numberAt(line + 1) < firstInternalOperator;
  }

 private:
  static std::int64_t numberAt(const char* text) { return std::strtoll(text, nullptr, 10); }

  bool admitsData(std::int64_t number) {
    switch (letter_) {
      case 'k': return admitsColumnStart(number);
      case 'K':  // the lengths of the columns instead
        return number <= counts_.matrixEntries && admitsColumnStart(nextEntry_.back() + number);
      case 'J':
        return inRange(number, countOf(nextEntry_)) && nextEntry_[number]++ < counts_.matrixEntries;
      case 'G': return inRange(number, counts_.variables);
      case 'V': return inRange(number, std::int64_t{counts_.variables} + counts_.definedVariables);
      default: return true;
    }
  }

  bool admitsColumnStart(std::int64_t start) {
    if (start < nextEntry_.back() || start > counts_.matrixEntries) return false;
    nextEntry_.push_back(static_cast<int>(start));
    return countOf(nextEntry_) <= counts_.variables;
  }

  NlCounts counts_;
  char letter_ = ' ';
  std::vector<int> nextEntry_;  ///< per column, where the library will put it
};

}  // namespace

bool hasSoundIndexes(std::FILE* file, const NlCounts& counts) {
  const long start = std::ftell(file);
  if (start < 0) return true;  // a pipe can be read only once

  Screen screen(counts);
  std::array<char, 128> piece;
  for (bool beginsLine = true; std::fgets(piece.data(), piece.size(), file) != nullptr;) {
    if (beginsLine && piece[0] != '\n' && !screen.admits(piece.data())) return false;
    beginsLine = std::strchr(piece.data(), '\n') != nullptr;
  }
  return std::fseek(file, start, SEEK_SET) == 0;
}

}  // namespace vq
