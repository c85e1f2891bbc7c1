/*
 * Builds the opening of a document from the format name. The stylesheet and schema file names keep
 * its case, while the root element takes it in lower case, so "VqiL" opens as `vqil` but refers to
 * VqiL.xsd.
 */
#include "VqUtils/DocumentFrame.h"

#include "VqUtils/BuildSettings.h"
#include "VqUtils/XmlOutput.h"

namespace vq {

std::string stylesheetInstruction(std::string_view base, std::string_view format) {
  XmlOutput out(XmlOutput::Texts::escaped);
  out << R"(<?xml-stylesheet type="text/xsl")";
  out.attribute("href", concat(base, format, ".xslt")) << "?>";
  return out.take();
}

std::string schemaLocation(std::string_view format) {
  // The attribute holds a pair separated by one space: the namespace, then where its schema is
  // found.
  return concat(formatNamespace, ' ', schemaLocationBase, schemaVersion, '/', format, ".xsd");
}

std::string rootStartTag(std::string_view format) {
  XmlOutput out(XmlOutput::Texts::escaped);
  out << '<' << toLower(format);
  out.attribute("xmlns", formatNamespace) << "  ";
  out.attribute("xmlns:xsi", xmlSchemaInstanceNamespace);
  out.attribute("xsi:schemaLocation", schemaLocation(format)) << " >";
  return out.take();
}

}  // namespace vq
