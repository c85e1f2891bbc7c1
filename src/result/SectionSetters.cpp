// The setters of the general, system, service and job sections.
#include <utility>

#include "VqUtils/ErrorClass.h"
#include "result/ResultAccess.h"
#include "result/VqResult.h"

namespace vq {
namespace {

// Writes single values into a result and answers with a bool that tells whether the value was
// taken. A typical setter starts at the raw pointer of its section, builds a path of member
// pointers with follow or create, and gives what it reaches to store, storeWord or sizeOnce. Words
// with a fixed vocabulary are compared with the lists below, or with the units of the target's own
// type. Lists are sized through the setNumberOf setters before the setters that take an idx
// address entries in them. Timing is special: addTimingInformation appends an entry, calls ensure
// on the job section itself and throws on a bad unit.
constexpr auto generalStatusTypes = wordList("error", "warning", "normal");
// The vocabulary of setCurrentState. Adding a state here is enough for that setter to accept it.
constexpr auto serviceStates =
    wordList("busy", "busyButAccepting", "idle", "idleButNotAccepting", "noResponse");
constexpr auto jobStatuses = wordList("waiting", "running", "killed", "finished", "unknown");
// Together with timeCategories this guards setTimingInformation. addTimingInformation, and so
// setTime, compares only the unit with a list.
constexpr auto timeTypes = wordList("cpuTime", "elapsedTime", "other");
constexpr auto timeCategories = wordList("total", "input", "preprocessing", "optimization",
                                         "postprocessing", "output", "other");

// Works for a type that has a unit member and a static quantity with its own units, so the
// vocabulary follows from the type of the pointer. The available and the used memory setters, for
// example, both pass a MemorySize and therefore accept the same words.
template <class Amount>
bool storeUnit(Amount* amount, std::string_view unit) {
  return storeWord(follow(amount, &Amount::unit), unit, Amount::quantity.units);
}

// Overwrites all five fields or, without a target, none of them. The words are taken as they come,
// so checking them is the job of the callers, which do it before this call.
bool storeTime(Time* time, std::string_view type, std::string_view category, std::string_view unit,
               std::string_view description, double value) {
  // Matters for setTimingInformation, whose path may end without an entry. addTimingInformation
  // passes the address of a reference and cannot get here with null.
  if (time == nullptr) return false;
  time->type = type;
  time->category = category;
  time->unit = unit;
  time->description = description;
  time->value = value;
  return true;
}

}  // namespace

// Takes ownership and replaces the whole status, including its substatuses. A null argument clears
// the status and still returns true; false means that there is no general section, and the status
// passed in is then destroyed with the parameter.
bool VqResult::setGeneralStatus(std::unique_ptr<GeneralStatus> status) {
  if (!general) return false;
  general->generalStatus = std::move(status);
  return true;
}

bool VqResult::setGeneralStatusType(std::string_view type) {
  // The word is tested on the left of &&, so for a refused type create is not called and the
  // result stays as it was.
  return isOneOf(type, generalStatusTypes) &&
         store(create(general.get(), &GeneralResult::generalStatus, &GeneralStatus::type), type);
}

bool VqResult::setGeneralStatusDescription(std::string_view description) {
  return store(create(general.get(), &GeneralResult::generalStatus, &GeneralStatus::description),
               description);
}

// Sizes the list that the two substatus setters below index into, so it comes before them. The
// bool of sizeOnce tells whether n was accepted.
bool VqResult::setNumberOfGeneralSubstatuses(int n) {
  return sizeOnce(create(general.get(), &GeneralResult::generalStatus), n);
}

// At{idx} comes directly after generalStatus: the path names no member for the substatus list,
// because the index applies to the list that belongs to the status. The same form is used below
// for otherResults and timingInformation.
bool VqResult::setGeneralSubstatusName(int idx, std::string_view name) {
  return store(
      follow(general.get(), &GeneralResult::generalStatus, At{idx}, &GeneralSubstatus::name), name);
}

bool VqResult::setGeneralSubstatusDescription(int idx, std::string_view description) {
  return store(
      follow(general.get(), &GeneralResult::generalStatus, At{idx}, &GeneralSubstatus::description),
      description);
}

// Starts from the section pointer as it stands. Unlike addTimingInformation, this setter does not
// call ensure on its section first.
bool VqResult::setGeneralMessage(std::string_view message) {
  return store(follow(general.get(), &GeneralResult::message), message);
}

bool VqResult::setServiceURI(std::string_view serviceURI) {
  return store(follow(general.get(), &GeneralResult::serviceURI), serviceURI);
}

bool VqResult::setServiceName(std::string_view serviceName) {
  return store(follow(general.get(), &GeneralResult::serviceName), serviceName);
}

bool VqResult::setInstanceName(std::string_view instanceName) {
  return store(follow(general.get(), &GeneralResult::instanceName), instanceName);
}

bool VqResult::setJobID(std::string_view jobID) {
  return store(follow(general.get(), &GeneralResult::jobID), jobID);
}

bool VqResult::setSolverInvoked(std::string_view solverInvoked) {
  return store(follow(general.get(), &GeneralResult::solverInvoked), solverInvoked);
}

// The time is plain text here: it goes to store without being parsed or brought into another
// format.
bool VqResult::setTimeStamp(std::string_view timeStamp) {
  return store(follow(general.get(), &GeneralResult::timeStamp), timeStamp);
}

bool VqResult::setNumberOfOtherGeneralResults(int n) {
  return sizeOnce(create(general.get(), &GeneralResult::otherResults), n);
}

bool VqResult::setOtherGeneralResultName(int idx, std::string_view name) {
  return store(follow(general.get(), &GeneralResult::otherResults, At{idx}, &OtherResult::name),
               name);
}

bool VqResult::setOtherGeneralResultValue(int idx, std::string_view value) {
  return store(follow(general.get(), &GeneralResult::otherResults, At{idx}, &OtherResult::value),
               value);
}

bool VqResult::setOtherGeneralResultDescription(int idx, std::string_view description) {
  return store(
      follow(general.get(), &GeneralResult::otherResults, At{idx}, &OtherResult::description),
      description);
}

bool VqResult::setSystemInformation(std::string_view systemInformation) {
  return store(follow(system.get(), &SystemResult::systemInformation), systemInformation);
}

// create is evaluated as an argument, before storeUnit compares the word. The disk space object
// has therefore been asked for even if the unit is then refused, the reverse of the order in
// setGeneralStatusType.
bool VqResult::setAvailableDiskSpaceUnit(std::string_view unit) {
  return storeUnit(create(system.get(), &SystemResult::availableDiskSpace), unit);
}

// Value and unit are stored independently. Changing the unit afterwards does not rescale the
// number: a value of 2 stays 2 whichever unit is set next to it.
bool VqResult::setAvailableDiskSpaceValue(double value) {
  return store(create(system.get(), &SystemResult::availableDiskSpace, &DiskSpace::value), value);
}

bool VqResult::setAvailableDiskSpaceDescription(std::string_view description) {
  return store(create(system.get(), &SystemResult::availableDiskSpace, &DiskSpace::description),
               description);
}

bool VqResult::setAvailableMemoryUnit(std::string_view unit) {
  return storeUnit(create(system.get(), &SystemResult::availableMemory), unit);
}

bool VqResult::setAvailableMemoryValue(double value) {
  return store(create(system.get(), &SystemResult::availableMemory, &MemorySize::value), value);
}

bool VqResult::setAvailableMemoryDescription(std::string_view description) {
  return store(create(system.get(), &SystemResult::availableMemory, &MemorySize::description),
               description);
}

bool VqResult::setAvailableCPUSpeedUnit(std::string_view unit) {
  return storeUnit(create(system.get(), &SystemResult::availableCPUSpeed), unit);
}

bool VqResult::setAvailableCPUSpeedValue(double value) {
  return store(create(system.get(), &SystemResult::availableCPUSpeed, &CPUSpeed::value), value);
}

bool VqResult::setAvailableCPUSpeedDescription(std::string_view description) {
  return store(create(system.get(), &SystemResult::availableCPUSpeed, &CPUSpeed::description),
               description);
}

// A plain count, so it has a value and a description but no unit setter, unlike disk space, memory
// and CPU speed.
bool VqResult::setAvailableCPUNumberValue(int value) {
  return store(create(system.get(), &SystemResult::availableCPUNumber, &CPUNumber::value), value);
}

bool VqResult::setAvailableCPUNumberDescription(std::string_view description) {
  return store(create(system.get(), &SystemResult::availableCPUNumber, &CPUNumber::description),
               description);
}

bool VqResult::setNumberOfOtherSystemResults(int n) {
  return sizeOnce(create(system.get(), &SystemResult::otherResults), n);
}

bool VqResult::setOtherSystemResultName(int idx, std::string_view name) {
  return store(follow(system.get(), &SystemResult::otherResults, At{idx}, &OtherResult::name),
               name);
}

bool VqResult::setOtherSystemResultValue(int idx, std::string_view value) {
  return store(follow(system.get(), &SystemResult::otherResults, At{idx}, &OtherResult::value),
               value);
}

bool VqResult::setOtherSystemResultDescription(int idx, std::string_view description) {
  return store(
      follow(system.get(), &SystemResult::otherResults, At{idx}, &OtherResult::description),
      description);
}

// storeWord receives the target and the vocabulary in one call, so this setter needs no isOneOf
// test of its own.
bool VqResult::setCurrentState(std::string_view currentState) {
  return storeWord(follow(service.get(), &ServiceResult::currentState), currentState,
                   serviceStates);
}

bool VqResult::setCurrentJobCount(int currentJobCount) {
  return store(follow(service.get(), &ServiceResult::currentJobCount), currentJobCount);
}

bool VqResult::setTotalJobsSoFar(int totalJobsSoFar) {
  return store(follow(service.get(), &ServiceResult::totalJobsSoFar), totalJobsSoFar);
}

bool VqResult::setTimeServiceStarted(std::string_view timeServiceStarted) {
  return store(follow(service.get(), &ServiceResult::timeServiceStarted), timeServiceStarted);
}

bool VqResult::setServiceUtilization(double serviceUtilization) {
  return store(follow(service.get(), &ServiceResult::serviceUtilization), serviceUtilization);
}

// Uses create for the list's owner, while the three setters below use follow to address entries of
// the list sized here.
bool VqResult::setNumberOfOtherServiceResults(int n) {
  return sizeOnce(create(service.get(), &ServiceResult::otherResults), n);
}

bool VqResult::setOtherServiceResultName(int idx, std::string_view name) {
  return store(follow(service.get(), &ServiceResult::otherResults, At{idx}, &OtherResult::name),
               name);
}

bool VqResult::setOtherServiceResultValue(int idx, std::string_view value) {
  return store(follow(service.get(), &ServiceResult::otherResults, At{idx}, &OtherResult::value),
               value);
}

bool VqResult::setOtherServiceResultDescription(int idx, std::string_view description) {
  return store(
      follow(service.get(), &ServiceResult::otherResults, At{idx}, &OtherResult::description),
      description);
}

// Replaces the status with another word of jobStatuses. No order of states is enforced: "finished"
// may be followed by "waiting".
bool VqResult::setJobStatus(std::string_view status) {
  return storeWord(follow(job.get(), &JobResult::status), status, jobStatuses);
}

bool VqResult::setJobSubmitTime(std::string_view submitTime) {
  return store(follow(job.get(), &JobResult::submitTime), submitTime);
}

bool VqResult::setScheduledStartTime(std::string_view scheduledStartTime) {
  return store(follow(job.get(), &JobResult::scheduledStartTime), scheduledStartTime);
}

bool VqResult::setActualStartTime(std::string_view actualStartTime) {
  return store(follow(job.get(), &JobResult::actualStartTime), actualStartTime);
}

bool VqResult::setJobEndTime(std::string_view endTime) {
  return store(follow(job.get(), &JobResult::endTime), endTime);
}

// Appends an entry instead of changing one: two calls leave two more entries. Type, category, unit
// and description are those of a default-constructed Time, so its defaults decide how a bare
// number is labelled, and its default unit has to be one of timeUnits or the call throws.
bool VqResult::setTime(double value) {
  // Has to live until the call returns, since the parameters are string views that may refer into
  // it.
  const Time total;
  return addTimingInformation(total.type, total.category, total.unit, total.description, value);
}

bool VqResult::addTimingInformation(std::string_view type, std::string_view category,
                                    std::string_view unit, std::string_view description,
                                    double value) {
  // Tested before anything is touched, so the exception leaves the job section and its list of
  // times unchanged.
  if (!isOneOf(unit, timeUnits)) throw ErrorClass("Invalid unit of time in addTimingInformation()");
  TimingInformation& timing = ensure(ensure(job).timingInformation);
  // Grows the list by one beyond its counted entries. With two counted times the new size is 3 and
  // back() below is the third; with none it is 1, so back() always has an element to return.
  resizeList(timing, countOf(countedEntries(timing)) + 1);
  // The new slot is an owning pointer that may still be empty, hence ensure before its address is
  // passed on.
  return storeTime(&ensure(timing.time.back()), type, category, unit, description, value);
}

// create runs before n is looked at, so the timing information has been asked for even when n is
// zero or negative and the answer is false. In that case refill is not called.
bool VqResult::setNumberOfTimes(int n) {
  TimingInformation* timing = create(job.get(), &JobResult::timingInformation);
  return n > 0 && refill(timing, n);
}

bool VqResult::setTimeNumber(int n) {
  TimingInformation* timing = create(job.get(), &JobResult::timingInformation);
  if (timing == nullptr || n <= 0) return false;
  // Bound by reference so that the Time made by ensure lands in the list itself. After the loop
  // the resized list has no empty slot left.
  for (auto& time : resizeList(*timing, n)) ensure(time);
  return true;
}

// Overwrites an existing entry and reports a bad word with false, where addTimingInformation
// throws. All three words must pass before storeTime runs: "cpuTime" with the category "total"
// goes on to the unit test, while "cpuTime" with "cpu" stops at the category and leaves the entry
// untouched.
bool VqResult::setTimingInformation(int idx, std::string_view type, std::string_view category,
                                    std::string_view unit, std::string_view description,
                                    double value) {
  return isOneOf(type, timeTypes) && isOneOf(category, timeCategories) &&
         isOneOf(unit, timeUnits) &&
         storeTime(follow(job.get(), &JobResult::timingInformation, At{idx}), type, category, unit,
                   description, value);
}

// The used amounts of a job share their types with the available amounts of the system section, so
// a change to DiskSpace or its units affects both.
bool VqResult::setUsedDiskSpaceUnit(std::string_view unit) {
  return storeUnit(create(job.get(), &JobResult::usedDiskSpace), unit);
}

bool VqResult::setUsedDiskSpaceValue(double value) {
  return store(create(job.get(), &JobResult::usedDiskSpace, &DiskSpace::value), value);
}

bool VqResult::setUsedDiskSpaceDescription(std::string_view description) {
  return store(create(job.get(), &JobResult::usedDiskSpace, &DiskSpace::description), description);
}

bool VqResult::setUsedMemoryUnit(std::string_view unit) {
  return storeUnit(create(job.get(), &JobResult::usedMemory), unit);
}

bool VqResult::setUsedMemoryValue(double value) {
  return store(create(job.get(), &JobResult::usedMemory, &MemorySize::value), value);
}

bool VqResult::setUsedMemoryDescription(std::string_view description) {
  return store(create(job.get(), &JobResult::usedMemory, &MemorySize::description), description);
}

bool VqResult::setUsedCPUSpeedUnit(std::string_view unit) {
  return storeUnit(create(job.get(), &JobResult::usedCPUSpeed), unit);
}

bool VqResult::setUsedCPUSpeedValue(double value) {
  return store(create(job.get(), &JobResult::usedCPUSpeed, &CPUSpeed::value), value);
}

bool VqResult::setUsedCPUSpeedDescription(std::string_view description) {
  return store(create(job.get(), &JobResult::usedCPUSpeed, &CPUSpeed::description), description);
}

bool VqResult::setUsedCPUNumberValue(int value) {
  return store(create(job.get(), &JobResult::usedCPUNumber, &CPUNumber::value), value);
}

bool VqResult::setUsedCPUNumberDescription(std::string_view description) {
  return store(create(job.get(), &JobResult::usedCPUNumber, &CPUNumber::description), description);
}

// Sizes the job's own otherResults. The general, system and service sections have separate lists,
// so an idx is valid for one section at a time.
bool VqResult::setNumberOfOtherJobResults(int n) {
  return sizeOnce(create(job.get(), &JobResult::otherResults), n);
}

bool VqResult::setOtherJobResultName(int idx, std::string_view name) {
  return store(follow(job.get(), &JobResult::otherResults, At{idx}, &OtherResult::name), name);
}

bool VqResult::setOtherJobResultValue(int idx, std::string_view value) {
  return store(follow(job.get(), &JobResult::otherResults, At{idx}, &OtherResult::value), value);
}

bool VqResult::setOtherJobResultDescription(int idx, std::string_view description) {
  return store(follow(job.get(), &JobResult::otherResults, At{idx}, &OtherResult::description),
               description);
}

}  // namespace vq
