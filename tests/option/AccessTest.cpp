/*
 * Builds the same option twice, once by reading a document with VqoLReader and once through the
 * setters of VqOption, and checks that IsEqual finds no difference. From that common content the
 * tests go on to the queries by key, by solver and by position, and to the sparse and dense views
 * of the indexed lists. Others check what is refused, with which text, and that a refused single
 * change leaves the option as it was. Tests on the fixture may change its option freely, since
 * each test gets a newly read one. Two tests lower a resource limit, one restoring it by a guard
 * object and one confining it to a child process.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "FullDocument.h"
#include "option/VqoLReader.h"
#include "support/Observe.h"

namespace vq {
namespace {

using test::errorOf;
using test::outputOf;
using testing::ElementsAre;
using testing::IsNan;

// Copies a dense answer into a vector for the matchers. T is deduced from the span itself, without
// conversions, so a query has to return exactly a span of const entries to be usable here.
template <class T>
std::vector<T> listed(std::span<const T> entries) {
  return {entries.begin(), entries.end()};
}

/// The first four parts of the full document.
void setRequest(VqOption& o) {
  // The keys are those of setOptionStr, which differ in places from the element names:
  // "solverName" fills solverToInvoke and "serviceType" fills the type element of the service
  // part. Values such as "0042" are text, so the leading zeros must survive.
  const std::pair<const char*, const char*> texts[] = {
      {"serviceURI", "http://localhost/solve"},
      {"serviceName", "night shift"},
      {"instanceName", "diet"},
      {"instanceLocation", "ftp://localhost/diet"},
      {"locationType", "ftp"},
      {"jobID", "0042"},
      {"solverName", "cbc"},
      {"license", "L-1"},
      {"userName", "ada"},
      {"password", "p#$*"},
      {"contact", "ada@localhost"},
      {"transportType", "smtp"},
      {"minDiskSpaceUnit", "kilobyte"},
      {"minMemoryUnit", "gigabyte"},
      {"minCPUSpeedUnit", "teraflops"},
      {"serviceType", "scheduler"},
      {"maxTimeUnit", "hour"},
      {"requestedStartTime", "2030-01-02T03:04:05-00:00"}};
  // The streamed key tells which row failed, as all rows share this one check.
  for (const auto& [key, text] : texts) EXPECT_TRUE(o.setOptionStr(key, text)) << key;
  // 12345678901 is beyond a 32-bit integer but exact in a double, so a setter that narrowed the
  // value would show up in the comparison.
  o.setOptionDbl("minDiskSpace", 12345678901);
  o.setOptionDbl("minMemory", 1.5);
  o.setOptionDbl("minCPUSpeed", 3);
  o.setOptionDbl("maxTime", 2.5);
  o.setOptionInt("minCPUNumber", 4);

  // An empty string stands for an attribute that the document leaves out: "g2" has neither value
  // nor description there. The order of the calls matters, because the lists are compared with,
  // and later read in, document order.
  o.setAnOtherGeneralOption("g1", "gv", "gd");
  o.setAnOtherGeneralOption("g2", "", "");
  o.setAnOtherSystemOption("sy", "syv", "");
  o.setAnOtherServiceOption("se", "", "sed");
  o.setAnOtherJobOption("jo", "", "");
  o.setAnotherJobDependency("first");
  o.setAnotherJobDependency("17");
  o.setAnotherRequiredDirectory("/rd");
  o.setAnotherRequiredFile("C:\\rf");
  o.setAnotherDirectoryToMake("dm");
  o.setAnotherFileToMake("fm");
  // The last argument is makeCopy. The document writes it for this pair alone, so false in the
  // calls below has to equal an attribute that is not there.
  o.setAnotherInputDirectoryToMove("id", "id2", true);
  o.setAnotherInputFileToMove("if", "if2", false);
  o.setAnotherOutputFileToMove("of", "of2", false);
  o.setAnotherOutputDirectoryToMove("od", "od2", false);
  o.setAnotherFileToDelete("fd");
  o.setAnotherDirectoryToDelete("dd");
  o.setAnotherProcessToKill("4711");
}

/// The optimization part of the full document.
void setOptimization(VqOption& o) {
  // These counts give the length of a dense array when its query is called without an argument.
  // With 4 variables, getInitVarValuesDense() has four entries although just the indexes 0 and 2
  // get a value below.
  o.setNumberOfVariables(4);
  o.setNumberOfObjectives(2);
  o.setNumberOfConstraints(3);
  o.setAnotherInitVarValue(0, -4.25);
  o.setAnotherInitVarValue(2, infiniteBound);
  // Text values form a list apart from the numeric ones, so index 1 here does not fill the gap
  // that the numeric list has at 1.
  o.setAnotherInitVarValueString(1, "say \"red\"");
  o.setAnotherInitBasisStatus(2, "unknown");
  o.setAnotherIntegerVariableBranchingWeight(1, 7);
  // Set index 5, two variables, group weight .5, then the variables 0 and 3 with the weights 8 and
  // 9. Both arrays are temporaries that live until the end of this statement, so the pointers are
  // good for the duration of the call and no longer.
  o.setAnotherSOSVariableBranchingWeight(5, 2, .5, std::array{0, 3}.data(),
                                         std::array{8., 9.}.data());
  // A set without variables needs no arrays, so null pointers go with the count 0.
  o.setAnotherSOSVariableBranchingWeight(6, 0, 1, nullptr, nullptr);
  // Objectives are numbered downwards from -1. Index -2 is therefore the second objective, and its
  // value 11 appears at position 1 of the dense array.
  o.setAnotherInitObjValue(-2, 11);
  o.setAnotherInitObjBound(-1, -infiniteBound, 12);
  o.setAnotherInitObjBound(-2, 13, infiniteBound);
  o.setAnotherInitConValue(1, 14);
  o.setAnotherInitDualVarValue(1, 0, 15);
  // The arguments are name, value, solver, category, type and description. "s1" and "s3" share the
  // solver "cbc" with "s2" between them, which lets a later test see that a selection skips
  // entries and keeps their order.
  o.setAnotherSolverOption("s1", "1", "cbc", "sc", "integer", "sd");
  o.setAnotherSolverOption("s2", "", "ipopt", "", "", "");
  o.setAnotherSolverOption("s3", "", "cbc", "", "", "");

  OtherVariableOption variable{.name = "ov",
                               .value = "vv",
                               .solver = "clp",
                               .category = "vc",
                               .type = "vt",
                               .description = "vd"};
  // The arguments after the index are value, lower bound and upper bound, all as text. The
  // objective and the constraint below fill one of the three each, "d" as lower and "e" as upper
  // bound, so swapped fields would be noticed.
  variable.addVar(1, "a", "b", "c");
  o.setAnOtherVariableOption(&variable);
  // The type is left at its default, which has to compare equal to the type="string" that the
  // document spells out. The same holds for the constraint below.
  OtherObjectiveOption objective{.name = "oo", .solver = "vol"};
  objective.addObj(-1, "", "d", "");
  o.setAnOtherObjectiveOption(&objective);
  OtherConstraintOption constraint{.name = "oc"};
  constraint.addCon(2, "", "", "e");
  o.setAnOtherConstraintOption(&constraint);
}

/// Passes what each list's query answers to its setter.
void copyLists(const VqOption& from, VqOption& to) {
  using O = VqOption;
  // Takes pointers to the count query, the list query and the setter of one list; it is generic
  // because the entry type differs from list to list. Naming a member this way needs a single
  // candidate, so an overload added to one of these members would stop the call from compiling.
  const auto copy = [&](auto count, auto get, auto set) {
    // The count query and the length of the list are separate answers and must agree, as the next
    // line passes the one as the length of the other.
    EXPECT_EQ((from.*count)(), countOf((from.*get)()));
    EXPECT_TRUE((to.*set)((from.*count)(), (from.*get)().data()));
  };
  copy(&O::getNumberOfOtherGeneralOptions, &O::getOtherGeneralOptions, &O::setOtherGeneralOptions);
  copy(&O::getNumberOfOtherSystemOptions, &O::getOtherSystemOptions, &O::setOtherSystemOptions);
  copy(&O::getNumberOfOtherServiceOptions, &O::getOtherServiceOptions, &O::setOtherServiceOptions);
  copy(&O::getNumberOfOtherJobOptions, &O::getOtherJobOptions, &O::setOtherJobOptions);
  copy(&O::getNumberOfJobDependencies, &O::getJobDependencies, &O::setJobDependencies);
  copy(&O::getNumberOfRequiredDirectories, &O::getRequiredDirectories, &O::setRequiredDirectories);
  copy(&O::getNumberOfRequiredFiles, &O::getRequiredFiles, &O::setRequiredFiles);
  copy(&O::getNumberOfDirectoriesToMake, &O::getDirectoriesToMake, &O::setDirectoriesToMake);
  copy(&O::getNumberOfFilesToMake, &O::getFilesToMake, &O::setFilesToMake);
  copy(&O::getNumberOfInputDirectoriesToMove, &O::getInputDirectoriesToMove,
       &O::setInputDirectoriesToMove);
  copy(&O::getNumberOfInputFilesToMove, &O::getInputFilesToMove, &O::setInputFilesToMove);
  copy(&O::getNumberOfOutputFilesToMove, &O::getOutputFilesToMove, &O::setOutputFilesToMove);
  copy(&O::getNumberOfOutputDirectoriesToMove, &O::getOutputDirectoriesToMove,
       &O::setOutputDirectoriesToMove);
  copy(&O::getNumberOfFilesToDelete, &O::getFilesToDelete, &O::setFilesToDelete);
  copy(&O::getNumberOfDirectoriesToDelete, &O::getDirectoriesToDelete, &O::setDirectoriesToDelete);
  copy(&O::getNumberOfProcessesToKill, &O::getProcessesToKill, &O::setProcessesToKill);
  copy(&O::getNumberOfInitVarValues, &O::getInitVarValuesSparse, &O::setInitVarValuesSparse);
  copy(&O::getNumberOfInitVarValuesString, &O::getInitVarValuesStringSparse,
       &O::setInitVarValuesStringSparse);
  copy(&O::getNumberOfInitialBasisVariables, &O::getInitBasisStatusSparse,
       &O::setInitBasisStatusSparse);
  copy(&O::getNumberOfIntegerVariableBranchingWeights, &O::getIntegerVariableBranchingWeightsSparse,
       &O::setIntegerVariableBranchingWeightsSparse);
  copy(&O::getNumberOfSOS, &O::getSOSVariableBranchingWeightsSparse,
       &O::setSOSVariableBranchingWeights);
  copy(&O::getNumberOfInitObjValues, &O::getInitObjValuesSparse, &O::setInitObjValuesSparse);
  copy(&O::getNumberOfInitObjBounds, &O::getInitObjBoundsSparse, &O::setInitObjBoundsSparse);
  copy(&O::getNumberOfInitConValues, &O::getInitConValuesSparse, &O::setInitConValuesSparse);
  copy(&O::getNumberOfInitDualVarValues, &O::getInitDualVarValuesSparse,
       &O::setInitDualVarValuesSparse);
  // The "All" query is the one that takes no solver name, which is the form the lambda can call.
  copy(&O::getNumberOfOtherVariableOptions, &O::getAllOtherVariableOptions,
       &O::setOtherVariableOptions);
  copy(&O::getNumberOfOtherObjectiveOptions, &O::getAllOtherObjectiveOptions,
       &O::setOtherObjectiveOptions);
  copy(&O::getNumberOfOtherConstraintOptions, &O::getAllOtherConstraintOptions,
       &O::setOtherConstraintOptions);
  copy(&O::getNumberOfSolverOptions, &O::getAllSolverOptions, &O::setSolverOptions);
}

// Members are initialized in the order of their declaration, so the reader has to stay above the
// reference that is bound to its result.
class FullOption : public testing::Test {
 protected:
  VqoLReader reader;
  VqOption& full = *reader.readVqoL(test::fullDocument);
};

// Covers three ways to the same content: adding entry by entry, replacing each list with the
// document's, and replacing each list with itself.
TEST_F(FullOption, IsWhatTheSettersBuild) {
  VqOption built;
  setRequest(built);
  setOptimization(built);
  EXPECT_TRUE(built.IsEqual(&full));

  // The lists of the built option are already full here. A setter that appended instead of
  // replacing would leave two entries where the document has one, and the comparison would fail.
  copyLists(full, built);
  EXPECT_TRUE(built.IsEqual(&full));
  // Source and target are the same object, so each setter receives a pointer into the list it is
  // about to replace. It must take over the new entries before it gives up the old ones.
  copyLists(built, built);
  EXPECT_TRUE(built.IsEqual(&full));
}

TEST_F(FullOption, AnswersByKey) {
  // The keys for reading are not those for writing: "locationType" is accepted by setOptionStr,
  // yet reads as empty here, where "instanceLocationType" is the key. Case counts too, so "JobID"
  // finds nothing. An unknown key gives an empty text and no error.
  const std::pair<const char*, const char*> texts[] = {{"instanceLocationType", "ftp"},
                                                       {"locationType", ""},
                                                       {"contactTransportType", "smtp"},
                                                       {"contact", "ada@localhost"},
                                                       {"jobID", "0042"},
                                                       {"JobID", ""},
                                                       {"solverToInvoke", "cbc"},
                                                       {"minMemoryUnit", "gigabyte"}};
  for (const auto& [key, text] : texts) EXPECT_EQ(full.getOptionStr(key), text) << key;
  EXPECT_EQ(full.getOptionDbl("minMemory"), 1.5);
  // An unknown key reads as 0, so the answer alone does not tell it from a stored zero. The
  // element is called minMemorySize but its key is "minMemory".
  EXPECT_EQ(full.getOptionDbl("minMemorySize"), 0);

  // The expected answers of the full option and of an empty one. What stands for absence depends
  // on the key, 0 for some and -1 for others, and -1 is also the answer to an unknown key, so
  // callers cannot treat the keys alike.
  const struct {
    const char* key;
    int present;
    int absent;
  } counts[] = {{"minCPUNumber", 4, 0},
                {"numberOfJobDependencies", 2, 0},
                {"numberOfConstraints", 3, -1},
                {"numberOfSOS", 2, -1},
                {"numberOfOtherVariableOptions", 1, 0},
                {"numberOfOtherObjectiveOptions", 1, 0},
                {"numberOfOtherConstraintOptions", 1, -1},
                {"numberOfSolverOptions", 3, -1},
                {"unknown", -1, -1}};
  for (const auto& [key, present, absent] : counts) {
    EXPECT_EQ(full.getOptionInt(key), present) << key;
    EXPECT_EQ(VqOption().getOptionInt(key), absent) << key;
  }
}

TEST_F(FullOption, SelectsEntries) {
  const auto all = full.getAllSolverOptions();
  // Compares addresses, not contents: the selection has to point at the entries of the list
  // itself. Entries 0 and 2 are "s1" and "s3".
  EXPECT_THAT(full.getSolverOptions("cbc"), ElementsAre(all[0].get(), all[2].get()));
  EXPECT_THAT(full.getSolverOptions("CBC"), ElementsAre());
  EXPECT_EQ(full.getOtherVariableOptions("clp").at(0)->name, "ov");
  EXPECT_EQ(full.getOtherObjectiveOptions("vol").at(0)->name, "oo");
  // An empty solver name selects the entry that names no solver.
  EXPECT_EQ(full.getOtherConstraintOptions("").at(0)->name, "oc");

  // The joined names show both the order of the parts, general, system, service, job, and the
  // order within a part: g1, g2, sy, se, jo.
  std::string names;
  for (const OtherOption* option : full.getAllOtherOptions()) names += option->name;
  EXPECT_EQ(names, "g1g2sysejo");
  EXPECT_EQ(full.getOtherOptions("service")[0]->name, "se");
  EXPECT_TRUE(full.getOtherOptions("optimization").empty());

  // The argument is a position in the list, not the index of the set. Position 0 holds the set
  // with index 5 and its two variables, while 5 as a position is past the end and gives -1.
  EXPECT_EQ(full.getNumberOfSOSVarBranchingWeights(0), 2);
  for (const int position : {-1, 2, 5}) {
    EXPECT_EQ(full.getNumberOfSOSVarBranchingWeights(position), -1);
  }
}

TEST_F(FullOption, DenseSettersInvertTheDenseQueries) {
  // A variable without an entry appears as NaN, which equals nothing, itself included, so it needs
  // a matcher of its own. Texts use the empty string for a gap.
  EXPECT_THAT(listed(full.getInitVarValuesDense()),
              ElementsAre(-4.25, IsNan(), infiniteBound, IsNan()));
  EXPECT_THAT(listed(full.getInitBasisStatusDense(3)), ElementsAre("", "", "unknown"));
  EXPECT_THAT(listed(full.getInitObjValuesDense()), ElementsAre(IsNan(), 11));
  // Dual bounds fill their gaps with 0 rather than NaN, so a gap looks the same as a bound of 0.
  EXPECT_THAT(listed(full.getInitDualVarUpperBoundsDense()), ElementsAre(0, 15, 0));

  // The setter has to skip the fillers: storing the NaN at 1 and 3 would make four entries out of
  // two. It also reads an array that the option itself keeps, so it must not drop that array
  // before it is done.
  full.setInitVarValuesDense(4, full.getInitVarValuesDense().data());
  full.setInitVarValuesStringDense(4, full.getInitVarValuesStringDense().data());
  // "optimal" is no basis status, and the comparison at the end requires that index 0 stays
  // without an entry, just like the empty text at index 1.
  full.setInitBasisStatusDense(3, std::array<std::string, 3>{"optimal", "", "unknown"}.data());
  full.setIntegerVariableBranchingWeightsDense(
      4, full.getIntegerVariableBranchingWeightsDense().data());
  full.setInitObjValuesDense(2, full.getInitObjValuesDense().data());
  // Both queries run before the setter does, so the lower and upper bounds need an array each; a
  // shared one would be overwritten by the second query.
  full.setInitObjBoundsDense(2, full.getInitObjLowerBoundsDense().data(),
                             full.getInitObjUpperBoundsDense().data());
  full.setInitConValuesDense(3, full.getInitConValuesDense().data());
  // Constraints 0 and 2 come back as the pair 0 and 0 and must not turn into entries. Constraint 1
  // has 0 and 15 and must stay, although its lower bound equals the filler.
  full.setInitDualVarValuesDense(3, full.getInitDualVarLowerBoundsDense().data(),
                                 full.getInitDualVarUpperBoundsDense().data());
  // The temporary reader lives until the end of this statement, so its result is compared while
  // the reader still exists.
  EXPECT_TRUE(full.IsEqual(VqoLReader().readVqoL(test::fullDocument)));
}

TEST_F(FullOption, DenseQueriesCheckTheIndexes) {
  // A count of 2 admits the variables 0 and 1, but there is a value for variable 2. Likewise one
  // objective admits just -1, while the value belongs to -2.
  EXPECT_EQ(errorOf([&] { return full.getInitVarValuesDense(2); }), "Variable index out of range");
  EXPECT_EQ(errorOf([&] { return full.getInitObjValuesDense(1); }), "Objective index out of range");
  EXPECT_EQ(errorOf([&] { return full.getInitConValuesDense(0); }),
            "Constraint index out of range");
}

TEST(OptionQueries, QueriesLeaveOutTheSlotsThatADocumentLeftUnfilled) {
  // Each list has room for one entry more than it holds; the slot left over is not an entry.
  VqoLReader reader;
  VqOption& option = *reader.readVqoL(R"(<vqol><optimization numberOfVariables="3"
      numberOfObjectives="2" numberOfConstraints="2">
    <variables numberOfOtherVariableOptions="2">
      <initialVariableValues numberOfVar="3"><var idx="0" value="1"/><var idx="1" value="2"/>
      </initialVariableValues>
      <initialBasisStatus numberOfVar="2"><var idx="2" value="atLower"/></initialBasisStatus>
      <other name="o" numberOfVar="0"></other>
    </variables>
    <objectives>
      <initialObjectiveBounds numberOfObj="2"><obj idx="-1" lbValue="1"/></initialObjectiveBounds>
    </objectives>
    <constraints>
      <initialConstraintValues numberOfCon="2"><con idx="0" value="3"/></initialConstraintValues>
      <initialDualValues numberOfCon="2"><con idx="0" lbDualValue="-1"/></initialDualValues>
    </constraints></optimization></vqol>)");
  EXPECT_THAT(listed(option.getInitVarValuesDense()), ElementsAre(1, 2, IsNan()));
  EXPECT_THAT(listed(option.getInitBasisStatusDense()), ElementsAre("", "", "atLower"));
  EXPECT_THAT(listed(option.getInitObjLowerBoundsDense()), ElementsAre(1, IsNan()));
  // Two kinds of absence side by side: objective -1 has an entry without an upper bound, which
  // means infinity, while objective -2 has no entry at all, which gives NaN.
  EXPECT_THAT(listed(option.getInitObjUpperBoundsDense()), ElementsAre(infiniteBound, IsNan()));
  EXPECT_THAT(listed(option.getInitConValuesDense()), ElementsAre(3, IsNan()));
  EXPECT_THAT(listed(option.getInitDualVarLowerBoundsDense()), ElementsAre(-1, 0));
  // The one given option names no solver and so matches the empty name. The unfilled slot must not
  // be counted as a second match.
  EXPECT_THAT(option.getOtherVariableOptions(""), testing::SizeIs(1));
}

/// Lowers the memory budget alone for as long as it lives: the budget heeds the smallest resource
/// limit, and the kernel enforces none on the resident size.
class ResidentSizeLimit {
 public:
  // Lowers the soft limit and leaves the hard one alone, since a process without privileges may
  // raise the soft limit again up to the hard one. The destructor depends on that.
  explicit ResidentSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_RSS, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_RSS, &lowered);
  }
  ~ResidentSizeLimit() { setrlimit(RLIMIT_RSS, &saved_); }
  // A copy would restore the saved limit when the first of the two objects died, while the other
  // was still in use.
  ResidentSizeLimit(const ResidentSizeLimit&) = delete;
  ResidentSizeLimit& operator=(const ResidentSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// A document may declare two billion variables for a few entries.
TEST_F(FullOption, ADenseArrayMustFitInMemory) {
  // The limit is 1 GiB, whereas two billion doubles would take 16,000,000,000 bytes. The object
  // has a name so that it lasts until the end of the test.
  const ResidentSizeLimit limit(rlim_t{1} << 30);
  const int huge = 2'000'000'000;
  full.setNumberOfVariables(huge);
  full.setNumberOfObjectives(huge);
  full.setNumberOfConstraints(huge);
  // Some queries take the count from the option and some are given it. The refusal names the same
  // attribute either way.
  const std::pair<std::function<void()>, std::string_view> cases[] = {
      {[&] { full.getInitVarValuesDense(); }, "numberOfVariables"},
      {[&] { full.getInitVarValuesStringDense(); }, "numberOfVariables"},
      {[&] { full.getInitBasisStatusDense(); }, "numberOfVariables"},
      {[&] { full.getIntegerVariableBranchingWeightsDense(huge); }, "numberOfVariables"},
      {[&] { full.getInitObjValuesDense(); }, "numberOfObjectives"},
      {[&] { full.getInitObjLowerBoundsDense(); }, "numberOfObjectives"},
      {[&] { full.getInitObjUpperBoundsDense(huge); }, "numberOfObjectives"},
      {[&] { full.getInitConValuesDense(); }, "numberOfConstraints"},
      {[&] { full.getInitDualVarLowerBoundsDense(); }, "numberOfConstraints"},
      {[&] { full.getInitDualVarUpperBoundsDense(huge); }, "numberOfConstraints"}};
  for (const auto& [query, count] : cases) {
    EXPECT_EQ(errorOf(query), concat(count, " is too large to fit in memory"));
  }
  // The length asked for is what matters, not the declared one: two entries fit although the
  // option still declares two billion objectives.
  EXPECT_THAT(listed(full.getInitObjValuesDense(2)), ElementsAre(IsNan(), 11));
}

#ifndef __SANITIZE_ADDRESS__  // the sanitizer cannot start within a limit on address space
// Under a limit of 1 GiB, each array fits in the budget on its own but not beside the first one,
// which its cache keeps: the allocation fails, and the query refuses as for a count too large.
TEST(OptionQueries, AnAllocationThatFailsIsRefusedAsATooLargeCount) {
  // Runs in the child process of the death test below. Lowering the hard limit cannot be undone
  // without privileges, and in the test process itself it would hamper every later test.
  const auto queriesUnderLimit = [] {
    const rlimit limit{rlim_t{1} << 30, rlim_t{1} << 30};
    setrlimit(RLIMIT_AS, &limit);
    VqOption option;
    // 90,000,000 doubles take 720,000,000 bytes, which is below the 1,073,741,824 of the limit,
    // but two such arrays need 1,440,000,000.
    const int count = 90'000'000;
    option.setNumberOfVariables(count);
    option.setNumberOfObjectives(count);
    option.setNumberOfConstraints(count);
    option.setAnotherInitVarValue(0, 1);
    option.setAnotherInitVarValueString(0, "x");
    option.setAnotherInitObjValue(-1, 2);
    option.setAnotherInitConValue(0, 3);
    // The order matters: the first query must succeed and keep its array, so that there is no room
    // for the later ones. The strings get a smaller count because 90,000,000 of them would exceed
    // the budget on their own; 20,000,000 at 32 bytes each take 640,000,000.
    const std::function<void()> queries[] = {
        [&] { option.getInitVarValuesDense(); }, [&] { option.getInitObjValuesDense(); },
        [&] { option.getInitConValuesDense(); },
        [&] { option.getInitVarValuesStringDense(20'000'000); }};
    for (const auto& query : queries) std::cerr << errorOf(query) << '\n';
    std::exit(0);
  };
  // The pattern is matched against what the child wrote to its error stream. It is anchored at
  // both ends, so any further output fails the test.
  EXPECT_EXIT(queriesUnderLimit(), testing::ExitedWithCode(0),
              "^\\(no error\\)\nnumberOfObjectives is too large to fit in memory\n"
              "numberOfConstraints is too large to fit in memory\n"
              "numberOfVariables is too large to fit in memory\n$");
}
#endif

TEST(OptionQueries, NameTheFirstRecordThatIsAbsent) {
  VqOption option;
  const auto absent = [](const char* element, const char* contents = "data") {
    return concat('<', element, "> object must be defined before getting the ", contents);
  };
  // With neither the job part nor its dependencies there, the outer record is the one that is
  // named.
  EXPECT_EQ(errorOf([&] { return option.getJobDependencies(); }), absent("job", "jobIDs"));
  EXPECT_EQ(errorOf([&] { return option.getSolverOptions("clp"); }), absent("optimization"));
  // Without an argument the query needs the declared count first, so the missing count is reported
  // and not the missing record. Given a count, as in the next check, it answers with a null array
  // instead of an error.
  EXPECT_EQ(errorOf([&] { return option.getInitConValuesDense(); }),
            "\"numberOfConstraints\" must be present to use dense methods");
  EXPECT_EQ(option.getInitVarValuesDense(5).data(), nullptr);

  // Each of these calls creates the records on its way, so the queries below get further than
  // before and name an inner record. The job part now exists, but not its filesToMake.
  option.setMaxTime(1);
  option.setInitVarValuesSparse(0, nullptr);
  EXPECT_EQ(errorOf([&] { return option.getFilesToMake(); }), absent("filesToMake", "paths"));
  EXPECT_EQ(errorOf([&] { return option.getInitObjBoundsSparse(); }), absent("objectives"));
  EXPECT_EQ(errorOf([&] { return option.getInitBasisStatusSparse(); }),
            absent("initialBasisStatus"));
  // The list now exists without entries. Even at length 0 its array is not null, which tells it
  // from the list that is absent above.
  EXPECT_NE(option.getInitVarValuesDense(0).data(), nullptr);
}

TEST_F(FullOption, ARefusalIsPrintedAndChangesNothing) {
  OtherObjectiveOption negative;
  negative.numberOfObj = -1;
  const double nan = std::nan("");
  // Each row is an operation that must return false and the line it must print. The rows on
  // setJobID and setVar rely on the document having filled those arrays, since a filled array is
  // what they are refused for.
  const std::pair<std::function<bool()>, std::string> cases[] = {
      {[&] { return full.setInstanceLocationType("LOCAL"); }, "location type not recognized."},
      {[&] { return full.setMinCPUSpeedUnit("byte"); }, "CPU speed unit not recognized."},
      {[&] { return full.setMinDiskSpace(nan); }, "disk space value cannot be NaN."},
      {[&] { return full.setOptionDbl("minMemory", nan); }, "memory size value cannot be NaN."},
      {[&] { return full.setMinCPUSpeed(nan); }, "CPU speed value cannot be NaN."},
      {[&] { return full.setMaxTime(nan); }, "time value cannot be NaN."},
      {[&] { return full.setMaxTime(-1); }, "time value cannot be negative."},
      {[&] { return full.setOptionDbl("minCPUSpeed", -DBL_MAX); },
       "CPU speed value cannot be negative."},
      {[&] { return full.setMinCPUNumber(-1); }, "CPU number cannot be negative."},
      {[&] { return full.setAnotherSOSVariableBranchingWeight(0, 0, nan, nullptr, nullptr); },
       "the group weight of the SOS cannot be NaN."},
      {[&] { return full.setAnOtherJobOption("", "v", "d"); },
       "the name of an option cannot be empty."},
      {[&] { return full.setAnotherFileToMake(""); }, "the path cannot be empty."},
      {[&] { return full.setAnotherInputFileToMove("", "", true); },
       "the \"from\" path cannot be empty."},
      {[&] { return full.job->dependencies->setJobID(0, nullptr); },
       "jobID array previously used."},
      {[&] { return full.optimization->variables->other[0]->setVar(0, nullptr); },
       "OtherVarOption array previously used."},
      {[&] { return full.setAnotherInitVarValue(-1, 1); },
       "the index of a variable cannot be negative."},
      {[&] { return full.setAnotherInitObjValue(0, 1); },
       "the index of an objective must be negative."},
      {[&] { return full.setAnotherInitConValue(-1, 1); },
       "the index of a constraint cannot be negative."},
      {[&] { return full.setAnotherInitBasisStatus(0, "optimal"); },
       "Illegal basis status optimal"},
      {[&] { return full.setAnotherSOSVariableBranchingWeight(0, -1, 1, nullptr, nullptr); },
       "the number of variables in the SOS cannot be negative."},
      {[&] { return full.setAnOtherObjectiveOption(&negative); },
       "the number of objectives in otherObjectiveOption cannot be negative."},
      {[&] { return full.setAnotherSolverOption("", "1", "clp", "", "", ""); },
       "the name of a solver option cannot be empty."}};
  for (const auto& [operation, text] : cases) {
    // The init-capture gives the structured binding a plain name, as not every compiler lets a
    // lambda capture such a binding directly.
    EXPECT_EQ(outputOf([&call = operation] { EXPECT_FALSE(call()); }), text + '\n');
  }
  // Through the key, a location type that is not recognized is refused without a message, unlike
  // the refusal by setInstanceLocationType above.
  EXPECT_EQ(outputOf([&] { EXPECT_FALSE(full.setOptionStr("instanceLocationType", "http")); }), "");
  EXPECT_TRUE(full.IsEqual(VqoLReader().readVqoL(test::fullDocument)));
}

TEST_F(FullOption, ARefusedReplacementLeavesItsListEmpty) {
  // A negative length is refused after the old list is gone: the document's one process is no
  // longer there.
  EXPECT_EQ(outputOf([&] { return full.setProcessesToKill(-1, nullptr); }),
            "length of process array cannot be negative.\n");
  EXPECT_EQ(full.getNumberOfProcessesToKill(), 0);

  SOSWeights good;
  SOSWeights negative;
  negative.numberOfVar = -1;
  SOSWeights unweighted;
  unweighted.groupWeight = std::nan("");
  // The valid set comes first, so the refusal strikes when one entry has already been acceptable.
  // The count of 0 below shows that no partial list remains.
  SOSWeights* sets[] = {&good, &negative, &unweighted};
  EXPECT_FALSE(full.setSOSVariableBranchingWeights(2, sets));
  EXPECT_EQ(full.getNumberOfSOS(), 0);
  // Starting two places on leaves a list of just the set whose weight is NaN, which isolates that
  // reason from the negative count.
  EXPECT_EQ(outputOf([&] { EXPECT_FALSE(full.setSOSVariableBranchingWeights(1, sets + 2)); }),
            "the group weight of the SOS cannot be NaN.\n");
  EXPECT_EQ(full.getNumberOfSOS(), 0);
  // A refusal does not block the list, and the same array is accepted when cut to its valid first
  // entry.
  EXPECT_TRUE(full.setSOSVariableBranchingWeights(1, sets));
}

// A quadratic setter would not get through this.
TEST(OptionSetters, SetAMillionDenseValues) {
  const std::vector<double> values(1'000'000, 2.5);
  VqOption option;
  option.setInitVarValuesDense(countOf(values), values.data());
  EXPECT_EQ(option.getNumberOfInitVarValues(), countOf(values));
}

TEST(OptionComparison, ASizeOfZeroMatchesAnyAndAMissingValueNone) {
  const OptimizationOption twelve{.numberOfVariables = 12};
  // The zero is on the side whose IsEqual is called. The next check shows that a size never set is
  // something else than 0 and does not match 12.
  EXPECT_TRUE(OptimizationOption{.numberOfVariables = 0}.IsEqual(&twelve));
  EXPECT_FALSE(OptimizationOption().IsEqual(&twelve));

  const InitVarValue missing;
  // An entry without a value is unequal even to itself, so identity is no shortcut to equality
  // here.
  EXPECT_FALSE(missing.IsEqual(&missing));
}

// The slot that a document left unfilled and an entry given with the same defaults answer
// differently, and a copy of a list answers as the list.
TEST(OptionComparison, AnUnfilledSlotEqualsNoGivenEntryAndCopiesKeepIt) {
  const std::string head = R"(<vqol><optimization numberOfObjectives="2"><objectives>
      <initialObjectiveBounds numberOfObj="2"><obj idx="-2" lbValue="1"/>)";
  const std::string tail = "</initialObjectiveBounds></objectives></optimization></vqol>";
  // Two readers, because both options have to exist at the same time.
  VqoLReader first;
  VqoLReader second;
  const VqOption& unfilled = *first.readVqoL(head + tail);
  const VqOption& given = *second.readVqoL(head + R"(<obj idx="-1"/>)" + tail);
  // Both directions are checked, as IsEqual is called on one side and could treat its own unfilled
  // slot differently from the other's.
  EXPECT_FALSE(unfilled.IsEqual(&given));
  EXPECT_FALSE(given.IsEqual(&unfilled));
  EXPECT_TRUE(unfilled.IsEqual(&unfilled));

  for (const VqOption* source : {&unfilled, &given}) {
    VqOption copy;
    // The size takes part in the comparison, so the copy needs the 2 that both documents declare;
    // the sparse setter is handed the bounds alone.
    copy.setNumberOfObjectives(2);
    const auto bounds = source->getInitObjBoundsSparse();
    // The source's two slots go through the setter, one of them unfilled in the first round.
    // Turning that slot into an ordinary entry for -1 would make the copy equal the other document
    // instead of its source.
    ASSERT_TRUE(copy.setInitObjBoundsSparse(countOf(bounds), bounds.data()));
    EXPECT_TRUE(copy.IsEqual(source));
  }
}

}  // namespace
}  // namespace vq
