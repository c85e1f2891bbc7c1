// The four parts of an option tree that say where and how a job runs: general, system, service and
// job. They travel to a remote service; nothing in this program acts on them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VqUtils/Comparison.h"
#include "VqUtils/Conventions.h"
#include "VqUtils/Words.h"
#include "option/OptionList.h"

namespace vq {

inline constexpr auto locationTypes = wordList("local", "http", "ftp");
inline constexpr auto transportTypes = wordList("vqp", "http", "smtp", "ftp", "other");
inline constexpr auto serviceTypes =
    wordList("analyzer", "solver", "scheduler", "modeler", "registry", "agent", "simulations");

// Each list has an operation that fills it once with copies of n entries, and one that appends an
// entry. Both refuse by printing the reason and answering false.

struct OtherOption : ListEntry<OtherOption> {
  std::string name;
  std::string value;
  std::string description;

  auto fields() const { return tieFields(name, value, description); }
};

struct OtherOptions : Comparable<OtherOptions> {
  bool setOther(int n, EntryArray<OtherOption> options);
  bool addOther(std::string_view name, std::string_view value, std::string_view description);

  int numberOfOtherOptions = 0;
  OwnedList<OtherOption> other;

  auto fields() const { return tieFields(counted(numberOfOtherOptions, other)); }
  static constexpr ListFields listFields{
      "numberOfOtherOptions", &OtherOptions::numberOfOtherOptions, "other", &OtherOptions::other};
};

struct InstanceLocationOption : Comparable<InstanceLocationOption> {
  std::string locationType = "local";
  std::string value;

  auto fields() const { return tieFields(locationType, value); }
};

struct ContactOption : Comparable<ContactOption> {
  std::string transportType = "vqp";
  std::string value;

  auto fields() const { return tieFields(transportType, value); }
};

struct GeneralOption : Comparable<GeneralOption> {
  std::string serviceURI;
  std::string serviceName;
  std::string instanceName;
  std::unique_ptr<InstanceLocationOption> instanceLocation;
  std::string jobID;
  std::string solverToInvoke;
  std::string license;
  std::string userName;
  std::string password;
  std::unique_ptr<ContactOption> contact;
  std::unique_ptr<OtherOptions> otherOptions;

  auto fields() const {
    return tieFields(serviceURI, serviceName, instanceName, instanceLocation, jobID, solverToInvoke,
                     license, userName, password, contact, otherOptions);
  }
};

enum class LimitSide { atLeast, atMost };

/// By default it restricts nothing.
template <const Quantity& Measured, LimitSide Side>
struct ResourceLimit : Comparable<ResourceLimit<Measured, Side>> {
  std::string unit{Measured.defaultUnit};
  double value = Side == LimitSide::atLeast ? 0 : infiniteBound;

  auto fields() const { return tieFields(unit, value); }
  static constexpr const Quantity& quantity = Measured;
};

using MinDiskSpace = ResourceLimit<storageQuantity, LimitSide::atLeast>;
using MinMemorySize = ResourceLimit<storageQuantity, LimitSide::atLeast>;
using MinCPUSpeed = ResourceLimit<cpuSpeedQuantity, LimitSide::atLeast>;
using MaxTime = ResourceLimit<timeQuantity, LimitSide::atMost>;

struct SystemOption : Comparable<SystemOption> {
  std::unique_ptr<MinDiskSpace> minDiskSpace;
  std::unique_ptr<MinMemorySize> minMemorySize;
  std::unique_ptr<MinCPUSpeed> minCPUSpeed;
  int minCPUNumber = 1;
  std::unique_ptr<OtherOptions> otherOptions;

  auto fields() const {
    return tieFields(minDiskSpace, minMemorySize, minCPUSpeed, minCPUNumber, otherOptions);
  }
};

struct ServiceOption : Comparable<ServiceOption> {
  std::string type = "solver";
  std::unique_ptr<OtherOptions> otherOptions;

  auto fields() const { return tieFields(type, otherOptions); }
};

struct JobDependencies : Comparable<JobDependencies> {
  bool setJobID(int n, const std::string* jobIDs);
  bool addJobID(std::string_view newJobID);

  int numberOfJobIDs = 0;
  std::vector<std::string> jobID;

  auto fields() const { return tieFields(counted(numberOfJobIDs, jobID)); }
  static constexpr ListFields listFields{"numberOfJobIDs", &JobDependencies::numberOfJobIDs,
                                         "jobID", &JobDependencies::jobID};
};

struct DirectoriesAndFiles : Comparable<DirectoriesAndFiles> {
  bool setPath(int n, const std::string* paths);
  bool addPath(std::string_view newPath);

  int numberOfPaths = 0;
  std::vector<std::string> path;

  auto fields() const { return tieFields(counted(numberOfPaths, path)); }
  static constexpr ListFields listFields{"numberOfPaths", &DirectoriesAndFiles::numberOfPaths,
                                         "path", &DirectoriesAndFiles::path};
};

struct PathPair : ListEntry<PathPair> {
  std::string from;
  std::string to;
  bool makeCopy = false;

  auto fields() const { return tieFields(from, to, makeCopy); }
};

struct PathPairs : Comparable<PathPairs> {
  bool setPathPair(int n, EntryArray<PathPair> pathPairs);
  bool addPathPair(std::string_view from, std::string_view to, bool makeCopy);

  int numberOfPathPairs = 0;
  OwnedList<PathPair> pathPair;

  auto fields() const { return tieFields(counted(numberOfPathPairs, pathPair)); }
  static constexpr ListFields listFields{"numberOfPathPairs", &PathPairs::numberOfPathPairs,
                                         "pathPair", &PathPairs::pathPair};
};

struct Processes : Comparable<Processes> {
  bool setProcess(int n, const std::string* processes);
  bool addProcess(std::string_view newProcess);

  int numberOfProcesses = 0;
  std::vector<std::string> process;

  auto fields() const { return tieFields(counted(numberOfProcesses, process)); }
  static constexpr ListFields listFields{"numberOfProcesses", &Processes::numberOfProcesses,
                                         "process", &Processes::process};
};

struct JobOption : Comparable<JobOption> {
  std::unique_ptr<MaxTime> maxTime;
  std::string requestedStartTime;
  std::unique_ptr<JobDependencies> dependencies;
  std::unique_ptr<DirectoriesAndFiles> requiredDirectories;
  std::unique_ptr<DirectoriesAndFiles> requiredFiles;
  std::unique_ptr<DirectoriesAndFiles> directoriesToMake;
  std::unique_ptr<DirectoriesAndFiles> filesToMake;
  std::unique_ptr<PathPairs> inputDirectoriesToMove;
  std::unique_ptr<PathPairs> inputFilesToMove;
  std::unique_ptr<PathPairs> outputFilesToMove;
  std::unique_ptr<PathPairs> outputDirectoriesToMove;
  std::unique_ptr<DirectoriesAndFiles> filesToDelete;
  std::unique_ptr<DirectoriesAndFiles> directoriesToDelete;
  std::unique_ptr<Processes> processesToKill;
  std::unique_ptr<OtherOptions> otherOptions;

  auto fields() const {
    return tieFields(maxTime, requestedStartTime, dependencies, requiredDirectories, requiredFiles,
                     directoriesToMake, filesToMake, inputDirectoriesToMove, inputFilesToMove,
                     outputFilesToMove, outputDirectoriesToMove, filesToDelete, directoriesToDelete,
                     processesToKill, otherOptions);
  }
};

}  // namespace vq
