// The growing text of an XML document, and the escaping of what goes into it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "VqUtils/Text.h"

namespace vq {

/// A reference that XML understands without a declaration: "&amp;", "&#10;", "&#x20AC;" and so on.
struct XmlReference {
  char32_t character = 0;
  std::size_t length = 0;  ///< 0 when there is no such reference
};

/// The reference that the text begins with.
[[nodiscard]] XmlReference leadingXmlReference(std::string_view text);

enum class XmlContext { text, attribute };

/// Appends a value and changes only what would break the document: "<", an "&" that begins no
/// reference, the ">" of "]]>" and, in an attribute, the double quotation mark. References stay
/// because the readers do not decode them. Bytes that XML cannot carry become U+FFFD.
void appendEscaped(std::string& document, std::string_view value, XmlContext context);

/// The formats fix their white space to the byte, so the caller writes tags and line breaks as
/// markup, and values (texts, integers, doubles) through the other operations.
class XmlOutput {
 public:
  enum class Texts {
    escaped,  ///< for documents that XML parsers read
    verbatim  ///< for documents that our readers take back, which decode nothing
  };

  explicit XmlOutput(Texts texts) : texts_(texts) {}

  /// Markup, as it stands; or a number.
  template <class Piece>
  XmlOutput& operator<<(const Piece& piece) {
    if constexpr (std::is_arithmetic_v<Piece>) {
      char* first = roomFor(longestNumberText);
      pendingSize_ += format(first, piece) - first;
    } else if (const std::string_view text(piece); text.size() <= pending_.size()) {
      std::copy(text.begin(), text.end(), roomFor(text.size()));
      pendingSize_ += text.size();
    } else {
      document() += text;
    }
    return *this;
  }

  /// The content of an element.
  template <class Value>
  XmlOutput& content(const Value& value) {
    if constexpr (!std::is_arithmetic_v<Value>) {
      if (texts_ == Texts::escaped) {
        appendEscaped(document(), value, XmlContext::text);
        return *this;
      }
    }
    return *this << value;
  }

  /// <name>value</name>
  template <class Value>
  XmlOutput& element(std::string_view name, const Value& value) {
    *this << '<' << name << '>';
    return content(value) << "</" << name << '>';
  }

  /// A blank, then name="value".
  template <class Value>
  XmlOutput& attribute(std::string_view name, const Value& value) {
    *this << ' ' << name << '=';
    if constexpr (std::is_arithmetic_v<Value>) {
      return *this << '"' << value << '"';
    } else {
      return quoted(value);
    }
  }

  /// The attribute, unless its value is empty.
  XmlOutput& optionalAttribute(std::string_view name, std::string_view value) {
    return value.empty() ? *this : attribute(name, value);
  }

  /// Makes room for a document of the expected size.
  void reserve(std::size_t size) { document_.reserve(size); }

  /// Hands the text over without copying it.
  [[nodiscard]] std::string take() { return std::exchange(document(), {}); }

 private:
  XmlOutput& quoted(std::string_view value);

  template <class Scalar>
  static char* format(char* first, Scalar value) {
    if constexpr (std::floating_point<Scalar>) {
      return formatDouble(first, value);
    } else if constexpr (std::same_as<Scalar, char>) {
      *first = value;
      return first + 1;
    } else {
      return std::to_chars(first, first + longestNumberText, value).ptr;
    }
  }

  char* roomFor(std::size_t size) {
    if (size > pending_.size() - pendingSize_) document();
    return pending_.data() + pendingSize_;
  }

  /// All that has been written, the pending characters included.
  std::string& document();

  std::string document_;
  /// Small pieces gather here: appending each to the string would cost more than making it.
  std::array<char, 1024> pending_;
  std::size_t pendingSize_ = 0;
  Texts texts_;
};

}  // namespace vq
