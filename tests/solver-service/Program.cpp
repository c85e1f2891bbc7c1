/*
 * Starts the program under test in a temporary folder and collects its exit status and what it
 * printed. `run`, `type` and `shell` build a command for `execute`, which spawns it and waits;
 * `interrupted` forks by itself, because it has to trace the child. Both ways pass the streams
 * through the files `.input`, `.output` and `.errors` in that folder, and `finished` reads the
 * last two back once the child has ended. A further run truncates these files, so runs in one
 * folder must follow one another.
 */
#include "Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>

#include "VqUtils/FileUtil.h"

namespace vq::test {
namespace {

std::vector<std::string> programWith(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{VQ_PROGRAM};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

/// The words as the arguments of an exec call: each its own text, and a null at the end.
std::vector<char*> execWords(std::vector<std::string>& words) {
  std::vector<char*> list;
  list.reserve(words.size() + 1);
  for (std::string& word : words) list.push_back(word.data());
  list.push_back(nullptr);
  return list;
}

}  // namespace

// Cuts the output from one XML declaration to the next end tag, so banners and prompts before,
// between and behind the documents are left out.
std::vector<std::string> Run::results() const {
  constexpr std::string_view endTag = "</vqrl>";
  std::vector<std::string> documents;
  for (auto start = output.find("<?xml "); start != std::string::npos;) {
    // Without an end tag `find` gives npos, which `min` lowers to the output's size before the
    // tag's length is added, so the sum cannot wrap around. `substr` then takes the rest, and the
    // next `find` starts behind the end and stops the loop.
    const auto end = std::min(output.find(endTag, start), output.size()) + endTag.size();
    documents.push_back(output.substr(start, end - start));
    start = output.find("<?xml ", end);
  }
  return documents;
}

XmlDocument Run::result() const {
  // A wrong count is recorded as a failure but does not stop the caller: of several documents it
  // gets the first.
  const std::vector<std::string> documents = results();
  EXPECT_EQ(documents.size(), 1) << output << errors;
  return XmlDocument(documents.empty() ? "" : documents.front());
}

Program::Program() {
  std::filesystem::create_directory_symlink(VQ_SOURCE_FOLDER "/examples", pathOf("examples"));
}

Run Program::run(const std::vector<std::string>& arguments) const {
  return execute(programWith(arguments), "");
}

Run Program::type(std::string_view lines) const { return execute({VQ_PROGRAM}, lines); }

Run Program::shell(const std::string& command) const {
  return execute({"/bin/sh", "-c", command, VQ_PROGRAM}, "");
}

Run Program::interrupted(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& variables,
                         const Interruption& interruption) const {
  write(".input", "");
  std::vector<std::string> command = programWith(arguments);
  std::vector<std::string> environment(variables);
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view entry(*variable);
    // Compares the names before the "=", so an added "HOME=/x" keeps an inherited "HOME=/root" out
    // instead of standing beside it.
    const auto same = [&](std::string_view added) {
      return entry.substr(0, entry.find('=')) == added.substr(0, added.find('='));
    };
    if (std::ranges::none_of(variables, same)) environment.emplace_back(entry);
  }
  // Both lists are made before the fork, as allocating is not async-signal-safe. They point into
  // `command` and `environment`, which must stay unchanged until the exec.
  const std::vector<char*> argv = execWords(command);
  const std::vector<char*> envp = execWords(environment);
  const std::string folder = path();

  // Between fork and exec the child calls async-signal-safe functions only.
  const pid_t child = fork();
  if (child == 0) {
    const bool inFolder = chdir(folder.c_str()) == 0;
    const int input = open(".input", O_RDONLY);
    const int output = open(".output", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errors = open(".errors", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A step that fails leads to exit status 127 without an exec; the parent then sees an exit
    // where it expects a stop.
    if (inFolder && dup2(input, 0) == 0 && dup2(output, 1) == 1 && dup2(errors, 2) == 2 &&
        close(input) == 0 && close(output) == 0 && close(errors) == 0 &&
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
      // An ignored signal stays ignored across an exec, while a handler would be reset.
      if (interruption.ignored) std::signal(interruption.signal, SIG_IGN);
      execve(argv[0], argv.data(), envp.data());
    }
    _exit(127);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);  // stopped at the exec
  EXPECT_TRUE(WIFSTOPPED(status)) << status;
  // The first option marks system call stops with the bit 0x80, which tells them from a real
  // SIGTRAP; the second kills the child should the test process end first.
  EXPECT_EQ(ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL),
            0);
  // Stops at the entry to and the exit from each system call, and before a signal is delivered,
  // which is then passed on.
  long passedOn = 0;
  while (ptrace(PTRACE_SYSCALL, child, nullptr, passedOn) == 0 &&
         waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
    // A system call stop is no signal to the child, so 0 is passed on for it; a stop for SIGCHLD,
    // say, passes SIGCHLD on.
    passedOn = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
    if (passedOn == 0 && interruption.when()) {
      // The child is stopped here, so the signal stays pending until the detach lets it go on. The
      // last `waitpid` then gives its final status.
      EXPECT_EQ(kill(child, interruption.signal), 0);
      EXPECT_EQ(ptrace(PTRACE_DETACH, child, nullptr, nullptr), 0);
      EXPECT_EQ(waitpid(child, &status, 0), child);
      break;
    }
  }
  return finished(status);
}

Run Program::finished(int status) const {
  // Exit status 1 gives 1, and an end by SIGKILL gives -9, so the two kinds cannot be confused.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), read(".output"),
          read(".errors")};
}

std::string Program::read(std::string_view name) const {
  return FileUtil::getFileAsString(pathOf(name));
}

void Program::installBrowser(std::string_view name) const {
  // The pause and the exit status 3 are there to be noticed: the line is missing from the output
  // if the program does not wait for its browser, and the 3 shows up if it takes over the
  // browser's status.
  std::filesystem::permissions(
      write(name, "#!/bin/sh\nsleep 0.1\necho \"browser: $# [$1] $(tail -n 1 \"$1\")\"\nexit 3\n"),
      std::filesystem::perms::owner_all);
}

Run Program::execute(std::vector<std::string> command, std::string_view input) const {
  write(".input", input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, path().c_str());
  // File actions run in the order in which they were added, so these relative names are looked up
  // in the folder entered just before.
  posix_spawn_file_actions_addopen(&actions, 0, ".input", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, ".output", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, ".errors", O_WRONLY | O_CREAT | O_TRUNC, 0600);

  const std::vector<char*> arguments = execWords(command);
  pid_t child = 0;
  int status = 0;
  EXPECT_EQ(posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ), 0);
  EXPECT_EQ(waitpid(child, &status, 0), child);
  posix_spawn_file_actions_destroy(&actions);
  return finished(status);
}

std::string errorIn(const XmlDocument& result) {
  if (!result.wellFormed()) return "(not well-formed)";
  return result.text("//generalStatus/@type") == "error" ? result.text("//general/message")
                                                         : "(no error)";
}

double objectiveIn(const XmlDocument& result) {
  const std::vector<double> values = result.numbers("//objectives/values/obj");
  return values.empty() ? NAN : values.front();
}

}  // namespace vq::test
