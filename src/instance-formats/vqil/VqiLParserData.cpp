/*
 * Ties the reentrant scanner to the data that the parser shares, and turns failed checks into
 * exceptions. scan must supply the text and line number before parsing starts.
 */
#include "instance-formats/vqil/VqiLParserData.h"

#include "instance-formats/VqiLScanner.h"

namespace vq {

VqiLParserData::VqiLParserData()
    : scanner(makeScanner(this, vqillex_init_extra, vqillex_destroy)) {}

void VqiLParserData::scan(std::string_view text, int lineNumber) {
  unread = text;
  vqilrestart(nullptr, scanner.get());  // makes the buffer, which holds the line number
  vqilset_lineno(lineNumber, scanner.get());
}

void VqiLParserData::checkQuotes(char opening, char closing) const {
  if (opening != closing) vqilerror(*this, "start and end quotes are not the same");
}

// Bounds the parser's stack, so deeply nested input ends in a report once 10000 states are
// reached.
void VqiLParserData::checkStackDepth(std::size_t states) const {
  constexpr std::size_t largestStack = 10'000;
  if (states >= largestStack) vqilerror(*this, "memory exhausted");
}

void VqiLParserData::once(bool& seen, std::string_view whenRepeated) const {
  if (seen) vqilerror(*this, whenRepeated);
  seen = true;
}

// Line and token are read from the scanner at the moment of the call, so report before scanning
// on.
void vqilerror(const VqiLParserData& data, std::string_view message) {
  void* scanner = data.scanner.get();
  throw ErrorClass(
      concat("PARSER ERROR:  ",
             grammarReport(concat(message, '\n'), vqilget_lineno(scanner), vqilget_text(scanner))));
}

}  // namespace vq
