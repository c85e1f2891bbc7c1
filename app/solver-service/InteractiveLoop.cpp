/*
 * Reads lines from a stream and turns each into a command or an option setting on a FrontEnd.
 * handle takes the first word and tries it as a command, then as an option, whose value is the
 * next word or the answer to a further question. Settings go directly into the FrontEnd's own
 * options, where the requests find them. Files that hold an instance, solver options or process
 * input are read as soon as they are named, so the commands work on texts loaded earlier.
 */
#include "solver-service/InteractiveLoop.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <string_view>

#include "VqUtils/Text.h"
#include "VqUtils/Words.h"
#include "solver-service/HelpTexts.h"
#include "solver-service/InputOutput.h"
#include "solver-service/ScanOptions.h"
#include "solvers/Failure.h"

namespace vq {
namespace {

struct OptionWord {
  std::string_view word;
  std::string_view prompt;
};

// A word added here must also be known to scanOptions, and needs a step in setOption if its file
// is to be read.
constexpr auto optionWords = std::to_array<OptionWord>({
    {"vqil", "Please enter the name of an vqil file: "},
    {"vqrl", "Please enter the name of an vqrl file: "},
    {"vqol", "Please enter the name of an vqol file: "},
    {"mps", "Please enter the name of an mps file: "},
    {"nl", "Please enter the name of an AMPL nl file: "},
    {"dat", "Please enter the name of an dat file: "},
    {"serviceLocation", "Please enter the serviceLocation: "},
    {"solver", "Please enter the name of the solver: "},
    {"vqplInput", "Please enter the name of an vqplInput file: "},
    {"vqplOutput", "Please enter the name of an vqplOutput file: "},
});

// Each word needs its own branch in runJobCommand, where a word without one would end up as a
// kill.
constexpr auto jobCommands = wordList("send", "getJobID", "retrieve", "kill", "knock");

/// A tab is part of a word.
constexpr std::string_view blanks = " ";

class Dialogue {
 public:
  Dialogue(FrontEnd& frontEnd, std::istream& input)
      : frontEnd_(frontEnd), options_(frontEnd.options), input_(input) {}

  void run() {
    while (!options_.quitWanted) {
      // Stands outside the try, so that a failure to print the prompt ends the loop instead of
      // being met again in every round.
      const std::string line =
          ask("Please enter a command, or an option followed by an option value: ");
      // Tested after the read: a last line without a line break is still handled, and the read
      // after it fails and ends the loop.
      if (!input_) return;
      try {
        handle(line);
      } catch (...) {
        std::cout << messageOfCurrentFailure() << '\n';
      }
    }
  }

 private:
  /// Empty at the end of the input.
  std::string ask(std::string_view prompt) {
    print(prompt);
    std::string line;
    std::getline(input_, line);
    return line;
  }

  void handle(std::string_view line) {
    const std::string_view word = takeWord(line, blanks);
    if (word == "quit" || word == "exit") {
      // The second word is taken only when the first is no command, so whatever follows a command
      // is ignored.
      options_.quitWanted = true;
    } else if (runCommand(word) || setOption(word, takeWord(line, blanks))) {
      std::cout << '\n';
    } else {
      std::cout << "\nYou did not enter a valid option.\n";
    }
  }

  /// False when the word is no command.
  bool runCommand(std::string_view word) {
    if (word == "solve") {
      solve();
    } else if (isOneOf(word, jobCommands)) {
      runJobCommand(word);
    } else if (word == "reset") {
      frontEnd_.reset_options();
      std::cout << "\nAll options reset.\n";
    } else if (word == "list") {
      listOptions(options_);
    } else if (word == "help" || word == "?") {
      std::cout << get_options() << '\n';
    } else {
      return false;
    }
    return true;
  }

  void solve() {
    if (options_.vqilText.empty() && options_.mpsText.empty() && options_.nlText.empty()) {
      std::cout << "\nYou did not specify an optimization instance!!!\n"
                   "Please enter file format option (vqil, nl, or mps) \n"
                   "followed by the option value which is the file location. \n\n";
      return;
    }
    frontEnd_.solve();
    // Reached after a failed request too, as its error result has then gone to the same file.
    if (!options_.vqrlPath.empty()) {
      std::cout << "\nSolve command executed. Please see " << options_.vqrlPath
                << " for results.\n";
    }
  }

  void runJobCommand(std::string_view word) {
    if (options_.serviceLocation.empty()) {
      // The whole line is stored without scanning and serves later commands until it is changed or
      // reset.
      options_.serviceLocation =
          ask("\nA service location is required\nPlease the URL of the remote service: ");
    }
    if (word == "send") return frontEnd_.send();
    if (word == "getJobID") return frontEnd_.getJobID();
    if (word == "knock") {
      if (!options_.vqplInputPath.empty()) return frontEnd_.knock();
      std::cout << "\nCannot knock -- no VqplInputFile specificed\n";
      return;
    }
    // A named VqoL file counts as naming a job, without a look inside it.
    if (options_.vqolPath.empty() && options_.jobID.empty()) {
      std::cout << "\nCannot " << word << ": no JobID and no VqoL file\n";
      return;
    }
    // The other three job commands have returned by now.
    return word == "retrieve" ? frontEnd_.retrieve() : frontEnd_.kill();
  }

  /// False when the word is no option.
  bool setOption(std::string_view word, std::string_view value) {
    const auto* option = std::ranges::find(optionWords, word, &OptionWord::word);
    if (option == optionWords.end()) return false;

    // A solve prefers VqiL text to an nl or MPS file, so text converted from the former file would
    // hide the new one.
    if (word == "nl" || word == "mps") frontEnd_.dropConvertedInstance();
    const std::string answer = value.empty() ? ask(option->prompt) : std::string(value);
    // Rebuilds the form that the scanner reads: "nl" and the answer "a.nl" give "nl a.nl ".
    scanOptions(concat(word, ' ', answer, ' '), options_);
    listOptions(options_);

    if (word == "vqil") frontEnd_.loadInstanceText();
    if (word == "vqol") frontEnd_.loadOptionText();
    if (word == "mps") {
      options_.mpsText.clear();  // what was read before must not stand for a file that is not
      options_.mpsText = readNamedFile(options_.mpsPath);
    }
    if (word == "nl") frontEnd_.loadNlText();
    if (word == "vqplInput") options_.vqplInputText = readNamedFile(options_.vqplInputPath);
    // buildSolver looks for lower-case words; "CLP" left as it is would match none and get cbc.
    if (word == "solver") options_.solver = toLower(options_.solver);
    return true;
  }

  FrontEnd& frontEnd_;
  // Stays valid after a reset, which assigns to the same FrontEnd.
  vqOptionsStruc& options_;
  std::istream& input_;
};

}  // namespace

void runInteractiveLoop(FrontEnd& frontEnd, std::istream& input) {
  std::cout << "At the prompt enter a valid command or option value pair.\n"
               "Enter the \"solve\" command to optimize.\n"
               "Type \"quit\" or \"exit\" to leave the application. \n"
               "Type \"help\" or \"?\" for a list of valid options.\n\n";
  Dialogue(frontEnd, input).run();
}

}  // namespace vq
