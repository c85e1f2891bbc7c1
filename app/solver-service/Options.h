// What the command line, the configuration file or the prompt has asked for.
#pragma once

#include <string>
#include <string_view>

namespace vq {

/// A text is empty when it is not set. Values are held as they were typed, quotation marks
/// included: see unquoted().
struct vqOptionsStruc {
  std::string configPath;
  std::string vqilPath;
  std::string vqilText;
  std::string vqolPath;
  std::string vqolText;
  std::string vqrlPath;
  std::string insListPath;  ///< accepted, without effect
  std::string serviceLocation;
  std::string serviceMethod;
  std::string vqplInputPath;
  std::string vqplOutputPath;
  std::string vqplInputText;
  std::string mpsPath;
  std::string mpsText;  ///< the file as the prompt read it, which is converted, or empty
  std::string nlPath;
  std::string nlText;  ///< the file as the prompt read it, converted only when it was a stream
  std::string gamsControlPath;
  std::string solver;
  std::string browser;
  bool helpWanted = false;
  bool versionWanted = false;
  bool quitWanted = false;
  std::string jobID;
};

/// The path, program or location that a value stands for: itself without enclosing marks.
[[nodiscard]] inline std::string unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return std::string(quoted ? value.substr(1, value.size() - 2) : value);
}

}  // namespace vq
