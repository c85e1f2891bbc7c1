/*
 * Runs the program as a user would, with arguments or through a shell, and checks its exit status,
 * both output streams and the files it leaves. A failed request still ends with 0 and reports its
 * failure in an error result; status 1 is for a start that fails or a result that cannot be
 * delivered. Later tests put the program under awkward conditions: pipes, signals, closed streams,
 * full devices and little memory. In the shell commands, "$0" stands for the program.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Program.h"
#include "VqUtils/Text.h"
#include "VqUtils/VersionInfo.h"
#include "solver-service/HelpTexts.h"

namespace vq {
namespace {

using test::errorIn;
using test::objectiveIn;
using test::XmlDocument;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// GoogleTest builds a new fixture for each test, so files written through program do not leak into
// another test. Within one test they stay, and later runs can read what earlier ones left.
class CommandLine : public testing::Test {
 protected:
  test::Program program;
};

TEST_F(CommandLine, HelpWinsOverVersionAndNeitherReadsAFile) {
  const test::Run help = program.run({"-v", "--help", "-vqil", "missing"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.output, getVersionInfo() + "\n\n" + get_help() + "\n");
  // The number of line breaks is pinned, so adding or removing a line of the help text means
  // changing this number too.
  EXPECT_EQ(std::ranges::count(get_help(), '\n'), 70);

  const test::Run version = program.run({"--version", "-vqil", "missing"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, getVersionInfo() + "\n\n" + get_version() + "\n");
}

// A missing file named by -config, -vqil, -vqol or -vqplInput stops the start and gives 1. A
// missing mps file, an unknown service method or an absent location comes up only when the request
// is carried out, and gives 0. Either way the reason is found in an error result, and standard
// error stays empty.
TEST_F(CommandLine, AFailedStartEndsWithOneAndAFailedRequestWithZero) {
  program.write("broken.vqil", "<vqil><instanceHeader/><instanceData><oops");
  const std::string unreadable = " Could not read the given file: missing\n";
  const std::string noLocation = "please specify service location (url)";
  // The two long -dat rows lie on either side of a length limit. Counted with one space between
  // arguments, "-vqrl unused -dat " is 18 characters, and 4981 more make 4999, which is refused;
  // "-dat " with 4993 makes 4998, which gets through and fails later for another reason.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } cases[] = {
      {{"-config", "missing"}, 1, unreadable},
      {{"-vqil", "missing"}, 1, unreadable},
      {{"-vqil", "absent", "-vqol", "missing"}, 1, unreadable},
      {{"-vqplInput", "missing"}, 1, unreadable},
      {{"<", "-vqrl", "unused"}, 1, "The first character is: <\n"},
      {{"\xFF"}, 1, "The first character is: "},
      {{"-vqrl", "unused", "-dat", std::string(4981, 'x')}, 1, "has too many characters"},
      {{"-dat", std::string(4993, 'x')}, 0, "specified locally but GAMSIP not present"},
      {{"quit"}, 0, "given for a local solve --- \n information in the vqol file is ignored"},
      {{"-vqil", "broken.vqil"}, 0, ""},
      {{"-mps", "missing"}, 0, "missing"},
      {{"-serviceMethod", "send", "-nl", "examples/fence.nl"}, 0, noLocation},
      {{"-serviceMethod", "getJobID"}, 0, noLocation},
      {{"-serviceMethod", "retrieve"}, 0, noLocation},
      {{"-serviceMethod", "kill", "-vqplOutput", "unused"}, 0, noLocation},
      {{"-serviceMethod", "knock"}, 0, noLocation},
      {{"-serviceMethod", "retrieve", "-serviceLocation", "localhost/"}, 0, "there is no JobID"},
      {{"-serviceMethod", "kill", "-serviceLocation", "localhost/"}, 0, "there is no JobID"},
      {{"-dat", "x", "-serviceLocation", "localhost/"}, 0, "without GAMSUTILS configured"},
  };
  for (const auto& [arguments, status, message] : cases) {
    // The trace is cut at 100 characters, or a failure in a row with thousands of x would flood
    // the log.
    SCOPED_TRACE(testing::PrintToString(arguments).substr(0, 100));
    const test::Run run = program.run(arguments);
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.result().text("//generalStatus/@type"), "error");
    EXPECT_THAT(errorIn(run.result()), HasSubstr(message));
  }
  // Several rows name this file for output, but each of them fails before anything is written
  // there.
  EXPECT_FALSE(std::filesystem::exists(program.pathOf("unused")));
}

TEST_F(CommandLine, TheConfigurationFileHasTheLastWord) {
  // The file repeats options from the command line and wins: feed.mps replaces missing, and out
  // replaces unused. The solver is not repeated, so DyLP stays. Line breaks of both kinds separate
  // words, the dash before vqrl may be left out, and the -config inside the file is not followed,
  // since missing does not exist.
  program.write("my settings", "-mps\n  examples/feed.mps\r\n-config missing vqrl out");
  const test::Run run = program.run(
      {"-config", "\"my settings\"", "-mps", "missing", "-vqrl", "unused", "-solver", "DyLP"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.results().empty());
  const XmlDocument result(program.read("out"));
  EXPECT_NEAR(objectiveIn(result), 12, 1e-9);
  EXPECT_THAT(result.text("//solverInvoked"), HasSubstr("dylp"));
}

TEST_F(CommandLine, AnMpsFileGivesItsAnswerHoweverItArrives) {
  // Each command hands examples/feed.mps to the program in its own way. A run that is still
  // waiting long after all of it has been written is stopped, and so fails.
  const std::string solve = "solve() { timeout 60 \"$0\" -mps \"$@\"; }; feed=examples/feed.mps; ";
  // The name may lack its ending, as copy does for copy.mps and packed.mps does for
  // packed.mps.bz2. The file packed has no ending at all, so its compression can only be known
  // from its content. The /dev/fd/3 row empties standard input, which proves that the data came
  // through the named descriptor.
  const std::string commands[] = {
      "solve $feed",
      "cp $feed copy.mps && solve copy",
      "gzip -c $feed >packed && solve packed",
      "bzip2 -c $feed >packed.mps.bz2 && solve packed.mps",
      "cat $feed | solve /dev/fd/3 3<&0 </dev/null",
      "cat $feed | solve /dev/stdin",
      "gzip -c $feed | solve -",
      "bzip2 -c $feed | solve stdin",
      "mkfifo named.mps && { timeout 60 cat $feed >named.mps & } && solve named",
      "mkfifo named.gz && { gzip -c $feed | timeout 60 cat >named.gz & } && solve named.gz",
  };
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const test::Run run = program.shell(solve + command);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_NEAR(objectiveIn(run.result()), 12, 1e-9) << errorIn(run.result());
  }
}

TEST_F(CommandLine, AnNlFileFromANamedPipeIsScreenedAsAPlainFileIs) {
  std::string deep = program.read("examples/fence.nl");
  std::string negations;
  for (int i = 0; i < 200'000; ++i) negations += "o16\n";
  // In an nl file o16 is a negation, so 200,000 of them in front of the first o2 nest the
  // expression far beyond the 32768 levels that are allowed. The insertion changes deep in place.
  program.write("deep.nl", deep.insert(deep.find("o2\t"), negations));
  std::string damaged = program.read("examples/fence.nl");
  // Only the two characters v1 are replaced. The tab and the remark after them stay, and so they
  // reappear in the complaint expected below.
  program.write("damaged.nl", damaged.replace(damaged.find("v1\t"), 2, "v99999"));

  // The meaning of outcome depends on the row: with a nonzero status it is the whole of standard
  // error, 1250 is an optimum, and other text is the end of the error message. Messages name
  // np.nl, the pipe that the user gave. The name np has to find the same pipe.
  const struct {
    std::string file, name;
    int status;
    std::string outcome;  ///< the optimum, the refusal or the library's complaint
  } cases[] = {
      {"examples/fence.nl", "np.nl", 0, "1250"},
      {"examples/fence.nl", "np", 0, "1250"},
      {"deep.nl", "np.nl", 0, "np.nl: an expression is nested more than 32768 levels deep"},
      {"damaged.nl", "np.nl", 1, "bad line 16 of np.nl: v99999\t# and width\n"},
  };
  for (const auto& [file, name, status, outcome] : cases) {
    SCOPED_TRACE(file + " as " + name);
    const test::Run run =
        program.shell(concat("rm -f np.nl && mkfifo np.nl && { timeout 60 cat ", file,
                             " >np.nl & } && timeout 60 \"$0\" -nl ", name));
    EXPECT_EQ(run.status, status);
    if (status != 0) {
      EXPECT_EQ(run.errors, outcome);
    } else if (outcome == "1250") {
      EXPECT_NEAR(objectiveIn(run.result()), 1250, 1e-6) << errorIn(run.result());
    } else {
      EXPECT_THAT(errorIn(run.result()), EndsWith(outcome));
    }
  }
}

TEST_F(CommandLine, ASignalThatEndsTheProgramRemovesTheCopyOfAnNlPipeFirst) {
  // The program copies what it read from the pipe into TMPDIR. It is traced, and the signal is
  // sent at its first system call after the copy appears, or after it has bytes, so that the
  // signal finds the copy there however fast the program is.
  const std::string temporary = program.pathOf("tmp");
  std::filesystem::create_directory(temporary);
  // Builds the condition that decides when the signal is sent. Size 0 holds as soon as a file
  // exists, even an empty one, and size 1 needs a byte in it. The size is captured by value
  // because the parameter is gone by the time the inner lambda runs.
  const auto copyHasAtLeast = [&](std::uintmax_t size) {
    return [&temporary, size] {
      const std::filesystem::directory_iterator entries(temporary);
      return std::ranges::any_of(entries,
                                 [&](const auto& copy) { return copy.file_size() >= size; });
    };
  };
  // The last row starts the program with SIGHUP already ignored, as nohup does. It must stay
  // ignored, so that run goes on to its answer and removes the copy in the ordinary way.
  const struct {
    int signal;
    bool ignored;
  } cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGHUP, true}};
  for (const auto& [signal, ignored] : cases) {
    for (const std::uintmax_t size : {0, 1}) {
      SCOPED_TRACE(
          concat(strsignal(signal), ignored ? " ignored" : "", ", copy of ", size, "+ bytes"));
      const std::string pipe = program.pathOf("np.nl");
      // The pipe of the round before has to go first, because mkfifo fails on a name that exists.
      std::filesystem::remove(pipe);
      ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
      // Opening a pipe for writing waits until a reader opens it, so this needs its own thread.
      // The jthread joins at the end of the round, after the run.
      const std::jthread writer([&] { std::ofstream(pipe) << program.read("examples/fence.nl"); });
      const test::Run run =
          program.interrupted({"-nl", "np.nl"}, {"TMPDIR=" + temporary},
                              {.signal = signal, .when = copyHasAtLeast(size), .ignored = ignored});
      if (ignored) {
        EXPECT_EQ(run.status, 0);
        EXPECT_NEAR(objectiveIn(run.result()), 1250, 1e-6) << errorIn(run.result());
      } else {
        // A negative status means that the program was ended by the signal itself, for example -2
        // for SIGINT, and did not turn it into an ordinary exit code.
        EXPECT_EQ(run.status, -signal);
      }
      EXPECT_TRUE(std::filesystem::is_empty(temporary));
      // An expectation does not stop the test, so a copy left by a failed round is cleared here.
      // Otherwise it would satisfy the next round's condition at once.
      std::filesystem::remove_all(temporary);
      std::filesystem::create_directory(temporary);
    }
  }
}

// The result name holds a space, a semicolon, a command substitution and a star. A shell in
// between would split or expand it, so seeing it whole, as one argument, shows that it was passed
// on untouched.
TEST_F(CommandLine, QuotedValuesNameFilesAndTheBrowserGetsOneArgument) {
  program.installBrowser("my browser");
  for (const std::string format : {"vqil", "mps", "nl"}) {
    const std::string example = format == "vqil" ? "linear" : format == "mps" ? "feed" : "fence";
    program.write("a b." + format, program.read("examples/" + example + "." + format));
    const test::Run run = program.run({"-" + format, "\"a b." + format + "\"", "-vqrl",
                                       "\"r; $(exit) *\"", "-browser", "\"./my browser\""});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, EndsWith("browser: 1 [r; $(exit) *] </vqrl>\n"));
    EXPECT_EQ(errorIn(XmlDocument(program.read("r; $(exit) *"))), "(no error)");
  }
}

TEST_F(CommandLine, TheBrowserShowsTheErrorsOfASolveAndOfTheStartOnly) {
  program.installBrowser("b");
  // Cuts off as many characters as the version information has, which leaves what the browser
  // printed or what the program said about it.
  const auto outputOf = [&](const std::string& arguments) {
    return program.run({"-browser ./b -vqrl r", arguments}).output.substr(getVersionInfo().size());
  };
  EXPECT_EQ(outputOf("-serviceMethod solve"), "browser: 1 [r] </vqrl>\n");
  EXPECT_EQ(outputOf("-vqil missing"), "browser: 1 [r] </vqrl>\n");
  // This request fails for want of a location, yet the browser stays closed: it opens for a solve
  // or a failed start, not for other service methods.
  EXPECT_EQ(outputOf("-serviceMethod retrieve"), "");
  EXPECT_THAT(outputOf("vqrl"), Not(HasSubstr("browser:")));
  EXPECT_THAT(outputOf("-browser ./none"), StartsWith("Could not start the browser ./none: "));
}

TEST_F(CommandLine, AResultThatCannotBeWrittenEndsTheRunWithOne) {
  const std::string solve = "\"$0\" -vqil examples/linear.vqil ";
  // The rows fail at different moments: on opening, on writing, or on a reader that has left. In
  // the row with descriptors 3 and 4, opening the pipe both ways avoids waiting for a partner, and
  // closing 3 then removes the only reader. The yes row types without end, so the prompt has to
  // stop because its output fails.
  const struct {
    std::string command, output, errors;
  } cases[] = {
      {solve + "-vqrl no/folder", " There was a problem opening the file: no/folder\n"},
      {solve + "-vqrl /dev/full", " There was a problem writing the file: /dev/full\n"},
      {"\"$0\" -vqil missing -vqrl no/folder", "missing\n\n There was a problem opening the file"},
      {solve + ">/dev/full", "", "standard output"},
      {solve + ">&-", "", "standard output"},
      {"mkfifo pipe; exec 3<>pipe 4>pipe 3<&-; " + solve + ">&4", "", "standard output"},
      {"yes list | \"$0\" >/dev/full", "", "standard output"},
      // The reader of the named pipe leaves before the result has arrived; no other comes.
      {"mkfifo o.fifo; { head -c 10 o.fifo >/dev/null & }; timeout 60 \"$0\" -mps wide.mps "
       "-vqrl o.fifo",
       " There was a problem writing the file: o.fifo\n"},
  };
  // A model with 20,000 variables gives a long result, so that there is still much to write after
  // head has taken its 10 bytes and left.
  std::string wide = "NAME WIDE\nROWS\n N obj\n L c0\nCOLUMNS\n";
  for (int j = 0; j < 20'000; ++j) append(wide, "    x", j, " obj 1 c0 1\n");
  program.write("wide.mps", wide + "RHS\n    rhs c0 10000\nENDATA\n");
  for (const auto& [command, output, errors] : cases) {
    const test::Run run = program.shell(command);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_THAT(run.output, HasSubstr(output));
    EXPECT_THAT(run.errors, HasSubstr(errors));
  }
  // Once the result goes to a file, a full standard output no longer matters to the status.
  EXPECT_EQ(program.shell(solve + "-vqrl out >/dev/full").status, 0);
}

TEST_F(CommandLine, ASolveDoesNotDependOnTheStreamsAndSignalsThatItInherits) {
  const std::string solve = "\"$0\" -vqil examples/integer.vqil -vqrl r ";
  // With both streams closed, descriptors 0 and 1 are free, and the next files opened may receive
  // them. The result must still land complete in r.
  EXPECT_EQ(program.shell(solve + "<&- >&-").status, 0);
  EXPECT_NEAR(objectiveIn(XmlDocument(program.read("r"))), 21, 1e-9);

  program.write("fatal",
                "<vqol><optimization><solverOptions numberOfSolverOptions='1'>"
                "<solverOption solver='symphony' name='prep_level' value='none'/>"
                "</solverOptions></optimization></vqol>");
  // While SIGCHLD is ignored, the system discards how a child ended, and waiting for it fails. The
  // message with exit status 1 shows that the status was obtained in spite of what was inherited.
  program.shell("env --ignore-signal=CHLD " + solve + "-solver symphony -vqol fatal");
  EXPECT_THAT(errorIn(XmlDocument(program.read("r"))), HasSubstr("(exit status 1)"));
}

#ifndef __SANITIZE_ADDRESS__  // the sanitizer cannot start within a limit on address space
TEST_F(CommandLine, RunningOutOfMemoryGivesAnErrorResult) {
  // The limit is in units of 1024 bytes, roughly 400 MB of address space, and /dev/zero never
  // ends, so reading the instance must exhaust it. This happens during the start, hence status 1.
  const test::Run run = program.shell("ulimit -v 400000; exec \"$0\" -vqil /dev/zero");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(errorIn(run.result()), HasSubstr("memory"));

  // A request, which ends with its error result.
  const test::Run endless =
      program.shell("ln -s /dev/zero z.nl; ulimit -v 400000; exec timeout 60 \"$0\" -nl z.nl");
  EXPECT_EQ(endless.status, 0);
  EXPECT_EQ(errorIn(endless.result()), "there is not enough memory");
}
#endif

}  // namespace
}  // namespace vq
