/*
 * Rewrites a text nl file in another encoding, so that one readable model can stand for the same
 * problem in each form. The header stays text: its first letter changes and, for swapped numbers,
 * its arith field. A text body is then copied as it stands, while a binary one is produced by a
 * recursive descent over the lines, sharing one cursor. Each piece read is written at once to a
 * BinaryNlItems, which picks widths and byte order, so items leave in the order in which they are
 * read.
 */
#include "instance-formats/NlEncodings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "VqUtils/Text.h"
// last
#include "instance-formats/nl/AmplLibrary.h"

namespace vq::test {
namespace {

bool isText(NlEncoding encoding) { return encoding.letter == 'g' || encoding.letter == 'G'; }

/// The lines of the text, without their comments and the blanks before them.
std::vector<std::string> linesOf(std::string_view text) {
  // Empty lines stay in the result, so that an index is still a line's position in the file; the
  // header and the start of the body depend on that.
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) {
    line = line.substr(0, line.find('#'));
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())) != 0) {
      line.pop_back();
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  std::istringstream stream{std::string(line)};
  for (std::string field; stream >> field;) fields.push_back(std::move(field));
  return fields;
}

constexpr int headerLines = 10;

/// Writes the body of a text file again, item by item, in a binary form.
class Transcoder {
 public:
  Transcoder(std::vector<std::string> lines, NlEncoding encoding)
      : lines_(std::move(lines)), items_(encoding) {
    // The second header line begins with the numbers of variables and constraints. The b and r
    // segments carry no count of their own, so bounds() takes it from here.
    const std::vector<std::string> counts = fieldsOf(lines_.at(1));
    variables_ = std::stoi(counts.at(0));
    constraints_ = std::stoi(counts.at(1));
  }

  std::string body() {
    while (next_ < lines_.size()) {
      // Blank lines are passed over between segments but not inside one, where they end in an
      // exception from the parsing.
      if (lines_[next_].empty()) {
        ++next_;
        continue;
      }
      segment();
    }
    return items_.bytes();
  }

 private:
  std::string line() {
    if (next_ == lines_.size()) throw std::invalid_argument("the text ends inside a segment");
    return lines_[next_++];
  }

  /// The fields after the first character of the next line, which goes out as a letter.
  std::vector<std::string> lettered() {
    const std::string text = line();
    items_.letter(text.at(0));
    return fieldsOf(std::string_view(text).substr(1));
  }

  void integers(const std::vector<std::string>& fields, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) items_.integer(std::stoll(fields.at(i)));
  }

  void terms(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      const std::vector<std::string> fields = fieldsOf(line());
      items_.integer(std::stoll(fields.at(0))).decimal(std::stod(fields.at(1)));
    }
  }

  void segment() {
    // The letter is read before lettered(), which moves next_ past this line.
    const char letter = lines_[next_].at(0);
    const std::vector<std::string> fields = lettered();
    switch (letter) {
      case 'C':
      case 'L': integers(fields, 1); return expression();
      case 'O': integers(fields, 2); return expression();
      // The second field counts the linear terms that come before the expression: V3 1 0 is
      // followed by one term line.
      case 'V':
        integers(fields, 3);
        terms(std::stoll(fields.at(1)));
        return expression();
      case 'S': return suffix(fields);
      case 'd':
      case 'x': integers(fields, 1); return terms(std::stoll(fields.at(0)));
      case 'r': return bounds(constraints_);
      case 'b': return bounds(variables_);
      case 'k':
      case 'K':
        integers(fields, 1);
        for (int i = 0; i < std::stoi(fields.at(0)); ++i) items_.integer(std::stoll(line()));
        return;
      case 'J':
      case 'G': integers(fields, 2); return terms(std::stoll(fields.at(1)));
      default: throw std::invalid_argument(concat("no segment begins with ", letter));
    }
  }

  void suffix(const std::vector<std::string>& fields) {
    integers(fields, 2);
    items_.name(fields.at(2));
    // The kind's real bit decides how every value of the suffix is written: with S5 1 scale, the
    // entry 1 0.5 becomes an integer and a decimal.
    const bool isReal = (std::stoi(fields.at(0)) & ASL_Sufkind_real) != 0;
    for (int i = 0; i < std::stoi(fields.at(1)); ++i) {
      const std::vector<std::string> entry = fieldsOf(line());
      items_.integer(std::stoll(entry.at(0)));
      if (isReal) {
        items_.decimal(std::stod(entry.at(1)));
      } else {
        items_.integer(std::stoll(entry.at(1)));
      }
    }
  }

  void bounds(int count) {
    for (int i = 0; i < count; ++i) {
      const std::vector<std::string> fields = lettered();
      // The kind is the line's first digit, which lettered() has already written as a character
      // and stepped past. So 0 -1 3 gives the character 0 and two decimals, 2 0 one decimal, and 3
      // none.
      const int kind = lines_[next_ - 1].at(0) - '0';
      const std::size_t reals = kind == 0 ? 2 : kind == 3 ? 0 : 1;
      for (std::size_t j = 0; j < reals; ++j) items_.decimal(std::stod(fields.at(j)));
    }
  }

  // Expressions are in prefix form, one node a line, so an operator is written first and its
  // operands follow by recursion.
  void expression() {
    const std::string text = line();
    const std::string_view rest = std::string_view(text).substr(1);
    switch (text.at(0)) {
      case 'n': return number(std::stod(std::string(rest)));
      case 'v': items_.letter('v').integer(std::stoll(std::string(rest))); return;
      case 'o': break;
      default: throw std::invalid_argument(concat("no expression begins with ", text));
    }
    const int op = std::stoi(std::string(rest));
    items_.letter('o').op(op);
    // The library's own table gives the operator's class, and from it the number of operands,
    // which the text does not state.
    switch (op_type_ASL[op]) {
      case 1: return expression();
      case 2: return repeat(2);
      case 5: return repeat(3);
      case 3:
      case 6:
      // The operand count stands on its own line: o54, then 4, is followed by four whole
      // expressions, however many lines each takes.
      case 11: return repeat(listLength());
      case 4: {  // slopes and breakpoints, then the variable
        const std::int64_t pieces = listLength();
        // With 3 pieces there are 3 slopes, 2 breakpoints and the variable: 6 items, twice the
        // count.
        return repeat(2 * pieces);
      }
      default: throw std::invalid_argument(concat("operator ", op, " is not written here"));
    }
  }

  std::int64_t listLength() {
    const std::int64_t length = std::stoll(line());
    items_.integer(length);
    return length;
  }

  void repeat(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) expression();
  }

  void number(double value) {
    // Negative zero counts as not whole, because an integer would lose its sign.
    const bool whole = value == std::floor(value) && !(value == 0 && std::signbit(value));
    // The limits are symmetric: 2 becomes s, 100000 becomes l, and -32768 becomes l although it
    // would fit in a short. Infinities pass the test for whole numbers but exceed both limits, so
    // they stay decimals, as does NaN.
    if (whole && std::abs(value) <= std::numeric_limits<short>::max()) {
      items_.letter('s').shortNumber(static_cast<int>(value));
    } else if (whole && std::abs(value) <= std::numeric_limits<int>::max()) {
      items_.letter('l').longNumber(static_cast<int>(value));
    } else {
      items_.letter('n').decimal(value);
    }
  }

  std::vector<std::string> lines_;
  std::size_t next_ = headerLines;
  BinaryNlItems items_;
  int variables_ = 0;
  int constraints_ = 0;
};

}  // namespace

