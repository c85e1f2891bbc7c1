#include "instance-formats/nl/NlScreening.h"

#include <sys/resource.h>

#include <array>
#include <cstdint>
#include <vector>

#include "VqUtils/Elements.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
// last
#include "instance-formats/nl/AmplLibrary.h"

namespace vq {
namespace {

/// The numbers from here on are the library's own, and their nodes have another layout.
constexpr int firstInternalOperator = 76;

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
      : info_(library->i), definedVariables_(definedVariables) {
    EdReadInit_ASL(&input_, library, file, nullptr);
  }

  void run() {
    while (true) {
      input_.can_end = 1;
      const int letter = edag_peek_ASL(&input_);
      if (letter == EOF) return;
      input_.can_end = 0;
      segment(letter);
    }
  }

 private:
  template <class... Fields>
  void scan(const char* format, Fields*... fields) {
    if (info_.xscanf_(&input_, format, fields...) != sizeof...(fields)) badline_ASL(&input_);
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

  /// In text form a line is passed without converting its doubles.
  [[nodiscard]] bool isText() const { return info_.binary_nl_ == 0; }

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

  void termsBelow(std::int64_t limit, int count) {
    require(count >= 0);
    for (int i = 0; i < count; ++i) require(inRange(term(), limit));
  }

  void segment(int letter) {
    switch (letter) {
      case 'C': integer(); return expression();
      case 'O': countAfterIndex(); return expression();
      case 'V': return definedVariable();
      case 'S': return suffix();
      case 'd':
      case 'x': return skipTerms(integer());
      case 'r': return bounds(info_.n_con_);
      case 'b': return bounds(info_.n_var_);
      case 'k':
      case 'K': return columnStarts(letter == 'K');
      case 'J': return matrixRow();
      case 'G': return termsBelow(info_.n_var_, countAfterIndex());
      default: badline_ASL(&input_);
    }
  }

  void definedVariable() {
    int index = 0;
    int terms = 0;
    int onlyUser = 0;  // counts the constraints and then the objectives from 1
    scan("%d %d %d", &index, &terms, &onlyUser);
    const bool shared = index < info_.n_var_ + info_.comb_ + info_.comc_ + info_.como_;
    require(onlyUser >= (shared ? 0 : 1) && onlyUser <= std::int64_t{info_.n_con_} + info_.n_obj_);
    termsBelow(std::int64_t{info_.n_var_} + definedVariables_, terms);
    expression();
  }

  void suffix() {
    int kind = 0;
    int count = 0;
    scan("%d %d", &kind, &count);
    if (!isText()) {
      // The library copies the name, whatever its length, into 128 bytes on its stack.
      const int length = integer();
      require(inRange(length, 128) && std::fseek(input_.nl, length, SEEK_CUR) == 0);
    }
    if ((kind & ASL_Sufkind_real) != 0) return skipTerms(count);
    for (int i = 0; i < count; ++i) countAfterIndex();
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

  void columnStarts(bool asLengths) {
    const int count = integer();
    if (count != info_.n_var_ - 1) badline_ASL(&input_);
    nextEntry_.assign(1, 0);
    for (int j = 0; j < count; ++j) {
      const std::int64_t start = std::int64_t{integer()} + (asLengths ? nextEntry_.back() : 0);
      require(start >= nextEntry_.back() && start <= info_.nzc_);
      nextEntry_.push_back(static_cast<int>(start));
    }
  }

  void matrixRow() {
    for (int count = countAfterIndex(); count > 0; --count) {
      const int column = term();
      require(inRange(column, countOf(nextEntry_)) && nextEntry_[column]++ < info_.nzc_);
    }
  }

  void expression() {
    owed_.assign(1, 1);
    while (!owed_.empty()) {
      --owed_.back();
      owed_.push_back(operandsOfNextNode());
      // Every node from the top down to this one is a level, a variable or number at the bottom
      // too; the first entry stands above them all.
      if (owed_.size() - 1 > deepest_) {
        throw ErrorClass(concat("an expression is nested more than ", deepest_, " levels deep"));
      }
      while (!owed_.empty() && owed_.back() == 0) owed_.pop_back();
    }
  }

  std::int64_t operandsOfNextNode() {
    long whole = 0;
    switch (edag_peek_ASL(&input_)) {
      case 'o': return operandsOf(integer(info_.opfmt));
      case 'n': skipDoubles(1); break;
      case 's': integer("%hd"); break;
      case 'l': scan("%ld", &whole); break;
      case 'v': integer(); break;
      default: badline_ASL(&input_);
    }
    return 0;
  }

  std::int64_t operandsOf(int amplOperator) {
    require(inRange(amplOperator, firstInternalOperator));
    switch (static_cast<Shape>(op_type_ASL[amplOperator])) {
      case Shape::unary: return 1;
      case Shape::binary: return 2;
      case Shape::conditional: return 3;
      case Shape::piecewiseLinear: return 2 * listLength();  // slopes, breakpoints, variable
      case Shape::minOrMax:
      case Shape::sum:
      case Shape::counting: return listLength();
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
  int definedVariables_;
  std::size_t deepest_ = deepestExpression();
  EdRead input_{};
  std::vector<int> nextEntry_;      ///< per column, where the library will put it
  std::vector<std::int64_t> owed_;  ///< per open operator, its operands that have not begun
};

}  // namespace

void screenNl(ASL* library, std::FILE* file, int definedVariables) {
  // A pipe or a device reaches the library as a copy; anything else unscreened must not.
  const long start = std::ftell(file);
  if (start < 0) throw ErrorClass("its screening cannot read it twice");
  Screen(library, file, definedVariables).run();
  require(std::fseek(file, start, SEEK_SET) == 0);
}

}  // namespace vq
