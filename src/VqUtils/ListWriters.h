// Number lists as XML: runs of `el` elements, or one `base64BinaryData` element.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "VqUtils/ListContainers.h"
#include "VqUtils/XmlOutput.h"

namespace vq {

/// The defaults are the style of a result; an instance differs in the last two.
struct ListStyle {
  bool addWhiteSpace = false;  ///< a line break after each element
  bool writeBase64 = false;
  int pairStep = 0;  ///< the one step at which two integers make a run; others take three
  std::string_view base64TagEnd = ">";
};

/// Both write nothing for an empty list. Doubles make a run only when they are equal.
void writeList(XmlOutput& out, std::span<const int> list, const ListStyle& style);
void writeList(XmlOutput& out, std::span<const double> list, const ListStyle& style);

[[nodiscard]] std::string writeIntVectorData(const IntVector* vector, bool addWhiteSpace,
                                             bool writeBase64);
[[nodiscard]] std::string writeDblVectorData(const DoubleVector* vector, bool addWhiteSpace,
                                             bool writeBase64);

/// A `basisStatus` element with the lists that have entries.
[[nodiscard]] std::string writeBasisStatus(const BasisStatus* status, bool addWhiteSpace,
                                           bool writeBase64);

/// An `enumeration` element.
[[nodiscard]] std::string writeOtherOptionEnumeration(const OtherOptionEnumeration* enumeration,
                                                      bool addWhiteSpace, bool writeBase64);

}  // namespace vq
