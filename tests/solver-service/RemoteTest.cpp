/*
 * Runs the program against a service that records its calls and whose answers a test can set, then
 * checks both what was printed and what was sent. `request` makes one call from the command line
 * in a process of its own, while `type` feeds several commands to one process, where the job ID
 * and the loaded files carry over from command to command. `optimumSentIn` solves a recorded
 * instance locally, so that a test can tell by its optimum which model went out.
 */
#include <gmock/gmock.h>

#include "Program.h"
#include "VqUtils/DocumentFrame.h"
#include "VqUtils/VersionInfo.h"
#include "support/LoopbackService.h"

namespace vq {
namespace {

using test::errorIn;
using test::objectiveIn;
using test::XmlDocument;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// GoogleTest makes a new fixture for each test, so recorded calls, job numbers and files do not
// carry over.
class Remote : public testing::Test {
 protected:
  /// What one request prints behind the banner.
  test::Run request(const std::string& method, const std::string& more = "") const {
    // `more` is passed as one argument even when it holds several options, as in "-vqol job -vqil
    // examples/linear.vqil", so the program has to split it. The quotes around the location are
    // part of the argument too.
    test::Run run = program.run(
        {"-serviceLocation", '"' + service.location() + '"', "-serviceMethod", method, more});
    EXPECT_EQ(run.status, 0);
    // Drops as many characters as the banner has, without comparing them, so that tests can match
    // the rest exactly.
    run.output.erase(0, getVersionInfo().size());
    return run;
  }

  test::Run type(const std::string& lines) const {
    return program.type("serviceLocation " + service.location() + "\n" + lines);
  }

  /// Each call so far as its method and the job ID in its options.
  std::vector<std::string> jobsCalled() const {
    // A call whose options hold no job ID appears with "(absent)", as in "solve (absent)".
    std::vector<std::string> jobs;
    for (const test::ServiceCall& call : service.calls()) {
      jobs.push_back(call.method + " " + XmlDocument(call.vqol).text("//general/jobID"));
    }
    return jobs;
  }

  /// The optimum of the instance that a call has carried.
  double optimumSentIn(const test::ServiceCall& call) const {
    program.write("sent", call.vqil);
    return objectiveIn(program.run({"-vqil", "sent"}).result());
  }

