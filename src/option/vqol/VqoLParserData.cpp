#include "option/vqol/VqoLParserData.h"

#include <limits>

#include "VqUtils/ErrorClass.h"
#include "option/VqoLGrammar.h"

namespace vq {

void VqoLParserData::beginPart(std::unique_ptr<OtherOptions>& otherOptions) {
  part_ = startTagName();
  otherOptions_ = &otherOptions;
  children_.clear();
}

void VqoLParserData::beginChild() {
  const std::string_view name = startTagName();
  if (isOneOf(name, children_)) vqolerror(input_, concat("only one <", name, "> element allowed"));
  children_.push_back(name);
}

void VqoLParserData::beginOtherOptions() {
  beginChild();
  lists_.beginList(ensure(*otherOptions_), vqolRules::otherOptionsRules, part_);
}

void VqoLParserData::beginText(std::string& field) {
  beginChild();
  text_ = &field;
}

void VqoLParserData::storeWord(std::string& field, std::string_view word, WordList words,
                               std::string_view refusal) const {
  if (!isOneOf(word, words)) vqolerror(input_, refusal);
  field = word;
}

int VqoLParserData::toInteger(const VqoLNumber& number) const {
  using Limits = std::numeric_limits<int>;
  if (number.value < Limits::min() || number.value > Limits::max()) {
    vqolerror(input_, "integer does not fit in 32 bits");
  }
  return static_cast<int>(number.value);
}

int VqoLParserData::problemSize(int size, int least, std::string_view things) const {
  if (size < least) vqolerror(input_, concat("Illegal number of ", things, " specified"));
  return size;
}

std::string_view VqoLParserData::startTagName() const {
  const std::string_view tag = input_.lastToken();
  return tag.substr(tag.find('<') + 1);
}

int vqolparse(VqOption* option, VqoLParserData* data) {
  return VqoLGrammar(data->input().scanner(), *option, *data, data->lists()).parse();
}

void yygetVqOption(std::string_view text, VqOption* option, VqoLParserData* data) {
  data->input().start(text);
  if (vqolparse(option, data) != 0) throw ErrorClass("Error parsing the VqoL file");
}

}  // namespace vq
