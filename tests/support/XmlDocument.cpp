/*
 * Parses the text once on construction, strips the namespaces from its elements and then answers
 * XPath queries on that tree. The other queries build on texts(), which evaluates its path afresh
 * on each call. Text that does not parse leaves a null document, in which queries find nothing.
 */
#include "support/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <cstdlib>

namespace vq::test {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An unprefixed XPath name matches only nodes without a namespace, so under a default xmlns
// "//solution" would otherwise select nothing. Attributes keep theirs.
void dropNamespaces(xmlNode* element) {
  for (; element != nullptr; element = xmlNextElementSibling(element)) {
    element->ns = nullptr;
    dropNamespaces(xmlFirstElementChild(element));
  }
}

}  // namespace

struct XmlDocument::Parsed {
  Owned<xmlDoc> document{nullptr, xmlFreeDoc};
};

XmlDocument::XmlDocument(std::string_view text) : parsed_(std::make_unique<Parsed>()) {
  parsed_->document.reset(
      xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                    XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (wellFormed()) dropNamespaces(xmlDocGetRootElement(parsed_->document.get()));
}

// Defined here because unique_ptr needs the complete Parsed to delete it.
XmlDocument::~XmlDocument() = default;

bool XmlDocument::wellFormed() const { return parsed_->document != nullptr; }

std::vector<std::string> XmlDocument::texts(const std::string& path) const {
  if (!wellFormed()) return {};
  const Owned<xmlXPathContext> context(xmlXPathNewContext(parsed_->document.get()),
                                       xmlXPathFreeContext);
  const Owned<xmlXPathObject> selection(
      xmlXPathEval(reinterpret_cast<const xmlChar*>(path.c_str()), context.get()),
      xmlXPathFreeObject);
  // An invalid path gives no selection, and one such as count(//a) gives a number without a node
  // set.
  if (!selection || selection->nodesetval == nullptr) return {};

  std::vector<std::string> found;
  for (int i = 0; i < selection->nodesetval->nodeNr; ++i) {
    xmlChar* content = xmlNodeGetContent(selection->nodesetval->nodeTab[i]);
    found.emplace_back(reinterpret_cast<const char*>(content));
    xmlFree(content);
  }
  return found;
}

std::string XmlDocument::text(const std::string& path) const {
  std::vector<std::string> found = texts(path);
  return found.empty() ? "(absent)" : std::move(found.front());
}

std::vector<double> XmlDocument::numbers(const std::string& path) const {
  std::vector<double> found;
  // strtod gives 0 for text without a leading number, so each node keeps its entry.
  for (const std::string& number : texts(path))
    found.push_back(std::strtod(number.c_str(), nullptr));
  return found;
}

}  // namespace vq::test
