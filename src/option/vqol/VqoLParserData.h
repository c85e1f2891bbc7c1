// The state of the reading of one VqoL document, and the grammar's actions outside the lists.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VqUtils/Words.h"
#include "option/VqOption.h"
#include "option/vqol/VqoLInput.h"
#include "option/vqol/VqoLListReader.h"

namespace vq {

/// The operations named begin... are called on an element's start tag, and take its name from
/// there.
class VqoLParserData {
 public:
  VqoLInput& input() { return input_; }
  VqoLListReader& lists() { return lists_; }

  /// Begins the general, system, service or job part, of which the argument is a field.
  void beginPart(std::unique_ptr<OtherOptions>& otherOptions);

  /// Begins a child of that part, and refuses a second one of its name. So do the next four.
  void beginChild();
  void beginOtherOptions();
  void beginText(std::string& field);

  template <class Limit>
  void beginLimit(Limit& limit, std::string_view badUnit) {
    beginChild();
    limit_ = {&limit.value, &limit.unit, Limit::quantity.units, badUnit};
  }

  template <ListHolder List>
  void beginJobList(std::unique_ptr<List>& list, const vqolRules::ListRules& rules) {
    beginChild();
    lists_.beginList(ensure(list), rules, children_.back());
  }

  void storeText(std::string_view text) { *text_ = text; }
  void storeLimit(double value) { *limit_.value = notNegative(value); }
  void storeUnit(std::string_view word) {
    storeWord(*limit_.unit, word, limit_.units, limit_.badUnit);
  }
  void storeWord(std::string& field, std::string_view word, WordList words,
                 std::string_view refusal) const;

  // Each answers its number or refuses it.
  [[nodiscard]] int toInteger(const VqoLNumber& number) const;
  [[nodiscard]] int problemSize(int size, int least, std::string_view things) const;

  template <class Number>
  [[nodiscard]] Number notNegative(Number content) const {
    if (content < 0) vqolerror(input_, concat(children_.back(), " cannot be negative"));
    return content;
  }

 private:
  struct OpenLimit {
    double* value = nullptr;
    std::string* unit = nullptr;
    WordList units;
    std::string_view badUnit;
  };

  [[nodiscard]] std::string_view startTagName() const;

  VqoLInput input_;
  VqoLListReader lists_{input_};

  std::string_view part_;
  std::unique_ptr<OtherOptions>* otherOptions_ = nullptr;
  std::vector<std::string_view> children_;  ///< of the part so far; the last one is being read
  std::string* text_ = nullptr;
  OpenLimit limit_;
};

/// Runs the grammar over the scanner's input; 0 when it accepts the document.
int vqolparse(VqOption* option, VqoLParserData* data);

/// Reads a document into an empty tree, with parser data that has not been used.
void yygetVqOption(std::string_view text, VqOption* option, VqoLParserData* data);

}  // namespace vq
