/*
 * Turns a result tree into VqrL text in one forward pass of appends to a buffer. The sections
 * follow in a fixed order, and the argument's type picks the overload of writeFields, writeStatus,
 * writeValues or writeEntry that handles it. Lists of every kind share one scheme: the holder
 * type's listFields names the count attribute and the entry tag, while countField and
 * countedEntries supply the number and the entries. General, system, service and job are first
 * built in a nested document, so that one without content leaves no trace. The calling VqrLWriter
 * is only read, for its style flags.
 */
#include "result/VqrLWriter.h"

#include <concepts>
#include <type_traits>

#include "VqUtils/BuildSettings.h"
#include "VqUtils/DocumentFrame.h"
#include "VqUtils/ListWriters.h"
#include "VqUtils/XmlOutput.h"

namespace vq {
namespace {

/// One document while it is written. The format fixes every blank and line break, odd ones too.
class ResultDocument {
 public:
  // Keeps a reference to the style, so the VqrLWriter has to outlive the document.
  explicit ResultDocument(const VqrLWriter& style) : style_(style) {}

  std::string write(const VqResult& result) {
    out_ << xmlDeclaration << stylesheetInstruction(resultStylesheetBase, "VqrL") << '\n'
         << rootStartTag("VqrL") << '\n';
    writeSection("general", result.general.get());
    writeSection("system", result.system.get());
    writeSection("service", result.service.get());
    writeSection("job", result.job.get());
    // This section bypasses writeSection: writeOptimization decides by the number of solutions
    // whether anything appears.
    if (result.optimization) writeOptimization(*result.optimization);
    endTag("vqrl");
    return out_.take();
  }

 private:
  void endTag(std::string_view tag) { out_ << "</" << tag << ">\n"; }

  /// A text element, unless the text is empty or the one that stands for "not set".
  void writeText(std::string_view tag, std::string_view text, std::string_view unset = {}) {
    // Callers that pass no `unset` leave it empty, so the second test then adds nothing to the
    // first. With one, a status equal to JobResult::defaultStatus, for example, produces no
    // element.
    if (!text.empty() && text != unset) out_.element(tag, text) << '\n';
  }

  // Has to run while the start tag is still open. It returns the output so that the caller can
  // chain more attributes or the closing bracket. Naming Holder explicitly selects the list of a
  // base class, as the entries for other results do.
  template <class Holder>
  XmlOutput& countAttribute(const Holder& holder) {
    return out_.attribute(Holder::listFields.countName, countField(holder));
  }

  /// Empty slots are skipped.
  template <class Holder>
  void writeEntries(const Holder& holder) {
    // Works for entries that are pointers, since each is tested and dereferenced. ItemizedResult
    // holds plain strings and therefore has a loop of its own.
    for (const auto& entry : countedEntries(holder)) {
      if (entry) writeEntry(Holder::listFields.entryName, *entry);
    }
  }

  // Only a null holder is left out. An empty one still gets its start tag, with the count, and its
  // end tag.
  template <class Holder>
  void writeList(std::string_view tag, const Holder* holder) {
    if (holder == nullptr) return;
    out_ << '<' << tag;
    countAttribute(*holder) << ">\n";
    writeEntries(*holder);
    endTag(tag);
  }

  template <class Holder>
  void writeListUnlessEmpty(std::string_view tag, const Holder* holder) {
    // The null test has to come first, because countField needs an object to read.
    if (holder != nullptr && countField(*holder) > 0) writeList(tag, holder);
  }

  // The general, system, service and job sections

  /// A section that has nothing to say is left out.
  template <class Section>
  void writeSection(std::string_view tag, const Section* section) {
    if (section == nullptr) return;
    // Whether a section has content is known only once its children are written, so they go into a
    // document of their own with the same style. A job with the default status, unset times and
    // null pointers yields an empty text here, and no job tags follow.
    ResultDocument children(style_);
    children.writeFields(*section);
    children.writeListUnlessEmpty("otherResults", section->otherResults.get());
    const std::string text = children.out_.take();
    if (text.empty()) return;
    out_ << '<' << tag << ">\n" << text;
    endTag(tag);
  }

  void writeFields(const GeneralResult& general) {
    // A status object is written even if all its fields are empty, so its presence alone keeps the
    // general section in the document.
    if (general.generalStatus) writeStatus(*general.generalStatus);
    writeText("message", general.message);
    writeText("serviceURI", general.serviceURI);
    writeText("serviceName", general.serviceName);
    writeText("instanceName", general.instanceName);
    writeText("jobID", general.jobID);
    writeText("solverInvoked", general.solverInvoked);
    writeText("timeStamp", general.timeStamp);
  }

  void writeFields(const SystemResult& system) {
    writeText("systemInformation", system.systemInformation);
    writeAmount("availableDiskSpace", system.availableDiskSpace.get());
    writeAmount("availableMemory", system.availableMemory.get());
    writeAmount("availableCPUSpeed", system.availableCPUSpeed.get());
    writeAmount("availableCPUNumber", system.availableCPUNumber.get());
  }

