#include "agent/SoapReply.h"

#include <algorithm>
#include <string>

#include "VqUtils/Text.h"

namespace vq {
namespace {

constexpr auto npos = std::string_view::npos;

/// Removes all up to and including the first `mark`, or everything, and gives what came before it.
std::string_view takeThrough(std::string_view& text, std::string_view mark) {
  const std::string_view before = text.substr(0, text.find(mark));
  text.remove_prefix(std::min(before.size() + mark.size(), text.size()));
  return before;
}

/// Moves on to the next "<"; false when there is none.
bool skipToMarkup(std::string_view& text) {
  text.remove_prefix(std::min(text.find('<'), text.size()));
  return !text.empty();
}

std::string_view httpBody(std::string_view reply) {
  if (!reply.starts_with("HTTP/")) return reply;
  std::string_view line;
  do {
    line = takeThrough(reply, "\n");
  } while (!line.empty() && line != "\r");
  return reply;
}

struct StartTag {
  std::string_view name;
  bool hasContent = true;

  [[nodiscard]] std::string_view localName() const { return name.substr(name.find(':') + 1); }
};

/// Removes the rest of a start tag whose "<" is gone; nothing is found if the tag is cut off.
std::optional<StartTag> takeStartTag(std::string_view& text) {
  const std::string_view name = text.substr(0, text.find_first_of(" \t\r\n/>"));
  for (std::size_t mark = 0; (mark = text.find_first_of("\"'>")) != npos;) {
    const std::string_view passed = text.substr(0, mark + 1);
    text.remove_prefix(passed.size());
    if (passed.ends_with('>')) return StartTag{name, !passed.ends_with("/>")};
    takeThrough(text, passed.substr(mark));  // an attribute's value may hold a ">"
  }
  return std::nullopt;
}

/// Removes all up to and including the next start tag.
std::optional<StartTag> takeNextStartTag(std::string_view& text) {
  while (skipToMarkup(text)) {
    if (text.starts_with(cdataStart)) {
      takeCdata(text);
    } else if (text.starts_with("<!--")) {
      takeThrough(text, "-->");
    } else if (text.starts_with("</") || text.starts_with("<?") || text.starts_with("<!")) {
      takeThrough(text, ">");
    } else {
      text.remove_prefix(1);
      return takeStartTag(text);
    }
  }
  return std::nullopt;
}

/// Removes the content and the end tag of the element just begun and gives the content; nothing
/// when the text ends first.
std::optional<std::string_view> takeContent(std::string_view& text, const StartTag& tag) {
  const std::string_view start = text;
  if (!tag.hasContent) return start.substr(0, 0);
  while (skipToMarkup(text)) {
    if (text.starts_with(cdataStart)) {
      takeCdata(text);
      continue;
    }
    const std::string_view content = start.substr(0, start.size() - text.size());
    text.remove_prefix(1);
    const std::string_view name = text.substr(0, text.find_first_of(" \t\r\n<>"));
    if (name.starts_with('/') && name.substr(1) == tag.name) {
      takeThrough(text, ">");
      return content;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view takeCdata(std::string_view& text) {
  text.remove_prefix(cdataStart.size());
  return takeThrough(text, cdataEnd);
}

SoapReply parseSoapReply(std::string_view reply, std::string_view method) {
  const std::string returnName = concat(method, "Return");
  std::string_view rest = httpBody(reply);
  bool inFault = false;
  while (const std::optional<StartTag> tag = takeNextStartTag(rest)) {
    const std::string_view name = tag->localName();
    if (name == returnName && !inFault) return {.payload = takeContent(rest, *tag)};
    if (name == "faultstring") {
      const std::string_view arrived = rest;
      return {.fault = takeContent(rest, *tag).value_or(arrived)};
    }
    if (name == "Header") takeContent(rest, *tag);
    if (name == "Fault") inFault = true;
  }
  return {};
}

}  // namespace vq
