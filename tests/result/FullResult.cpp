/*
 * Fills a single VqResult by way of its own setters, in three passes that work on the same object:
 * the sections outside the solutions, then the solutions, then the additional results attached to
 * them. Counts are set before the entries they make room for, and the last pass writes into
 * solution 0, which the second pass has to create first. The getter tests compare these literals
 * with expected rows, so a changed value here must be changed there too.
 */
#include "result/FullResult.h"

#include <array>

namespace vq::test {
namespace {

void fillSections(VqResult& r, const std::string& s) {
  r.setGeneralStatusType("warning");
  r.setGeneralStatusDescription("gsd" + s);
  // Two substatuses are made but just index 0 is filled, so the count differs from the number of
  // named entries.
  r.setNumberOfGeneralSubstatuses(2);
  r.setGeneralSubstatusName(0, "gsn" + s);
  r.setGeneralSubstatusDescription(0, "gssd" + s);
  r.setGeneralMessage("msg" + s);
  r.setServiceURI("uri" + s);
  r.setServiceName("svc" + s);
  r.setInstanceName("inst" + s);
  r.setJobID("job" + s);
  r.setSolverInvoked("slv" + s);
  r.setTimeStamp("stamp" + s);
  r.setNumberOfOtherGeneralResults(1);
  r.setOtherGeneralResultName(0, "generalN" + s);
  r.setOtherGeneralResultValue(0, "generalV" + s);
  r.setOtherGeneralResultDescription(0, "generalD" + s);

  r.setSystemInformation("info" + s);
  r.setAvailableDiskSpaceUnit("gigabyte");
  r.setAvailableDiskSpaceValue(1500000000);
  r.setAvailableDiskSpaceDescription("ad" + s);
  r.setAvailableMemoryUnit("megabyte");
  r.setAvailableMemoryValue(0.5);
  r.setAvailableMemoryDescription("am" + s);
  r.setAvailableCPUSpeedUnit("flops");
  r.setAvailableCPUSpeedValue(1234.5678);
  r.setAvailableCPUSpeedDescription("as" + s);
  r.setAvailableCPUNumberValue(8);
  r.setAvailableCPUNumberDescription("an" + s);
  r.setNumberOfOtherSystemResults(1);
  r.setOtherSystemResultName(0, "systemN" + s);
  r.setOtherSystemResultValue(0, "systemV" + s);
  r.setOtherSystemResultDescription(0, "systemD" + s);

  r.setCurrentState("busy");
  r.setCurrentJobCount(0);
  r.setTotalJobsSoFar(7);
  r.setTimeServiceStarted("started" + s);
  r.setServiceUtilization(0.25);
  r.setNumberOfOtherServiceResults(1);
  r.setOtherServiceResultName(0, "serviceN" + s);
  r.setOtherServiceResultValue(0, "serviceV" + s);
  r.setOtherServiceResultDescription(0, "serviceD" + s);

  r.setJobStatus("unknown");
  r.setJobSubmitTime("t1" + s);
  r.setScheduledStartTime("t2" + s);
  r.setActualStartTime("t3" + s);
  r.setJobEndTime("t4" + s);
  // Three timing entries result: this one slot becomes index 0, setTime() adds an
  // elapsedTime/total/second entry with 2.5 at index 1, and addTimingInformation() appends index
  // 2. The getters therefore see a count of 3.
  r.setNumberOfTimes(1);
  r.setTimingInformation(0, "cpuTime", "input", "minute", "td" + s, 0.05);
  r.setTime(2.5);
  // The free type "kind" is accepted here, while setTimingInformation() refuses a type it does not
  // know, such as "wallTime".
  r.addTimingInformation("kind" + s, "", "tick", "", 120);
  r.setUsedDiskSpaceUnit("kilobyte");
  r.setUsedDiskSpaceValue(120);
  r.setUsedDiskSpaceDescription("ud" + s);
  r.setUsedMemoryUnit("terabyte");
  r.setUsedMemoryValue(1e-5);
  r.setUsedMemoryDescription("um" + s);
  r.setUsedCPUSpeedUnit("gigahertz");
  r.setUsedCPUSpeedValue(3);
  r.setUsedCPUSpeedDescription("us" + s);
  r.setUsedCPUNumberValue(2);
  r.setUsedCPUNumberDescription("un" + s);
  r.setNumberOfOtherJobResults(1);
  r.setOtherJobResultName(0, "jobN" + s);
  r.setOtherJobResultValue(0, "jobV" + s);
  r.setOtherJobResultDescription(0, "jobD" + s);
}

void fillSolution(VqResult& r, const std::string& s) {
  // The counts come first because the dense setters take their lengths from them: three variables,
  // two objectives, one constraint. Solution 1 stays without content, which gives the tests an
  // existing but empty solution to aim at.
  r.setVariableNumber(3);
  r.setObjectiveNumber(2);
  r.setConstraintNumber(1);
  r.setSolutionNumber(2);
  r.setSolutionStatus(0, "locallyOptimal", "sd" + s);
  r.setNumberOfSolutionSubstatuses(0, 1);
  r.setSolutionSubstatusType(0, 0, "stoppedByLimit");
  r.setSolutionSubstatusDescription(0, 0, "ssd" + s);
  r.setSolutionMessage(0, "smsg" + s);
  // Objectives are numbered downwards from -1, so -2 is the second of the two.
  r.setSolutionTargetObjectiveIdx(0, -2);
  r.setSolutionWeightedObjectives(0, true);

  // The temporary array lives until the end of this statement, so its values have to be taken over
  // during the call.
  r.setPrimalVariableValuesDense(0, std::array{0.5, -0.0, 1e5}.data());
  r.setNumberOfVarValuesString(0, 1);
  r.setVarValueString(0, 0, 2, "vs" + s);
  // Position decides the index: 5 belongs to objective -1 and 7 to objective -2.
  r.setObjectiveValuesDense(0, std::array{5.0, 7.0}.data());
  r.setNumberOfDualValues(0, 1);
  // Index 4 lies beyond the single constraint declared above; entry 0 stores it as given.
  r.setDualValue(0, 0, 4, -1.5);
  // The letter selects variables, objectives or constraints, and the last argument is the length
  // of the index list. Objective lists need negative indexes, the other two need indexes from 0
  // up.
  r.setBasisStatus(0, 'v', 1, std::array{0, 1, 2}.data(), 3);
  r.setBasisStatus(0, 'o', 4, std::array{-1}.data(), 1);
  r.setBasisStatus(0, 'c', 3, std::array{0}.data(), 1);
}

void fillOtherResults(VqResult& r, const std::string& s) {
  // Of the two results, the first carries values per variable and the second an enumeration, so
  // both forms are covered. The objective and constraint blocks below follow the same split.
  r.setNumberOfOtherVariableResults(0, 2);
  r.setOtherVariableResultName(0, 0, "vn" + s);
  r.setOtherVariableResultValue(0, 0, "vv" + s);
  r.setOtherVariableResultDescription(0, 0, "vd" + s);
  r.setOtherVariableResultNumberOfVar(0, 0, 1);
  r.setOtherVariableResultVarIdx(0, 0, 0, 1);
  r.setOtherVariableResultVar(0, 0, 0, "ve" + s);
  r.setOtherVariableResultNumberOfEnumerations(0, 1, 1);
  r.setOtherOptionEnumeration(0, 1, 'v', 0, "vev" + s, "ved" + s, std::array{1}.data(), 1);

  r.setNumberOfOtherObjectiveResults(0, 2);
  r.setOtherObjectiveResultName(0, 0, "on" + s);
  r.setOtherObjectiveResultValue(0, 0, "ov" + s);
  r.setOtherObjectiveResultDescription(0, 0, "od" + s);
  r.setOtherObjectiveResultNumberOfObj(0, 0, 1);
  r.setOtherObjectiveResultObjIdx(0, 0, 0, -2);
  r.setOtherObjectiveResultObj(0, 0, 0, "oe" + s);
  r.setOtherObjectiveResultNumberOfEnumerations(0, 1, 1);
  r.setOtherOptionEnumeration(0, 1, 'o', 0, "oev" + s, "oed" + s, std::array{-2}.data(), 1);

  r.setNumberOfOtherConstraintResults(0, 2);
  r.setOtherConstraintResultName(0, 0, "cn" + s);
  r.setOtherConstraintResultValue(0, 0, "cv" + s);
  r.setOtherConstraintResultDescription(0, 0, "cd" + s);
  r.setOtherConstraintResultNumberOfCon(0, 0, 1);
  r.setOtherConstraintResultConIdx(0, 0, 0, 0);
  r.setOtherConstraintResultCon(0, 0, 0, "ce" + s);
  r.setOtherConstraintResultNumberOfEnumerations(0, 1, 1);
  r.setOtherOptionEnumeration(0, 1, 'c', 0, "cev" + s, "ced" + s, std::array{0}.data(), 1);

  r.setNumberOfOtherSolutionResults(0, 1);
  r.setOtherSolutionResultName(0, 0, "rn" + s);
  r.setOtherSolutionResultCategory(0, 0, "rc" + s);
  r.setOtherSolutionResultDescription(0, 0, "rd" + s);
  // Item 0 is left empty; the text goes to item 1, the last valid index.
  r.setOtherSolutionResultNumberOfItems(0, 0, 2);
  r.setOtherSolutionResultItem(0, 0, 1, "ri" + s);

  r.setNumberOfSolverOutputs(2);
  r.setSolverOutputName(0, "pn" + s);
  r.setSolverOutputCategory(0, "pc" + s);
  r.setSolverOutputDescription(0, "pd" + s);
  r.setSolverOutputNumberOfItems(0, 1);
  r.setSolverOutputItem(0, 0, "pi" + s);
}

}  // namespace

VqResult fullResult(const std::string& suffix) {
  VqResult result;
  // fillOtherResults() must stay after fillSolution(), since it addresses solution 0.
  fillSections(result, suffix);
  fillSolution(result, suffix);
  fillOtherResults(result, suffix);
  return result;
}

}  // namespace vq::test
