// A solver result in memory: the tree of one VqrL document, with its setters and getters.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "result/SectionElements.h"
#include "result/SolutionElements.h"

namespace vq {

struct IndexValuePair {
  int idx;
  double value;
};

/// A setter answers whether it stored its arguments, and prints nothing. Elements that it created
/// on the way stay, also when it then refuses. Unless said otherwise, a `setNumberOf...` makes that
/// many default entries and is refused once the list has any.
///
/// A getter answers a missing element with -1 (counts, indexes), 0 (objective indexes), NaN
/// (values), null or the empty text, and raises ErrorClass for an index outside a list.
class VqResult : public Comparable<VqResult> {
 public:
  std::unique_ptr<GeneralResult> general = std::make_unique<GeneralResult>();
  std::unique_ptr<SystemResult> system = std::make_unique<SystemResult>();
  std::unique_ptr<ServiceResult> service = std::make_unique<ServiceResult>();
  std::unique_ptr<JobResult> job = std::make_unique<JobResult>();
  std::unique_ptr<OptimizationResult> optimization = std::make_unique<OptimizationResult>();

  /// The counts of the optimization section as they were last read.
  mutable int cachedVariableNumber = -1;
  mutable int cachedObjectiveNumber = -1;
  mutable int cachedConstraintNumber = -1;

  /// Every pair that the optimal-value getters have handed out.
  OwnedList<IndexValuePair> optimalPrimalValues;
  OwnedList<IndexValuePair> optimalDualValues;

  auto fields() const { return tieFields(general, system, service, job, optimization); }

  // The general section

  bool setGeneralStatus(std::unique_ptr<GeneralStatus> status);
  /// "error", "warning" or "normal".
  bool setGeneralStatusType(std::string_view type);
  bool setGeneralStatusDescription(std::string_view description);
  GeneralStatus* getGeneralStatus() const;
  std::string getGeneralStatusType() const;
  std::string getGeneralStatusDescription() const;

  bool setNumberOfGeneralSubstatuses(int n);
  bool setGeneralSubstatusName(int idx, std::string_view name);
  bool setGeneralSubstatusDescription(int idx, std::string_view description);
  int getNumberOfGeneralSubstatuses() const;
  std::string getGeneralSubstatusName(int idx) const;
  std::string getGeneralSubstatusDescription(int idx) const;

  bool setGeneralMessage(std::string_view message);
  std::string getGeneralMessage() const;
  bool setServiceURI(std::string_view serviceURI);
  std::string getServiceURI() const;
  bool setServiceName(std::string_view serviceName);
  std::string getServiceName() const;
  bool setInstanceName(std::string_view instanceName);
  std::string getInstanceName() const;
  bool setJobID(std::string_view jobID);
  std::string getJobID() const;
  bool setSolverInvoked(std::string_view solverInvoked);
  std::string getSolverInvoked() const;
  bool setTimeStamp(std::string_view timeStamp);
  std::string getTimeStamp() const;

  bool setNumberOfOtherGeneralResults(int n);
  bool setOtherGeneralResultName(int idx, std::string_view name);
  bool setOtherGeneralResultValue(int idx, std::string_view value);
  bool setOtherGeneralResultDescription(int idx, std::string_view description);
  int getNumberOfOtherGeneralResults() const;
  std::string getOtherGeneralResultName(int idx) const;
  std::string getOtherGeneralResultValue(int idx) const;
  std::string getOtherGeneralResultDescription(int idx) const;

  // The system section. A unit is one of storageUnits or cpuSpeedUnits; an absent amount reads -1.

  bool setSystemInformation(std::string_view systemInformation);
  std::string getSystemInformation() const;

  bool setAvailableDiskSpaceUnit(std::string_view unit);
  bool setAvailableDiskSpaceValue(double value);
  bool setAvailableDiskSpaceDescription(std::string_view description);
  std::string getAvailableDiskSpaceUnit() const;
  double getAvailableDiskSpaceValue() const;
  std::string getAvailableDiskSpaceDescription() const;

  bool setAvailableMemoryUnit(std::string_view unit);
  bool setAvailableMemoryValue(double value);
  bool setAvailableMemoryDescription(std::string_view description);
  std::string getAvailableMemoryUnit() const;
  double getAvailableMemoryValue() const;
  std::string getAvailableMemoryDescription() const;

  bool setAvailableCPUSpeedUnit(std::string_view unit);
  bool setAvailableCPUSpeedValue(double value);
  bool setAvailableCPUSpeedDescription(std::string_view description);
  std::string getAvailableCPUSpeedUnit() const;
  double getAvailableCPUSpeedValue() const;
  std::string getAvailableCPUSpeedDescription() const;

