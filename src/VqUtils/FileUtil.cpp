/*
 * Moves whole files between disk and memory through descriptors that close themselves. Both ways
 * of reading by name end in the loop of the descriptor overload, and the writers by name pass
 * through a filter that drops NUL characters before `writeBytes`. Reading and
 * `writeFileFromString` raise on failure, while `writeFileFromChar` and `writeBytes` answer false.
 */
#include "VqUtils/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <iostream>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/FileDescriptor.h"
#include "VqUtils/Text.h"
#include "VqUtils/Uninterrupted.h"

namespace vq {
namespace {

constexpr std::size_t blockSize = 1 << 16;

ErrorClass fileError(std::string_view problem, const std::string& fileName) {
  return ErrorClass(concat(problem, fileName, '\n'));
}

/// 0 where the size is not known beforehand, as for a pipe.
std::size_t expectedSize(const FileDescriptor& file) {
  struct stat status {};
  return fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
}

// Writes the stretches between NULs one by one: "ab\0c" goes out as "ab" and then "c".
bool writeWithoutNuls(const FileDescriptor& file, std::string_view text) {
  while (!text.empty()) {
    if (text.front() == '\0') {
      text.remove_prefix(1);
      continue;
    }
    // Without a further NUL, find gives npos, which min turns into the rest of the text.
    const std::size_t length = std::min(text.find('\0'), text.size());
    if (!FileUtil::writeBytes(file, text.substr(0, length))) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace

bool FileUtil::writeBytes(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written =
        uninterrupted([&] { return write(file.get(), bytes.data(), bytes.size()); });
    if (written <= 0) return false;
    // The system may take fewer bytes than offered, so the loop goes on with what is left.
    bytes.remove_prefix(written);
  }
  return true;
}

std::string FileUtil::getFileAsString(const std::string& fileName) {
  return getWholeFile(fileName).text;
}

FileUtil::WholeFile FileUtil::getWholeFile(const std::string& fileName) {
  const FileDescriptor file(open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) throw fileError(" Could not read the given file: ", fileName);
  struct stat status {};
  const bool regular = fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode);
  return {.text = getFileAsString(file, fileName), .regular = regular};
}

std::string FileUtil::getFileAsString(const FileDescriptor& file, const std::string& fileName) {
  // The spare byte lets the read that finds the end of the file do so without growing the text.
  std::string text(expectedSize(file) + 1, '\0');
  std::size_t length = 0;
  // The size is only a first guess. A file of 10 bytes gets 11: one read fills 10, the next finds
  // the end in the spare one. A pipe starts with a single byte and grows by blocks.
  while (true) {
    // A full buffer must grow first, since a read with no room returns 0 and would pass for the
    // end of the file.
    if (length == text.size()) text.resize(length + blockSize);
    const ssize_t received =
        uninterrupted([&] { return read(file.get(), text.data() + length, text.size() - length); });
    if (received < 0) throw fileError(" There was a problem reading the file: ", fileName);
    if (received == 0) break;
    length += received;
  }
  text.resize(length);
  return text;
}

std::unique_ptr<char[]> FileUtil::getFileAsChar(const std::string& fileName) {
  std::cout << fileName << '\n';
  const std::string text = getFileAsString(fileName);
  // make_unique zeroes the array, so the extra character is the closing NUL that copy does not
  // write.
  auto characters = std::make_unique<char[]>(text.size() + 1);
  text.copy(characters.get(), text.size());
  return characters;
}

bool FileUtil::writeFileFromString(const std::string& fileName, std::string_view text) {
  FileDescriptor file(open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file) throw fileError(" There was a problem opening the file: ", fileName);
  // The explicit close belongs to the check: a delayed write error may show only there, and the
  // destructor would drop it. By then the old content is gone, because opening truncated it.
  if (!writeWithoutNuls(file, text) || !file.close()) {
    throw fileError(" There was a problem writing the file: ", fileName);
  }
  return true;
}

bool FileUtil::writeFileFromChar(const std::string& fileName, const char* text) {
  // Without O_CREAT a missing file gives false, and without O_TRUNC old content beyond the new
  // text stays.
  FileDescriptor file(open(fileName.c_str(), O_RDWR | O_CLOEXEC));
  return file && writeWithoutNuls(file, text) && file.close();
}

}  // namespace vq
