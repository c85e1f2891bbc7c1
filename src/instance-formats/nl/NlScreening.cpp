#include "instance-formats/nl/NlScreening.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

#include "VqUtils/Elements.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "instance-formats/nl/AdjointSlots.h"
// last
#include "instance-formats/nl/AmplLibrary.h"

namespace vq {
namespace {

/// The numbers from here on are the library's own, and their nodes have another layout.
constexpr int firstInternalOperator = 76;
constexpr int piecewiseLinearOperator = 64;

/// The entries of the library's table of operators.
enum class Shape {
  unary = 1,
  binary = 2,
  minOrMax = 3,
  piecewiseLinear = 4,
  conditional = 5,
  sum = 6,
  counting = 11
};

void require(bool sound) {
  if (!sound) throw ErrorClass(std::string(damagedNl));
}

/// The library sums the size of a block in `size_t`, and hands it on in 32 bits: its main array's
/// in an `unsigned`, every other through `mem_ASL`, which takes an `unsigned int`. A size from 2^32
/// up wraps to a small block that the library then fills to the full size.
constexpr std::int64_t librarySizeLimit = std::int64_t{std::numeric_limits<unsigned>::max()} + 1;

void requireLibraryRoom(std::int64_t bytes) {
  if (bytes >= librarySizeLimit) throw ErrorClass(std::string(tooLargeForLibrary));
}

template <class T>
constexpr std::int64_t bytesOf = sizeof(T);

/// The defined variables shared by the constraints and objectives, by constraints or by objectives:
/// they come before those of one constraint or one objective alone.
std::int64_t sharedDefinedVariables(const Edaginfo& info) {
  return std::int64_t{info.comb_} + info.comc_ + info.como_;
}

/// The block of `fg_read_ASL` that holds a record for each row, variable and defined variable,
/// added up as the library adds it. Each of the library's int sums of these counts is less than
/// this, so a header whose sums overflow is refused with it.
std::int64_t mainArrayBytes(const ASL& library) {
  const Edaginfo& info = library.i;
  const std::int64_t rows =
      std::int64_t{info.n_con_} + info.nsufext[ASL_Sufkind_con] + info.n_obj_ + info.n_lcon_;
  const std::int64_t shared = sharedDefinedVariables(info);
  const std::int64_t singleUse = std::int64_t{info.comc1_} + info.como1_;
  const std::int64_t variables =
      std::int64_t{info.n_var_} + info.nsufext[ASL_Sufkind_var] + shared + singleUse;
  // The variables that a defined variable may be funnelled through, for each of the first ones.
  const std::int64_t forward = std::int64_t{library.p.maxfwd_} + 1;
  const std::int64_t references =
      forward > 1 ? forward * (std::min<std::int64_t>(shared, library.p.vrefGulp_) + 1) : 0;
  return rows * bytesOf<cde> + info.n_obj_ * (bytesOf<ograd*> + 1) +
         variables * (bytesOf<expr_v> + 2 * bytesOf<int>)+shared * bytesOf<cexp> +
         singleUse * bytesOf<cexp1> + info.nfunc_ * bytesOf<func_info*> + references * bytesOf<int>;
}

/// The library keeps every integer of the file in an int, whatever the digits or bytes that give
/// it: its text scanner adds the digits up in an int, its header reader cuts a long to one, and
/// the `h` scanner an integer of eight bytes. Outside that range an item would be read as another.
void requireInt(std::int64_t value) { require(std::in_range<int>(value)); }

/// One item of a binary file, turned to this machine's byte order when the header asks for it.
template <class T>
bool readInOrder(EdRead& input, T& value, void (*inOrder)(void*, std::size_t)) {
  if (std::fread(&value, sizeof value, 1, input.nl) != 1) return false;
  if (inOrder != nullptr) inOrder(&value, sizeof value);
  return true;
}

/// Past the largest int on either side, and small enough to take another digit in 64 bits.
constexpr std::int64_t pastEveryInt = std::int64_t{1} << 32;

/// The items of a text line or of a stretch of an `h` file, read as the library's `ascanf` and
/// `hscanf` read them, with their counting of lines, but each integer in full.
class WideItems {
 public:
  WideItems(EdRead& input, bool text) : input_(input), text_(text) {}

