// The forms in which the AMPL library reads an nl file, for the tests: text, and the binary forms
// whose first letter says how wide their integers and operators are, in either byte order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vq::test {

struct NlEncoding {
  char letter;   ///< the file's first letter: g or G text, b or B, z or Z, h or H binary
  bool swapped;  ///< the numbers in the other byte order, as the header's arith field says
};

/// The items of the body of a binary nl file, each in the width that its letter gives it.
class BinaryNlItems {
 public:
  explicit BinaryNlItems(NlEncoding encoding) : encoding_(encoding) {}

  BinaryNlItems& letter(char value);
  BinaryNlItems& integer(std::int64_t value);  ///< an index or a count: 4 bytes, 8 in h
  BinaryNlItems& op(int value);                ///< an operator: 4 bytes in b, 2 in z and h
  BinaryNlItems& shortNumber(int value);       ///< an `s` number: 2 bytes
  BinaryNlItems& longNumber(int value);        ///< an `l` number: 4 bytes
  BinaryNlItems& decimal(double value);
  BinaryNlItems& name(std::string_view value);  ///< its length in 4 bytes, then its characters

  [[nodiscard]] const std::string& bytes() const { return bytes_; }

 private:
  void number(const void* value, std::size_t size);

  NlEncoding encoding_;
  std::string bytes_;
};

/// The header of a text nl file, its ten lines, in the encoding: the first letter changed, and the
/// arith field set for the other byte order.
std::string encodedNlHeader(std::string_view header, NlEncoding encoding);

/// A text nl file, whose lines end in line feeds and may carry comments, in the encoding. A number
/// of an expression that is a whole number becomes an `s` or `l` number in a binary form.
std::string encodedNl(std::string_view text, NlEncoding encoding);

}  // namespace vq::test
