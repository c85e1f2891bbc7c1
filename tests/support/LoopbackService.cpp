/*
 * Plays a SOAP solver service from tables in memory. For each connection serve reads and parses
 * the request, records it, then sends either the response fixed for that method or the one that
 * play works out from the jobs. The server thread and the test's threads share the call list,
 * fixed responses, jobs and ID counter, all guarded by mutex_.
 */
#include "support/LoopbackService.h"

#include <libxml/entities.h>

#include <utility>

#include "VqUtils/BuildSettings.h"
#include "VqUtils/DocumentFrame.h"
#include "VqUtils/Text.h"
#include "support/XmlDocument.h"

namespace vq::test {
namespace {

// Turns "<a>" into "&lt;a&gt;", so a whole document can travel as the text of one element. libxml2
// allocates the result, so it is copied before being freed with xmlFree.
std::string escaped(const std::string& text) {
  xmlChar* content = xmlEncodeSpecialChars(nullptr, reinterpret_cast<const xmlChar*>(text.c_str()));
  std::string copy(reinterpret_cast<const char*>(content));
  xmlFree(content);
  return copy;
}

std::string response(std::string_view status, std::string_view content) {
  // The body is built first because Content-Length needs its size in bytes.
  const std::string body = concat(
      xmlDeclaration, R"(<env:Envelope xmlns:env="http://schemas.xmlsoap.org/soap/envelope/">)",
      "<env:Body>", content, "</env:Body></env:Envelope>");
  return concat("HTTP/1.1 ", status,
                "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: ", body.size(),
                "\r\nConnection: close\r\n\r\n", body);
}

// A method counts only if its element holds a vqol child and the SOAPAction line names the same
// method, with LF straight after the closing quote. Otherwise the call keeps an empty method, but
// still carries the raw request.
ServiceCall parseCall(std::string request) {
  const XmlDocument envelope(httpBodyOf(request));
  ServiceCall call;
  for (const char* method : {"solve", "getJobID", "send", "kill", "retrieve", "knock"}) {
    const std::string element = concat("/Envelope/Body/", method);
    if (envelope.texts(element + "/vqol").empty()) continue;
    if (request.find(concat("\nSOAPAction: \"VqSolverService#", method, "\"\n")) == request.npos)
      continue;
    call = {.method = method,
            .vqil = envelope.text(element + "/vqil"),
            .vqol = envelope.text(element + "/vqol"),
            .vqpl = envelope.text(element + "/vqpl")};
  }
  // Stays after the loop: the searches there read request, and assigning call would clear this
  // field.
  call.request = std::move(request);
  return call;
}

/// The first text that a path selects in a document; empty when there is none.
std::string textIn(const std::string& document, const std::string& path) {
  const std::vector<std::string> texts = XmlDocument(document).texts(path);
  return texts.empty() ? "" : texts.front();
}

// The name is read as decoded text, so it has to be escaped again here. An instance without a name
// gives an empty instanceName.
std::string resultFor(const std::string& vqil, const std::string& jobID) {
  return concat(xmlDeclaration, "\n<vqrl xmlns=\"", formatNamespace, "\">",
                R"(<general><generalStatus type="normal"/><instanceName>)",
                escaped(textIn(vqil, "//instanceHeader/name")), "</instanceName><jobID>",
                escaped(jobID), "</jobID></general></vqrl>\n");
}

}  // namespace

std::string soapAnswer(std::string_view method, const std::string& payload) {
  return response("200 OK", concat("<ns1:", method, "Response xmlns:ns1=\"", serviceNamespace,
                                   "\"><", method, "Return>", escaped(payload), "</", method,
                                   "Return></ns1:", method, "Response>"));
}

std::string soapFault(const std::string& text) {
  return response("500 Internal Server Error",
                  concat("<env:Fault><faultcode>env:Server</faultcode><faultstring>", escaped(text),
                         "</faultstring></env:Fault>"));
}

// Stores the finished HTTP response. failWith writes to the same map, so for one method the latest
// of the two calls holds.
void LoopbackService::answerWith(const std::string& method, const std::string& payload) {
  const std::scoped_lock lock(mutex_);
  fixedResponses_[method] = soapAnswer(method, payload);
}

void LoopbackService::failWith(const std::string& method, const std::string& faultText) {
  const std::scoped_lock lock(mutex_);
  fixedResponses_[method] = soapFault(faultText);
}

// Returns a copy made under the lock, so a test can go through it while the server thread adds
// more calls.
std::vector<ServiceCall> LoopbackService::calls() const {
  const std::scoped_lock lock(mutex_);
  return calls_;
}

std::vector<std::string> LoopbackService::methods() const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> names;
  for (const ServiceCall& call : calls_) names.push_back(call.method);
  return names;
}

void LoopbackService::serve(const Client& client) {
  // Reading happens before the lock is taken, so a slow client does not hold up a test that asks
  // for the calls.
  ServiceCall received = parseCall(client.readRequest());
  const std::scoped_lock lock(mutex_);
  // The reference stays valid because the lock, held until the response is written, keeps others
  // from growing the vector.
  const ServiceCall& call = calls_.emplace_back(std::move(received));
  const auto fixed = fixedResponses_.find(call.method);
  client.write(fixed != fixedResponses_.end() ? fixed->second : play(call));
}

// Expects mutex_ to be held by the caller. For example, getJobID gives "job-1", send with that ID
// stores a finished job, kill marks it killed, and a later retrieve gets the fault while knock
// still reports "killed".
std::string LoopbackService::play(const ServiceCall& call) {
  const std::string& method = call.method;
  if (method.empty()) return soapFault("Bad request");
  if (method == "getJobID") return soapAnswer(method, concat("job-", ++issuedIDs_));

  const std::string jobID = textIn(call.vqol, "/vqol/general/jobID");
  if (method == "solve") return soapAnswer(method, resultFor(call.vqil, jobID));

  // An ID not seen before gets a new entry here in state "unknown", which is what knock then
  // reports.
  Job& job = jobs_[jobID];
  if (method == "send") {
    // Sending an ID again replaces the old job, so even a killed one is finished again.
    if (!jobID.empty()) job = {"finished", resultFor(call.vqil, jobID)};
    return soapAnswer(method, jobID.empty() ? "false" : "true");
  }
  if (method != "knock" && job.state != "finished") return soapFault("No such job");
  if (method == "retrieve") return soapAnswer(method, job.result);
  // kill changes the state first and then shares the status answer of knock below.
  if (method == "kill") job.state = "killed";
  return soapAnswer(method, concat("<vqpl><jobID>", escaped(jobID), "</jobID><state>", job.state,
                                   "</state></vqpl>"));
}

}  // namespace vq::test