  test::LoopbackService service;
  test::Program program;
};

TEST_F(Remote, AWholeJobFromTheCommandLine) {
  program.installBrowser("b");
  program.write("question", "<vqpl>how?</vqpl>");
  program.write("job", "<vqol><general><jobID>job-1</jobID></general></vqol>");

  EXPECT_EQ(request("getJobID").output, "job-1\n");
  EXPECT_EQ(request("send", "-vqol job -vqil examples/linear.vqil").output, "Result of send: 1\n");
  EXPECT_EQ(request("knock", "-vqol job -vqplInput question").output,
            "<vqpl><jobID>job-1</jobID><state>finished</state></vqpl>\n");
  EXPECT_THAT(request("retrieve", "-vqol job -vqrl r -browser ./b").output,
              StartsWith("browser: 1 [r] "));
  EXPECT_EQ(XmlDocument(program.read("r")).text("//instanceName"), "workshop");
  // The process text goes to the file, whose quoted name holds a space, and the output stays empty
  // although a browser is named.
  EXPECT_EQ(request("kill", "-vqol job -vqplOutput \"p q\" -browser ./b").output, "");
  EXPECT_EQ(program.read("p q"), "<vqpl><jobID>job-1</jobID><state>killed</state></vqpl>");

  EXPECT_THAT(service.methods(), ElementsAre("getJobID", "send", "knock", "retrieve", "kill"));
  EXPECT_EQ(service.calls()[1].vqil, program.read("examples/linear.vqil"));
  EXPECT_EQ(service.calls()[2].vqpl, "<vqpl>how?</vqpl>");
  EXPECT_EQ(service.calls()[4].vqol, program.read("job"));
}

TEST_F(Remote, SolveSendsAConvertedFileAndEmptyOptions) {
  // The entity has to come out as it went in, neither decoded to a bare "&" nor escaped once more.
  service.answerWith("solve", "<vqrl>a &amp; b</vqrl>");
  EXPECT_THAT(request("solve", "-nl examples/fence.nl").output,
              EndsWith("<vqrl>a &amp; b</vqrl>\n"));
  const test::ServiceCall call = service.calls().at(0);
  EXPECT_NEAR(optimumSentIn(call), 1250, 1e-5);
  // Without an options file the service still gets a complete document, with its namespaces but no
  // content.
  EXPECT_EQ(call.vqol, concat(xmlDeclaration, " <vqol xmlns=\"", formatNamespace, "\" xmlns:xs=\"",
                              xmlSchemaNamespace, "\" xmlns:xsi=\"", xmlSchemaInstanceNamespace,
                              "\" xsi:schemaLocation=\"", schemaLocation("VqoL"), "\"></vqol>"));
}

TEST_F(Remote, AFailedConversionIsPrintedAndDeliveredAndNothingIsSent) {
  for (const std::string method : {"solve", "send"}) {
    const test::Run run = request(method, "-mps missing");
    EXPECT_THAT(run.output, HasSubstr(errorIn(run.result()) + "\n<?xml"));
  }
  // Not even `getJobID` is called, which `send` otherwise does first when it has no job ID.
  EXPECT_THAT(service.methods(), ElementsAre());
}

TEST_F(Remote, AnErrorDocumentIsNeverAJobID) {
  service.failWith("getJobID", "out of IDs");
  const test::Run run = type("vqil examples/linear.vqil\ngetJobID\nsend\nlist\n");
  ASSERT_EQ(run.results().size(), 2);
  for (const std::string& result : run.results()) {
    EXPECT_THAT(errorIn(XmlDocument(result)), EndsWith("SOAP error message: out of IDs"));
  }
  EXPECT_THAT(run.output, Not(HasSubstr("Job ID = ")));
  // The second `getJobID` comes from `send`, which still has no ID after the first failure and
  // asks again. As that fails too, nothing is sent.
  EXPECT_THAT(service.methods(), ElementsAre("getJobID", "getJobID"));
}

TEST_F(Remote, ARefusedSendPrintsZeroAndTheReasonIfThereIsOne) {
  service.answerWith("send", "false");
  EXPECT_EQ(request("send").output, "Result of send: 0\n");
  // The reason contains the word "true" and must still not be read as a success.
  service.failWith("send", "true trouble");
  const test::Run run = request("send");
  EXPECT_THAT(run.output, StartsWith("Result of send: 0\n"));
  EXPECT_THAT(errorIn(run.result()), EndsWith("true trouble"));
}

TEST_F(Remote, AProcessTextThatCannotBeWrittenGivesAnErrorResult) {
  EXPECT_EQ(errorIn(request("knock", "-vqplOutput no/folder").result()),
            " There was a problem opening the file: no/folder\n");
}

TEST_F(Remote, ANamedPipeWhoseReaderHasLeftIsNotOpenedAgain) {
  // A mebibyte is more than a pipe holds by default on Linux, so the program is still writing when
  // `head` leaves after 10 bytes. The error result is meant for the same pipe, and opening that
  // without a reader would block; `timeout` would then end the run with 124 instead of the
  // expected 1.
  service.answerWith("knock", "<vqpl>" + std::string(1 << 20, 'x') + "</vqpl>");
  program.write("question", "<vqpl/>");
  const test::Run run = program.shell(
      "mkfifo o.fifo; { head -c 10 o.fifo >/dev/null & }; timeout 60 \"$0\" -serviceLocation " +
      service.location() +
      " -serviceMethod knock -vqplInput question -vqplOutput o.fifo -vqrl o.fifo");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr(" There was a problem writing the file: o.fifo\n"));
}

TEST_F(Remote, BuiltOptionsFollowTheJobIDAndLoadedOnesStay) {
  program.write("question", "<vqpl/>");
  program.write("job", "<vqol><general><jobID>mine</jobID></general></vqol>");
  // `send` fetches job-1 for itself, and the `solve` behind it goes without an ID although
  // `retrieve` still uses job-1. The typed `getJobID` brings job-2 for `kill`. Once the file with
  // "mine" is loaded, a further `getJobID` no longer changes the ID that is sent.
  type(
      "vqil examples/linear.vqil\nvqplInput question\nknock\nsolve\nsend\nsolve\nretrieve\n"
      "getJobID\nkill\nvqol job\ngetJobID\nkill\nsolve\n");
  EXPECT_THAT(jobsCalled(),
              ElementsAre("knock (absent)", "solve (absent)", "getJobID (absent)", "send job-1",
                          "solve (absent)", "retrieve job-1", "getJobID (absent)", "kill job-2",
                          "getJobID mine", "kill mine", "solve mine"));
}

TEST_F(Remote, AConvertedInstanceGivesWayToANewFileAndALoadedOneDoesNot) {
  // The optima tell the models apart: 12 for feed, 1250 for fence and 850 for linear. The last
  // `nl` comes after a loaded `vqil`, so linear is sent and not fence.
  type(
      "mps examples/feed.mps\nsolve\nnl examples/fence.nl\nsolve\n"
      "vqil examples/linear.vqil\nnl examples/fence.nl\nsolve\n");
  const std::vector<test::ServiceCall> calls = service.calls();
  ASSERT_EQ(calls.size(), 3);
  EXPECT_NEAR(optimumSentIn(calls[0]), 12, 1e-9);
  EXPECT_NEAR(optimumSentIn(calls[1]), 1250, 1e-5);
  EXPECT_NEAR(optimumSentIn(calls[2]), 850, 1e-9);
}

}  // namespace
}  // namespace vq
