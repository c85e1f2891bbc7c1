// The scanner of the command line and the configuration file, and the result of a refusal.
#include "Fuzzer.h"
#include "WellFormed.h"
#include "result/ErrorDocument.h"
#include "solver-service/ScanOptions.h"

namespace vq::fuzz {

void exercise(std::string_view input) {
  vqOptionsStruc options;
  try {
    scanOptions(std::string(input), options);
  } catch (const ErrorClass& error) {
    require(isWellFormed(errorDocument(error.message + unquoted(options.vqilPath))),
            "a well-formed error result");
  }
}

}  // namespace vq::fuzz
