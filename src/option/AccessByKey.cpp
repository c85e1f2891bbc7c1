// VqOption: the queries and setters that are chosen by a key.
#include <utility>

#include "option/VqOption.h"

namespace vq {
namespace {

// A key and the const member of VqOption that answers it. Storing pointers to members lets the
// tables be constexpr, as the object comes in only at the call.
template <class Value>
using Query = std::pair<std::string_view, Value (VqOption::*)() const>;

// A key and the member that takes a new value for it. Value must be the setter's exact parameter
// type, std::string_view for texts, because a pointer to member does not convert between parameter
// types.
template <class Value>
using Setter = std::pair<std::string_view, bool (VqOption::*)(Value)>;

// Rows are tried from the top and the comparison is exact: "jobID" stops at the sixth row, while
// "jobid" matches none. A name entered twice would make its second row unreachable.
constexpr Query<std::string> textQueries[] = {
    {"serviceURI", &VqOption::getServiceURI},
    {"serviceName", &VqOption::getServiceName},
    {"instanceName", &VqOption::getInstanceName},
    {"instanceLocation", &VqOption::getInstanceLocation},
    {"instanceLocationType", &VqOption::getInstanceLocationType},
    {"jobID", &VqOption::getJobID},
    {"solverToInvoke", &VqOption::getSolverToInvoke},
    {"license", &VqOption::getLicense},
    {"userName", &VqOption::getUserName},
    {"password", &VqOption::getPassword},
    {"contact", &VqOption::getContact},
    {"contactTransportType", &VqOption::getContactTransportType},
    {"minDiskSpaceUnit", &VqOption::getMinDiskSpaceUnit},
    {"minMemoryUnit", &VqOption::getMinMemoryUnit},
    {"minCPUSpeedUnit", &VqOption::getMinCPUSpeedUnit},
    {"serviceType", &VqOption::getServiceType},
    {"maxTimeUnit", &VqOption::getMaxTimeUnit},
    {"requestedStartTime", &VqOption::getRequestedStartTime},
};

// Each number has a companion text for its unit, under a key of its own in the text tables:
// minMemory goes with minMemoryUnit, maxTime with maxTimeUnit.
constexpr Query<double> doubleQueries[] = {
    {"minDiskSpace", &VqOption::getMinDiskSpace},
    {"minMemory", &VqOption::getMinMemorySize},
    {"minCPUSpeed", &VqOption::getMinCPUSpeed},
    {"maxTime", &VqOption::getMaxTime},
};

// Apart from minCPUNumber, the rows are counts that can be read by key but not set by one, as
// setOptionInt knows minCPUNumber alone.
constexpr Query<int> integerQueries[] = {
    {"minCPUNumber", &VqOption::getMinCPUNumber},
    {"numberOfOtherGeneralOptions", &VqOption::getNumberOfOtherGeneralOptions},
    {"numberOfOtherSystemOptions", &VqOption::getNumberOfOtherSystemOptions},
    {"numberOfOtherServiceOptions", &VqOption::getNumberOfOtherServiceOptions},
    {"numberOfOtherJobOptions", &VqOption::getNumberOfOtherJobOptions},
    {"numberOfJobDependencies", &VqOption::getNumberOfJobDependencies},
    {"numberOfRequiredDirectories", &VqOption::getNumberOfRequiredDirectories},
    {"numberOfRequiredFiles", &VqOption::getNumberOfRequiredFiles},
    {"numberOfDirectoriesToMake", &VqOption::getNumberOfDirectoriesToMake},
    {"numberOfFilesToMake", &VqOption::getNumberOfFilesToMake},
    {"numberOfInputDirectoriesToMove", &VqOption::getNumberOfInputDirectoriesToMove},
    {"numberOfInputFilesToMove", &VqOption::getNumberOfInputFilesToMove},
    {"numberOfOutputFilesToMove", &VqOption::getNumberOfOutputFilesToMove},
    {"numberOfOutputDirectoriesToMove", &VqOption::getNumberOfOutputDirectoriesToMove},
    {"numberOfFilesToDelete", &VqOption::getNumberOfFilesToDelete},
    {"numberOfDirectoriesToDelete", &VqOption::getNumberOfDirectoriesToDelete},
    {"numberOfProcessesToKill", &VqOption::getNumberOfProcessesToKill},
    {"numberOfVariables", &VqOption::getNumberOfVariables},
    {"numberOfObjectives", &VqOption::getNumberOfObjectives},
    {"numberOfConstraints", &VqOption::getNumberOfConstraints},
    {"numberOfInitVarValues", &VqOption::getNumberOfInitVarValues},
    {"numberOfInitVarValuesString", &VqOption::getNumberOfInitVarValuesString},
    {"numberOfInitialBasisVariables", &VqOption::getNumberOfInitialBasisVariables},
    {"numberOfIntegerVariableBranchingWeights",
     &VqOption::getNumberOfIntegerVariableBranchingWeights},
    {"numberOfSOS", &VqOption::getNumberOfSOS},
    {"numberOfInitObjValues", &VqOption::getNumberOfInitObjValues},
    {"numberOfInitObjBounds", &VqOption::getNumberOfInitObjBounds},
    {"numberOfInitConValues", &VqOption::getNumberOfInitConValues},
    {"numberOfInitDualVarValues", &VqOption::getNumberOfInitDualVarValues},
    {"numberOfOtherVariableOptions", &VqOption::getNumberOfOtherVariableOptions},
    {"numberOfOtherObjectiveOptions", &VqOption::getNumberOfOtherObjectiveOptions},
    {"numberOfOtherConstraintOptions", &VqOption::getNumberOfOtherConstraintOptions},
    {"numberOfSolverOptions", &VqOption::getNumberOfSolverOptions},
};

// The location type and the transport type are set by other keys than they are read by.
constexpr Setter<std::string_view> textSetters[] = {
    {"serviceURI", &VqOption::setServiceURI},
    {"serviceName", &VqOption::setServiceName},
    {"instanceName", &VqOption::setInstanceName},
    {"instanceLocation", &VqOption::setInstanceLocation},
    {"locationType", &VqOption::setInstanceLocationType},
    {"jobID", &VqOption::setJobID},
    {"solverName", &VqOption::setSolverToInvoke},
    {"solverToInvoke", &VqOption::setSolverToInvoke},
    {"license", &VqOption::setLicense},
    {"userName", &VqOption::setUserName},
    {"password", &VqOption::setPassword},
    {"contact", &VqOption::setContact},
    {"transportType", &VqOption::setContactTransportType},
    {"minDiskSpaceUnit", &VqOption::setMinDiskSpaceUnit},
    {"minMemoryUnit", &VqOption::setMinMemoryUnit},
    {"minCPUSpeedUnit", &VqOption::setMinCPUSpeedUnit},
    {"serviceType", &VqOption::setServiceType},
    {"maxTimeUnit", &VqOption::setMaxTimeUnit},
    {"requestedStartTime", &VqOption::setRequestedStartTime},
};

// The keys are those of doubleQueries, so an option is set and read under one name. A new row
// belongs in both tables.
constexpr Setter<double> doubleSetters[] = {
    {"minDiskSpace", &VqOption::setMinDiskSpace},
    {"minMemory", &VqOption::setMinMemorySize},
    {"minCPUSpeed", &VqOption::setMinCPUSpeed},
    {"maxTime", &VqOption::setMaxTime},
};

// Calls the member listed for `key`, or gives `unknown` when no row matches. Callers must spell
// out Value: an array does not match the span during deduction, but converts to it once Value is
// known.
template <class Value>
Value query(const VqOption& option, std::span<const Query<Value>> queries, std::string_view key,
            Value unknown) {
  for (const auto& [name, operation] : queries) {
    // The parentheses are needed because a call binds more tightly than `.*`.
    if (name == key) return (option.*operation)();
  }
  return unknown;
}

// Works like query, but hands a value on. False has two sources, an unknown key or a setter that
// returned false, and the caller cannot tell them apart.
template <class Value>
bool set(VqOption& option, std::span<const Setter<Value>> setters, std::string_view key,
         Value value) {
  for (const auto& [name, operation] : setters) {
    if (name == key) return (option.*operation)(value);
  }
  return false;
}

}  // namespace

// An unknown key gives an empty text. That includes names known to the setters alone:
// "locationType" finds no row here, since the reading key is "instanceLocationType".
std::string VqOption::getOptionStr(std::string_view key) const {
  return query<std::string>(*this, textQueries, key, "");
}

double VqOption::getOptionDbl(std::string_view key) const {
  return query<double>(*this, doubleQueries, key, 0);
}

// An unknown key gives -1, which keeps it apart from a list that has 0 entries.
int VqOption::getOptionInt(std::string_view key) const {
  return query<int>(*this, integerQueries, key, -1);
}

// The keys solverName and solverToInvoke lead to one setter, so they change the same option, which
// is read under solverToInvoke.
bool VqOption::setOptionStr(std::string_view key, std::string_view value) {
  return set<std::string_view>(*this, textSetters, key, value);
}

bool VqOption::setOptionDbl(std::string_view key, double value) {
  return set<double>(*this, doubleSetters, key, value);
}

// Only one integer can be set, so a comparison takes the place of a table. Any other key ends the
// && at once: the setter is not called and the answer is false.
bool VqOption::setOptionInt(std::string_view key, int value) {
  return key == "minCPUNumber" && setMinCPUNumber(value);
}

}  // namespace vq
