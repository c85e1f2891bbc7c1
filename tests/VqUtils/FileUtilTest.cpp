/*
 * Exercises reading and writing files as strings and as characters, on ordinary files, a pipe and
 * paths that must fail. The string functions report failure by throwing, whereas writeFileFromChar
 * returns false.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "VqUtils/FileUtil.h"
#include "support/Observe.h"
#include "support/TemporaryFolder.h"

namespace vq {
namespace {

using namespace std::string_literals;
using test::errorOf;

TEST(FileUtil, ReadsNulsButDoesNotWriteThem) {
  const test::TemporaryFolder folder;
  const std::string file = folder.write("file", "a\0long"s);
  EXPECT_EQ(FileUtil::getFileAsString(file), "a\0long"s);

  EXPECT_TRUE(FileUtil::writeFileFromString(file, "a\0\0bc\0"s));
  EXPECT_EQ(FileUtil::getFileAsString(file), "abc");
  // Writes over the start of the file without cutting it, so the c of "abc" stays. getFileAsChar
  // also prints the name of the file.
  EXPECT_TRUE(FileUtil::writeFileFromChar(file, "xy"));
  EXPECT_EQ(test::outputOf([&] { EXPECT_STREQ(FileUtil::getFileAsChar(file).get(), "xyc"); }),
            file + "\n");
}

TEST(FileUtil, ReadsAPipe) {
  const test::TemporaryFolder folder;
  const std::string pipe = folder.pathOf("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string text = std::string(300'000, 'x') + "end";
  // Opening a pipe waits for the other end, so the writer needs its own thread. It is declared
  // after the folder and so joins before the folder goes.
  const std::jthread writer([&] { FileUtil::writeFileFromString(pipe, text); });
  EXPECT_EQ(FileUtil::getFileAsString(pipe), text);
}

TEST(FileUtil, ReportsEveryFailure) {
  EXPECT_EQ(errorOf([] { return FileUtil::getFileAsString("/no/file"); }),
            " Could not read the given file: /no/file\n");
  // A directory can be opened, but reading it fails.
  EXPECT_EQ(errorOf([] { return FileUtil::getFileAsString("/"); }),
            " There was a problem reading the file: /\n");
  EXPECT_EQ(errorOf([] { FileUtil::writeFileFromString("/no/file", "x"); }),
            " There was a problem opening the file: /no/file\n");
  // This device can be opened, but writes to it fail for lack of space.
  EXPECT_EQ(errorOf([] { FileUtil::writeFileFromString("/dev/full", "x"); }),
            " There was a problem writing the file: /dev/full\n");
  // The folder exists during the call, but the file does not, and it is not created.
  EXPECT_FALSE(FileUtil::writeFileFromChar(test::TemporaryFolder().pathOf("new"), "x"));
  EXPECT_FALSE(FileUtil::writeFileFromChar("/dev/full", "x"));
}

}  // namespace
}  // namespace vq