  void writeFields(const ServiceResult& service) {
    writeText("currentState", service.currentState, ServiceResult::defaultState);
    // A negative count means "not set", whereas 0 is a real count and is written as 0.
    if (service.currentJobCount >= 0) writeText("currentJobCount", concat(service.currentJobCount));
    if (service.totalJobsSoFar >= 0) writeText("totalJobsSoFar", concat(service.totalJobsSoFar));
    writeText("timeServiceStarted", service.timeServiceStarted, unsetDateTime);
    // A NaN fails this comparison as well and is left out like a negative value.
    if (service.serviceUtilization >= 0) {
      writeText("serviceUtilization", sixDigits(service.serviceUtilization));
    }
  }

  void writeFields(const JobResult& job) {
    writeText("status", job.status, JobResult::defaultStatus);
    writeText("submitTime", job.submitTime, unsetDateTime);
    writeText("scheduledStartTime", job.scheduledStartTime, unsetDateTime);
    writeText("actualStartTime", job.actualStartTime, unsetDateTime);
    writeText("endTime", job.endTime, unsetDateTime);
    writeListUnlessEmpty("timingInformation", job.timingInformation.get());
    writeAmount("usedDiskSpace", job.usedDiskSpace.get());
    writeAmount("usedMemory", job.usedMemory.get());
    writeAmount("usedCPUSpeed", job.usedCPUSpeed.get());
    writeAmount("usedCPUNumber", job.usedCPUNumber.get());
  }

  void writeStatus(const GeneralStatus& status) {
    out_ << "<generalStatus";
    out_.optionalAttribute("type", status.type);
    out_.optionalAttribute("description", status.description);
    // Without substatuses the count attribute is missing altogether, rather than written as 0.
    if (status.numberOfSubstatuses > 0) countAttribute(status);
    out_ << ">\n";
    writeEntries(status);
    endTag("generalStatus");
  }

  template <class Amount>
  void writeAmount(std::string_view tag, const Amount* amount) {
    if (amount == nullptr) return;
    out_ << '<' << tag;
    // The branch has to be a compile-time one: the part not taken is never instantiated for
    // CPUNumber, which therefore needs no unit member. Its value is also written directly, while
    // the other amounts pass through sixDigits.
    if constexpr (std::is_same_v<Amount, CPUNumber>) {
      out_.optionalAttribute("description", amount->description) << '>' << amount->value;
    } else {
      out_.optionalAttribute("unit", amount->unit);
      out_.optionalAttribute("description", amount->description) << '>' << sixDigits(amount->value);
    }
    endTag(tag);
  }

  void writeEntry(std::string_view tag, const GeneralSubstatus& substatus) {
    out_ << '<' << tag;
    out_.optionalAttribute("name", substatus.name);
    out_.optionalAttribute("description", substatus.description) << "/>\n";
  }

  void writeEntry(std::string_view tag, const OtherResult& other) {
    out_ << '<' << tag;
    out_.optionalAttribute("name", other.name);
    out_.optionalAttribute("value", other.value);
    out_.optionalAttribute("description", other.description) << " />\n";
  }

  void writeEntry(std::string_view tag, const Time& time) {
    out_ << '<' << tag;
    out_.optionalAttribute("type", time.type);
    out_.optionalAttribute("unit", time.unit);
    out_.optionalAttribute("category", time.category);
    // The line break after the start tag belongs to the element's text, so a reader finds it in
    // front of the number.
    out_.optionalAttribute("description", time.description) << " >\n" << time.value;
    endTag(tag);
  }

  // The optimization section

  void writeOptimization(const OptimizationResult& optimization) {
    // Without a solution the whole section goes, including the three problem sizes and any
    // otherSolverOutput.
    if (optimization.numberOfSolutions <= 0) return;
    out_ << "<optimization";
    countAttribute(optimization);
    out_.attribute("numberOfVariables", optimization.numberOfVariables);
    out_.attribute("numberOfConstraints", optimization.numberOfConstraints);
    out_.attribute("numberOfObjectives", optimization.numberOfObjectives) << ">\n";
    writeEntries(optimization);
    writeListUnlessEmpty("otherSolverOutput", optimization.otherSolverOutput.get());
    endTag("optimization");
  }

  void writeEntry(std::string_view tag, const OptimizationSolution& solution) {
    out_ << '<' << tag;
    out_.attribute("targetObjectiveIdx", solution.targetObjectiveIdx);
    // Written only when true, so a missing attribute stands for false.
    if (solution.weightedObjectives) out_.attribute("weightedObjectives", "true");
    out_ << ">\n";
    if (solution.status) writeStatus(*solution.status);
    writeText("message", solution.message);
    writePart("variables", solution.variables.get());
    writePart("objectives", solution.objectives.get());
    writePart("constraints", solution.constraints.get());
    writeListUnlessEmpty("otherSolutionResults", solution.otherSolutionResults.get());
    endTag(tag);
  }

