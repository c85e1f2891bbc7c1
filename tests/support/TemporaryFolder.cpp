/*
 * Creates a uniquely named temporary folder and deletes it with its content on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "VqUtils/Text.h"

namespace vq::test {

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "vq-test-XXXXXX") {
  // mkdtemp fills in the X's in place, so path_ then holds the real name.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::pathOf(std::string_view name) const {
  return concat(path_, '/', name);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view content) const {
  std::string file = pathOf(name);
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace vq::test