  bool setAvailableCPUNumberValue(int value);
  bool setAvailableCPUNumberDescription(std::string_view description);
  int getAvailableCPUNumberValue() const;
  std::string getAvailableCPUNumberDescription() const;

  bool setNumberOfOtherSystemResults(int n);
  bool setOtherSystemResultName(int idx, std::string_view name);
  bool setOtherSystemResultValue(int idx, std::string_view value);
  bool setOtherSystemResultDescription(int idx, std::string_view description);
  int getNumberOfOtherSystemResults() const;
  std::string getOtherSystemResultName(int idx) const;
  std::string getOtherSystemResultValue(int idx) const;
  std::string getOtherSystemResultDescription(int idx) const;

  // The service section

  /// "busy", "busyButAccepting", "idle", "idleButNotAccepting" or "noResponse".
  bool setCurrentState(std::string_view currentState);
  std::string getCurrentState() const;
  bool setCurrentJobCount(int currentJobCount);
  int getCurrentJobCount() const;
  bool setTotalJobsSoFar(int totalJobsSoFar);
  int getTotalJobsSoFar() const;
  bool setTimeServiceStarted(std::string_view timeServiceStarted);
  std::string getTimeServiceStarted() const;
  bool setServiceUtilization(double serviceUtilization);
  double getServiceUtilization() const;

  bool setNumberOfOtherServiceResults(int n);
  bool setOtherServiceResultName(int idx, std::string_view name);
  bool setOtherServiceResultValue(int idx, std::string_view value);
  bool setOtherServiceResultDescription(int idx, std::string_view description);
  int getNumberOfOtherServiceResults() const;
  std::string getOtherServiceResultName(int idx) const;
  std::string getOtherServiceResultValue(int idx) const;
  std::string getOtherServiceResultDescription(int idx) const;

  // The job section

  /// "waiting", "running", "killed", "finished" or "unknown".
  bool setJobStatus(std::string_view status);
  std::string getJobStatus() const;
  bool setJobSubmitTime(std::string_view submitTime);
  std::string getJobSubmitTime() const;
  bool setScheduledStartTime(std::string_view scheduledStartTime);
  std::string getScheduledStartTime() const;
  bool setActualStartTime(std::string_view actualStartTime);
  std::string getActualStartTime() const;
  bool setJobEndTime(std::string_view endTime);
  std::string getJobEndTime() const;

  /// Appends the total elapsed time in seconds.
  bool setTime(double value);
  /// Appends an entry. Tests only the unit, and raises ErrorClass unless it is one of timeUnits.
  bool addTimingInformation(std::string_view type, std::string_view category, std::string_view unit,
                            std::string_view description, double value);
  /// Replaces the entries by n > 0 default ones.
  bool setNumberOfTimes(int n);
  /// Keeps the first n > 0 entries and adds default ones where there are fewer.
  bool setTimeNumber(int n);
  bool setTimingInformation(int idx, std::string_view type, std::string_view category,
                            std::string_view unit, std::string_view description, double value);
  int getNumberOfTimes() const;
  int getTimeNumber() const;
  /// The value of the first entry, or 0.
  double getTimeValue() const;
  std::string getTimingInfoType(int idx) const;
  std::string getTimingInfoCategory(int idx) const;
  std::string getTimingInfoUnit(int idx) const;
  std::string getTimingInfoDescription(int idx) const;
  double getTimingInfoValue(int idx) const;

  bool setUsedDiskSpaceUnit(std::string_view unit);
  bool setUsedDiskSpaceValue(double value);
  bool setUsedDiskSpaceDescription(std::string_view description);
  std::string getUsedDiskSpaceUnit() const;
  double getUsedDiskSpaceValue() const;
  std::string getUsedDiskSpaceDescription() const;

  bool setUsedMemoryUnit(std::string_view unit);
  bool setUsedMemoryValue(double value);
  bool setUsedMemoryDescription(std::string_view description);
  std::string getUsedMemoryUnit() const;
  double getUsedMemoryValue() const;
  std::string getUsedMemoryDescription() const;

  bool setUsedCPUSpeedUnit(std::string_view unit);
  bool setUsedCPUSpeedValue(double value);
  bool setUsedCPUSpeedDescription(std::string_view description);
  std::string getUsedCPUSpeedUnit() const;
  double getUsedCPUSpeedValue() const;
  std::string getUsedCPUSpeedDescription() const;