  void writeStatus(const OptimizationSolutionStatus& status) {
    out_ << "<status";
    // The count precedes type and description here but follows them in the general status. An XML
    // parser doesn't care, but a comparison of the texts does.
    if (status.numberOfSubstatuses > 0) countAttribute(status);
    out_.optionalAttribute("type", status.type);
    out_.optionalAttribute("description", status.description) << ">\n";
    writeEntries(status);
    endTag("status");
  }

  void writeEntry(std::string_view tag, const OptimizationSolutionSubstatus& substatus) {
    out_ << '<' << tag;
    out_.optionalAttribute("type", substatus.type);
    out_.optionalAttribute("description", substatus.description) << "/>\n";
  }

  // Shared by variables, objectives and constraints; writeValues supplies what differs between
  // them. The count concerns the entries written last, not the values, whose lists carry counts of
  // their own. A part that exists keeps its tags even when it has nothing inside.
  template <class Part>
  void writePart(std::string_view tag, const Part* part) {
    if (part == nullptr) return;
    out_ << '<' << tag;
    if (countField(*part) > 0) {
      countAttribute(*part) << ">\n";
    } else {
      out_ << " >\n";
    }
    writeValues(*part);
    if (part->basisStatus) {
      // The helper returns finished markup, so it is inserted with << and not as a text that would
      // be escaped.
      out_ << writeBasisStatus(part->basisStatus.get(), style_.addWhiteSpace, style_.writeBase64);
    }
    writeEntries(*part);
    endTag(tag);
  }

  void writeValues(const VariableSolution& part) {
    // Uses writeList, so a value list that exists but is empty still shows up with its count.
    writeList("values", part.values.get());
    writeList("valuesString", part.valuesString.get());
  }
  void writeValues(const ObjectiveSolution& part) { writeList("values", part.values.get()); }
  void writeValues(const ConstraintSolution& part) {
    writeList("dualValues", part.dualValues.get());
  }

  template <class Value>
  void writeEntry(std::string_view tag, const IndexedResult<Value>& entry) {
    out_ << '<' << tag;
    out_.attribute("idx", entry.idx) << '>';
    // The value may be a text as well as a number. It goes through content, since element has no
    // place for the idx attribute.
    out_.content(entry.value);
    endTag(tag);
  }

  /// The texts per index if there are any, or else the enumerations.
  template <std::derived_from<OtherPartResult> Other>
  void writeEntry(std::string_view tag, const Other& other) {
    // Such a result has two lists: its own, by index, and the enumerations inherited from
    // OtherPartResult, reached by naming that base as the template argument. Only one is written.
    // With 3 indexed texts and 2 enumerations the count is 3 and the enumerations are dropped;
    // with 0 and 2 the count is 2 and both enumerations follow.
    const bool indexed = countField(other) > 0;
    out_ << '<' << tag;
    if (indexed) {
      countAttribute(other);
    } else if (other.numberOfEnumerations > 0) {
      countAttribute<OtherPartResult>(other);
    }
    // For variables and constraints the name attribute is written even when empty; an objective
    // result leaves an empty one out.
    if (!other.name.empty() || !std::is_same_v<Other, OtherObjectiveResult>) {
      out_.attribute("name", other.name);
    }
    out_.optionalAttribute("value", other.value);
    out_.optionalAttribute("description", other.description) << ">\n";
    if (indexed) {
      writeEntries(other);
    } else {
      writeEntries<OtherPartResult>(other);
    }
    endTag(tag);
  }

  void writeEntry(std::string_view /*tag*/, const OtherOptionEnumeration& enumeration) {
    // The tag goes unused because the helper's text has to bring the complete element, tags
    // included.
    out_ << writeOtherOptionEnumeration(&enumeration, style_.addWhiteSpace, style_.writeBase64);
  }

  void writeEntry(std::string_view tag, const ItemizedResult& result) {
    out_ << '<' << tag;
    out_.attribute("name", result.name);
    countAttribute(result);
    out_.optionalAttribute("category", result.category);
    out_.optionalAttribute("description", result.description) << ">\n";
    // Empty items are not filtered out, unlike in writeText, so the elements stay in step with the
    // count.
    for (const std::string& item : countedEntries(result)) {
      out_.element(ItemizedResult::listFields.entryName, item) << '\n';
    }
    endTag(tag);
  }

  const VqrLWriter& style_;
  // Markup goes in with << as it stands; result texts have to go through element, content or the
  // attribute calls, or a '<' in one of them would break the document.
  XmlOutput out_{XmlOutput::Texts::escaped};
};

}  // namespace

std::string VqrLWriter::writeVqrL(const VqResult* result) {
  // Keeps the pointer, not a copy, so currentResult can be used only as long as the caller's
  // result lives. A null result is remembered too.
  currentResult = result;
  return result == nullptr ? std::string() : ResultDocument(*this).write(*result);
}

}  // namespace vq
