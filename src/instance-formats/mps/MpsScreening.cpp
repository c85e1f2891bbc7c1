#include "instance-formats/mps/MpsScreening.h"

#include <CoinMpsIO.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <span>
#include <utility>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "VqUtils/Words.h"

namespace vq {
namespace {

constexpr std::size_t longestName = COIN_MAX_FIELD_LENGTH - 1;
/// The library quotes a line and a name in its messages, and has 1000 bytes for them.
constexpr std::size_t longestLine = 700;
constexpr std::string_view blanks = " \t\r";

struct Section {
  std::string_view name;
  std::string_view recognizedBy;  ///< the library looks no further
  bool required;
};

/// In the order in which they must come.
constexpr auto sections = std::to_array<Section>({{"NAME", "NAME", true},
                                                  {"ROWS", "ROW", true},
                                                  {"COLUMNS", "COLUMN", true},
                                                  {"RHS", "RHS", true},
                                                  {"RANGES", "RANGES", false},
                                                  {"BOUNDS", "BOUNDS", false},
                                                  {"ENDATA", "ENDATA", true}});

constexpr auto quadraticSections = wordList("QUADOBJ", "QSECTION", "QMATRIX", "QCMATRIX");
constexpr auto conicSections = wordList("CSECTION");
constexpr auto sosSections = wordList("SOS", "SETS");

bool isBlank(char c) { return c == ' ' || c == '\t'; }

/// Without a branch, so that the compiler tests many characters at once.
bool hasControlCharacter(std::string_view line) {
  unsigned char found = 0;
  for (const unsigned char c : line) {
    found |= static_cast<int>(c < ' ') & static_cast<int>(c != '\t');
  }
  return found != 0;
}

/// Takes the next field as the library sees it: a sign on its own belongs to the word after it.
std::string_view takeField(std::string_view& text) {
  std::string_view word = takeWord(text, blanks);
  const char* start = word.data();
  while (word == "+" || word == "-") word = takeWord(text, blanks);
  return {start, text.data()};
}

std::size_t longestField(std::string_view line) {
  std::size_t longest = 0;
  while (!line.empty()) longest = std::max(longest, takeField(line).size());
  return longest;
}

// The fixed format, in which a name may hold blanks and the name of a set may be left out:
//
//   0   4         14        24             39        49
//    tt nnnnnnnn  nnnnnnnn  vvvvvvvvvvvv   nnnnnnnn  vvvvvvvvvvvv
constexpr std::array<std::size_t, 3> nameColumns{4, 14, 39};
constexpr std::size_t nameWidth = 8;

/// Whether a data line has the fields that its section needs, in the columns of the fixed format.
bool hasFixedLayout(std::string_view line, std::string_view section) {
  const auto blankAt = [line](std::size_t i) { return i >= line.size() || line[i] == ' '; };
  if (!blankAt(3) || !blankAt(12) || !blankAt(13) || !blankAt(22)) return false;
  if (section == "ROWS") return line.size() <= 12;
  return !blankAt(14) && (section == "BOUNDS" || (line.starts_with("   ") && line.size() > 22));
}

/// Takes the blanks out of the names on a line of the fixed format; false when there were none.
bool closeUpNames(std::string& line) {
  bool changed = false;
  for (const std::size_t column : nameColumns) {
    if (line.size() <= column) break;
    const std::size_t end = std::min(column + nameWidth, line.size());
    // What stands in the last place is a name only when it fits there and has a value after it.
    if (column == nameColumns.back() && (line[column - 1] != ' ' || line[end] != ' ')) break;
    const std::span name(line.data() + column, end - column);
    if (trimmed({name.data(), name.size()}).find(' ') == std::string_view::npos) continue;
    std::fill(std::remove(name.begin(), name.end(), ' '), name.end(), ' ');
    changed = true;
  }
  return changed;
}

/// Free format cannot leave out the name of a set. It is missing where the blanks from `start` on
/// cover its columns.
void nameUnnamedSet(std::string& line, std::size_t start) {
  const std::size_t next = line.find_first_not_of(' ', start);
  if (next != std::string::npos && next >= nameColumns[0] + nameWidth) {
    constexpr std::string_view name = "(none)";
    line.replace(nameColumns[0], name.size(), name);
  }
}

class Screen {
 public:
  ScreenedMps run(std::string_view text) {
    result_.text.reserve(text.size() + 1);
    while (!text.empty()) {
      const std::string_view line = text.substr(0, text.find('\n'));
      text.remove_prefix(std::min(line.size() + 1, text.size()));
      ++lineNumber_;
      screenLine(line.substr(0, line.find_last_not_of(blanks) + 1));
    }
    if (!in("ENDATA")) {
      throw ErrorClass(reached_ == 0 ? "it holds no problem" : "it ends without an ENDATA line");
    }
    return std::move(result_);
  }

 private:
  template <class... Pieces>
  [[noreturn]] void refuse(const Pieces&... reason) const {
    throw ErrorClass(concat("line ", lineNumber_, ": ", reason...));
  }

  [[nodiscard]] bool in(std::string_view section) const { return section_ == section; }

  void screenLine(std::string_view line) {
    if (in("ENDATA")) {
      // Some files append their quadratic objective as a second problem.
      if (!line.empty() && !isBlank(line.front())) refuseUnsupported(takeWord(line, blanks));
    } else if (isForLibrary(line)) {
      passOn(line);
    } else {
      result_.text += "*\n";
    }
  }

