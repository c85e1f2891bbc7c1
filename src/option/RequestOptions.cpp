#include "option/RequestOptions.h"

namespace vq {

using detail::appendToList;
using detail::fillList;
using detail::refuseOption;

bool OtherOptions::setOther(int n, EntryArray<OtherOption> options) {
  return fillList(*this, n, options, {"otherOptions", "otherOptions"});
}

bool OtherOptions::addOther(std::string_view name, std::string_view value,
                            std::string_view description) {
  if (name.empty()) return refuseOption("the name of an option cannot be empty.");
  const OtherOption option{{}, std::string(name), std::string(value), std::string(description)};
  return appendToList(*this, &option);
}

bool JobDependencies::setJobID(int n, const std::string* jobIDs) {
  return fillList(*this, n, jobIDs, {"jobID", "jobID"});
}

bool JobDependencies::addJobID(std::string_view newJobID) {
  if (newJobID.empty()) return refuseOption("the name of a jobID cannot be empty.");
  return appendToList(*this, std::string(newJobID));
}

bool DirectoriesAndFiles::setPath(int n, const std::string* paths) {
  return fillList(*this, n, paths, {"path", "path"});
}

bool DirectoriesAndFiles::addPath(std::string_view newPath) {
  if (newPath.empty()) return refuseOption("the path cannot be empty.");
  return appendToList(*this, std::string(newPath));
}

bool PathPairs::setPathPair(int n, EntryArray<PathPair> pathPairs) {
  return fillList(*this, n, pathPairs, {"pathPair", "pathPair"});
}

bool PathPairs::addPathPair(std::string_view from, std::string_view to, bool makeCopy) {
  if (from.empty()) return refuseOption(R"(the "from" path cannot be empty.)");
  if (to.empty()) return refuseOption(R"(the "to" path cannot be empty.)");
  const PathPair pair{{}, std::string(from), std::string(to), makeCopy};
  return appendToList(*this, &pair);
}

bool Processes::setProcess(int n, const std::string* processes) {
  return fillList(*this, n, processes, {"process", "process"});
}

bool Processes::addProcess(std::string_view newProcess) {
  if (newProcess.empty()) return refuseOption("the name of a process cannot be empty.");
  return appendToList(*this, std::string(newProcess));
}

}  // namespace vq
