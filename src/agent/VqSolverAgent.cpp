#include "agent/VqSolverAgent.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

#include "VqUtils/Elements.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"
#include "agent/WSUtil.h"
#include "result/ErrorDocument.h"

namespace vq {
namespace {

bool isBlankOrControl(unsigned char c) { return c <= ' ' || c == 0x7F; }

/// The number that the text begins with, or 0.
std::uint16_t parsePort(const std::string& text) {
  const long port = std::strtol(text.c_str(), nullptr, 10);
  if (!std::in_range<std::uint16_t>(port)) {
    throw ErrorClass(concat("the port of the service location is outside 0 to 65535: ", text));
  }
  return static_cast<std::uint16_t>(port);
}

/// Whether the text is one of the two ways in which XML Schema writes the boolean true.
bool isTrue(std::string_view text) { return trimmed(text) == "true" || trimmed(text) == "1"; }

}  // namespace

VqSolverAgent::VqSolverAgent(std::string_view location) {
  // Host and path go into the head of each request, where these would end a field or a line.
  if (std::any_of(location.begin(), location.end(), isBlankOrControl)) {
    throw ErrorClass(
        concat("the service location contains a blank, a line break or another control character: ",
               location));
  }
  constexpr std::string_view scheme = "http://";
  if (location.starts_with(scheme)) location.remove_prefix(scheme.size());

  const std::string_view authority = location.substr(0, location.find('/'));
  if (authority.size() < location.size()) servicePath = location.substr(authority.size());
  serviceHost = authority.substr(0, authority.find(':'));
  if (serviceHost.size() < authority.size()) {
    servicePort = parsePort(std::string(authority.substr(serviceHost.size() + 1)));
  }
}

std::string VqSolverAgent::solve(std::string_view vqil, std::string_view vqol) {
  return call("solve", {{"vqil", vqil}, {"vqol", vqol}});
}

std::string VqSolverAgent::getJobID(std::string_view vqol) {
  return call("getJobID", {{"vqol", vqol}});
}

bool VqSolverAgent::send(std::string_view vqil, std::string_view vqol) {
  sendError_.clear();
  const std::string answer = call("send", {{"vqil", vqil}, {"vqol", vqol}});
  if (isErrorDocument(answer)) sendError_ = answer;
  return isTrue(answer);
}

std::string VqSolverAgent::kill(std::string_view vqol) { return call("kill", {{"vqol", vqol}}); }

std::string VqSolverAgent::retrieve(std::string_view vqol) {
  return call("retrieve", {{"vqol", vqol}});
}

std::string VqSolverAgent::knock(std::string_view vqpl, std::string_view vqol) {
  return call("knock", {{"vqpl", vqpl}, {"vqol", vqol}});
}

std::string VqSolverAgent::fileUpload(std::string_view fileName, std::string_view content) const {
  const std::string upload =
      WSUtil::createFormDataUpload(serviceHost, servicePath, fileName, content, "AaB03x");
  std::cout << "SEND THE FILE \n";
  return WSUtil::sendSOAPMessage(upload, serviceHost, servicePort);
}

std::string VqSolverAgent::request(std::string_view method,
                                   std::initializer_list<Input> inputs) const {
  std::vector<std::string> texts;
  std::vector<std::string> names;
  for (const Input& input : inputs) {
    texts.push_back(WSUtil::SOAPify(input.document, true));
    names.emplace_back(input.name);
  }
  return WSUtil::createSOAPMessage(countOf(inputs), serviceHost, servicePath, method, texts.data(),
                                   names.data(), concat("VqSolverService#", method));
}

std::string VqSolverAgent::call(std::string_view method,
                                std::initializer_list<Input> inputs) const {
  std::string answer = WSUtil::sendSOAPMessage(request(method, inputs), serviceHost, servicePort);
  answer = WSUtil::getVqxL(answer, method);
  // An error document was never escaped; decoding it would turn its texts into markup.
  if (isErrorDocument(answer)) return answer;
  return WSUtil::deSOAPify(answer, false);
}

}  // namespace vq
