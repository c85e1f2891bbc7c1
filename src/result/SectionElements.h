// The elements of a result's general, system, service and job sections.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "VqUtils/Comparison.h"
#include "VqUtils/ListFields.h"
#include "VqUtils/Words.h"

namespace vq {

// A named text value with a description; the general, system, service and job sections all hold
// these through OtherResults.
struct OtherResult : Comparable<OtherResult> {
  std::string name;
  std::string value;
  std::string description;

  auto fields() const { return tieFields(name, value, description); }
};

// The count is stored beside the list, so whoever changes one must change the other; resizeList
// and recount do both.
struct OtherResults : Comparable<OtherResults> {
  int numberOfOtherResults = 0;
  OwnedList<OtherResult> other;

  auto fields() const { return tieFields(counted(numberOfOtherResults, other)); }
  // Ties the two members to their names, so that templates such as refill can size this list
  // without knowing its type.
  static constexpr ListFields listFields{
      "numberOfOtherResults", &OtherResults::numberOfOtherResults, "other", &OtherResults::other};
};

/// The outcome of the whole request, or of one solution.
template <class Substatus>
struct ResultStatus : Comparable<ResultStatus<Substatus>> {
  int numberOfSubstatuses = 0;
  std::string type;
  std::string description;
  OwnedList<Substatus> substatus;

  // The order differs from that of the members: type and description come before the count, which
  // is handed over with its list.
  auto fields() const {
    return tieFields(type, description, counted(numberOfSubstatuses, substatus));
  }
  // Within the template, ResultStatus means the current instantiation, so each substatus type gets
  // its own member pointers.
  static constexpr ListFields listFields{"numberOfSubstatuses", &ResultStatus::numberOfSubstatuses,
                                         "substatus", &ResultStatus::substatus};
};

struct GeneralSubstatus : Comparable<GeneralSubstatus> {
  std::string name;
  std::string description;

  auto fields() const { return tieFields(name, description); }
};

using GeneralStatus = ResultStatus<GeneralSubstatus>;

// A null pointer means that the part is missing; the texts have no such state and start empty.
struct GeneralResult : Comparable<GeneralResult> {
  std::unique_ptr<GeneralStatus> generalStatus;
  std::string message;
  std::string serviceURI;
  std::string serviceName;
  std::string instanceName;
  std::string jobID;
  std::string solverInvoked;
  std::string timeStamp;
  std::unique_ptr<OtherResults> otherResults;

  auto fields() const {
    return tieFields(generalStatus, message, serviceURI, serviceName, instanceName, jobID,
                     solverInvoked, timeStamp, otherResults);
  }
};

// The quantity is a template argument, so amounts of one quantity are one type: DiskSpace and
// MemorySize are the same class and cannot be told apart by overloading.
template <const Quantity& Measured>
struct ResourceAmount : Comparable<ResourceAmount<Measured>> {
  // A new amount is 0 in the default unit of its quantity.
  std::string unit{Measured.defaultUnit};
  std::string description;
  double value = 0;

  auto fields() const { return tieFields(unit, description, value); }
  // Lets code that has only the type reach the quantity behind it.
  static constexpr const Quantity& quantity = Measured;
};

using DiskSpace = ResourceAmount<storageQuantity>;
using MemorySize = ResourceAmount<storageQuantity>;
using CPUSpeed = ResourceAmount<cpuSpeedQuantity>;

struct CPUNumber : Comparable<CPUNumber> {
  std::string description;
  // A new element counts one CPU, which differs from the -1 that the getters give when the element
  // is missing.
  int value = 1;

  auto fields() const { return tieFields(description, value); }
};

struct SystemResult : Comparable<SystemResult> {
  std::string systemInformation;
  std::unique_ptr<DiskSpace> availableDiskSpace;
  std::unique_ptr<MemorySize> availableMemory;
  std::unique_ptr<CPUSpeed> availableCPUSpeed;
  std::unique_ptr<CPUNumber> availableCPUNumber;
  std::unique_ptr<OtherResults> otherResults;

  auto fields() const {
    return tieFields(systemInformation, availableDiskSpace, availableMemory, availableCPUSpeed,
                     availableCPUNumber, otherResults);
  }
};

struct ServiceResult : Comparable<ServiceResult> {
  static constexpr std::string_view defaultState = "unknown";

  std::string currentState{defaultState};
  // -1 is also what getCurrentJobCount answers without a service section, so its callers cannot
  // tell an unset count from a missing section; the same goes for totalJobsSoFar and
  // serviceUtilization.
  int currentJobCount = -1;
  int totalJobsSoFar = -1;
  std::string timeServiceStarted{unsetDateTime};
  double serviceUtilization = -1;
  std::unique_ptr<OtherResults> otherResults;

  auto fields() const {
    return tieFields(currentState, currentJobCount, totalJobsSoFar, timeServiceStarted,
                     serviceUtilization, otherResults);
  }
};

/// One measurement: `value` in `unit`, of the kind `type`, for the phase `category`.
struct Time : Comparable<Time> {
  // The defaults describe the total elapsed time, so a caller with that one figure needs to set
  // only the value.
  std::string type = "elapsedTime";
  std::string category = "total";
  std::string unit{timeQuantity.defaultUnit};
  std::string description;
  double value = 0;

  auto fields() const { return tieFields(type, category, unit, description, value); }
};

// The order of the entries matters, as getTimeValue reads the one at position 0.
struct TimingInformation : Comparable<TimingInformation> {
  int numberOfTimes = 0;
  OwnedList<Time> time;

  auto fields() const { return tieFields(counted(numberOfTimes, time)); }
  static constexpr ListFields listFields{"numberOfTimes", &TimingInformation::numberOfTimes, "time",
                                         &TimingInformation::time};
};

struct JobResult : Comparable<JobResult> {
  static constexpr std::string_view defaultStatus = "finished";

  // A new job section says "finished", so a job in another state needs its status set explicitly.
  std::string status{defaultStatus};
  std::string submitTime{unsetDateTime};
  std::string scheduledStartTime{unsetDateTime};
  std::string actualStartTime{unsetDateTime};
  std::string endTime{unsetDateTime};
  std::unique_ptr<TimingInformation> timingInformation;
  std::unique_ptr<DiskSpace> usedDiskSpace;
  std::unique_ptr<MemorySize> usedMemory;
  std::unique_ptr<CPUSpeed> usedCPUSpeed;
  std::unique_ptr<CPUNumber> usedCPUNumber;
  std::unique_ptr<OtherResults> otherResults;

  auto fields() const {
    return tieFields(status, submitTime, scheduledStartTime, actualStartTime, endTime,
                     timingInformation, usedDiskSpace, usedMemory, usedCPUSpeed, usedCPUNumber,
                     otherResults);
  }
};

}  // namespace vq
