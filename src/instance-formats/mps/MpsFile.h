// An MPS file as CoinMpsIO holds it, read in full or not at all.
#pragma once

#include <CoinMessageHandler.hpp>
#include <CoinMpsIO.hpp>

#include <string>
#include <string_view>

namespace vq {

class MpsFile : public CoinMpsIO {
 public:
  /// Raises ErrorClass with the path and the reason.
  explicit MpsFile(const std::string& path);
  /// The same for the bytes of the file, read already.
  MpsFile(const std::string& path, std::string bytes);
  MpsFile(const MpsFile&) = delete;

  [[nodiscard]] bool maximizes() const { return maximize_; }

  /// C, I, D or J.
  [[nodiscard]] char variableType(int column) const;

 private:
  /// Prints the library's messages as usual, and keeps the first that is not mere information.
  struct Messages : CoinMessageHandler {
    int print() override;
    std::string firstComplaint;
  };
  class Lines;

  void read(std::string_view screenedText);
  void refuseRepeatedNames();

  Messages log_;
  bool maximize_ = false;
};

}  // namespace vq
