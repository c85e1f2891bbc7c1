// The root of an option tree, the in-memory form of one VqoL document.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VqUtils/Buffer.h"
#include "VqUtils/Comparison.h"
#include "option/OptimizationOption.h"
#include "option/RequestOptions.h"

namespace vq {

/// Entries handed out belong to the tree and last until their list changes.
///
/// A setter copies what it is given, which may be what a query has handed out. It first creates the
/// records above its field, and they stay even if it then refuses its argument, which it does by
/// printing the reason and answering false. A refused replacement leaves its list empty.
class VqOption : public Comparable<VqOption> {
 public:
  std::unique_ptr<GeneralOption> general;
  std::unique_ptr<SystemOption> system;
  std::unique_ptr<ServiceOption> service;
  std::unique_ptr<JobOption> job;
  std::unique_ptr<OptimizationOption> optimization;

  // What each dense query has answered last.
  Buffer<double> initVarValuesDense;
  Buffer<std::string> initVarValuesStringDense;
  Buffer<std::string> initBasisStatusDense;
  Buffer<double> integerVariableBranchingWeightsDense;
  Buffer<double> initObjValuesDense;
  Buffer<double> initObjLowerBoundsDense;
  Buffer<double> initObjUpperBoundsDense;
  Buffer<double> initConValuesDense;
  Buffer<double> initDualVarLowerBoundsDense;
  Buffer<double> initDualVarUpperBoundsDense;

  auto fields() const { return tieFields(general, system, service, job, optimization); }

  // The general, system, service and job parts: queries. They never change the tree; what is absent
  // reads as an empty text, 0 or no entries, whatever the default of a present record is.

  std::string getServiceURI() const;
  std::string getServiceName() const;
  std::string getInstanceName() const;
  std::string getInstanceLocation() const;
  std::string getInstanceLocationType() const;
  std::string getJobID() const;
  std::string getSolverToInvoke() const;
  std::string getLicense() const;
  std::string getUserName() const;
  std::string getPassword() const;
  std::string getContact() const;
  std::string getContactTransportType() const;
  double getMinDiskSpace() const;
  std::string getMinDiskSpaceUnit() const;
  double getMinMemorySize() const;
  std::string getMinMemoryUnit() const;
  double getMinCPUSpeed() const;
  std::string getMinCPUSpeedUnit() const;
  int getMinCPUNumber() const;
  std::string getServiceType() const;
  double getMaxTime() const;
  std::string getMaxTimeUnit() const;
  std::string getRequestedStartTime() const;

  int getNumberOfOtherGeneralOptions() const;
  int getNumberOfOtherSystemOptions() const;
  int getNumberOfOtherServiceOptions() const;
  int getNumberOfOtherJobOptions() const;
  int getNumberOfJobDependencies() const;
  int getNumberOfRequiredDirectories() const;
  int getNumberOfRequiredFiles() const;
  int getNumberOfDirectoriesToMake() const;
  int getNumberOfFilesToMake() const;
  int getNumberOfInputDirectoriesToMove() const;
  int getNumberOfInputFilesToMove() const;
  int getNumberOfOutputFilesToMove() const;
  int getNumberOfOutputDirectoriesToMove() const;
  int getNumberOfFilesToDelete() const;
  int getNumberOfDirectoriesToDelete() const;
  int getNumberOfProcessesToKill() const;

  EntrySpan<OtherOption> getOtherGeneralOptions() const;
  EntrySpan<OtherOption> getOtherSystemOptions() const;
  EntrySpan<OtherOption> getOtherServiceOptions() const;
  EntrySpan<OtherOption> getOtherJobOptions() const;
  /// By the name of the part; no entries for any other name.
  EntrySpan<OtherOption> getOtherOptions(std::string_view partName) const;
  /// Those of all four parts, in that order.
  std::vector<const OtherOption*> getAllOtherOptions() const;

