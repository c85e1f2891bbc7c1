// A document as an independent XML parser (libxml2) sees it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vq::test {

class XmlDocument {
 public:
  explicit XmlDocument(std::string_view text);
  ~XmlDocument();

  [[nodiscard]] bool wellFormed() const;

  /// The decoded texts of the nodes that an XPath selects. Elements are named without their
  /// namespace, as in "//solution/status/@type".
  [[nodiscard]] std::vector<std::string> texts(const std::string& path) const;

  /// The first of those texts, or "(absent)".
  [[nodiscard]] std::string text(const std::string& path) const;

  /// The same nodes as numbers.
  [[nodiscard]] std::vector<double> numbers(const std::string& path) const;

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};

}  // namespace vq::test