  bool setUsedCPUNumberValue(int value);
  bool setUsedCPUNumberDescription(std::string_view description);
  int getUsedCPUNumberValue() const;
  std::string getUsedCPUNumberDescription() const;

  bool setNumberOfOtherJobResults(int n);
  bool setOtherJobResultName(int idx, std::string_view name);
  bool setOtherJobResultValue(int idx, std::string_view value);
  bool setOtherJobResultDescription(int idx, std::string_view description);
  int getNumberOfOtherJobResults() const;
  std::string getOtherJobResultName(int idx) const;
  std::string getOtherJobResultValue(int idx) const;
  std::string getOtherJobResultDescription(int idx) const;

  // The counts of the optimization section. They come first: the dense setters read them.

  bool setVariableNumber(int n);
  int getVariableNumber() const;
  bool setObjectiveNumber(int n);
  int getObjectiveNumber() const;
  bool setConstraintNumber(int n);
  int getConstraintNumber() const;
  /// Replaces the solutions by n new ones; 0 changes nothing.
  bool setSolutionNumber(int n);
  int getSolutionNumber() const;

  // A solution and its status. With a solIdx, a getter raises ErrorClass while there are no
  // solutions.

  /// The type is "unbounded", "globallyOptimal", "locallyOptimal", "optimal", "bestSoFar",
  /// "feasible", "infeasible", "unsure", "error" or "other".
  bool setSolutionStatus(int solIdx, std::string_view type, std::string_view description);
  bool setSolutionStatusType(int solIdx, std::string_view type);
  bool setSolutionStatusDescription(int solIdx, std::string_view description);
  bool setNumberOfSolutionSubstatuses(int solIdx, int n);
  /// "stoppedByLimit", "stoppedByBounds" or "other".
  bool setSolutionSubstatusType(int solIdx, int substatusIdx, std::string_view type);
  bool setSolutionSubstatusDescription(int solIdx, int substatusIdx, std::string_view description);
  bool setSolutionMessage(int solIdx, std::string_view message);
  bool setSolutionWeightedObjectives(int solIdx, bool weighted);
  bool setSolutionTargetObjectiveIdx(int solIdx, int idx);

  OptimizationSolutionStatus* getSolutionStatus(int solIdx) const;
  std::string getSolutionStatusType(int solIdx) const;
  std::string getSolutionStatusDescription(int solIdx) const;
  int getNumberOfSolutionSubstatuses(int solIdx) const;
  std::string getSolutionSubstatusType(int solIdx, int substatusIdx) const;
  /// Empty for a substatusIdx outside the list.
  std::string getSolutionSubstatusDescription(int solIdx, int substatusIdx) const;
  /// Never raises: without that solution the answer is "there is no solution".
  std::string getSolutionMessage(int solIdx) const;
  bool getSolutionWeightedObjectives(int solIdx) const;
  int getSolutionTargetObjectiveIdx(int solIdx) const;

  // Whole value lists. A dense array has one value per variable, objective or constraint.

  /// Without values the list is sized but not filled.
  bool setPrimalVariableValuesDense(int solIdx, const double* values);
  bool setObjectiveValuesDense(int solIdx, const double* values);
  /// Without values the solution is left without duals.
  bool setDualVariableValuesDense(int solIdx, const double* values);
  /// The same, but refused when there are no constraints.
  bool setConstraintValuesDense(int solIdx, const double* values);
  bool setPrimalVariableValuesSparse(int solIdx, const std::vector<IndexValuePair*>& pairs);
  bool setObjectiveValuesSparse(int solIdx, const std::vector<IndexValuePair*>& pairs);
  bool setDualVariableValuesSparse(int solIdx, const std::vector<IndexValuePair*>& pairs);

  // Value lists of n empty slots, where 0 < n <= the count of the optimization section

  /// Refused when the list has slots already.
  bool setNumberOfPrimalVariableValues(int solIdx, int n);
  bool setNumberOfObjectiveValues(int solIdx, int n);
  bool setNumberOfDualVariableValues(int solIdx, int n);
  int getNumberOfPrimalVariableValues(int solIdx) const;

  // Value lists entry by entry. The second argument is a position in the list, and idx the
  // variable, objective or constraint that the entry there stands for.

  bool setNumberOfVarValues(int solIdx, int n);
  bool setVarValue(int solIdx, int varIdx, int idx, double value);
  int getNumberOfVarValues(int solIdx) const;
  int getVarValueIdx(int solIdx, int varIdx) const;
  double getVarValue(int solIdx, int varIdx) const;