  // These raise ErrorClass when the job part or the list is absent.
  std::span<const std::string> getJobDependencies() const;
  std::span<const std::string> getRequiredDirectories() const;
  std::span<const std::string> getRequiredFiles() const;
  std::span<const std::string> getDirectoriesToMake() const;
  std::span<const std::string> getFilesToMake() const;
  EntrySpan<PathPair> getInputDirectoriesToMove() const;
  EntrySpan<PathPair> getInputFilesToMove() const;
  EntrySpan<PathPair> getOutputFilesToMove() const;
  EntrySpan<PathPair> getOutputDirectoriesToMove() const;
  std::span<const std::string> getFilesToDelete() const;
  std::span<const std::string> getDirectoriesToDelete() const;
  std::span<const std::string> getProcessesToKill() const;

  // The general, system, service and job parts: setters. Those of a type or a unit take only the
  // words of its list; those of an amount, a time or the CPU number refuse what is NaN or negative.

  bool setServiceURI(std::string_view text);
  bool setServiceName(std::string_view text);
  bool setInstanceName(std::string_view text);
  bool setInstanceLocation(std::string_view text);
  bool setInstanceLocationType(std::string_view word);
  bool setJobID(std::string_view text);
  bool setSolverToInvoke(std::string_view text);
  bool setLicense(std::string_view text);
  bool setUserName(std::string_view text);
  bool setPassword(std::string_view text);
  bool setContact(std::string_view text);
  bool setContactTransportType(std::string_view word);
  bool setMinDiskSpace(double value);
  bool setMinDiskSpaceUnit(std::string_view word);
  bool setMinMemorySize(double value);
  bool setMinMemoryUnit(std::string_view word);
  bool setMinCPUSpeed(double value);
  bool setMinCPUSpeedUnit(std::string_view word);
  bool setMinCPUNumber(int number);
  bool setServiceType(std::string_view word);
  bool setMaxTime(double value);
  bool setMaxTimeUnit(std::string_view word);
  bool setRequestedStartTime(std::string_view text);

  // Each list can be replaced by n entries, or extended by one.
  bool setOtherGeneralOptions(int n, EntryArray<OtherOption> options);
  bool setAnOtherGeneralOption(std::string_view name, std::string_view value,
                               std::string_view description);
  bool setOtherSystemOptions(int n, EntryArray<OtherOption> options);
  bool setAnOtherSystemOption(std::string_view name, std::string_view value,
                              std::string_view description);
  bool setOtherServiceOptions(int n, EntryArray<OtherOption> options);
  bool setAnOtherServiceOption(std::string_view name, std::string_view value,
                               std::string_view description);
  bool setOtherJobOptions(int n, EntryArray<OtherOption> options);
  bool setAnOtherJobOption(std::string_view name, std::string_view value,
                           std::string_view description);
  bool setJobDependencies(int n, const std::string* jobIDs);
  bool setAnotherJobDependency(std::string_view jobID);
  bool setRequiredDirectories(int n, const std::string* paths);
  bool setAnotherRequiredDirectory(std::string_view path);
  bool setRequiredFiles(int n, const std::string* paths);
  bool setAnotherRequiredFile(std::string_view path);
  bool setDirectoriesToMake(int n, const std::string* paths);
  bool setAnotherDirectoryToMake(std::string_view path);
  bool setFilesToMake(int n, const std::string* paths);
  bool setAnotherFileToMake(std::string_view path);
  bool setInputDirectoriesToMove(int n, EntryArray<PathPair> pathPairs);
  bool setAnotherInputDirectoryToMove(std::string_view from, std::string_view to, bool makeCopy);
  bool setInputFilesToMove(int n, EntryArray<PathPair> pathPairs);
  bool setAnotherInputFileToMove(std::string_view from, std::string_view to, bool makeCopy);
  bool setOutputFilesToMove(int n, EntryArray<PathPair> pathPairs);
  bool setAnotherOutputFileToMove(std::string_view from, std::string_view to, bool makeCopy);
  bool setOutputDirectoriesToMove(int n, EntryArray<PathPair> pathPairs);
  bool setAnotherOutputDirectoryToMove(std::string_view from, std::string_view to, bool makeCopy);
  bool setFilesToDelete(int n, const std::string* paths);
  bool setAnotherFileToDelete(std::string_view path);
  bool setDirectoriesToDelete(int n, const std::string* paths);
  bool setAnotherDirectoryToDelete(std::string_view path);
  bool setProcessesToKill(int n, const std::string* processes);
  bool setAnotherProcessToKill(std::string_view process);

