/*
 * Plays whole sessions at the program's prompt by feeding typed lines to its standard input.
 * Options stay in force from one command to the next, so the order of the typed lines is part of
 * what each test checks. Two tests compare the complete output, while others look at the results
 * in between and at how often an input file is read. The session ends with status 0 even after
 * failed commands.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "Program.h"
#include "VqUtils/VersionInfo.h"
#include "solver-service/HelpTexts.h"

namespace vq {
namespace {

using test::objectiveIn;
using test::XmlDocument;
using testing::EndsWith;
using testing::HasSubstr;

const std::string greeting = getVersionInfo() +
                             "At the prompt enter a valid command or option value pair.\n"
                             "Enter the \"solve\" command to optimize.\n"
                             "Type \"quit\" or \"exit\" to leave the application. \n"
                             "Type \"help\" or \"?\" for a list of valid options.\n\n";
const std::string prompt = "Please enter a command, or an option followed by an option value: ";
const std::string listing = "HERE ARE THE OPTION VALUES SO FAR:\n";

TEST(Interactive, Transcript) {
  const std::string invalid = "\nYou did not enter a valid option.\n";
  const std::string location =
      "\nA service location is required\nPlease the URL of the remote service: ";
  const std::string noInstance =
      "\nYou did not specify an optimization instance!!!\n"
      "Please enter file format option (vqil, nl, or mps) \n"
      "followed by the option value which is the file location. \n\n\n";
  // Each row pairs typed text with the full answer, and later rows depend on earlier ones. The
  // location typed after kill is kept and listed by the row "nl missing", and reset clears the
  // solver chosen before it. A row with a line break also answers the follow-up question. In "my
  // file" the first word becomes the file name, and the rest is read as a new option and fails at
  // its f. After exit the word list gets no answer.
  const std::pair<std::string, std::string> dialogue[] = {
      {"", invalid},
      {"-vqil a.vqil", invalid},
      {"solver\tclp", invalid},
      {"browser b", invalid},
      {"?", get_options() + "\n\n"},
      {"help me", get_options() + "\n\n"},
      {"solve", noInstance},
      {"  solver   CLP ignored", listing + "Selected Solver = CLP\n\n"},
      {"dat missing", listing + "Selected Solver = clp\n\n"},
      {"reset", "\nAll options reset.\n\n"},
      {"vqil\n", "Please enter the name of an vqil file: " + listing +
                     " Could not read the given file: \n\n"},
      {"vqrl\nmy file",
       "Please enter the name of an vqrl file: encountered a spurious character in the lexer\n"
       "The first character is: f\n\n"},
      {"list", listing + "VqrL file = my\n\n"},
      {"retrieve\n", location + "\nCannot retrieve: no JobID and no VqoL file\n\n"},
      {"kill\nsomewhere", location + "\nCannot kill: no JobID and no VqoL file\n\n"},
      {"knock", "\nCannot knock -- no VqplInputFile specificed\n\n"},
      {"nl missing",
       listing + "VqrL file = my\nNL File Name = missing\n" +
           "Service Location = somewhere\n Could not read the given file: missing\n\n"},
      {"solve", noInstance},
      {"exit\nlist", ""},
  };
  std::string typed;
  std::string expected = greeting;
  for (const auto& [lines, answer] : dialogue) {
    typed += lines + "\n";
    // The prompt comes before each answer, including the last, where exit leaves nothing behind
    // it.
    expected += prompt + answer;
  }
  const test::Run run = test::Program().type(typed);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, expected);
}

TEST(Interactive, EndsWithTheInputOrAScannedQuit) {
  const std::string vqrlPrompt = prompt + "Please enter the name of an vqrl file: " + listing;
  // The end of input acts like quit. If it comes right after vqrl, the value is missing, so the
  // options are listed empty and one more prompt appears before the end. A quit found behind a
  // value still lets the listing finish, but the line after it is not read.
  const std::pair<std::string, std::string> cases[] = {
      {"", prompt},
      {"quit\nlist\n", prompt},
      {"vqrl", vqrlPrompt + "\n" + prompt},
      {"vqrl\nr quit\nlist\n", vqrlPrompt + "VqrL file = r\n\n"},
  };
  for (const auto& [typed, output] : cases) {
    const test::Run run = test::Program().type(typed);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, greeting + output);
  }
}

TEST(Interactive, SolvesOneInstanceAfterAnotherAndSurvivesFailures) {
  const test::Program program;
  // There are five solves. A failed "vqil missing" leaves the integer instance loaded, so the
  // third solve still gives 21. The fourth cannot open its result file and the session goes on,
  // and the fifth writes to "my result".
  const test::Run run = program.type(
      "mps examples/feed.mps\nsolve\n"
      "nl examples/fence.nl\nsolve\n"
      "vqil examples/integer.vqil\nvqil missing\nsolve\n"
      "vqrl no/folder\nsolve\n"
      "vqrl\n\"my result\"\nsolve\n");
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> results = run.results();
  // Three results reach the output, as the last two solves were directed to files. The assertion
  // guards the indexing below.
  ASSERT_EQ(results.size(), 3);
  EXPECT_NEAR(objectiveIn(XmlDocument(results[0])), 12, 1e-9);
  EXPECT_NEAR(objectiveIn(XmlDocument(results[1])), 1250, 1e-5);
  EXPECT_NEAR(objectiveIn(XmlDocument(results[2])), 21, 1e-9);
  EXPECT_THAT(run.output, HasSubstr("opening the file: no/folder\n\n" + prompt));
  EXPECT_THAT(run.output, EndsWith("\nSolve command executed. Please see \"my result\" for "
                                   "results.\n\n" +
                                   prompt));
  EXPECT_NEAR(objectiveIn(XmlDocument(program.read("my result"))), 21, 1e-9);
}

// The prompt reads an MPS file when it is named, and a solve converts what it read: a named pipe
// can be read only once, and a second reader would wait for a second writer. A run still waiting
// long after the file was written is stopped, and so fails.
TEST(Interactive, AnMpsFileOrAStreamedNlFileIsReadOnceWhenItIsNamed) {
  const std::string typing = "type() { printf '%s\n' \"$@\" | timeout 60 \"$0\"; }; ";
  // The value that is not a number marks the row in which no solve may happen. There, unlike with
  // vqil, naming a missing mps file drops the instance read before it.
  const std::pair<std::string, double> cases[] = {
      {"mkfifo named.mps && { timeout 60 cat examples/feed.mps >named.mps & } && "
       "type 'mps named.mps' solve",
       12},
      {"gzip -c examples/feed.mps >packed && type 'mps packed' solve", 12},
      {"type 'mps examples/feed.mps' 'mps missing.mps' solve", std::nan("")},
      // The AMPL library reads a regular nl file again, and what the prompt read of a stream.
      {"mkfifo named.nl && { timeout 60 cat examples/fence.nl >named.nl & } && "
       "type 'nl named.nl' solve",
       1250},
  };
  for (const auto& [command, objective] : cases) {
    SCOPED_TRACE(command);
    const test::Run run = test::Program().shell(typing + command);
    EXPECT_EQ(run.status, 0);
    // A comparison with == could not find this row, since such a value is unequal even to itself.
    if (std::isnan(objective)) {
      EXPECT_THAT(run.output, HasSubstr(" Could not read the given file: missing.mps\n"));
      EXPECT_THAT(run.output, HasSubstr("You did not specify an optimization instance!!!"));
      EXPECT_THAT(run.results(), testing::IsEmpty());
    } else {
      EXPECT_NEAR(objectiveIn(run.result()), objective, 1e-6);
    }
  }
}

TEST(Interactive, APromptArrivesBeforeItsAnswerIsRead) {
  // The answer is typed only once the prompt is in the file.
  const test::Run run = test::Program().shell(
      "touch out; for i in $(seq 600); do grep -q 'value: $' out && echo list && break; sleep 0.05;"
      "done | \"$0\" >out; cat out");
  // The loop looks for the prompt up to 600 times, 0.05 seconds apart, which is about 30 seconds.
  // A program that held its prompt back until it had input would never be sent list, and the
  // listing would be absent here. The second prompt is the one that meets the end of input.
  EXPECT_EQ(run.output, greeting + prompt + listing + "\n" + prompt);
}

}  // namespace
}  // namespace vq