  /// Reads the line of a text file; false at an end where the file may end. In binary, counts
  /// the line.
  bool begin() {
    if (text_) return (line_ = read_line_ASL(&input_)) != nullptr;
    input_.Line += input_.lineinc;
    input_.lineinc = 1;
    return true;
  }

  /// Reads the item with which `format` begins, and moves past both; false where the scanner
  /// would stop.
  bool next(const char*& format, int& value) {
    const std::string_view kind = kindOf(format);
    if (text_) return textInteger(value);
    if (kind == "d") {
      std::int64_t wide = 0;
      if (!readInOrder(input_, wide, input_.iadjfcn)) return false;
      requireInt(wide);
      value = static_cast<int>(wide);
      return true;
    }
    if (kind == "hd") {
      short narrow = 0;
      if (!readInOrder(input_, narrow, input_.iadjfcn)) return false;
      value = narrow;
      return true;
    }
    return readInOrder(input_, value, input_.iadjfcn);  // "ld", in the library's 4-byte `Long`
  }

  bool next(const char*& format, double& value) {
    kindOf(format);  // "lf"
    if (!text_) return readInOrder(input_, value, input_.dadjfcn);
    while (*line_ == ' ') ++line_;
    char* end = nullptr;
    value = strtod_ASL(line_, &end);  // the library's own
    if (end <= line_) return false;
    line_ = end;
    return true;
  }

 private:
  /// What follows the `%` of the item at the start of `format`: d, ld, hd or lf. Moves past it
  /// and the blanks after it.
  static std::string_view kindOf(const char*& format) {
    const char* kind = ++format;
    while (*format != ' ' && *format != '\0') ++format;
    const std::string_view letters(kind, static_cast<std::size_t>(format - kind));
    while (*format == ' ') ++format;
    return letters;
  }

  /// A minus sign or none, then digits, after the blanks: the library adds them up in an int, so
  /// digits past its range wrap to another value.
  bool textInteger(int& value) {
    while (*line_ == ' ') ++line_;
    const char* digit = line_;
    const bool negative = *digit == '-';
    if (negative) ++digit;
    if (!isDigit(*digit)) return false;
    std::int64_t magnitude = 0;
    for (; isDigit(*digit); ++digit) {
      magnitude = std::min(10 * magnitude + (*digit - '0'), pastEveryInt);
    }
    const std::int64_t whole = negative ? -magnitude : magnitude;
    requireInt(whole);
    value = static_cast<int>(whole);
    line_ = digit;
    return true;
  }

  EdRead& input_;
  bool text_;
  const char* line_ = nullptr;
};

/// An item of a header line, as the library's `Sscanf` reads it: `%d` by strtol, cut to an int,
/// and `%D` as digits added up in 64 bits. The items after one that it cannot read are not read.
void requireHeaderItems(const char* line, std::string_view format) {
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] == ' ') {
      for (; *line <= ' '; ++line) {
        if (*line == '\0') return;
      }
      continue;
    }
    if (format[++at] == 'd') {
      char* end = nullptr;
      const long value = std::strtol(line, &end, 10);
      if (end == line) return;
      requireInt(value);
      line = end;
      continue;
    }
    const bool negative = *line == '-';
    if (negative) ++line;
    if (!isDigit(*line)) return;
    constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
    std::uint64_t magnitude = 0;
    for (; isDigit(*line); ++line) {
      const auto digit = static_cast<std::uint64_t>(*line - '0');
      require(magnitude <= (largest - digit) / 10);
      magnitude = 10 * magnitude + digit;
    }
  }
}

/// The first line's count of options and the options, each read by strtol into an int.
void requireHeaderOptions(const char* line) {
  const char* option = line + 1;
  char* end = nullptr;
  const long count = std::strtol(option, &end, 10);
  requireInt(count);
  for (long i = 1; i <= count && end > option; ++i) {
    option = end;
    requireInt(std::strtol(option, &end, 10));
  }
}

