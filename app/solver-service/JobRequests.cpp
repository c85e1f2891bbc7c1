// The five requests that submit a job to a remote service and follow it there.
#include <string>

#include "VqUtils/ErrorClass.h"
#include "agent/VqSolverAgent.h"
#include "option/VqOption.h"
#include "option/VqoLWriter.h"
#include "result/ErrorDocument.h"
#include "solver-service/FrontEnd.h"
#include "solver-service/InputOutput.h"

namespace vq {
namespace {

// The service can answer with an error document in place of an ID. Raising it lets attempt deliver
// it, and keeps it out of options.jobID.
std::string newJobID(VqSolverAgent& service, std::string_view optionText) {
  std::string reply = service.getJobID(optionText);
  if (isErrorDocument(reply)) throw ErrorClass(reply);
  return reply;
}

}  // namespace

void FrontEnd::send() {
  bool accepted = false;
  std::string reason;
  const bool answered = attempt(Browser::leave, [&] {
    convertInstanceIfNeeded();
    VqSolverAgent service = agent();
    // Must come before jobOptions, which writes the ID into the option text it builds.
    if (options.vqolText.empty() && options.jobID.empty()) options.jobID = newJobID(service, "");
    accepted = service.send(options.vqilText, jobOptions());
    reason = service.sendError();
  });
  if (answered) print("Result of send: ", accepted ? 1 : 0, '\n');
  // A refusal by the service is no exception, so its reason is delivered here, after "Result of
  // send: 0". When attempt has failed, the reason is still empty and no second error result
  // follows.
  if (!reason.empty()) errorResult(reason, Browser::leave);
}

void FrontEnd::getJobID() {
  const bool answered = attempt(Browser::leave, [&] {
    VqSolverAgent service = agent();
    options.jobID = newJobID(service, options.vqolText);
  });
  if (answered) print(options.jobID, '\n');
}

void FrontEnd::retrieve() {
  std::string result;
  const bool answered = attempt(Browser::leave, [&] {
    VqSolverAgent service = agent();
    result = service.retrieve(optionsNamingAJob());
  });
  // Outside attempt, so a result that cannot be written raises its error to the caller.
  if (answered) deliverResult(result, Browser::launch);
}

void FrontEnd::kill() {
  askAboutProcess([&](VqSolverAgent& service) { return service.kill(optionsNamingAJob()); });
}

void FrontEnd::knock() {
  askAboutProcess(
      [&](VqSolverAgent& service) { return service.knock(options.vqplInputText, jobOptions()); });
}

void FrontEnd::askAboutProcess(const std::function<std::string(VqSolverAgent&)>& request) {
  const bool toFile = !options.vqplOutputPath.empty();
  std::string reply;
  const bool answered = attempt(Browser::leave, [&] {
    VqSolverAgent service = agent();
    reply = request(service);
    // Inside attempt, so a failed write becomes an error result, which goes to the vqrl file or
    // standard output.
    if (toFile) writeReply(unquoted(options.vqplOutputPath), reply);
  });
  if (answered && !toFile) print(reply, '\n');
}

const std::string& FrontEnd::jobOptions() {
  if (options.vqolText.empty()) {
    VqOption option;
    if (!options.jobID.empty()) option.setJobID(options.jobID);
    options.vqolText = VqoLWriter::writeVqoL(&option);
    // Marks the text as built, so that the next attempt clears it and a newer job ID can take
    // effect.
    optionTextBuilt_ = true;
  }
  return options.vqolText;
}

const std::string& FrontEnd::optionsNamingAJob() {
  // Checked first, because jobOptions would build a text without an ID and so fill vqolText.
  if (options.vqolText.empty() && options.jobID.empty()) throw ErrorClass("there is no JobID");
  return jobOptions();
}

}  // namespace vq
