// The wire layer of the remote service client: SOAP 1.1 on HTTP/1.0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

/// Only sendSOAPMessage touches the network; the rest turns texts into texts.
class WSUtil {
 public:
  /// The text as content of an element: in CDATA, or with its markup characters escaped.
  [[nodiscard]] static std::string SOAPify(std::string_view text, bool useCDATA);

  /// Without the flag, what the content of an element stands for: references are decoded, CDATA
  /// sections unwrapped, unknown entities kept. With it, only the first CDATA section and those
  /// that continue it; a text that has none comes back unchanged.
  [[nodiscard]] static std::string deSOAPify(std::string_view text, bool useCDATA);

  /// The whole request for one call. The `count` inputs are inserted as they are.
  [[nodiscard]] static std::string createSOAPMessage(int count, std::string_view host,
                                                     std::string_view path, std::string_view method,
                                                     const std::string* inputs,
                                                     const std::string* names,
                                                     std::string_view action);

  /// Sends the request on a new connection and gives all that arrives until the peer closes it,
  /// HTTP head included. Raises ErrorClass.
  [[nodiscard]] static std::string sendSOAPMessage(std::string_view request,
                                                   const std::string& host, std::uint16_t port);

  /// The content of the method's return element, not yet decoded; or, when the reply has no whole
  /// one, a VqrL error document with the text of its SOAP fault, if any.
  [[nodiscard]] static std::string getVqxL(std::string_view reply, std::string_view method);

  /// The whole request that uploads one file. Prints the host and the path.
  [[nodiscard]] static std::string createFormDataUpload(std::string_view host,
                                                        std::string_view path,
                                                        std::string_view fileName,
                                                        std::string_view content,
                                                        std::string_view boundary);
};

}  // namespace vq
