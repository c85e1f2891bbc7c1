#include "agent/WSUtil.h"

#include <algorithm>
#include <iostream>

#include "VqUtils/BuildSettings.h"
#include "VqUtils/DocumentFrame.h"
#include "VqUtils/Text.h"
#include "VqUtils/XmlOutput.h"
#include "agent/Connection.h"
#include "agent/SoapReply.h"
#include "result/ErrorDocument.h"

namespace vq {
namespace {

constexpr std::string_view envelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr auto npos = std::string_view::npos;

std::string inCdata(std::string_view text) {
  std::string sections;
  sections.reserve(cdataStart.size() + text.size() + cdataEnd.size());
  // No section can hold "]]>", so one ends between the brackets and the ">" and the next begins.
  for (std::size_t mark = text.find(cdataEnd); mark != npos; mark = text.find(cdataEnd)) {
    append(sections, cdataStart, text.substr(0, mark + 2), cdataEnd);
    text.remove_prefix(mark + 2);
  }
  append(sections, cdataStart, text, cdataEnd);
  return sections;
}

/// Unlike appendEscaped this escapes every "&", because the receiver decodes every reference.
std::string escaped(std::string_view text) {
  std::string content;
  content.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': content += "&amp;"; break;
      case '<': content += "&lt;"; break;
      case '>': content += "&gt;"; break;
      case '"': content += "&quot;"; break;
      case '\'': content += "&apos;"; break;
      default: content += c;
    }
  }
  return content;
}

void appendUtf8(std::string& text, char32_t character) {
  const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  constexpr char32_t leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(leadBits[following] | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
}

std::string decoded(std::string_view content) {
  std::string text;
  text.reserve(content.size());
  while (!content.empty()) {
    if (content.starts_with(cdataStart)) {
      text += takeCdata(content);
    } else if (const XmlReference reference = leadingXmlReference(content); reference.length > 0) {
      appendUtf8(text, reference.character);
      content.remove_prefix(reference.length);
    } else {
      const auto* const next = std::find_if(content.begin() + 1, content.end(),
                                            [](char c) { return c == '&' || c == '<'; });
      text.append(content.data(), next - content.begin());
      content = {next, content.end()};
    }
  }
  return text;
}

std::string firstCdata(std::string_view content) {
  const std::size_t start = content.find(cdataStart);
  if (start == npos) return std::string(content);
  content.remove_prefix(start);
  std::string text;
  while (content.starts_with(cdataStart)) text += takeCdata(content);
  return text;
}

std::string faultMessage(std::string_view fault) {
  // The result writer keeps references, so the content can go in as it came, but for CDATA.
  return concat("There was a communication problem with server, SOAP error message: ",
                fault.find(cdataStart) == npos ? std::string(fault) : escaped(decoded(fault)));
}

}  // namespace

std::string WSUtil::SOAPify(std::string_view text, bool useCDATA) {
  return useCDATA ? inCdata(text) : escaped(text);
}

std::string WSUtil::deSOAPify(std::string_view text, bool useCDATA) {
  return useCDATA ? firstCdata(text) : decoded(text);
}

std::string WSUtil::createSOAPMessage(int count, std::string_view host, std::string_view path,
                                      std::string_view method, const std::string* inputs,
                                      const std::string* names, std::string_view action) {
  XmlOutput out(XmlOutput::Texts::escaped);
  out << "<SOAP-ENV:Envelope";
  out.attribute("xmlns:SOAP-ENV", envelopeNamespace);
  out.attribute("xmlns:xsd", xmlSchemaNamespace);
  out.attribute("xmlns:xsi", xmlSchemaInstanceNamespace) << ">\n<SOAP-ENV:Body>\n<ns1:" << method;
  out.attribute("xmlns:ns1", serviceNamespace) << ">\n";
  for (int i = 0; i < count; ++i) {
    out << '<' << names[i];
    out.attribute("xsi:type", "xsd:string") << '>' << inputs[i] << "</" << names[i] << ">\n";
  }
  out << "</ns1:" << method << ">\n</SOAP-ENV:Body>\n</SOAP-ENV:Envelope>\n\n";
  std::string request = out.take();

  // The services expect these lines to end in a bare line feed.
  // clang-format off
  request.insert(0, concat(
      "POST ", path, " HTTP/1.0\n"
      "Content-Type: text/xml; charset=UTF-8\n"
      "Host: ", host, "\n"
      "Connection: close\n"
      "Accept: application/soap+xml, application/dime, multipart/related, text/*\n"
      "Cache-Control: no-cache\n"
      "Pragma: no-cache\n"
      "SOAPAction: \"", action, "\"\n"
      "Content-Length: ", request.size(), "\n"
      "\n"));
  // clang-format on
  return request;
}

std::string WSUtil::sendSOAPMessage(std::string_view request, const std::string& host,
                                    std::uint16_t port) {
  const Connection connection(host, port);
  connection.sendAll(request);
  return connection.receiveAll();
}

std::string WSUtil::getVqxL(std::string_view reply, std::string_view method) {
  const SoapReply found = parseSoapReply(reply, method);
  if (found.payload) return std::string(*found.payload);
  if (found.fault) return errorDocument(faultMessage(*found.fault));
  return errorDocument(
      "we had a problem contacting the server which we cannot figure out -- check address of "
      "server");
}

std::string WSUtil::createFormDataUpload(std::string_view host, std::string_view path,
                                         std::string_view fileName, std::string_view content,
                                         std::string_view boundary) {
  std::cout << "Solver address = " << host << "\npostURI = " << path << '\n';
  // clang-format off
  const std::string body = concat(
      "--", boundary, "\r\n"
      "Content-Disposition: form-data; name=\"myfile\"; filename=\"", fileName, "\"\r\n"
      "Content-Type: text/plain\r\n"
      "\r\n",
      content, "\r\n"
      "--", boundary, "--\r\n");
  return concat(
      "POST ", path, " HTTP/1.0\r\n"
      "Host: ", host, "\r\n"
      "Content-Type: multipart/form-data; boundary=", boundary, "\r\n"
      "Connection: keep-alive\r\n"
      "Content-Length: ", body.size(), "\r\n"
      "\r\n",
      body);
  // clang-format on
}

}  // namespace vq
