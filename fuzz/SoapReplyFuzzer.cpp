// Whatever a service may send in reply to a solve.
#include "Fuzzer.h"
#include "WellFormed.h"
#include "agent/SoapReply.h"
#include "agent/WSUtil.h"
#include "result/ErrorDocument.h"

namespace vq::fuzz {

void exercise(std::string_view input) {
  const std::string answer = WSUtil::getVqxL(input, "solve");
  // Both functions must agree on the input: without a payload, the answer has to be an error
  // document.
  if (parseSoapReply(input, "solve").payload) {
    // The verdict is dropped; unwrapping and inspecting only have to survive.
    std::ignore = isErrorDocument(WSUtil::deSOAPify(answer, false));
  } else {
    require(isErrorDocument(answer) && isWellFormed(answer), "a well-formed error result");
  }
  // The round trip must hold for raw input in both forms of wrapping.
  for (const bool useCDATA : {false, true}) {
    require(WSUtil::deSOAPify(WSUtil::SOAPify(input, useCDATA), useCDATA) == input,
            "any text to survive being wrapped");
  }
}

}  // namespace vq::fuzz
