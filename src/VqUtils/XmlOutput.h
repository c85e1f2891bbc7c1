// The growing text of an XML document, and the escaping of what goes into it.
#pragma once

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
    appendPiece(document_, piece);
    return *this;
  }

  /// The content of an element.
  template <class Value>
  XmlOutput& content(const Value& value) {
    if constexpr (!std::is_arithmetic_v<Value>) {
      if (texts_ == Texts::escaped) {
        appendEscaped(document_, value, XmlContext::text);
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
  [[nodiscard]] std::string take() { return std::exchange(document_, {}); }

 private:
  XmlOutput& quoted(std::string_view value);

  std::string document_;
  Texts texts_;
};

}  // namespace vq
