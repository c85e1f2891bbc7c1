// The VqoL reader, the queries of the solver adapters, and the writer.
#include "Fuzzer.h"
#include "option/VqoLReader.h"
#include "option/VqoLWriter.h"

namespace vq::fuzz {

void exercise(std::string_view input) {
  VqoLReader reader;
  VqOption& option = *reader.readVqoL(input);
  VqoLReader second;
  const std::string text = VqoLWriter::writeVqoL(&option);
  std::ignore = option.getSolverOptions("ipopt");
  std::ignore = option.getInitVarValuesSparse();
  second.readVqoL(text);
}

}  // namespace vq::fuzz