  /// False for comments and for OBJSENSE, which is read here.
  bool isForLibrary(std::string_view line) {
    if (line.empty() || line.front() == '*' || (line.front() == '#' && reached_ == 0)) return false;
    if (senseIsDue_ || line.starts_with("OBJSENSE")) {
      if (!senseIsDue_) takeWord(line, blanks);
      readSense(takeWord(line, blanks));
      return false;
    }
    return true;
  }

  void readSense(std::string_view word) {
    senseIsDue_ = word.empty();
    if (senseIsDue_) return;
    const std::string sense = toLower(word);
    result_.maximize = isOneOf(sense, wordList("max", "maximize", "maximise"));
    if (!result_.maximize && !isOneOf(sense, wordList("min", "minimize", "minimise"))) {
      refuse("OBJSENSE must be MAX or MIN");
    }
  }

  void passOn(std::string_view line) {
    if (hasControlCharacter(line)) refuse("this is not a line of text");
    if (line.size() > longestName && longestField(line) > longestName) {
      refuse("a name is longer than ", longestName, " characters");
    }
    if (line.size() > longestLine) refuse("the line is longer than ", longestLine, " characters");

    if (isBlank(line.front())) {
      passOnData(line);
    } else {
      enterSection(line);
      if (in("NAME") && line.ends_with(" FREE")) mayBeFixed_ = false;
      append(result_.text, in("NAME") ? line : section_, '\n');
    }
  }

  void passOnData(std::string_view line) {
    if (reached_ <= 1) refuse("expected ", sections[reached_].name);
    const bool isMarker = line.find("'MARKER'") != std::string_view::npos;
    card_ = line;
    card_.front() = ' ';  // after a tab the library would look for the name of a section
    makeFreeFormat(isMarker);
    if (isMarker) screenMarker(card_);
    if (in("ROWS")) noteFreeRow(card_);
    if (in("RHS") || in("RANGES")) screenRowValues(card_);
    if (in("BOUNDS")) screenBound(card_);
    append(result_.text, card_, '\n');
  }

  /// The library guesses the format field by field, and so takes "x1 c1 10" for one name. Here the
  /// whole file decides: names may hold blanks only if every line has the fixed layout.
  void makeFreeFormat(bool isMarker) {
    if (mayBeFixed_ && hasFixedLayout(card_, section_)) {
      if (closeUpNames(card_) && lineOfBlankInName_ == 0) lineOfBlankInName_ = lineNumber_;
    } else if (!isMarker) {  // those are often out of line
      if (lineOfBlankInName_ != 0) {
        refuse("this is free format, but line ", lineOfBlankInName_,
               " reads as fixed format with a blank in a name");
      }
      mayBeFixed_ = false;
    }
    if (in("RHS") || in("RANGES")) nameUnnamedSet(card_, 0);
    if (in("BOUNDS")) nameUnnamedSet(card_, nameColumns[0] - 1);
  }

  void enterSection(std::string_view line) {
    const std::string_view word = takeWord(line, blanks);
    refuseUnsupported(word);
    for (; !word.starts_with(sections[reached_].recognizedBy); ++reached_) {
      if (sections[reached_].required) refuse("expected ", sections[reached_].name, ", not ", word);
    }
    section_ = sections[reached_++].name;
  }

  void refuseUnsupported(std::string_view section) const {
    const auto refuseAny = [&](WordList names, std::string_view what) {
      if (isOneOf(section, names)) refuse(what, " (section ", section, ") are not supported");
    };
    refuseAny(quadraticSections, "quadratic terms");
    refuseAny(conicSections, "conic constraints");
    refuseAny(sosSections, "special ordered sets");
  }

  void screenMarker(std::string_view line) const {
    if (line.find("'SOS") != std::string_view::npos ||
        isOneOf(takeWord(line, blanks), wordList("S1", "S2", "S3"))) {
      refuse("special ordered sets (SOS markers) are not supported");
    }
  }

  void noteFreeRow(std::string_view line) {
    if (takeWord(line, blanks) == "N") freeRows_.emplace(trimmed(line));
  }

  void screenRowValues(std::string_view line) const {
    takeField(line);  // the name of the set
    while (!line.empty()) {
      const std::string_view row = takeField(line);
      const std::string_view value = takeField(line);
      // The library keeps no bounds for free rows, and would write beyond those of the others.
      if (in("RANGES") && freeRows_.contains(row)) {
        refuse("the free row ", row, " cannot have a range");
      }
      // It reads such a number as its own mark for "not given", which then becomes 0.
      if (in("RHS") && value.starts_with('-') && parseDouble(value).value <= -1e300) {
        refuse("the right-hand side ", value, " is too large; write -1e30 for no bound");
      }
    }
  }

  /// The library takes a missing value for 0.
  void screenBound(std::string_view line) const {
    const std::string_view type = takeField(line);
    takeField(line);  // the name of the set
    takeField(line);  // the column
    if (line.empty() && isOneOf(type, wordList("UP", "LO", "FX", "UI", "LI"))) {
      refuse("a bound of type ", type, " needs the name of a set, a column and a value");
    }
  }

  ScreenedMps result_;
  std::set<std::string, std::less<>> freeRows_;
  std::string card_;  ///< the current line, as the library gets it
  int lineNumber_ = 0;
  std::string_view section_;
  std::size_t reached_ = 0;  ///< how many of the sections have begun or been left out
  bool senseIsDue_ = false;  ///< OBJSENSE has come, but not yet its word
  bool mayBeFixed_ = true;
  int lineOfBlankInName_ = 0;  ///< the first; 0 while there is none
};

}  // namespace

ScreenedMps screenMps(std::string_view text) { return Screen().run(text); }

}  // namespace vq
