// A solver service for tests, on the loopback address: it keeps jobs and records what it is sent.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "support/LoopbackServer.h"

namespace vq::test {

/// One request, as an independent XML parser has read it. A missing input reads "(absent)".
struct ServiceCall {
  std::string method;  ///< empty unless the envelope is well-formed and agrees with its SOAPAction
  std::string vqil;
  std::string vqol;
  std::string vqpl;
  std::string request;  ///< the bytes that arrived, HTTP head included
};

/// It solves nothing. Until told otherwise it answers, for the job that the options name:
///
///     getJobID   "job-1", "job-2", ...
///     send       true, and the job is "finished"; false without a job ID
///     knock      <vqpl><jobID>job-1</jobID><state>finished</state></vqpl>; "unknown" if not sent
///     kill       the same, and the state is "killed" from then on
///     retrieve   a VqrL document with that jobID and the name of the job's instance
///     solve      the same for the instance of the call
///
/// Retrieving or killing a job that is not "finished" gives the SOAP fault "No such job".
class LoopbackService {
 public:
  [[nodiscard]] std::string location() const { return server_.location(); }

  /// From now on the method gives this payload, or this SOAP fault.
  void answerWith(const std::string& method, const std::string& payload);
  void failWith(const std::string& method, const std::string& faultText);

  /// The requests so far, in order; each is recorded before it is answered.
  [[nodiscard]] std::vector<ServiceCall> calls() const;
  [[nodiscard]] std::vector<std::string> methods() const;

 private:
  struct Job {
    std::string state = "unknown";
    std::string result;
  };

  void serve(const Client& client);
  std::string play(const ServiceCall& call);

  mutable std::mutex mutex_;
  std::vector<ServiceCall> calls_;
  std::map<std::string, std::string> fixedResponses_;
  std::map<std::string, Job> jobs_;
  int issuedIDs_ = 0;
  LoopbackServer server_{[this](const Client& client) { serve(client); }};  // last: it stops first
};

/// Whole HTTP responses, with the text escaped as a SOAP server does it.
[[nodiscard]] std::string soapAnswer(std::string_view method, const std::string& payload);
[[nodiscard]] std::string soapFault(const std::string& text);

}  // namespace vq::test
