#include "Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "VqUtils/FileUtil.h"

namespace vq::test {

std::vector<std::string> Run::results() const {
  constexpr std::string_view endTag = "</vqrl>";
  std::vector<std::string> documents;
  for (auto start = output.find("<?xml "); start != std::string::npos;) {
    const auto end = std::min(output.find(endTag, start), output.size()) + endTag.size();
    documents.push_back(output.substr(start, end - start));
    start = output.find("<?xml ", end);
  }
  return documents;
}

XmlDocument Run::result() const {
  const std::vector<std::string> documents = results();
  EXPECT_EQ(documents.size(), 1) << output << errors;
  return XmlDocument(documents.empty() ? "" : documents.front());
}

Program::Program() {
  std::filesystem::create_directory_symlink(VQ_SOURCE_FOLDER "/examples", pathOf("examples"));
}

Run Program::run(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{VQ_PROGRAM};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return execute(command, "");
}

Run Program::type(std::string_view lines) const { return execute({VQ_PROGRAM}, lines); }

Run Program::shell(const std::string& command) const {
  return execute({"/bin/sh", "-c", command, VQ_PROGRAM}, "");
}

std::string Program::read(std::string_view name) const {
  return FileUtil::getFileAsString(pathOf(name));
}

void Program::installBrowser(std::string_view name) const {
  std::filesystem::permissions(
      write(name, "#!/bin/sh\nsleep 0.1\necho \"browser: $# [$1] $(tail -n 1 \"$1\")\"\nexit 3\n"),
      std::filesystem::perms::owner_all);
}

Run Program::execute(std::vector<std::string> command, std::string_view input) const {
  write(".input", input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, path().c_str());
  posix_spawn_file_actions_addopen(&actions, 0, ".input", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, ".output", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, ".errors", O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  EXPECT_EQ(posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ), 0);
  EXPECT_EQ(waitpid(child, &status, 0), child);
  posix_spawn_file_actions_destroy(&actions);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), read(".output"),
          read(".errors")};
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