void BinaryNlItems::number(const void* value, std::size_t size) {
  std::string bytes(static_cast<const char*>(value), size);
  // Reversal applies to one number at a time. Letters and the characters of names bypass this
  // method and keep their order.
  if (encoding_.swapped) std::ranges::reverse(bytes);
  bytes_ += bytes;
}

BinaryNlItems& BinaryNlItems::letter(char value) {
  bytes_ += value;
  return *this;
}

BinaryNlItems& BinaryNlItems::integer(std::int64_t value) {
  if (encoding_.letter == 'h' || encoding_.letter == 'H') {
    number(&value, sizeof value);
  } else {
    // Outside h the low 32 bits are kept, so 4294967297 would be written as 1.
    const auto narrow = static_cast<std::int32_t>(value);
    number(&narrow, sizeof narrow);
  }
  return *this;
}

BinaryNlItems& BinaryNlItems::op(int value) {
  if (encoding_.letter == 'b' || encoding_.letter == 'B') {
    const auto wide = static_cast<std::int32_t>(value);
    number(&wide, sizeof wide);
    return *this;
  }
  return shortNumber(value);
}

BinaryNlItems& BinaryNlItems::shortNumber(int value) {
  const auto narrow = static_cast<std::int16_t>(value);
  number(&narrow, sizeof narrow);
  return *this;
}

BinaryNlItems& BinaryNlItems::longNumber(int value) {
  const auto wide = static_cast<std::int32_t>(value);
  number(&wide, sizeof wide);
  return *this;
}

BinaryNlItems& BinaryNlItems::decimal(double value) {
  number(&value, sizeof value);
  return *this;
}

BinaryNlItems& BinaryNlItems::name(std::string_view value) {
  const auto length = static_cast<std::int32_t>(value.size());
  // The length goes out in four bytes even in h, so integer() would be wrong here.
  number(&length, sizeof length);
  bytes_ += value;
  return *this;
}

std::string encodedNlHeader(std::string_view header, NlEncoding encoding) {
  std::vector<std::string> lines = linesOf(header);
  if (lines.size() < headerLines) throw std::invalid_argument("a header has ten lines");
  lines[0].at(0) = encoding.letter;
  if (encoding.swapped) {
    std::vector<std::string> fields = fieldsOf(lines[5]);
    // A sixth line with fewer than three fields is filled up with zeros, so that the arith field
    // exists.
    fields.resize(std::max<std::size_t>(fields.size(), 3), "0");
    // The kinds 1 and 2 are the two IEEE byte orders, so subtracting from 3 gives the opposite of
    // this machine's: where it is 1, 0 0 0 1 becomes 0 0 2 1.
    fields[2] = std::to_string(3 - Arith_Kind_ASL);
    lines[5].clear();
    for (const std::string& field : fields) append(lines[5], ' ', field);
  }
  std::string text;
  for (std::size_t i = 0; i < headerLines; ++i) append(text, lines[i], '\n');
  return text;
}

std::string encodedNl(std::string_view text, NlEncoding encoding) {
  std::string header = encodedNlHeader(text, encoding);
  if (isText(encoding)) {
    // Digits have no byte order, so the body is kept unchanged, comments included, from after the
    // tenth line feed.
    std::size_t bodyStart = 0;
    for (int i = 0; i < headerLines; ++i) bodyStart = text.find('\n', bodyStart) + 1;
    return header + std::string(text.substr(bodyStart));
  }
  return header + Transcoder(linesOf(text), encoding).body();
}

}  // namespace vq::test
