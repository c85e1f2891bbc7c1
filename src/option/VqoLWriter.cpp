#include "option/VqoLWriter.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <type_traits>

#include "VqUtils/Conventions.h"
#include "VqUtils/DocumentFrame.h"
#include "VqUtils/XmlOutput.h"

namespace vq {
namespace {

// Values

/// A number that the scanner takes as a token, whose only word for infinity is INF.
std::string numberToken(double value) {
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  return vq_dtoa_format(value);
}

/// An initial value or a bound, where INF stands for the largest finite double.
std::string boundText(double value) {
  if (std::abs(value) == infiniteBound) return value > 0 ? "INF" : "-INF";
  return vq_dtoa_format(value);
}

/// Ends a line with an element's text and end tag. A text can come from outside, as a job ID does
/// from a remote service, and must not add markup. Escaping changes none that our reader accepts.
void endWithText(XmlOutput& out, std::string_view name, std::string_view text) {
  std::string escaped;
  appendEscaped(escaped, text, XmlContext::text);
  out << '>' << escaped << "</" << name << ">\n";
}

void writeText(XmlOutput& out, std::string_view name, std::string_view text) {
  if (text.empty()) return;
  out << '<' << name;
  endWithText(out, name, text);
}

/// An optional attribute, left out where its text is empty. The reader takes an attribute that is
/// left out as the default of its field; where that default is not empty, an empty text is a value
/// of its own, and is written.
template <class Element>
XmlOutput& writeOptional(XmlOutput& out, std::string_view name, const Element& element,
                         std::string Element::*field) {
  static const Element made{};
  const std::string& text = element.*field;
  return text.empty() && (made.*field).empty() ? out : out.attribute(name, text);
}

// Lists may hold empty slots, which are left out, and the count attribute says how many entries
// follow, so that the reader finds as many as it is told. A null entry is an empty slot, and so is
// a slot that a document left unfilled, or a text of nothing but blanks, which the reader refuses.
// Every entry that was given is written, whatever it holds.

bool isWritten(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

template <class Entry>
bool isWritten(const std::unique_ptr<Entry>& entry) {
  return isGiven(entry);
}

template <ListHolder List>
int writtenCount(const List& list) {
  return static_cast<int>(std::ranges::count_if(
      countedEntries(list), [](const auto& entry) { return isWritten(entry); }));
}

// The attributes of each kind of entry

void writeAttributes(XmlOutput& out, const OtherOption& option) {
  out.attribute("name", option.name);
  writeOptional(out, "value", option, &OtherOption::value);
  writeOptional(out, "description", option, &OtherOption::description);
}

void writeAttributes(XmlOutput& out, const PathPair& pair) {
  out.attribute("from", pair.from).attribute("to", pair.to);
  if (pair.makeCopy) out.attribute("makeCopy", "true");
}

/// An initial value, a basis status or a branching weight.
template <class Entry>
void writeAttributes(XmlOutput& out, const Entry& entry) {
  out.attribute("idx", entry.idx);
  if constexpr (std::is_same_v<decltype(entry.value), double> &&
                !std::is_same_v<Entry, BranchingWeight>) {
    out.attribute("value", boundText(entry.value));
  } else {
    out.attribute("value", entry.value);
  }
}

void writeAttributes(XmlOutput& out, const InitObjBound& bound) {
  out.attribute("idx", bound.idx).attribute("lbValue", boundText(bound.lbValue));
  out.attribute("ubValue", boundText(bound.ubValue));
}

void writeAttributes(XmlOutput& out, const InitDualVarValue& dual) {
  out.attribute("idx", dual.idx).attribute("lbDualValue", boundText(dual.lbDualValue));
  out.attribute("ubDualValue", boundText(dual.ubDualValue));
}

void writeAttributes(XmlOutput& out, const SOSWeights& set) {
  out.attribute("sosIdx", set.sosIdx).attribute("numberOfVar", writtenCount(set));
  out.attribute("groupWeight", numberToken(set.groupWeight));
}

template <const OtherOptionKind& Kind>
void writeAttributes(XmlOutput& out, const OtherOptionEntry<Kind>& entry) {
  using Entry = OtherOptionEntry<Kind>;
  out.attribute("idx", entry.idx);
  writeOptional(out, "value", entry, &Entry::value);
  writeOptional(out, "lbValue", entry, &Entry::lbValue);
  writeOptional(out, "ubValue", entry, &Entry::ubValue);
}

template <OptionForSolver Option>
void writeAttributes(XmlOutput& out, const Option& option) {
  out.attribute("name", option.name);
  if constexpr (ListHolder<Option>) {
    out.attribute(Option::listFields.countName, writtenCount(option));
  }
  writeOptional(out, "value", option, &Option::value);
  writeOptional(out, "solver", option, &Option::solver);
  writeOptional(out, "category", option, &Option::category);
  writeOptional(out, "type", option, &Option::type);
  writeOptional(out, "description", option, &Option::description);
}

// Lists

template <ListHolder List>
void writeEntries(XmlOutput& out, const List& list);

void writeEntry(XmlOutput& out, std::string_view name, const std::string& text) {
  if (!isWritten(text)) return;
  out << '<' << name;
  endWithText(out, name, text);
}

template <class Entry>
void writeEntry(XmlOutput& out, std::string_view name, const std::unique_ptr<Entry>& entry) {
  if (!isWritten(entry)) return;
  out << '<' << name;
  writeAttributes(out, *entry);
  if constexpr (ListHolder<Entry>) {
    out << ">\n";
    writeEntries(out, *entry);
    out << "</" << name << ">\n";
  } else {
    out << "/>\n";
  }
}

template <ListHolder List>
void writeEntries(XmlOutput& out, const List& list) {
  for (const auto& entry : countedEntries(list)) writeEntry(out, List::listFields.entryName, entry);
}

template <ListHolder List>
void writeList(XmlOutput& out, std::string_view name, const std::unique_ptr<List>& list) {
  if (!list) return;
  out << '<' << name;
  out.attribute(List::listFields.countName, writtenCount(*list)) << ">\n";
  writeEntries(out, *list);
  out << "</" << name << ">\n";
}

template <ListHolder List>
void writeListUnlessEmpty(XmlOutput& out, std::string_view name,
                          const std::unique_ptr<List>& list) {
  if (list && writtenCount(*list) > 0) writeList(out, name, list);
}

// The general, system, service and job parts

template <class Limit>
void writeLimit(XmlOutput& out, std::string_view name, const std::unique_ptr<Limit>& limit) {
  if (!limit) return;
  if (limit->unit.empty()) limit->unit = Limit::quantity.defaultUnit;
  const bool unlimited = std::is_same_v<Limit, MaxTime> && limit->value == infiniteBound;
  out << '<' << name;
  out.attribute("unit", limit->unit);
  endWithText(out, name, unlimited ? "INF" : numberToken(limit->value));
}

void writeChildren(XmlOutput& out, const GeneralOption& general) {
  writeText(out, "serviceURI", general.serviceURI);
  writeText(out, "serviceName", general.serviceName);
  writeText(out, "instanceName", general.instanceName);
  if (const auto& location = general.instanceLocation) {
    writeOptional(out << "<instanceLocation", "locationType", *location,
                  &InstanceLocationOption::locationType);
    endWithText(out, "instanceLocation", location->value);
  }
  writeText(out, "jobID", general.jobID);
  writeText(out, "solverToInvoke", general.solverToInvoke);
  writeText(out, "license", general.license);
  writeText(out, "userName", general.userName);
  writeText(out, "password", general.password);
  if (const auto& contact = general.contact) {
    writeOptional(out << "<contact", "transportType", *contact, &ContactOption::transportType);
    endWithText(out, "contact", contact->value);
  }
}

void writeChildren(XmlOutput& out, SystemOption& system) {
  writeLimit(out, "minDiskSpace", system.minDiskSpace);
  writeLimit(out, "minMemorySize", system.minMemorySize);
  writeLimit(out, "minCPUSpeed", system.minCPUSpeed);
  if (system.minCPUNumber != 1) out.element("minCPUNumber", system.minCPUNumber) << '\n';
}

void writeChildren(XmlOutput& out, const ServiceOption& service) {
  writeText(out, "type", service.type);
}

void writeChildren(XmlOutput& out, JobOption& job) {
  writeLimit(out, "maxTime", job.maxTime);
  writeText(out, "requestedStartTime", job.requestedStartTime);
  writeListUnlessEmpty(out, "dependencies", job.dependencies);
  writeListUnlessEmpty(out, "requiredDirectories", job.requiredDirectories);
  writeListUnlessEmpty(out, "requiredFiles", job.requiredFiles);
  writeListUnlessEmpty(out, "directoriesToMake", job.directoriesToMake);
  writeListUnlessEmpty(out, "filesToMake", job.filesToMake);
  writeListUnlessEmpty(out, "inputDirectoriesToMove", job.inputDirectoriesToMove);
  writeListUnlessEmpty(out, "inputFilesToMove", job.inputFilesToMove);
  writeListUnlessEmpty(out, "outputFilesToMove", job.outputFilesToMove);
  writeListUnlessEmpty(out, "outputDirectoriesToMove", job.outputDirectoriesToMove);
  writeListUnlessEmpty(out, "filesToDelete", job.filesToDelete);
  writeListUnlessEmpty(out, "directoriesToDelete", job.directoriesToDelete);
  writeListUnlessEmpty(out, "processesToKill", job.processesToKill);
}

template <class Part>
void writePart(XmlOutput& out, std::string_view name, const std::unique_ptr<Part>& part) {
  if (!part) return;
  out << '<' << name << ">\n";
  writeChildren(out, *part);
  writeListUnlessEmpty(out, "otherOptions", part->otherOptions);
  out << "</" << name << ">\n";
  if constexpr (!std::is_same_v<Part, GeneralOption>) {
    std::cout << "Done with <" << name << "> element\n";
  }
}

// The optimization part

void writeInitialValues(XmlOutput& out, const VariableOption& variables) {
  writeList(out, "initialVariableValues", variables.initialVariableValues);
  writeList(out, "initialVariableValuesString", variables.initialVariableValuesString);
  writeList(out, "initialBasisStatus", variables.initialBasisStatus);
  writeList(out, "integerVariableBranchingWeights", variables.integerVariableBranchingWeights);
  writeList(out, "sosVariableBranchingWeights", variables.sosVariableBranchingWeights);
}

void writeInitialValues(XmlOutput& out, const ObjectiveOption& objectives) {
  writeList(out, "initialObjectiveValues", objectives.initialObjectiveValues);
  writeList(out, "initialObjectiveBounds", objectives.initialObjectiveBounds);
}

void writeInitialValues(XmlOutput& out, const ConstraintOption& constraints) {
  writeList(out, "initialConstraintValues", constraints.initialConstraintValues);
  writeList(out, "initialDualValues", constraints.initialDualValues);
}

/// The variables, objectives or constraints, whose own list is that of their other options.
template <ListHolder Section>
void writeSection(XmlOutput& out, std::string_view name, const std::unique_ptr<Section>& section) {
  if (!section) return;
  out << '<' << name;
  if (const int count = writtenCount(*section); count > 0) {
    out.attribute(Section::listFields.countName, count);
  }
  out << ">\n";
  writeInitialValues(out, *section);
  writeEntries(out, *section);
  out << "</" << name << ">\n";
}

void writeOptimization(XmlOutput& out, const OptimizationOption& optimization) {
  const auto writeSize = [&](std::string_view name, int size) {
    if (size >= 0) out.attribute(name, size) << ' ';
  };
  out << "<optimization";
  writeSize("numberOfVariables", optimization.numberOfVariables);
  writeSize("numberOfObjectives", optimization.numberOfObjectives);
  writeSize("numberOfConstraints", optimization.numberOfConstraints);
  out << ">\n";
  writeSection(out, "variables", optimization.variables);
  writeSection(out, "objectives", optimization.objectives);
  writeSection(out, "constraints", optimization.constraints);
  writeListUnlessEmpty(out, "solverOptions", optimization.solverOptions);
  out << "</optimization>\n";
}

}  // namespace

std::string VqoLWriter::writeVqoL(VqOption* option) {
  if (option == nullptr) return {};
  XmlOutput out(XmlOutput::Texts::verbatim);
  out << xmlDeclaration << stylesheetInstruction("../stylesheets/", "VqoL") << rootStartTag("VqoL")
      << '\n';
  writePart(out, "general", option->general);
  writePart(out, "system", option->system);
  writePart(out, "service", option->service);
  writePart(out, "job", option->job);
  if (option->optimization) writeOptimization(out, *option->optimization);
  out << "</vqol>\n";
  return out.take();
}

}  // namespace vq
