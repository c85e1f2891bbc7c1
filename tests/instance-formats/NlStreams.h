// Named pipes for the nl tests, and the folder of the copies that the library reads them through.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/TemporaryFolder.h"

namespace vq::test {

/// Makes `path` a named pipe, and gives the writer that fills it with `bytes` once it is opened.
inline std::jthread fillPipe(const std::string& path, std::string bytes) {
  std::filesystem::remove(path);
  EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
  return std::jthread(
      [path, bytes = std::move(bytes)] { std::ofstream(path, std::ios::binary) << bytes; });
}

/// Points TMPDIR, where the copy of a stream goes, at a folder of its own while it lives.
class CopyFolder {
 public:
  CopyFolder() { setenv("TMPDIR", folder_.path().c_str(), 1); }
  CopyFolder(const CopyFolder&) = delete;
  ~CopyFolder() { unsetenv("TMPDIR"); }

  [[nodiscard]] const TemporaryFolder& folder() const { return folder_; }
  void expectNoCopyLeft() const { EXPECT_TRUE(std::filesystem::is_empty(folder_.path())); }

 private:
  TemporaryFolder folder_;
};

}  // namespace vq::test