/// The ten lines of the header, from the start of the file.
void requireHeaderIntegers(ASL* library, std::FILE* file) {
  require(std::fseek(file, 0, SEEK_SET) == 0);
  EdRead input{};
  EdReadInit_ASL(&input, library, file, nullptr);
  input.can_end = 1;
  const auto line = [&] {
    const char* text = read_line_ASL(&input);
    require(text != nullptr);
    return text;
  };
  requireHeaderOptions(line());
  // Where the fifth line gives no third count, as before 1993, the seventh has two.
  const bool twoIntegerKinds = library->i.nlvb_ < 0;
  for (const std::string_view format :
       {" %d %d %d %d %d %d", " %d %d %d %d %d %d", " %d %d", " %d %d %d", " %d %d %d %d",
        twoIntegerKinds ? " %d %d" : " %d %d %d %d %d", " %D %D", " %d %d", " %d %d %d %d %d"}) {
    requireHeaderItems(line(), format);
  }
}

/// Runs `read` on the file, which the library reads on from here, and goes back here. Raises
/// ErrorClass for a file that cannot go back.
template <class Read>
void readAgain(std::FILE* file, const Read& read) {
  const long here = std::ftell(file);
  if (here < 0) throw ErrorClass("its screening cannot read it twice");
  read();
  require(std::fseek(file, here, SEEK_SET) == 0);
}

std::size_t deepestExpression() {
  constexpr std::size_t stackPerLevel = 256;  // it was seen to need about 180
  rlimit stack{};
  getrlimit(RLIMIT_STACK, &stack);
  return stack.rlim_cur / stackPerLevel;
}

/// Takes the file apart with the library's own scanning routines, so that both see the same items
/// in any of the encodings.
class Screen {
 public:
  Screen(ASL* library, std::FILE* file, int definedVariables)
      : info_(library->i),
        variables_(std::int64_t{info_.n_var_} + definedVariables),
        sharedVariables_(sharedDefinedVariables(info_)),
        defined_(definedVariables),
        gradientTerms_(info_.n_obj_),
        slots_(info_.n_var_, static_cast<int>(sharedVariables_), definedVariables,
               library->p.maxfwd_) {
    EdReadInit_ASL(&input_, library, file, nullptr);
  }

  void run() {
    while (!leftToLibrary_) {
      input_.can_end = 1;
      const int letter = edag_peek_ASL(&input_);
      if (letter == EOF) {
        requireEachEntryOnce();
        return requireRoomForMissingGradients();
      }
      input_.can_end = 0;
      segment(letter);
    }
  }

 private:
  template <class... Fields>
  void scan(const char* format, Fields*... fields) {
    if (scanned(format, fields...) != sizeof...(fields)) badline_ASL(&input_);
  }

  /// The items that the library's scanner reads, with every integer read in full where the
  /// library would keep only a part of it: in text and in `h`. The text scanner has no short
  /// integers, and says so in its own words.
  template <class... Fields>
  int scanned(const char* format, Fields*... fields) {
    const bool text = isText();
    if (text ? std::string_view(format).find('h') != std::string_view::npos
             : info_.xscanf_ != hscanf_ASL) {
      return info_.xscanf_(&input_, format, fields...);
    }
    WideItems items(input_, text);
    if (!items.begin()) return 0;
    int read = 0;
    [[maybe_unused]] const auto next = [&](auto& field) {
      if (!items.next(format, field)) return false;
      ++read;
      return true;
    };
    (void)(next(*fields) && ...);
    return read;
  }

  int integer(const char* format = "%d") {
    int value = 0;
    scan(format, &value);
    return value;
  }

  /// The second of two integers.
  int countAfterIndex() {
    int index = 0;
    int count = 0;
    scan("%d %d", &index, &count);
    return count;
  }

  /// In text form a line is passed without converting its doubles. The library reads text by the
  /// first letter of the file: a byte order in the header, which also sets `binary_nl_`, does not
  /// make it binary.
  [[nodiscard]] bool isText() const { return info_.xscanf_ == ascanf_ASL; }

