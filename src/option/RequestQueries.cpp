// VqOption: the queries of the general, system, service and job parts.
#include "VqUtils/ErrorClass.h"
#include "option/VqOption.h"

namespace vq {
namespace {

/// The field at the end of a path of members; empty or 0 when a record on the way is absent.
template <class Record, class Field>
Field valueAt(const std::unique_ptr<Record>& record, Field Record::*field) {
  return record ? (*record).*field : Field{};
}

template <class Part, class Record, class Field>
Field valueAt(const std::unique_ptr<Part>& part, std::unique_ptr<Record> Part::*record,
              Field Record::*field) {
  return part ? valueAt((*part).*record, field) : Field{};
}

template <class Part, class List>
int countAt(const std::unique_ptr<Part>& part, std::unique_ptr<List> Part::*list) {
  return valueAt(part, list, List::listFields.count);
}

template <class Part>
EntrySpan<OtherOption> otherOptionsOf(const std::unique_ptr<Part>& part) {
  if (!part || !part->otherOptions) return {};
  return countedEntries(*part->otherOptions);
}

template <class List>
auto jobEntries(const std::unique_ptr<JobOption>& job, std::unique_ptr<List> JobOption::*list,
                std::string_view element, std::string_view contents) {
  if (job && (*job).*list) return countedEntries(*((*job).*list));
  throw ErrorClass(
      concat('<', job ? element : "job", "> object must be defined before getting the ", contents));
}

}  // namespace

std::string VqOption::getServiceURI() const { return valueAt(general, &GeneralOption::serviceURI); }

std::string VqOption::getServiceName() const {
  return valueAt(general, &GeneralOption::serviceName);
}

std::string VqOption::getInstanceName() const {
  return valueAt(general, &GeneralOption::instanceName);
}

std::string VqOption::getInstanceLocation() const {
  return valueAt(general, &GeneralOption::instanceLocation, &InstanceLocationOption::value);
}

std::string VqOption::getInstanceLocationType() const {
  return valueAt(general, &GeneralOption::instanceLocation, &InstanceLocationOption::locationType);
}

std::string VqOption::getJobID() const { return valueAt(general, &GeneralOption::jobID); }

std::string VqOption::getSolverToInvoke() const {
  return valueAt(general, &GeneralOption::solverToInvoke);
}

std::string VqOption::getLicense() const { return valueAt(general, &GeneralOption::license); }

std::string VqOption::getUserName() const { return valueAt(general, &GeneralOption::userName); }

std::string VqOption::getPassword() const { return valueAt(general, &GeneralOption::password); }

std::string VqOption::getContact() const {
  return valueAt(general, &GeneralOption::contact, &ContactOption::value);
}

std::string VqOption::getContactTransportType() const {
  return valueAt(general, &GeneralOption::contact, &ContactOption::transportType);
}

double VqOption::getMinDiskSpace() const {
  return valueAt(system, &SystemOption::minDiskSpace, &MinDiskSpace::value);
}

std::string VqOption::getMinDiskSpaceUnit() const {
  return valueAt(system, &SystemOption::minDiskSpace, &MinDiskSpace::unit);
}

double VqOption::getMinMemorySize() const {
  return valueAt(system, &SystemOption::minMemorySize, &MinMemorySize::value);
}

std::string VqOption::getMinMemoryUnit() const {
  return valueAt(system, &SystemOption::minMemorySize, &MinMemorySize::unit);
}

double VqOption::getMinCPUSpeed() const {
  return valueAt(system, &SystemOption::minCPUSpeed, &MinCPUSpeed::value);
}

std::string VqOption::getMinCPUSpeedUnit() const {
  return valueAt(system, &SystemOption::minCPUSpeed, &MinCPUSpeed::unit);
}

int VqOption::getMinCPUNumber() const { return valueAt(system, &SystemOption::minCPUNumber); }

std::string VqOption::getServiceType() const { return valueAt(service, &ServiceOption::type); }

double VqOption::getMaxTime() const { return valueAt(job, &JobOption::maxTime, &MaxTime::value); }

std::string VqOption::getMaxTimeUnit() const {
  return valueAt(job, &JobOption::maxTime, &MaxTime::unit);
}

std::string VqOption::getRequestedStartTime() const {
  return valueAt(job, &JobOption::requestedStartTime);
}

int VqOption::getNumberOfOtherGeneralOptions() const {
  return countAt(general, &GeneralOption::otherOptions);
}

int VqOption::getNumberOfOtherSystemOptions() const {
  return countAt(system, &SystemOption::otherOptions);
}

int VqOption::getNumberOfOtherServiceOptions() const {
  return countAt(service, &ServiceOption::otherOptions);
}

int VqOption::getNumberOfOtherJobOptions() const { return countAt(job, &JobOption::otherOptions); }

int VqOption::getNumberOfJobDependencies() const { return countAt(job, &JobOption::dependencies); }

int VqOption::getNumberOfRequiredDirectories() const {
  return countAt(job, &JobOption::requiredDirectories);
}

int VqOption::getNumberOfRequiredFiles() const { return countAt(job, &JobOption::requiredFiles); }

int VqOption::getNumberOfDirectoriesToMake() const {
  return countAt(job, &JobOption::directoriesToMake);
}

int VqOption::getNumberOfFilesToMake() const { return countAt(job, &JobOption::filesToMake); }

int VqOption::getNumberOfInputDirectoriesToMove() const {
  return countAt(job, &JobOption::inputDirectoriesToMove);
}

int VqOption::getNumberOfInputFilesToMove() const {
  return countAt(job, &JobOption::inputFilesToMove);
}

int VqOption::getNumberOfOutputFilesToMove() const {
  return countAt(job, &JobOption::outputFilesToMove);
}

int VqOption::getNumberOfOutputDirectoriesToMove() const {
  return countAt(job, &JobOption::outputDirectoriesToMove);
}

int VqOption::getNumberOfFilesToDelete() const { return countAt(job, &JobOption::filesToDelete); }

int VqOption::getNumberOfDirectoriesToDelete() const {
  return countAt(job, &JobOption::directoriesToDelete);
}

int VqOption::getNumberOfProcessesToKill() const {
  return countAt(job, &JobOption::processesToKill);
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
