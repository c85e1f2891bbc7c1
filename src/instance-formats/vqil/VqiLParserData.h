// What the scanner, the grammar and the grammar's actions share while one VqiL document is read.
#pragma once

#include <cstddef>
#include <string_view>

#include "VqUtils/MemoryBudget.h"
#include "VqUtils/Scanning.h"
#include "instance/VqInstance.h"

namespace vq {

struct VqiLParserData {
  VqiLParserData();
  VqiLParserData(const VqiLParserData&) = delete;

  /// Gives the scanner its text, which begins on that line of the document.
  void scan(std::string_view text, int lineNumber);

  // Each of these reports a failure through vqilerror.
  void checkQuotes(char opening, char closing) const;
  void checkStackDepth(std::size_t states) const;
  /// Notes an attribute that may occur once.
  void once(bool& seen, std::string_view whenRepeated) const;

  ScannerHandle scanner;
  std::string_view unread;  ///< what the scanner has yet to take
  MemoryBudget budget;
};

/// Raises the report of the grammar, which quotes the token that was scanned last.
[[noreturn]] void vqilerror(const VqiLParserData& data, std::string_view message);

/// Reads the scanner's text into an instance whose first stretch is filled; 0 when it is accepted.
int vqilparse(VqInstance& instance, VqiLParserData& data);

}  // namespace vq