  void skipDoubles(int count) {
    double value = 0;
    if (isText()) return scan("");
    for (int i = 0; i < count; ++i) scan("%lf", &value);
  }

  /// An index with a double.
  int term() {
    const int index = integer();
    if (!isText()) skipDoubles(1);
    return index;
  }

  void skipTerms(int count) {
    for (int i = 0; i < count; ++i) term();
  }

  /// At its end the library lists, for each objective, the variables missing from its gradient and
  /// a -1 (`zerograd_chk`). It counts them from the indices of the `G` entries, which are
  /// increasing, and leaves `nlvog` at 0 as this program does.
  void requireRoomForMissingGradients() const {
    const std::int64_t objectives = info_.n_obj_;
    const std::int64_t missing =
        objectives * info_.n_var_ -
        std::accumulate(gradientTerms_.begin(), gradientTerms_.end(), std::int64_t{0});
    if (missing == 0) return;
    const std::int64_t entries = objectives + missing + objectives * info_.nsufext[ASL_Sufkind_var];
    requireLibraryRoom(objectives * bytesOf<int*> +
                       std::min(entries, librarySizeLimit) * bytesOf<int>);
  }

  void segment(int letter) {
    switch (letter) {
      case 'C': integer(); return slots_.row(expression());
      case 'O': countAfterIndex(); return slots_.row(expression());
      case 'V': return definedVariable();
      case 'S': return suffix();
      case 'd':
      case 'x': return skipTerms(integer());
      case 'r': return bounds(info_.n_con_);
      case 'b': return bounds(info_.n_var_);
      case 'k':
      case 'K': return columnStarts(letter == 'K');
      case 'J': return matrixRow();
      case 'G': return gradient();
      default: badline_ASL(&input_);
    }
  }

  /// The library takes a shared variable's only user for a single-use one's and writes before its
  /// records; a linear term that names a single-use variable, or a defined variable with no
  /// definition yet, sends it past its tables; and a second definition drives its count of those to
  /// come below zero.
  void definedVariable() {
    int index = 0;
    int terms = 0;
    int onlyUser = 0;  // counts the constraints and then the objectives from 1
    scan("%d %d %d", &index, &terms, &onlyUser);
    const std::int64_t position = std::int64_t{index} - info_.n_var_;
    if (!inRange(position, std::ssize(defined_))) badline_ASL(&input_);
    const bool shared = position < sharedVariables_;
    require(shared ? onlyUser == 0
                   : onlyUser >= 1 && onlyUser <= std::int64_t{info_.n_con_} + info_.n_obj_);
    require(!defined_[position] && terms >= 0);
    requireLibraryRoom(terms * bytesOf<linpart>);
    for (int i = 0; i < terms; ++i) {
      const int named = term();
      require(inRange(named, variables_));
      slots_.linearTerm(named);
      if (named < info_.n_var_) continue;
      const std::int64_t namedPosition = std::int64_t{named} - info_.n_var_;
      require(defined_[namedPosition] && (!shared || namedPosition < sharedVariables_));
      requireDefinedBefore(named, index);
    }
    definingFrom_ = index;
    const BodyTop top = expression();
    definingFrom_ = variables_;
    slots_.definition(index, top);
    defined_[position] = true;
  }

  /// A defined variable uses only the variables and the defined variables before it, so none is
  /// circular.
  static void requireDefinedBefore(std::int64_t named, std::int64_t user) {
    if (named >= user) throw ErrorClass(std::string(usedBeforeDefinition));
  }

  /// The indices increase: the library sizes its list of what is missing by them.
  void gradient() {
    int objective = 0;
    int count = 0;
    scan("%d %d", &objective, &count);
    if (!inRange(objective, info_.n_obj_)) badline_ASL(&input_);
    require(count >= 0);
    int previous = -1;
    for (int i = 0; i < count; ++i) {
      const int column = term();
      require(column > previous && column < info_.n_var_);
      previous = column;
    }
    gradientTerms_[objective] = count;
  }

