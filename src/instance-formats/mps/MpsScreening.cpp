#include "instance-formats/mps/MpsScreening.h"

#include <CoinMpsIO.hpp>

#include <algorithm>
#include <array>
#include <set>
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
  for (const unsigned char c : line)
    found |= static_cast<int>(c < ' ') & static_cast<int>(c != '\t');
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

/// A tab in a bound stands for the blanks up to the next field of the fixed format. The library
/// does the same, but runs off its buffer after the last field.
void expandTabs(std::string& bound) {
  constexpr std::array<std::size_t, 4> fieldColumns{1, 4, 14, 24};
  for (std::size_t tab = 0; (tab = bound.find('\t', tab)) != std::string::npos;) {
    const auto* field = std::ranges::upper_bound(fieldColumns, tab);
    bound.replace(tab, 1, field == fieldColumns.end() ? 1 : *field - tab, ' ');
  }
}

/// The library follows a null pointer when a line ends with a name that begins where the fixed
/// format has a second or third one, but is longer than its eight characters. One column further on
/// it reads well.
void shiftLongLastName(std::string& line) {
  for (const std::size_t column : {14, 39}) {
    if (line.size() <= column + 8 || isBlank(line[column + 8])) continue;
    if (!isBlank(line[column - 1]) || isBlank(line[column])) continue;
    std::string_view rest = std::string_view(line).substr(column);
    takeField(rest);
    if (rest.empty()) line.insert(column, 1, ' ');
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
      append(result_.text, in("NAME") ? line : section_, '\n');
    }
  }

  void passOnData(std::string_view line) {
    if (reached_ <= 1) refuse("expected ", sections[reached_].name);
    if (line.find("'MARKER'") != std::string_view::npos) screenMarker(line);
    if (in("ROWS")) noteFreeRow(line);
    if (in("RANGES")) screenRange(line);
    card_ = line;
    card_.front() = ' ';  // after a tab the library would look for the name of a section
    if (in("BOUNDS")) expandTabs(card_);
    shiftLongLastName(card_);
    append(result_.text, card_, '\n');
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
    if (takeWord(line, blanks) == "N") freeRows_.insert(trimmed(line));
  }

  /// The library keeps no bounds for free rows, and would put a range beyond those of the others.
  void screenRange(std::string_view line) const {
    constexpr std::string_view noSetName = "            ";
    if (!line.starts_with(noSetName)) takeField(line);
    for (; !line.empty(); takeField(line)) {
      const std::string_view row = takeField(line);
      if (freeRows_.contains(row)) refuse("the free row ", row, " cannot have a range");
    }
  }

  ScreenedMps result_;
  std::set<std::string_view> freeRows_;
  std::string card_;  ///< the current line, as the library gets it
  int lineNumber_ = 0;
  std::string_view section_;
  std::size_t reached_ = 0;  ///< how many of the sections have begun or been left out
  bool senseIsDue_ = false;  ///< OBJSENSE has come, but not yet its word
};

}  // namespace

ScreenedMps screenMps(std::string_view text) { return Screen().run(text); }

}  // namespace vq
