// What the requests share: the texts that they work on and the delivery of their results.
#include "solver-service/FrontEnd.h"

#include <sys/stat.h>

#include <utility>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/FileUtil.h"
#include "agent/VqSolverAgent.h"
#include "result/ErrorDocument.h"
#include "solver-service/Browser.h"
#include "solver-service/InputOutput.h"
#include "solvers/Failure.h"

namespace vq {

// Assigning a fresh object also clears the private flags and the remembered pipe, which would
// otherwise describe texts that are gone.
void FrontEnd::reset_options() { *this = FrontEnd(); }

void FrontEnd::loadInstanceText() {
  options.vqilText = readNamedFile(options.vqilPath);
  // Changed after the read, so that a read that throws leaves the old text and its flag in
  // agreement.
  instanceTextConverted_ = false;
}

void FrontEnd::loadOptionText() {
  options.vqolText = readNamedFile(options.vqolPath);
  optionTextBuilt_ = false;
}

void FrontEnd::loadNlText() {
  // Cleared before the read: if that throws, the nl text still held is no longer taken for the
  // content of a stream.
  streamedNlPath_.clear();
  FileUtil::WholeFile file = FileUtil::getWholeFile(unquoted(options.nlPath));
  options.nlText = std::move(file.text);
  if (!file.regular) streamedNlPath_ = options.nlPath;
}

const std::string* FrontEnd::streamedNlText() const {
  const bool named = !streamedNlPath_.empty() && streamedNlPath_ == options.nlPath;
  return named && !options.nlText.empty() ? &options.nlText : nullptr;
}

void FrontEnd::dropConvertedInstance() {
  // The flag is false for the user's own text, which therefore stays.
  if (std::exchange(instanceTextConverted_, false)) options.vqilText.clear();
}

void FrontEnd::errorResult(std::string_view message, Browser browser) const {
  deliverResult(errorDocument(message), browser);
}

bool FrontEnd::attempt(Browser browserOnError, const std::function<void()>& request) {
  // An option text built for an earlier request may name an earlier job, or none.
  if (std::exchange(optionTextBuilt_, false)) options.vqolText.clear();
  failedPipe_.reset();
  try {
    request();
    return true;
  } catch (...) {
    // Called inside the handler because the message comes from the exception being handled. If the
    // error result cannot be written, that exception leaves attempt.
    errorResult(messageOfCurrentFailure(), browserOnError);
    return false;
  }
}

void FrontEnd::deliverResult(std::string_view result, Browser browser) const {
  if (options.vqrlPath.empty()) return print(result, '\n');

  const std::string file = unquoted(options.vqrlPath);
  writeReply(file, result);
  if (browser == Browser::launch && !options.browser.empty()) {
    launchBrowser(unquoted(options.browser), file);
  }
}

void FrontEnd::writeReply(const std::string& file, std::string_view text) const {
  struct stat status {};
  const bool pipe = stat(file.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
  // Device and inode are compared, not names, because two options can lead to one pipe. When
  // askAboutProcess fails to write to vqplOutputPath, attempt sends the error result to vqrlPath;
  // if that is the same pipe, the first message is raised again without opening it.
  if (pipe && failedPipe_ && failedPipe_->device == status.st_dev &&
      failedPipe_->inode == status.st_ino) {
    throw ErrorClass(failedPipe_->message);
  }
  try {
    FileUtil::writeFileFromString(file, text);
  } catch (const ErrorClass& error) {
    if (pipe) failedPipe_ = {status.st_dev, status.st_ino, error.message};
    throw;
  }
}

VqSolverAgent FrontEnd::agent() const {
  if (options.serviceLocation.empty()) throw ErrorClass("please specify service location (url)");
  return VqSolverAgent(unquoted(options.serviceLocation));
}

}  // namespace vq
