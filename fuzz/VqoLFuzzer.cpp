// The VqoL reader, the writer, and the queries of the solver adapters.
#include "Fuzzer.h"
#include "option/VqoLReader.h"
#include "option/VqoLWriter.h"

namespace vq::fuzz {
namespace {

/// What the writer writes, its reader takes, and writing it again gives the same text.
void readBack(const std::string& text) {
  VqoLReader reader;
  try {
    require(VqoLWriter::writeVqoL(reader.readVqoL(text)) == text,
            "the same text after reading back");
  } catch (const ErrorClass& error) {
    require(false, "no refusal but " + error.message);
  }
}

}  // namespace

void exercise(std::string_view input) {
  VqoLReader reader;
  VqOption& option = *reader.readVqoL(input);
  readBack(VqoLWriter::writeVqoL(&option));
  std::ignore = option.getSolverOptions("ipopt");
  std::ignore = option.getInitVarValuesSparse();
}

}  // namespace vq::fuzz
