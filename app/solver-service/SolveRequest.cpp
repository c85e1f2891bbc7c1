// The solve request, local or remote, and the conversion of an instance for a remote service.
#include <iostream>
#include <string>

#include "VqUtils/BuildSettings.h"
#include "VqUtils/DocumentFrame.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/XmlOutput.h"
#include "agent/VqSolverAgent.h"
#include "instance-formats/VqiLReader.h"
#include "instance-formats/VqiLWriter.h"
#include "instance-formats/Vqmps2vqil.h"
#include "instance-formats/Vqnl2vqil.h"
#include "solver-service/BuildSolver.h"
#include "solver-service/FrontEnd.h"

namespace vq {
namespace {

/// What `use` makes of the instance in an nl or MPS file, which lives only as long as the call.
template <class Converter, class Use, class... Content>
std::string withInstanceOf(std::string_view path, Use use, const Content&... content) {
  Converter converter(unquoted(path), content...);
  converter.createVqInstance();
  return use(converter.builtInstance.get());
}

/// The same for the MPS file. The prompt reads it when it is named, and a pipe can be read only
/// once: what the prompt read is converted. From the command line the converter reads the file.
template <class Use>
std::string withMpsInstance(const vqOptionsStruc& options, Use use) {
  if (options.mpsText.empty()) return withInstanceOf<Vqmps2vqil>(options.mpsPath, use);
  return withInstanceOf<Vqmps2vqil>(options.mpsPath, use, options.mpsText);
}

/// The same for the nl file, which the AMPL library reads by its name, unless it was a stream that
/// the prompt has read already.
template <class Use>
std::string withNlInstance(const std::string& path, const std::string* streamed, Use use) {
  if (streamed == nullptr) return withInstanceOf<Vqnl2vqil>(path, use);
  return withInstanceOf<Vqnl2vqil>(path, use, *streamed);
}

std::string asVqiL(VqInstance* instance) { return VqiLWriter().writeVqiL(instance); }

std::string emptyOptionDocument() {
  XmlOutput out(XmlOutput::Texts::escaped);
  out << xmlDeclaration << " <vqol";
  out.attribute("xmlns", formatNamespace);
  out.attribute("xmlns:xs", xmlSchemaNamespace);
  out.attribute("xmlns:xsi", xmlSchemaInstanceNamespace);
  out.attribute("xsi:schemaLocation", schemaLocation("VqoL")) << "></vqol>";
  return out.take();
}

}  // namespace

void FrontEnd::solve() {
  std::string result;
  const bool answered = attempt(Browser::launch, [&] {
    result = options.serviceLocation.empty() ? solveLocally() : solveRemotely();
  });
  if (answered) deliverResult(result, Browser::launch);
}

std::string FrontEnd::solveLocally() const {
  const auto solved = [this](VqInstance* instance) {
    return buildSolver(options.solver, options.vqolText, instance);
  };
  if (!options.vqilText.empty()) {
    VqiLReader reader;
    return solved(reader.readVqiL(options.vqilText));
  }
  if (!options.nlPath.empty()) return withNlInstance(options.nlPath, streamedNlText(), solved);
  if (!options.mpsPath.empty()) return withMpsInstance(options, solved);
  if (!options.gamsControlPath.empty()) {
    throw ErrorClass("a Gams Control specified locally but GAMSIP not present");
  }
  throw ErrorClass(
      "Error: no vqil, GAMS dat, AMPL nl, or mps file given for a local solve --- \n"
      " information in the vqol file is ignored for local solves.");
}

std::string FrontEnd::solveRemotely() {
  convertInstanceIfNeeded();
  if (options.vqilText.empty() && !options.gamsControlPath.empty()) getVqiLFromGams();
  VqSolverAgent service = agent();
  if (options.vqolText.empty()) {
    options.vqolText = emptyOptionDocument();
    optionTextBuilt_ = true;
  }
  return service.solve(options.vqilText, options.vqolText);
}

void FrontEnd::convertInstanceIfNeeded() {
  if (!options.vqilText.empty()) return;
  instanceTextConverted_ = true;
  try {
    if (!options.nlPath.empty()) return getVqiLFromNl();
    if (!options.mpsPath.empty()) return getVqiLFromMps();
  } catch (const ErrorClass& error) {
    std::cout << error.message << '\n';
    throw;
  }
}

void FrontEnd::getVqiLFromNl() {
  options.vqilText = withNlInstance(options.nlPath, streamedNlText(), asVqiL);
}

void FrontEnd::getVqiLFromMps() { options.vqilText = withMpsInstance(options, asVqiL); }

void FrontEnd::getVqiLFromGams() {
  const std::string message =
      "trying to convert Gams control file to vqil without GAMSUTILS configured";
  std::cout << message << '\n';
  throw ErrorClass(message);
}

}  // namespace vq