  void suffix() {
    int kind = 0;
    int count = 0;
    scan("%d %d", &kind, &count);
    if (!isText()) {
      // The library copies the name, whatever its length, into 128 bytes on its stack.
      const int length = nameLength();
      require(inRange(length, 128) && std::fseek(input_.nl, length, SEEK_CUR) == 0);
    }
    if ((kind & ASL_Sufkind_real) != 0) return skipTerms(count);
    for (int i = 0; i < count; ++i) countAfterIndex();
  }

  /// The length before a name is an int in every binary form, also where the other integers are
  /// longer.
  int nameLength() {
    int length = 0;
    if (!readInOrder(input_, length, input_.iadjfcn)) badline_ASL(&input_);
    return length;
  }

  void bounds(int count) {
    // Both, upper, lower, none, equal. The next kind is a complementarity, which was not declared.
    constexpr std::array doublesOfKind{2, 1, 1, 0, 1};
    scan("");
    for (int i = 0; i < count; ++i) {
      const int kind = edag_peek_ASL(&input_) - '0';
      if (!inRange(kind, countOf(doublesOfKind))) badline_ASL(&input_);
      skipDoubles(doublesOfKind[kind]);
    }
  }

  /// The library gives each column the block that `k` sizes, and fills the blocks in the order of
  /// the `J` entries: an entry more than its column's share lands in the next column's block, and
  /// a second `k` starts the filling over the entries read already.
  void columnStarts(bool asLengths) {
    const int count = integer();
    if (count != info_.n_var_ - 1) badline_ASL(&input_);
    require(!entriesPlaced_);
    blockStarts_.assign(1, 0);
    for (int j = 0; j < count; ++j) {
      const std::int64_t start = std::int64_t{integer()} + (asLengths ? blockStarts_.back() : 0);
      require(start >= blockStarts_.back() && start <= info_.nzc_);
      blockStarts_.push_back(static_cast<int>(start));
    }
    nextEntry_ = blockStarts_;
    blockStarts_.push_back(info_.nzc_);
    entryRows_.resize(info_.nzc_);
  }

  void matrixRow() {
    int row = 0;
    int count = 0;
    scan("%d %d", &row, &count);
    // The library refuses these itself, here, in its own words.
    if (!inRange(row, info_.n_con_) || count <= 0 || count > info_.n_var_) {
      leftToLibrary_ = true;
      return;
    }
    for (int i = 0; i < count; ++i) {
      const int column = term();
      require(inRange(column, countOf(nextEntry_)) &&
              nextEntry_[column] < blockStarts_[column + 1]);
      entryRows_[nextEntry_[column]++] = row;
    }
    entriesPlaced_ = true;
  }

  /// The library keeps both entries of a variable named twice in one row.
  void requireEachEntryOnce() const {
    std::vector<int> lastColumn(info_.n_con_, -1);  // per row, the last column seen in it
    for (int column = 0; column < countOf(nextEntry_); ++column) {
      for (int entry = blockStarts_[column]; entry < nextEntry_[column]; ++entry) {
        require(std::exchange(lastColumn[entryRows_[entry]], column) != column);
      }
    }
  }

  /// Answers what the library keeps of its top node.
  BodyTop expression() {
    BodyTop top;
    owed_.assign(1, 1);
    while (!owed_.empty()) {
      --owed_.back();
      owed_.push_back(operandsOfNextNode(owed_.size() == 1 ? &top : nullptr));
      // Every node from the top down to this one is a level, a variable or number at the bottom
      // too; the first entry stands above them all.
      if (owed_.size() - 1 > deepest_) {
        throw ErrorClass(concat("an expression is nested more than ", deepest_, " levels deep"));
      }
      while (!owed_.empty() && owed_.back() == 0) owed_.pop_back();
    }
    return top;
  }

