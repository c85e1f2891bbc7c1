#include "result/ErrorDocument.h"

#include "VqUtils/Text.h"
#include "result/VqResult.h"
#include "result/VqrLWriter.h"

namespace vq {
namespace {

/// What follows the first `mark`; empty when there is none.
std::string_view after(std::string_view text, std::string_view mark) {
  const std::size_t position = text.find(mark);
  return position == std::string_view::npos ? "" : text.substr(position + mark.size());
}

}  // namespace

std::string errorDocument(std::string_view message) {
  VqResult result;
  return errorDocument(result, message);
}

std::string errorDocument(VqResult& result, std::string_view message) {
  if (isErrorDocument(message)) return std::string(message);
  result.setGeneralMessage(message);
  result.setGeneralStatusType("error");
  return VqrLWriter().writeVqrL(&result);
}

bool isErrorDocument(std::string_view text) {
  text = trimmed(text);
  while (text.starts_with("<?")) text = trimmed(after(text, "?>"));
  if (!text.starts_with("<vqrl") || !text.ends_with("</vqrl>")) return false;

  const std::string_view status = after(text, "<generalStatus");
  const std::string_view type = after(status.substr(0, status.find('<')), "type=");
  return type.starts_with("\"error\"") || type.starts_with("'error'");
}

}  // namespace vq