  bool setNumberOfVarValuesString(int solIdx, int n);
  bool setVarValueString(int solIdx, int varIdx, int idx, std::string_view value);
  int getNumberOfVarValuesString(int solIdx) const;
  int getVarValueStringIdx(int solIdx, int varIdx) const;
  std::string getVarValueString(int solIdx, int varIdx) const;

  bool setNumberOfObjValues(int solIdx, int n);
  bool setObjValue(int solIdx, int objIdx, int idx, double value);
  int getNumberOfObjValues(int solIdx) const;
  int getObjValueIdx(int solIdx, int objIdx) const;
  double getObjValue(int solIdx, int objIdx) const;

  bool setNumberOfDualValues(int solIdx, int n);
  bool setDualValue(int solIdx, int conIdx, int idx, double value);
  int getNumberOfDualValues(int solIdx) const;
  int getDualValueIdx(int solIdx, int conIdx) const;
  double getDualValue(int solIdx, int conIdx) const;

  // The values of a solution whose status is "optimal", "locallyOptimal" or "globallyOptimal"

  /// Raises ErrorClass unless the solution is optimal and objIdx is its target objective.
  double getOptimalObjValue(int objIdx, int solIdx) const;
  /// Empty for any other solution. Each call makes new pairs, which last as long as the result.
  std::vector<IndexValuePair*> getOptimalPrimalVariableValues(int solIdx);
  std::vector<IndexValuePair*> getOptimalDualVariableValues(int solIdx);

  // Index lists of the variables (object 'v'), objectives ('o') or constraints ('c'). Any other
  // letter raises ErrorClass; an index of the wrong sign is refused.

  /// The status is a code of BasisStatus::setBasisStatusIntVector.
  bool setBasisStatus(int solIdx, char object, int status, const int* indexList, int n);
  bool setOtherOptionEnumeration(int solIdx, int otherIdx, char object, int enumIdx,
                                 std::string_view value, std::string_view description,
                                 const int* indexList, int n);

  // Solver-specific results of the variables, such as reduced costs. Here and for the objectives
  // and constraints, sizing the entries or the enumerations of a result replaces those it had.

  bool setNumberOfOtherVariableResults(int solIdx, int n);
  bool setAnOtherVariableResultSparse(int solIdx, int otherIdx, std::string_view name,
                                      std::string_view value, std::string_view description,
                                      const int* indexList, const std::string* values, int n);
  bool setAnOtherVariableResultDense(int solIdx, int otherIdx, std::string_view name,
                                     std::string_view value, std::string_view description,
                                     std::span<const std::string> values);
  /// The same for numbers, which are stored in their document form.
  bool setAnOtherVariableResultDense(int solIdx, int otherIdx, std::string_view name,
                                     std::string_view value, std::string_view description,
                                     std::span<const double> values);
  bool setOtherVariableResultName(int solIdx, int otherIdx, std::string_view name);
  bool setOtherVariableResultValue(int solIdx, int otherIdx, std::string_view value);
  bool setOtherVariableResultDescription(int solIdx, int otherIdx, std::string_view description);
  bool setOtherVariableResultNumberOfVar(int solIdx, int otherIdx, int n);
  bool setOtherVariableResultVarIdx(int solIdx, int otherIdx, int varIdx, int idx);
  bool setOtherVariableResultVar(int solIdx, int otherIdx, int varIdx, std::string_view value);
  bool setOtherVariableResultNumberOfEnumerations(int solIdx, int otherIdx, int n);

  int getNumberOfOtherVariableResults(int solIdx) const;
  int getAnOtherVariableResultNumberOfVar(int solIdx, int otherIdx) const;
  std::string getOtherVariableResultName(int solIdx, int otherIdx) const;
  std::string getOtherVariableResultValue(int solIdx, int otherIdx) const;
  std::string getOtherVariableResultDescription(int solIdx, int otherIdx) const;
  int getOtherVariableResultNumberOfVar(int solIdx, int otherIdx) const;
  int getOtherVariableResultVarIdx(int solIdx, int otherIdx, int varIdx) const;
  std::string getOtherVariableResultVar(int solIdx, int otherIdx, int varIdx) const;

  // Solver-specific results of the objectives

