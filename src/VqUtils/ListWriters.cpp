/*
 * Turns number lists into XML text. The public functions for single lists, basis statuses and
 * enumerations all come down to `writeNumbers`, which chooses between one base64 element and a
 * series of `el` elements. For the latter, `leadingRun` repeatedly measures how many entries at
 * the front fit one element, and `writeRuns` writes that element and cuts them off.
 */
#include "VqUtils/ListWriters.h"

#include <cstdint>
#include <optional>

#include "VqUtils/VqBase64.h"
#include "VqUtils/Words.h"

namespace vq {
namespace {

/// What one `el` element stands for.
struct Run {
  std::size_t count = 1;
  // Set for integer runs only; without it no `incr` is written.
  std::optional<std::int64_t> step;
};

// Finds the longest start of the list with a constant step. From 1, 3, 5, 9 it takes three entries
// with step 2, leaving 9 for the next element.
Run leadingRun(std::span<const int> list, const ListStyle& style) {
  if (list.size() < 2) return {};
  // Widened to 64 bits, because the difference of two ints can overflow an int.
  const auto stepTo = [&](std::size_t i) { return std::int64_t{list[i]} - list[i - 1]; };
  const std::int64_t step = stepTo(1);
  std::size_t count = 2;
  while (count < list.size() && stepTo(count) == step) ++count;
  // A pair with another step than `pairStep` gives up only its first entry, so the second can
  // still open a longer run: 1, 3, 4, 5 becomes 1 and then the run 3, 4, 5.
  return count > 2 || step == style.pairStep ? Run{count, step} : Run{};
}

// The list must not be empty. A NaN differs even from itself and so stands alone, and as the count
// starts at 1 the caller still advances.
Run leadingRun(std::span<const double> list, const ListStyle& /*style*/) {
  Run run;
  while (run.count < list.size() && list[run.count] == list[0]) ++run.count;
  return run;
}

void endLine(XmlOutput& out, bool addWhiteSpace) {
  if (addWhiteSpace) out << '\n';
}

template <class T>
void writeRuns(XmlOutput& out, std::span<const T> list, const ListStyle& style) {
  while (!list.empty()) {
    const Run run = leadingRun(list, style);
    out << "<el";
    if (run.count > 1) out.attribute("mult", run.count);
    if (run.step) out.attribute("incr", *run.step);
    out << '>' << list[0] << "</el>";
    endLine(out, style.addWhiteSpace);
    list = list.subspan(run.count);
  }
}

template <class T>
void writeNumbers(XmlOutput& out, std::span<const T> list, const ListStyle& style) {
  if (!style.writeBase64) {
    writeRuns(out, list, style);
  } else if (!list.empty()) {
    out << "<base64BinaryData";
    // The bytes are encoded as they lie in memory, so `sizeOf` records the width of one number for
    // whoever splits them again.
    out.attribute("sizeOf", sizeof(T))
        << style.base64TagEnd
        << Base64::encodeb64(reinterpret_cast<const char*>(list.data()), list.size_bytes())
        << "</base64BinaryData>";
    endLine(out, style.addWhiteSpace);
  }
}

template <class T>
std::string listText(const NumberList<T>& list, const ListStyle& style) {
  XmlOutput out(XmlOutput::Texts::escaped);
  // `entries` covers no more than the array holds, even where `numberOfEl` claims more.
  writeList(out, list.entries(), style);
  return out.take();
}

}  // namespace

void writeList(XmlOutput& out, std::span<const int> list, const ListStyle& style) {
  writeNumbers(out, list, style);
}

void writeList(XmlOutput& out, std::span<const double> list, const ListStyle& style) {
  writeNumbers(out, list, style);
}

std::string writeIntVectorData(const IntVector* vector, bool addWhiteSpace, bool writeBase64) {
  return listText(*vector, {addWhiteSpace, writeBase64});
}

std::string writeDblVectorData(const DoubleVector* vector, bool addWhiteSpace, bool writeBase64) {
  return listText(*vector, {addWhiteSpace, writeBase64});
}

std::string writeBasisStatus(const BasisStatus* status, bool addWhiteSpace, bool writeBase64) {
  XmlOutput out(XmlOutput::Texts::escaped);
  out << "<basisStatus>\n";
  for (std::size_t i = 0; i < BasisStatus::lists.size(); ++i) {
    const auto& list = status->*BasisStatus::lists[i];
    // A list that was never set and one that is empty are both left out.
    if (!list || list->numberOfEl < 1) continue;
    // The words and `BasisStatus::lists` are parallel, so a change of order in one must be made in
    // the other.
    out << '<' << basisStatusWords[i];
    out.attribute("numberOfEl", list->numberOfEl) << '>';
    endLine(out, addWhiteSpace);
    writeList(out, list->entries(), {addWhiteSpace, writeBase64});
    out << "</" << basisStatusWords[i] << '>';
    endLine(out, addWhiteSpace);
  }
  out << "</basisStatus>\n";
  return out.take();
}

std::string writeOtherOptionEnumeration(const OtherOptionEnumeration* enumeration,
                                        bool addWhiteSpace, bool writeBase64) {
  XmlOutput out(XmlOutput::Texts::escaped);
  out << "<enumeration";
  out.attribute("numberOfEl", enumeration->numberOfEl);
  out.optionalAttribute("value", enumeration->value);
  out.optionalAttribute("description", enumeration->description) << " >";
  writeList(out, enumeration->entries(), {addWhiteSpace, writeBase64});
  out << "</enumeration>";
  return out.take();
}

}  // namespace vq