  // The optimization part: queries. A count is -1 when its list is absent, except those of the
  // other variable and objective options, which are 0.

  int getNumberOfVariables() const;
  int getNumberOfObjectives() const;
  int getNumberOfConstraints() const;
  int getNumberOfInitVarValues() const;
  int getNumberOfInitVarValuesString() const;
  int getNumberOfInitialBasisVariables() const;
  int getNumberOfIntegerVariableBranchingWeights() const;
  int getNumberOfSOS() const;
  /// Of the set at a position of the list, whatever its sosIdx.
  int getNumberOfSOSVarBranchingWeights(int position) const;
  int getNumberOfInitObjValues() const;
  int getNumberOfInitObjBounds() const;
  int getNumberOfInitConValues() const;
  int getNumberOfInitDualVarValues() const;
  int getNumberOfOtherVariableOptions() const;
  int getNumberOfOtherObjectiveOptions() const;
  int getNumberOfOtherConstraintOptions() const;
  int getNumberOfSolverOptions() const;

  // The lists as they are stored; ErrorClass when one is absent. A document may give fewer entries
  // than it declares, and the rest then keep their defaults, such as the variable index -1.
  EntrySpan<InitVarValue> getInitVarValuesSparse() const;
  EntrySpan<InitVarValueString> getInitVarValuesStringSparse() const;
  EntrySpan<InitBasStatus> getInitBasisStatusSparse() const;
  EntrySpan<BranchingWeight> getIntegerVariableBranchingWeightsSparse() const;
  EntrySpan<SOSWeights> getSOSVariableBranchingWeightsSparse() const;
  EntrySpan<InitObjValue> getInitObjValuesSparse() const;
  EntrySpan<InitObjBound> getInitObjBoundsSparse() const;
  EntrySpan<InitConValue> getInitConValuesSparse() const;
  EntrySpan<InitDualVarValue> getInitDualVarValuesSparse() const;
  EntrySpan<OtherVariableOption> getAllOtherVariableOptions() const;
  EntrySpan<OtherObjectiveOption> getAllOtherObjectiveOptions() const;
  EntrySpan<OtherConstraintOption> getAllOtherConstraintOptions() const;
  EntrySpan<SolverOption> getAllSolverOptions() const;

  // The options whose `solver` is exactly the name; ErrorClass when their parent is absent.
  std::vector<const OtherVariableOption*> getOtherVariableOptions(
      std::string_view solverName) const;
  std::vector<const OtherObjectiveOption*> getOtherObjectiveOptions(
      std::string_view solverName) const;
  std::vector<const OtherConstraintOption*> getOtherConstraintOptions(
      std::string_view solverName) const;
  std::vector<const SolverOption*> getSolverOptions(std::string_view solverName) const;

  // One element per variable, objective or constraint: n of them, or as many as the tree says. An
  // index without an entry has NaN, the empty text or, among the duals, 0. The span lasts until the
  // same query is made again; its data is null when the list is absent. ErrorClass for a missing or
  // negative count and for an index beyond it.
  std::span<const double> getInitVarValuesDense();
  std::span<const double> getInitVarValuesDense(int n);
  std::span<const std::string> getInitVarValuesStringDense();
  std::span<const std::string> getInitVarValuesStringDense(int n);
  std::span<const std::string> getInitBasisStatusDense();
  std::span<const std::string> getInitBasisStatusDense(int n);
  std::span<const double> getIntegerVariableBranchingWeightsDense();
  std::span<const double> getIntegerVariableBranchingWeightsDense(int n);
  std::span<const double> getInitObjValuesDense();
  std::span<const double> getInitObjValuesDense(int n);
  std::span<const double> getInitObjLowerBoundsDense();
  std::span<const double> getInitObjLowerBoundsDense(int n);
  std::span<const double> getInitObjUpperBoundsDense();
  std::span<const double> getInitObjUpperBoundsDense(int n);
  std::span<const double> getInitConValuesDense();
  std::span<const double> getInitConValuesDense(int n);
  std::span<const double> getInitDualVarLowerBoundsDense();
  std::span<const double> getInitDualVarLowerBoundsDense(int n);
  std::span<const double> getInitDualVarUpperBoundsDense();
  std::span<const double> getInitDualVarUpperBoundsDense(int n);

