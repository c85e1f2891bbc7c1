// VqOption: the setters of the general, system, service and job parts.
#include <cmath>

#include "VqUtils/TreePaths.h"
#include "option/VqOption.h"

namespace vq {
namespace {

using detail::Emptied;

bool storeWord(std::string& field, std::string_view word, WordList words, std::string_view what) {
  if (!isOneOf(word, words)) return detail::refuseOption(concat(what, " not recognized."));
  return store(&field, word);
}

/// A limit or a time. A NaN has no form in the document, and its reader refuses a negative one.
bool storeAmount(double& field, double value, std::string_view what) {
  if (std::isnan(value)) return detail::refuseOption(concat(what, " value cannot be NaN."));
  if (value < 0) return detail::refuseOption(concat(what, " value cannot be negative."));
  return store(&field, value);
}

}  // namespace

bool VqOption::setServiceURI(std::string_view text) {
  return store(&ensure(general).serviceURI, text);
}

bool VqOption::setServiceName(std::string_view text) {
  return store(&ensure(general).serviceName, text);
}

bool VqOption::setInstanceName(std::string_view text) {
  return store(&ensure(general).instanceName, text);
}

bool VqOption::setInstanceLocation(std::string_view text) {
  return store(&ensure(ensure(general).instanceLocation).value, text);
}

bool VqOption::setInstanceLocationType(std::string_view word) {
  return storeWord(ensure(ensure(general).instanceLocation).locationType, word, locationTypes,
                   "location type");
}

bool VqOption::setJobID(std::string_view text) { return store(&ensure(general).jobID, text); }

bool VqOption::setSolverToInvoke(std::string_view text) {
  return store(&ensure(general).solverToInvoke, text);
}

bool VqOption::setLicense(std::string_view text) { return store(&ensure(general).license, text); }

bool VqOption::setUserName(std::string_view text) { return store(&ensure(general).userName, text); }

bool VqOption::setPassword(std::string_view text) { return store(&ensure(general).password, text); }

bool VqOption::setContact(std::string_view text) {
  return store(&ensure(ensure(general).contact).value, text);
}

bool VqOption::setContactTransportType(std::string_view word) {
  return storeWord(ensure(ensure(general).contact).transportType, word, transportTypes,
                   "transport type");
}

bool VqOption::setMinDiskSpace(double value) {
  return storeAmount(ensure(ensure(system).minDiskSpace).value, value, "disk space");
}

bool VqOption::setMinDiskSpaceUnit(std::string_view word) {
  return storeWord(ensure(ensure(system).minDiskSpace).unit, word, storageUnits, "disk space unit");
}

bool VqOption::setMinMemorySize(double value) {
  return storeAmount(ensure(ensure(system).minMemorySize).value, value, "memory size");
}

bool VqOption::setMinMemoryUnit(std::string_view word) {
  return storeWord(ensure(ensure(system).minMemorySize).unit, word, storageUnits,
                   "memory size unit");
}

bool VqOption::setMinCPUSpeed(double value) {
  return storeAmount(ensure(ensure(system).minCPUSpeed).value, value, "CPU speed");
}

bool VqOption::setMinCPUSpeedUnit(std::string_view word) {
  return storeWord(ensure(ensure(system).minCPUSpeed).unit, word, cpuSpeedUnits, "CPU speed unit");
}

bool VqOption::setMinCPUNumber(int number) {
  if (number < 0) return detail::refuseOption("CPU number cannot be negative.");
  return store(&ensure(system).minCPUNumber, number);
}

bool VqOption::setServiceType(std::string_view word) {
  return storeWord(ensure(service).type, word, serviceTypes, "service type");
}

bool VqOption::setMaxTime(double value) {
  return storeAmount(ensure(ensure(job).maxTime).value, value, "time");
}

bool VqOption::setMaxTimeUnit(std::string_view word) {
  return storeWord(ensure(ensure(job).maxTime).unit, word, timeUnits, "time unit");
}

bool VqOption::setRequestedStartTime(std::string_view text) {
  return store(&ensure(job).requestedStartTime, text);
}

bool VqOption::setOtherGeneralOptions(int n, EntryArray<OtherOption> options) {
  return Emptied(ensure(ensure(general).otherOptions))->setOther(n, options);
}

bool VqOption::setAnOtherGeneralOption(std::string_view name, std::string_view value,
                                       std::string_view description) {
  return ensure(ensure(general).otherOptions).addOther(name, value, description);
}

bool VqOption::setOtherSystemOptions(int n, EntryArray<OtherOption> options) {
  return Emptied(ensure(ensure(system).otherOptions))->setOther(n, options);
}

bool VqOption::setAnOtherSystemOption(std::string_view name, std::string_view value,
                                      std::string_view description) {
  return ensure(ensure(system).otherOptions).addOther(name, value, description);
}

bool VqOption::setOtherServiceOptions(int n, EntryArray<OtherOption> options) {
  return Emptied(ensure(ensure(service).otherOptions))->setOther(n, options);
}

bool VqOption::setAnOtherServiceOption(std::string_view name, std::string_view value,
                                       std::string_view description) {
  return ensure(ensure(service).otherOptions).addOther(name, value, description);
}

bool VqOption::setOtherJobOptions(int n, EntryArray<OtherOption> options) {
  return Emptied(ensure(ensure(job).otherOptions))->setOther(n, options);
}

bool VqOption::setAnOtherJobOption(std::string_view name, std::string_view value,
                                   std::string_view description) {
  return ensure(ensure(job).otherOptions).addOther(name, value, description);
}

bool VqOption::setJobDependencies(int n, const std::string* jobIDs) {
  return Emptied(ensure(ensure(job).dependencies))->setJobID(n, jobIDs);
}

bool VqOption::setAnotherJobDependency(std::string_view jobID) {
  return ensure(ensure(job).dependencies).addJobID(jobID);
}

bool VqOption::setRequiredDirectories(int n, const std::string* paths) {
  return Emptied(ensure(ensure(job).requiredDirectories))->setPath(n, paths);
}

bool VqOption::setAnotherRequiredDirectory(std::string_view path) {
  return ensure(ensure(job).requiredDirectories).addPath(path);
}

bool VqOption::setRequiredFiles(int n, const std::string* paths) {
  return Emptied(ensure(ensure(job).requiredFiles))->setPath(n, paths);
}

bool VqOption::setAnotherRequiredFile(std::string_view path) {
  return ensure(ensure(job).requiredFiles).addPath(path);
}

bool VqOption::setDirectoriesToMake(int n, const std::string* paths) {
  return Emptied(ensure(ensure(job).directoriesToMake))->setPath(n, paths);
}

bool VqOption::setAnotherDirectoryToMake(std::string_view path) {
  return ensure(ensure(job).directoriesToMake).addPath(path);
}

bool VqOption::setFilesToMake(int n, const std::string* paths) {
  return Emptied(ensure(ensure(job).filesToMake))->setPath(n, paths);
}

bool VqOption::setAnotherFileToMake(std::string_view path) {
  return ensure(ensure(job).filesToMake).addPath(path);
}

bool VqOption::setInputDirectoriesToMove(int n, EntryArray<PathPair> pathPairs) {
  return Emptied(ensure(ensure(job).inputDirectoriesToMove))->setPathPair(n, pathPairs);
}

bool VqOption::setAnotherInputDirectoryToMove(std::string_view from, std::string_view to,
                                              bool makeCopy) {
  return ensure(ensure(job).inputDirectoriesToMove).addPathPair(from, to, makeCopy);
}

bool VqOption::setInputFilesToMove(int n, EntryArray<PathPair> pathPairs) {
  return Emptied(ensure(ensure(job).inputFilesToMove))->setPathPair(n, pathPairs);
}

bool VqOption::setAnotherInputFileToMove(std::string_view from, std::string_view to,
                                         bool makeCopy) {
  return ensure(ensure(job).inputFilesToMove).addPathPair(from, to, makeCopy);
}

bool VqOption::setOutputFilesToMove(int n, EntryArray<PathPair> pathPairs) {
  return Emptied(ensure(ensure(job).outputFilesToMove))->setPathPair(n, pathPairs);
}

bool VqOption::setAnotherOutputFileToMove(std::string_view from, std::string_view to,
                                          bool makeCopy) {
  return ensure(ensure(job).outputFilesToMove).addPathPair(from, to, makeCopy);
}

bool VqOption::setOutputDirectoriesToMove(int n, EntryArray<PathPair> pathPairs) {
  return Emptied(ensure(ensure(job).outputDirectoriesToMove))->setPathPair(n, pathPairs);
}

bool VqOption::setAnotherOutputDirectoryToMove(std::string_view from, std::string_view to,
                                               bool makeCopy) {
  return ensure(ensure(job).outputDirectoriesToMove).addPathPair(from, to, makeCopy);
}

bool VqOption::setFilesToDelete(int n, const std::string* paths) {
  return Emptied(ensure(ensure(job).filesToDelete))->setPath(n, paths);
}

bool VqOption::setAnotherFileToDelete(std::string_view path) {
  return ensure(ensure(job).filesToDelete).addPath(path);
}

bool VqOption::setDirectoriesToDelete(int n, const std::string* paths) {
  return Emptied(ensure(ensure(job).directoriesToDelete))->setPath(n, paths);
}

bool VqOption::setAnotherDirectoryToDelete(std::string_view path) {
  return ensure(ensure(job).directoriesToDelete).addPath(path);
}

bool VqOption::setProcessesToKill(int n, const std::string* processes) {
  return Emptied(ensure(ensure(job).processesToKill))->setProcess(n, processes);
}

bool VqOption::setAnotherProcessToKill(std::string_view process) {
  return ensure(ensure(job).processesToKill).addProcess(process);
}

}  // namespace vq
