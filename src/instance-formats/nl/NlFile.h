// An nl file as the AMPL Solver Library holds it.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/SparseContainers.h"
#include "instance-formats/nl/NlSource.h"

struct ASL;
struct ASL_fg;

namespace vq {

class NlFile {
 public:
  /// Raises ErrorClass for a file that holds what an instance cannot, or that lacks a part. A named
  /// pipe or a device is read once, as a whole.
  explicit NlFile(const std::string& path);
  /// The same for the bytes of the file, read already under that name.
  NlFile(const std::string& path, std::string_view bytes);

  /// The `op` of its expression nodes holds the operator's number.
  [[nodiscard]] ASL_fg& graph() const;
  [[nodiscard]] ASL* library() const { return library_.get(); }

  /// The linear parts of the constraints, by columns, with a zero for each nonlinear entry.
  [[nodiscard]] SparseMatrix& matrix() { return *matrix_; }

  [[nodiscard]] ErrorClass refusal(std::string_view reason) const;

 private:
  struct Release {
    void operator()(ASL* library) const;
  };

  static std::unique_ptr<ASL, Release> newLibrary();
  [[nodiscard]] std::optional<StreamedNl> streamOf(const std::string& path) const;
  [[nodiscard]] std::FILE* copyOpened(std::string_view bytes, const std::string& name);
  /// Everything after the library has opened the file and read its header.
  void read(std::FILE* opened);
  void checkHeader(std::FILE* file) const;
  void screen(std::FILE* file) const;
  void lendArrays();
  void checkContent() const;

  std::string path_;
  std::vector<char> libraryName_;  ///< the file's name as the library holds it, when it read a copy
  std::unique_ptr<SparseMatrix> matrix_;
  std::vector<double> bounds_;  ///< lower and upper: of each variable, then of each constraint
  std::unique_ptr<ASL, Release> library_;
};

}  // namespace vq
