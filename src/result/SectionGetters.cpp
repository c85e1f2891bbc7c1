// The getters of the general, system, service and job sections.
#include "result/ResultAccess.h"
#include "result/VqResult.h"

namespace vq {

// Hands out the stored object, which the result still owns: the caller must not delete it or keep
// it longer than the section lives. It is null if the general section or its status is missing.
// Although the method is const, the status can be changed through the pointer.
GeneralStatus* VqResult::getGeneralStatus() const {
  return follow(general.get(), &GeneralResult::generalStatus);
}

// The text getters name no fallback of their own; the getters of numbers pass theirs as the first
// argument.
std::string VqResult::getGeneralStatusType() const {
  return textAt(general.get(), &GeneralResult::generalStatus, &GeneralStatus::type);
}

std::string VqResult::getGeneralStatusDescription() const {
  return textAt(general.get(), &GeneralResult::generalStatus, &GeneralStatus::description);
}

// -1 stands for a missing status, 0 for a status without substatuses. The path stops at the holder
// of the list, whose listFields tell where the count is.
int VqResult::getNumberOfGeneralSubstatuses() const {
  return countAt(-1, general.get(), &GeneralResult::generalStatus);
}

// An index outside the list raises ErrorClass instead of giving a fallback. With 2 substatuses,
// idx 2 ends in "idx is outside of range in routine getGeneralSubstatusName()".
std::string VqResult::getGeneralSubstatusName(int idx) const {
  return textAt(general.get(), &GeneralResult::generalStatus, CheckedAt{idx, "idx", __func__},
                &GeneralSubstatus::name);
}

// __func__ has to be written in the getter itself: moved into a shared helper, it would put the
// helper's name into the error.
std::string VqResult::getGeneralSubstatusDescription(int idx) const {
  return textAt(general.get(), &GeneralResult::generalStatus, CheckedAt{idx, "idx", __func__},
                &GeneralSubstatus::description);
}

std::string VqResult::getGeneralMessage() const {
  return textAt(general.get(), &GeneralResult::message);
}

std::string VqResult::getServiceURI() const {
  return textAt(general.get(), &GeneralResult::serviceURI);
}

std::string VqResult::getServiceName() const {
  return textAt(general.get(), &GeneralResult::serviceName);
}

std::string VqResult::getInstanceName() const {
  return textAt(general.get(), &GeneralResult::instanceName);
}

std::string VqResult::getJobID() const { return textAt(general.get(), &GeneralResult::jobID); }

std::string VqResult::getSolverInvoked() const {
  return textAt(general.get(), &GeneralResult::solverInvoked);
}

std::string VqResult::getTimeStamp() const {
  return textAt(general.get(), &GeneralResult::timeStamp);
}

// Counts through OtherResults, so a section without that element gives -1 and one with an empty
// list gives 0.
int VqResult::getNumberOfOtherGeneralResults() const {
  return countAt(-1, general.get(), &GeneralResult::otherResults);
}

// Four sections share OtherResult, and only the first two steps of the path decide whose results
// are read.
std::string VqResult::getOtherGeneralResultName(int idx) const {
  return textAt(general.get(), &GeneralResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::name);
}

std::string VqResult::getOtherGeneralResultValue(int idx) const {
  return textAt(general.get(), &GeneralResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::value);
}

std::string VqResult::getOtherGeneralResultDescription(int idx) const {
  return textAt(general.get(), &GeneralResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::description);
}

// The path starts at the system section, so the answer does not depend on the general one.
std::string VqResult::getSystemInformation() const {
  return textAt(system.get(), &SystemResult::systemInformation);
}

std::string VqResult::getAvailableDiskSpaceUnit() const {
  return textAt(system.get(), &SystemResult::availableDiskSpace, &DiskSpace::unit);
}

// -1 cannot be mistaken for a fresh amount, whose value is 0. The unit is not applied to the
// number, so read getAvailableDiskSpaceUnit along with it.
double VqResult::getAvailableDiskSpaceValue() const {
  return valueAt(-1.0, system.get(), &SystemResult::availableDiskSpace, &DiskSpace::value);
}

std::string VqResult::getAvailableDiskSpaceDescription() const {
  return textAt(system.get(), &SystemResult::availableDiskSpace, &DiskSpace::description);
}

std::string VqResult::getAvailableMemoryUnit() const {
  return textAt(system.get(), &SystemResult::availableMemory, &MemorySize::unit);
}

// MemorySize and DiskSpace are one type, so the compiler would accept either name before ::value;
// the member of SystemResult is what selects the memory.
double VqResult::getAvailableMemoryValue() const {
  return valueAt(-1.0, system.get(), &SystemResult::availableMemory, &MemorySize::value);
}

std::string VqResult::getAvailableMemoryDescription() const {
  return textAt(system.get(), &SystemResult::availableMemory, &MemorySize::description);
}

std::string VqResult::getAvailableCPUSpeedUnit() const {
  return textAt(system.get(), &SystemResult::availableCPUSpeed, &CPUSpeed::unit);
}

double VqResult::getAvailableCPUSpeedValue() const {
  return valueAt(-1.0, system.get(), &SystemResult::availableCPUSpeed, &CPUSpeed::value);
}

std::string VqResult::getAvailableCPUSpeedDescription() const {
  return textAt(system.get(), &SystemResult::availableCPUSpeed, &CPUSpeed::description);
}

// The fallback is an int to match the member. An element that is present but was not given a value
// answers 1.
int VqResult::getAvailableCPUNumberValue() const {
  return valueAt(-1, system.get(), &SystemResult::availableCPUNumber, &CPUNumber::value);
}

std::string VqResult::getAvailableCPUNumberDescription() const {
  return textAt(system.get(), &SystemResult::availableCPUNumber, &CPUNumber::description);
}

int VqResult::getNumberOfOtherSystemResults() const {
  return countAt(-1, system.get(), &SystemResult::otherResults);
}

std::string VqResult::getOtherSystemResultName(int idx) const {
  return textAt(system.get(), &SystemResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::name);
}

std::string VqResult::getOtherSystemResultValue(int idx) const {
  return textAt(system.get(), &SystemResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::value);
}

std::string VqResult::getOtherSystemResultDescription(int idx) const {
  return textAt(system.get(), &SystemResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::description);
}

// A service section whose state was not set answers "unknown", the default state.
std::string VqResult::getCurrentState() const {
  return textAt(service.get(), &ServiceResult::currentState);
}

// -1 comes back in two cases: there is no service section, or the count still has its default.
int VqResult::getCurrentJobCount() const {
  return valueAt(-1, service.get(), &ServiceResult::currentJobCount);
}

int VqResult::getTotalJobsSoFar() const {
  return valueAt(-1, service.get(), &ServiceResult::totalJobsSoFar);
}

// Until a time is set, an existing section gives unsetDateTime here.
std::string VqResult::getTimeServiceStarted() const {
  return textAt(service.get(), &ServiceResult::timeServiceStarted);
}

// As with the job counts, -1 covers both the missing section and the unset value.
double VqResult::getServiceUtilization() const {
  return valueAt(-1.0, service.get(), &ServiceResult::serviceUtilization);
}

int VqResult::getNumberOfOtherServiceResults() const {
  return countAt(-1, service.get(), &ServiceResult::otherResults);
}

std::string VqResult::getOtherServiceResultName(int idx) const {
  return textAt(service.get(), &ServiceResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::name);
}

std::string VqResult::getOtherServiceResultValue(int idx) const {
  return textAt(service.get(), &ServiceResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::value);
}

std::string VqResult::getOtherServiceResultDescription(int idx) const {
  return textAt(service.get(), &ServiceResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::description);
}

// Gives "finished" for a job section whose status was not set.
std::string VqResult::getJobStatus() const { return textAt(job.get(), &JobResult::status); }

std::string VqResult::getJobSubmitTime() const { return textAt(job.get(), &JobResult::submitTime); }

std::string VqResult::getScheduledStartTime() const {
  return textAt(job.get(), &JobResult::scheduledStartTime);
}

std::string VqResult::getActualStartTime() const {
  return textAt(job.get(), &JobResult::actualStartTime);
}

std::string VqResult::getJobEndTime() const { return textAt(job.get(), &JobResult::endTime); }

// Gives -1 without timing information and 0 for an empty list. Valid indexes for the getTimingInfo
// getters run from 0 to one less than this number.
int VqResult::getNumberOfTimes() const {
  return countAt(-1, job.get(), &JobResult::timingInformation);
}

// A second name for the same count, -1 included.
int VqResult::getTimeNumber() const { return getNumberOfTimes(); }

// Reads the first entry whatever its type, category and unit. At raises no error, so with no times
// recorded the answer is 0, the same as for a measured 0; getNumberOfTimes tells the two apart.
double VqResult::getTimeValue() const {
  return valueAt(0.0, job.get(), &JobResult::timingInformation, At{0}, &Time::value);
}

std::string VqResult::getTimingInfoType(int idx) const {
  return textAt(job.get(), &JobResult::timingInformation, CheckedAt{idx, "idx", __func__},
                &Time::type);
}

std::string VqResult::getTimingInfoCategory(int idx) const {
  return textAt(job.get(), &JobResult::timingInformation, CheckedAt{idx, "idx", __func__},
                &Time::category);
}

std::string VqResult::getTimingInfoUnit(int idx) const {
  return textAt(job.get(), &JobResult::timingInformation, CheckedAt{idx, "idx", __func__},
                &Time::unit);
}

std::string VqResult::getTimingInfoDescription(int idx) const {
  return textAt(job.get(), &JobResult::timingInformation, CheckedAt{idx, "idx", __func__},
                &Time::description);
}

// absentValue is NaN, which compares unequal even to itself, so callers need std::isnan to notice
// it. It is given when the timing information is missing; an index outside the list raises an
// error instead.
double VqResult::getTimingInfoValue(int idx) const {
  return valueAt(absentValue, job.get(), &JobResult::timingInformation,
                 CheckedAt{idx, "idx", __func__}, &Time::value);
}

std::string VqResult::getUsedDiskSpaceUnit() const {
  return textAt(job.get(), &JobResult::usedDiskSpace, &DiskSpace::unit);
}

// The type and the fallback are those of the available disk space in the system section, but the
// figure read is the job's own.
double VqResult::getUsedDiskSpaceValue() const {
  return valueAt(-1.0, job.get(), &JobResult::usedDiskSpace, &DiskSpace::value);
}

std::string VqResult::getUsedDiskSpaceDescription() const {
  return textAt(job.get(), &JobResult::usedDiskSpace, &DiskSpace::description);
}

std::string VqResult::getUsedMemoryUnit() const {
  return textAt(job.get(), &JobResult::usedMemory, &MemorySize::unit);
}

double VqResult::getUsedMemoryValue() const {
  return valueAt(-1.0, job.get(), &JobResult::usedMemory, &MemorySize::value);
}

std::string VqResult::getUsedMemoryDescription() const {
  return textAt(job.get(), &JobResult::usedMemory, &MemorySize::description);
}

std::string VqResult::getUsedCPUSpeedUnit() const {
  return textAt(job.get(), &JobResult::usedCPUSpeed, &CPUSpeed::unit);
}

double VqResult::getUsedCPUSpeedValue() const {
  return valueAt(-1.0, job.get(), &JobResult::usedCPUSpeed, &CPUSpeed::value);
}

std::string VqResult::getUsedCPUSpeedDescription() const {
  return textAt(job.get(), &JobResult::usedCPUSpeed, &CPUSpeed::description);
}

// -1 means that the job section or the element is missing, as a new CPUNumber holds 1.
int VqResult::getUsedCPUNumberValue() const {
  return valueAt(-1, job.get(), &JobResult::usedCPUNumber, &CPUNumber::value);
}

std::string VqResult::getUsedCPUNumberDescription() const {
  return textAt(job.get(), &JobResult::usedCPUNumber, &CPUNumber::description);
}

int VqResult::getNumberOfOtherJobResults() const {
  return countAt(-1, job.get(), &JobResult::otherResults);
}

std::string VqResult::getOtherJobResultName(int idx) const {
  return textAt(job.get(), &JobResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::name);
}

std::string VqResult::getOtherJobResultValue(int idx) const {
  return textAt(job.get(), &JobResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::value);
}

// The index runs over the job's own list, so its limit comes from getNumberOfOtherJobResults.
std::string VqResult::getOtherJobResultDescription(int idx) const {
  return textAt(job.get(), &JobResult::otherResults, CheckedAt{idx, "idx", __func__},
                &OtherResult::description);
}

}  // namespace vq
