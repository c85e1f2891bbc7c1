#include "instance-formats/mps/MpsScreening.h"

#include <CoinMpsIO.hpp>

#include <algorithm>
#include <array>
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
bool isControl(char c) { return static_cast<unsigned char>(c) < ' ' && c != '\t'; }

/// Takes the next word off the text; empty when there is none.
std::string_view takeWord(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(blanks));
  text.remove_prefix(word.size());
  return word;
}

/// The longest field as the library sees it: a sign on its own belongs to the word after it.
std::size_t longestField(std::string_view line) {
  std::size_t longest = 0;
  for (std::string_view word = takeWord(line); !word.empty(); word = takeWord(line)) {
    const char* start = word.data();
    while (word == "+" || word == "-") word = takeWord(line);
    longest = std::max<std::size_t>(longest, line.data() - start);
  }
  return longest;
}

/// A tab in a bound stands for the blanks up to the next field of the fixed format. The library
/// does the same, but runs off its buffer after the last field.
void appendWithoutTabs(std::string& text, std::string_view bound) {
  constexpr std::array<std::size_t, 4> fieldColumns{1, 4, 14, 24};
  const std::size_t start = text.size();
  for (const char c : bound) {
    if (c != '\t') {
      text += c;
      continue;
    }
    const std::size_t column = text.size() - start;
    const auto* field = std::ranges::upper_bound(fieldColumns, column);
    text.append(field == fieldColumns.end() ? 1 : *field - column, ' ');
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

  [[nodiscard]] bool in(std::string_view section) const {
    return reached_ > 0 && sections[reached_ - 1].name == section;
  }

  void screenLine(std::string_view line) {
    if (in("ENDATA")) {
      // Some files append their quadratic objective as a second problem.
      if (!line.empty() && !isBlank(line.front())) refuseUnsupported(takeWord(line));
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
      if (!senseIsDue_) takeWord(line);
      readSense(takeWord(line));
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
    if (std::ranges::any_of(line, isControl)) refuse("this is not a line of text");
    if (line.size() > longestName && longestField(line) > longestName) {
      refuse("a name is longer than ", longestName, " characters");
    }
    if (line.size() > longestLine) refuse("the line is longer than ", longestLine, " characters");

    if (!isBlank(line.front())) {
      enterSection(line);
    } else if (reached_ <= 1) {
      refuse("expected ", sections[reached_].name);
    } else if (line.find('\'') != std::string_view::npos) {
      screenMarker(line);
    }
    if (in("BOUNDS")) {
      appendWithoutTabs(result_.text, line);
    } else {
      result_.text += line;
    }
    result_.text += '\n';
  }

  void enterSection(std::string_view line) {
    const std::string_view word = takeWord(line);
    refuseUnsupported(word);
    for (; !word.starts_with(sections[reached_].recognizedBy); ++reached_) {
      if (sections[reached_].required) refuse("expected ", sections[reached_].name, ", not ", word);
    }
    ++reached_;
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
    if (line.find("'SOSORG'") != std::string_view::npos ||
        line.find("'SOSEND'") != std::string_view::npos) {
      refuse("special ordered sets (SOS markers) are not supported");
    }
  }

  ScreenedMps result_;
  int lineNumber_ = 0;
  std::size_t reached_ = 0;  ///< how many of the sections have begun or been left out
  bool senseIsDue_ = false;  ///< OBJSENSE has come, but not yet its word
};

}  // namespace

ScreenedMps screenMps(std::string_view text) { return Screen().run(text); }

}  // namespace vq
