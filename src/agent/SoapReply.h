// Finding the answer, or the fault, in whatever bytes a service has sent.
#pragma once

#include <optional>
#include <string_view>

namespace vq {

/// The contents of two elements as they stand in the reply; at most one of them is there.
struct SoapReply {
  std::optional<std::string_view> payload;  ///< of the return element, if that is whole
  std::optional<std::string_view> fault;    ///< of `faultstring`, as far as it has arrived
};

/// Takes an HTTP response, or its body alone, and looks for the element `method` + "Return" under
/// any prefix. One pass; the reply need not be well-formed.
[[nodiscard]] SoapReply parseSoapReply(std::string_view reply, std::string_view method);

inline constexpr std::string_view cdataStart = "<![CDATA[";
inline constexpr std::string_view cdataEnd = "]]>";

/// Removes the CDATA section that the text begins with and gives its content. One that is not
/// closed runs to the end.
std::string_view takeCdata(std::string_view& text);

}  // namespace vq