  /// Fills in `top`, when given, for the top node of a body.
  std::int64_t operandsOfNextNode(BodyTop* top) {
    int whole = 0;  // the library's `Long`
    BodyTop node;
    switch (edag_peek_ASL(&input_)) {
      case 'o': {
        const int amplOperator = integer(info_.opfmt);
        if (amplOperator == piecewiseLinearOperator) node.field = BodyTop::Field::unset;
        if (top != nullptr) *top = node;
        return operandsOf(amplOperator);
      }
      case 'n':
        node.field = BodyTop::Field::number;
        if (top == nullptr) {
          skipDoubles(1);
        } else {
          node.value = lowBitsOf(number());
        }
        break;
      case 's':  // a short's double has its low 32 bits clear
        integer("%hd");
        node.field = BodyTop::Field::number;
        break;
      case 'l':
        scan("%ld", &whole);
        node = {BodyTop::Field::number, lowBitsOf(static_cast<double>(whole))};
        break;
      // The library refuses a negative index and one above the count of the variables and the
      // defined ones itself, but reads the record after theirs for the count.
      case 'v': {
        const int index = integer();
        require(index != variables_);
        if (index >= info_.n_var_ && index < variables_) requireDefinedBefore(index, definingFrom_);
        node = {BodyTop::Field::variable, index};
        break;
      }
      default: badline_ASL(&input_);
    }
    if (top != nullptr) *top = node;
    return 0;
  }

  double number() {
    double value = 0;
    scan("%lf", &value);
    return value;
  }

  static std::int32_t lowBitsOf(double value) {
    return static_cast<std::int32_t>(std::bit_cast<std::uint64_t>(value));
  }

  /// The lists are sized as the library sizes their nodes.
  std::int64_t operandsOf(int amplOperator) {
    require(inRange(amplOperator, firstInternalOperator));
    switch (static_cast<Shape>(op_type_ASL[amplOperator])) {
      case Shape::unary: return 1;
      case Shape::binary: return 2;
      case Shape::conditional: return 3;
      case Shape::piecewiseLinear: {  // slopes and breakpoints, then the variable
        const std::int64_t pieces = listLength();
        requireLibraryRoom(bytesOf<plterm> + (2 * pieces - 2) * bytesOf<real>);
        return 2 * pieces;
      }
      case Shape::minOrMax: {
        const std::int64_t length = listLength();
        requireLibraryRoom(length * bytesOf<de> + bytesOf<expr*>);
        return length;
      }
      case Shape::sum:
      case Shape::counting: {
        const std::int64_t length = listLength();
        requireLibraryRoom(bytesOf<expr> - bytesOf<real> + length * bytesOf<expr*>);
        return length;
      }
    }
    badline_ASL(&input_);
    return 0;
  }

  std::int64_t listLength() {
    const int length = integer();
    require(length > 0);
    return length;
  }

  const Edaginfo& info_;
  std::int64_t variables_;  ///< with the defined ones
  std::int64_t sharedVariables_;
  std::vector<bool> defined_;       ///< per defined variable, whether its segment has been read
  std::vector<int> gradientTerms_;  ///< per objective, those of its last `G` segment
  std::size_t deepest_ = deepestExpression();
  EdRead input_{};
  std::vector<int> blockStarts_;  ///< per column, where its block begins, and then the end
  std::vector<int> nextEntry_;    ///< per column, where the library will put its next entry
  std::vector<int> entryRows_;    ///< per entry of the blocks, its row
  bool entriesPlaced_ = false;
  bool leftToLibrary_ = false;      ///< the library stops at what was read last
  std::vector<std::int64_t> owed_;  ///< per open operator, its operands that have not begun
  /// The index of the defined variable being read, from which on none may be used; past them all
  /// in a row.
  std::int64_t definingFrom_ = variables_;
  AdjointSlots slots_;
};

}  // namespace

void screenNlHeaderIntegers(ASL* library, std::FILE* file) {
  readAgain(file, [&] { requireHeaderIntegers(library, file); });
}

void screenNlHeader(const ASL* library) { requireLibraryRoom(mainArrayBytes(*library)); }

void screenNl(ASL* library, std::FILE* file, int definedVariables) {
  // A pipe or a device reaches the library as a copy; anything else unscreened must not.
  readAgain(file, [&] { Screen(library, file, definedVariables).run(); });
}

}  // namespace vq
