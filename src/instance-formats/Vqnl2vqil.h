// Builds an instance from an AMPL nl file, in text or binary form.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "instance/VqInstance.h"

namespace vq {

class NlFile;

class Vqnl2vqil {
 public:
  /// Reads the file; ".nl" may be left off its name. Raises ErrorClass for what an instance has no
  /// place for. The AMPL Solver Library ends the process when it cannot open or read the file.
  explicit Vqnl2vqil(const std::string& nlFilePath);
  /// The same for the file's content, read already under that name: a pipe can be read only once.
  Vqnl2vqil(const std::string& nlFilePath, std::string_view content);
  ~Vqnl2vqil();

  /// Builds `builtInstance`, once, and answers true. Raises ErrorClass for an operator that no kind
  /// of node stands for. The file's starting point is not used.
  bool createVqInstance();

  std::unique_ptr<VqInstance> builtInstance;

 private:
  std::unique_ptr<NlFile> file_;  ///< until the instance is built
};

}  // namespace vq
