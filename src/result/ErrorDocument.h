// The VqrL document that reports a failure, and how to tell one from any other text.
#pragma once

#include <string>
#include <string_view>

namespace vq {

class VqResult;

/// The document whose general status is "error" and whose general message is `message`. A message
/// that is such a document already comes back unchanged, so no failure is ever wrapped twice.
[[nodiscard]] std::string errorDocument(std::string_view message);

/// The same, recorded in a result that keeps whatever else it holds.
[[nodiscard]] std::string errorDocument(VqResult& result, std::string_view message);

/// Whether the text is a whole VqrL document with the general status "error", ours or a remote
/// service's, and not a plain message, a job ID or a document of another kind.
[[nodiscard]] bool isErrorDocument(std::string_view text);

}  // namespace vq
