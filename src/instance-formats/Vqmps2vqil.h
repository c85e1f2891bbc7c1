// Builds an instance from an MPS file.
#pragma once

#include <memory>
#include <string>

#include "instance/VqInstance.h"

namespace vq {

class MpsFile;

class Vqmps2vqil {
 public:
  /// Reads the file, which may be compressed; ".mps" may be left off its name. Raises ErrorClass,
  /// naming the file, unless all of it can be read and has a place in an instance.
  explicit Vqmps2vqil(const std::string& mpsFilePath);
  /// The same for the file's content, read already under that name: a pipe can be read only once.
  Vqmps2vqil(const std::string& mpsFilePath, std::string content);
  ~Vqmps2vqil();

  /// Builds `builtInstance`, once, and answers true.
  bool createVqInstance();

  std::unique_ptr<VqInstance> builtInstance;

 private:
  std::unique_ptr<MpsFile> file_;  ///< until the instance is built
};

}  // namespace vq