  // The optimization part: setters. No index is checked against the three counts.

  bool setNumberOfVariables(int number);
  bool setNumberOfObjectives(int number);
  bool setNumberOfConstraints(int number);

  // These replace a list by n entries.
  bool setInitVarValuesSparse(int n, EntryArray<InitVarValue> entries);
  bool setInitVarValuesStringSparse(int n, EntryArray<InitVarValueString> entries);
  bool setInitBasisStatusSparse(int n, EntryArray<InitBasStatus> entries);
  bool setIntegerVariableBranchingWeightsSparse(int n, EntryArray<BranchingWeight> entries);
  bool setSOSVariableBranchingWeights(int n, EntryArray<SOSWeights> entries);
  bool setInitObjValuesSparse(int n, EntryArray<InitObjValue> entries);
  bool setInitObjBoundsSparse(int n, EntryArray<InitObjBound> entries);
  bool setInitConValuesSparse(int n, EntryArray<InitConValue> entries);
  bool setInitDualVarValuesSparse(int n, EntryArray<InitDualVarValue> entries);
  bool setOtherVariableOptions(int n, EntryArray<OtherVariableOption> options);
  bool setOtherObjectiveOptions(int n, EntryArray<OtherObjectiveOption> options);
  bool setOtherConstraintOptions(int n, EntryArray<OtherConstraintOption> options);
  bool setSolverOptions(int n, EntryArray<SolverOption> options);

  // These replace a list by one entry per index that has a value: not NaN, not the empty text, not
  // a word that is no basis status, not two duals of 0. Objective bounds are all stored.
  bool setInitVarValuesDense(int n, const double* values);
  bool setInitVarValuesStringDense(int n, const std::string* values);
  bool setInitBasisStatusDense(int n, const std::string* values);
  bool setIntegerVariableBranchingWeightsDense(int n, const double* values);
  bool setInitObjValuesDense(int n, const double* values);
  bool setInitObjBoundsDense(int n, const double* lbValues, const double* ubValues);
  bool setInitConValuesDense(int n, const double* values);
  bool setInitDualVarValuesDense(int n, const double* lbValues, const double* ubValues);

  // These append one entry.
  bool setAnotherInitVarValue(int idx, double value);
  bool setAnotherInitVarValueString(int idx, std::string_view value);
  bool setAnotherInitBasisStatus(int idx, std::string_view value);
  bool setAnotherIntegerVariableBranchingWeight(int idx, double value);
  bool setAnotherSOSVariableBranchingWeight(int sosIdx, int numberOfVar, double groupWeight,
                                            const int* idx, const double* value);
  bool setAnotherInitObjValue(int idx, double value);
  bool setAnotherInitObjBound(int idx, double lbValue, double ubValue);
  bool setAnotherInitConValue(int idx, double value);
  bool setAnotherInitDualVarValue(int idx, double lbDualValue, double ubDualValue);
  bool setAnOtherVariableOption(const OtherVariableOption* option);
  bool setAnOtherObjectiveOption(const OtherObjectiveOption* option);
  bool setAnOtherConstraintOption(const OtherConstraintOption* option);
  bool setAnotherSolverOption(std::string_view name, std::string_view value,
                              std::string_view solver, std::string_view category,
                              std::string_view type, std::string_view description);

  // Access by key. An unknown key reads as the empty text, 0.0 or -1; a setter answers it with
  // false and prints nothing.

  std::string getOptionStr(std::string_view key) const;
  double getOptionDbl(std::string_view key) const;
  int getOptionInt(std::string_view key) const;
  bool setOptionStr(std::string_view key, std::string_view value);
  bool setOptionDbl(std::string_view key, double value);
  bool setOptionInt(std::string_view key, int value);
};

}  // namespace vq