  bool setNumberOfOtherObjectiveResults(int solIdx, int n);
  bool setOtherObjectiveResultName(int solIdx, int otherIdx, std::string_view name);
  bool setOtherObjectiveResultValue(int solIdx, int otherIdx, std::string_view value);
  bool setOtherObjectiveResultDescription(int solIdx, int otherIdx, std::string_view description);
  bool setOtherObjectiveResultNumberOfObj(int solIdx, int otherIdx, int n);
  bool setOtherObjectiveResultObjIdx(int solIdx, int otherIdx, int objIdx, int idx);
  bool setOtherObjectiveResultObj(int solIdx, int otherIdx, int objIdx, std::string_view value);
  bool setOtherObjectiveResultNumberOfEnumerations(int solIdx, int otherIdx, int n);

  int getNumberOfOtherObjectiveResults(int solIdx) const;
  std::string getOtherObjectiveResultName(int solIdx, int otherIdx) const;
  std::string getOtherObjectiveResultValue(int solIdx, int otherIdx) const;
  std::string getOtherObjectiveResultDescription(int solIdx, int otherIdx) const;
  int getOtherObjectiveResultNumberOfObj(int solIdx, int otherIdx) const;
  int getOtherObjectiveResultObjIdx(int solIdx, int otherIdx, int objIdx) const;
  std::string getOtherObjectiveResultObj(int solIdx, int otherIdx, int objIdx) const;

  // Solver-specific results of the constraints

  bool setNumberOfOtherConstraintResults(int solIdx, int n);
  bool setOtherConstraintResultName(int solIdx, int otherIdx, std::string_view name);
  bool setOtherConstraintResultValue(int solIdx, int otherIdx, std::string_view value);
  bool setOtherConstraintResultDescription(int solIdx, int otherIdx, std::string_view description);
  bool setOtherConstraintResultNumberOfCon(int solIdx, int otherIdx, int n);
  bool setOtherConstraintResultConIdx(int solIdx, int otherIdx, int conIdx, int idx);
  bool setOtherConstraintResultCon(int solIdx, int otherIdx, int conIdx, std::string_view value);
  bool setOtherConstraintResultNumberOfEnumerations(int solIdx, int otherIdx, int n);

  int getNumberOfOtherConstraintResults(int solIdx) const;
  std::string getOtherConstraintResultName(int solIdx, int otherIdx) const;
  std::string getOtherConstraintResultValue(int solIdx, int otherIdx) const;
  std::string getOtherConstraintResultDescription(int solIdx, int otherIdx) const;
  int getOtherConstraintResultNumberOfCon(int solIdx, int otherIdx) const;
  int getOtherConstraintResultConIdx(int solIdx, int otherIdx, int conIdx) const;
  std::string getOtherConstraintResultCon(int solIdx, int otherIdx, int conIdx) const;

  // Other results of a solution

  bool setNumberOfOtherSolutionResults(int solIdx, int n);
  bool setOtherSolutionResultName(int solIdx, int otherIdx, std::string_view name);
  bool setOtherSolutionResultCategory(int solIdx, int otherIdx, std::string_view category);
  bool setOtherSolutionResultDescription(int solIdx, int otherIdx, std::string_view description);
  bool setOtherSolutionResultNumberOfItems(int solIdx, int otherIdx, int n);
  bool setOtherSolutionResultItem(int solIdx, int otherIdx, int itemIdx, std::string_view item);

  int getNumberOfOtherSolutionResults(int solIdx) const;
  std::string getOtherSolutionResultName(int solIdx, int otherIdx) const;
  std::string getOtherSolutionResultCategory(int solIdx, int otherIdx) const;
  std::string getOtherSolutionResultDescription(int solIdx, int otherIdx) const;
  int getOtherSolutionResultNumberOfItems(int solIdx, int otherIdx) const;
  std::string getOtherSolutionResultItem(int solIdx, int otherIdx, int itemIdx) const;

  // Output of the solver that belongs to no solution

  bool setNumberOfSolverOutputs(int n);
  bool setSolverOutputName(int otherIdx, std::string_view name);
  bool setSolverOutputCategory(int otherIdx, std::string_view category);
  bool setSolverOutputDescription(int otherIdx, std::string_view description);
  bool setSolverOutputNumberOfItems(int otherIdx, int n);
  bool setSolverOutputItem(int otherIdx, int itemIdx, std::string_view item);

  int getNumberOfSolverOutputs() const;
  std::string getSolverOutputName(int otherIdx) const;
  std::string getSolverOutputCategory(int otherIdx) const;
  std::string getSolverOutputDescription(int otherIdx) const;
  int getSolverOutputNumberOfItems(int otherIdx) const;
  std::string getSolverOutputItem(int otherIdx, int itemIdx) const;
};

}  // namespace vq
