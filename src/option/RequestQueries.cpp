// VqOption: the queries of the general, system, service and job parts.
#include "VqUtils/TreePaths.h"
#include "option/VqOption.h"

namespace vq {
namespace {

template <class Part>
EntrySpan<OtherOption> otherOptionsOf(const std::unique_ptr<Part>& part) {
  if (!part || !part->otherOptions) return {};
  return countedEntries(*part->otherOptions);
}

template <class List>
auto jobEntries(const std::unique_ptr<JobOption>& job, std::unique_ptr<List> JobOption::*list,
                std::string_view element, std::string_view contents) {
  const JobOption& part = detail::required(job, "job", contents);
  return countedEntries(detail::required(part.*list, element, contents));
}

}  // namespace

std::string VqOption::getServiceURI() const {
  return textAt(general.get(), &GeneralOption::serviceURI);
}

std::string VqOption::getServiceName() const {
  return textAt(general.get(), &GeneralOption::serviceName);
}

std::string VqOption::getInstanceName() const {
  return textAt(general.get(), &GeneralOption::instanceName);
}

std::string VqOption::getInstanceLocation() const {
  return textAt(general.get(), &GeneralOption::instanceLocation, &InstanceLocationOption::value);
}

std::string VqOption::getInstanceLocationType() const {
  return textAt(general.get(), &GeneralOption::instanceLocation,
                &InstanceLocationOption::locationType);
}

std::string VqOption::getJobID() const { return textAt(general.get(), &GeneralOption::jobID); }

std::string VqOption::getSolverToInvoke() const {
  return textAt(general.get(), &GeneralOption::solverToInvoke);
}

std::string VqOption::getLicense() const { return textAt(general.get(), &GeneralOption::license); }

std::string VqOption::getUserName() const {
  return textAt(general.get(), &GeneralOption::userName);
}

std::string VqOption::getPassword() const {
  return textAt(general.get(), &GeneralOption::password);
}

std::string VqOption::getContact() const {
  return textAt(general.get(), &GeneralOption::contact, &ContactOption::value);
}

std::string VqOption::getContactTransportType() const {
  return textAt(general.get(), &GeneralOption::contact, &ContactOption::transportType);
}

double VqOption::getMinDiskSpace() const {
  return valueAt(0.0, system.get(), &SystemOption::minDiskSpace, &MinDiskSpace::value);
}

std::string VqOption::getMinDiskSpaceUnit() const {
  return textAt(system.get(), &SystemOption::minDiskSpace, &MinDiskSpace::unit);
}

double VqOption::getMinMemorySize() const {
  return valueAt(0.0, system.get(), &SystemOption::minMemorySize, &MinMemorySize::value);
}

std::string VqOption::getMinMemoryUnit() const {
  return textAt(system.get(), &SystemOption::minMemorySize, &MinMemorySize::unit);
}

double VqOption::getMinCPUSpeed() const {
  return valueAt(0.0, system.get(), &SystemOption::minCPUSpeed, &MinCPUSpeed::value);
}

std::string VqOption::getMinCPUSpeedUnit() const {
  return textAt(system.get(), &SystemOption::minCPUSpeed, &MinCPUSpeed::unit);
}

int VqOption::getMinCPUNumber() const {
  return valueAt(0, system.get(), &SystemOption::minCPUNumber);
}

std::string VqOption::getServiceType() const { return textAt(service.get(), &ServiceOption::type); }

double VqOption::getMaxTime() const {
  return valueAt(0.0, job.get(), &JobOption::maxTime, &MaxTime::value);
}

std::string VqOption::getMaxTimeUnit() const {
  return textAt(job.get(), &JobOption::maxTime, &MaxTime::unit);
}

std::string VqOption::getRequestedStartTime() const {
  return textAt(job.get(), &JobOption::requestedStartTime);
}

int VqOption::getNumberOfOtherGeneralOptions() const {
  return countAt(0, general.get(), &GeneralOption::otherOptions);
}

int VqOption::getNumberOfOtherSystemOptions() const {
  return countAt(0, system.get(), &SystemOption::otherOptions);
}

int VqOption::getNumberOfOtherServiceOptions() const {
  return countAt(0, service.get(), &ServiceOption::otherOptions);
}

int VqOption::getNumberOfOtherJobOptions() const {
  return countAt(0, job.get(), &JobOption::otherOptions);
}

int VqOption::getNumberOfJobDependencies() const {
  return countAt(0, job.get(), &JobOption::dependencies);
}

int VqOption::getNumberOfRequiredDirectories() const {
  return countAt(0, job.get(), &JobOption::requiredDirectories);
}

int VqOption::getNumberOfRequiredFiles() const {
  return countAt(0, job.get(), &JobOption::requiredFiles);
}

int VqOption::getNumberOfDirectoriesToMake() const {
  return countAt(0, job.get(), &JobOption::directoriesToMake);
}

int VqOption::getNumberOfFilesToMake() const {
  return countAt(0, job.get(), &JobOption::filesToMake);
}

int VqOption::getNumberOfInputDirectoriesToMove() const {
  return countAt(0, job.get(), &JobOption::inputDirectoriesToMove);
}

int VqOption::getNumberOfInputFilesToMove() const {
  return countAt(0, job.get(), &JobOption::inputFilesToMove);
}

int VqOption::getNumberOfOutputFilesToMove() const {
  return countAt(0, job.get(), &JobOption::outputFilesToMove);
}

int VqOption::getNumberOfOutputDirectoriesToMove() const {
  return countAt(0, job.get(), &JobOption::outputDirectoriesToMove);
}

int VqOption::getNumberOfFilesToDelete() const {
  return countAt(0, job.get(), &JobOption::filesToDelete);
}

int VqOption::getNumberOfDirectoriesToDelete() const {
  return countAt(0, job.get(), &JobOption::directoriesToDelete);
}

int VqOption::getNumberOfProcessesToKill() const {
  return countAt(0, job.get(), &JobOption::processesToKill);
}

EntrySpan<OtherOption> VqOption::getOtherGeneralOptions() const { return otherOptionsOf(general); }

EntrySpan<OtherOption> VqOption::getOtherSystemOptions() const { return otherOptionsOf(system); }

EntrySpan<OtherOption> VqOption::getOtherServiceOptions() const { return otherOptionsOf(service); }

EntrySpan<OtherOption> VqOption::getOtherJobOptions() const { return otherOptionsOf(job); }

EntrySpan<OtherOption> VqOption::getOtherOptions(std::string_view partName) const {
  if (partName == "general") return getOtherGeneralOptions();
  if (partName == "system") return getOtherSystemOptions();
  if (partName == "service") return getOtherServiceOptions();
  if (partName == "job") return getOtherJobOptions();
  return {};
}

std::vector<const OtherOption*> VqOption::getAllOtherOptions() const {
  std::vector<const OtherOption*> all;
  for (const auto part : {getOtherGeneralOptions(), getOtherSystemOptions(),
                          getOtherServiceOptions(), getOtherJobOptions()}) {
    for (const auto& option : part) all.push_back(option.get());
  }
  return all;
}

std::span<const std::string> VqOption::getJobDependencies() const {
  return jobEntries(job, &JobOption::dependencies, "dependencies", "jobIDs");
}

std::span<const std::string> VqOption::getRequiredDirectories() const {
  return jobEntries(job, &JobOption::requiredDirectories, "requiredDirectories", "paths");
}

std::span<const std::string> VqOption::getRequiredFiles() const {
  return jobEntries(job, &JobOption::requiredFiles, "requiredFiles", "paths");
}

std::span<const std::string> VqOption::getDirectoriesToMake() const {
  return jobEntries(job, &JobOption::directoriesToMake, "directoriesToMake", "paths");
}

std::span<const std::string> VqOption::getFilesToMake() const {
  return jobEntries(job, &JobOption::filesToMake, "filesToMake", "paths");
}

EntrySpan<PathPair> VqOption::getInputDirectoriesToMove() const {
  return jobEntries(job, &JobOption::inputDirectoriesToMove, "inputDirectoriesToMove", "paths");
}

EntrySpan<PathPair> VqOption::getInputFilesToMove() const {
  return jobEntries(job, &JobOption::inputFilesToMove, "inputFilesToMove", "paths");
}

EntrySpan<PathPair> VqOption::getOutputFilesToMove() const {
  return jobEntries(job, &JobOption::outputFilesToMove, "outputFilesToMove", "paths");
}

EntrySpan<PathPair> VqOption::getOutputDirectoriesToMove() const {
  return jobEntries(job, &JobOption::outputDirectoriesToMove, "outputDirectoriesToMove", "paths");
}

std::span<const std::string> VqOption::getFilesToDelete() const {
  return jobEntries(job, &JobOption::filesToDelete, "filesToDelete", "paths");
}

std::span<const std::string> VqOption::getDirectoriesToDelete() const {
  return jobEntries(job, &JobOption::directoriesToDelete, "directoriesToDelete", "paths");
}

std::span<const std::string> VqOption::getProcessesToKill() const {
  return jobEntries(job, &JobOption::processesToKill, "processesToKill", "processes");
}

}  // namespace vq
