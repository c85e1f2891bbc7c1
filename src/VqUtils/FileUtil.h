// Reading and writing whole files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "VqUtils/FileDescriptor.h"

namespace vq {

/// Every ErrorClass raised here names the file.
class FileUtil {
 public:
  /// The whole content of a file or pipe.
  [[nodiscard]] static std::string getFileAsString(const std::string& fileName);

  /// The same, and whether it came from a regular file, which can be read again.
  struct WholeFile {
    std::string text;
    bool regular = false;
  };
  [[nodiscard]] static WholeFile getWholeFile(const std::string& fileName);

  /// The content of a file or pipe that is open already, from where it stands to its end.
  [[nodiscard]] static std::string getFileAsString(const FileDescriptor& file,
                                                   const std::string& fileName);

  /// The same with a NUL behind it. Prints the file name.
  [[nodiscard]] static std::unique_ptr<char[]> getFileAsChar(const std::string& fileName);

  /// Creates or truncates the file and writes the text without its NUL characters. Answers true
  /// or raises.
  static bool writeFileFromString(const std::string& fileName, std::string_view text);

  /// Writes every byte, NULs included, to a file that is open already. False when the system
  /// refuses one.
  [[nodiscard]] static bool writeBytes(const FileDescriptor& file, std::string_view bytes);

  /// Writes the text over the start of a file that exists. Answers false instead of raising.
  static bool writeFileFromChar(const std::string& fileName, const char* text);
};

}  // namespace vq
