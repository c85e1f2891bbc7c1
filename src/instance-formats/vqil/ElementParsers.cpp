/*
 * Reads the header and then the instance data, each from the cursor's position onwards. The header
 * texts are copied into the instance. The data elements are handed to their own parsers in a fixed
 * order, with one memory budget shared by all of them.
 */
#include "instance-formats/vqil/ElementParsers.h"

#include <string>

namespace vq {
namespace {

// An absent or self-closed element leaves the field as it was. Otherwise the text is stored just
// as it stands, white space included.
void parseHeaderText(Cursor& cursor, std::string_view name, std::string& field) {
  if (!cursor.openTag(name)) return;
  cursor.skipSpace();
  if (cursor.accept("/>")) return;
  cursor.expect(">", "improperly formed <", name, "> element");

  // Kept without its ">", so that white space may stand before it.
  const std::string endTag = concat("</", name);
  const auto text = cursor.textBefore(endTag);
  if (!text) cursor.fail("improperly formed ", endTag, "> element");
  field = *text;
  cursor.accept(endTag);
  cursor.closeTag("improperly formed ", endTag, "> element");
}

}  // namespace

void parseInstanceHeader(Cursor& cursor, VqInstance& instance) {
  // Also counts the lines of all that it passes, so later reports give the right line.
  if (!cursor.textBefore("<instanceHeader")) cursor.fail("<instanceHeader> element missing");
  cursor.openTag("instanceHeader");
  cursor.skipSpace();
  if (cursor.accept("/>")) return;
  cursor.expect(">", "improperly formed <instanceHeader> element");

  InstanceHeader& header = *instance.instanceHeader;
  // The order is fixed: a source in front of the name is not recognised and fails at the end tag
  // below.
  parseHeaderText(cursor, "name", header.name);
  parseHeaderText(cursor, "source", header.source);
  parseHeaderText(cursor, "description", header.description);

  constexpr std::string_view unclosed = "improperly formed </instanceHeader> element";
  cursor.skipSpace();
  cursor.expect("</instanceHeader", unclosed);
  cursor.closeTag(unclosed);
}

void parseInstanceData(Cursor& cursor, VqInstance& instance, MemoryBudget& budget) {
  cursor.skipSpace();
  // A copy tries the start tag, and the cursor takes over its position and line number only if the
  // tag is open. Otherwise the cursor stays in front of the element.
  Cursor ahead = cursor;
  ahead.expect("<", "improperly formed <instanceData element");
  ahead.expect("instanceData", "improperly formed <instanceData> element");
  ahead.skipSpace();
  if (!ahead.accept(">")) return;
  cursor = ahead;

  InstanceData& data = *instance.instanceData;
  // Variables come first, since the objectives check their coefficient counts and indices against
  // them.
  parseVariables(cursor, data, budget);
  parseObjectives(cursor, data, budget);
  parseConstraints(cursor, data, budget);
  parseLinearConstraintCoefficients(cursor, data, budget);
}

}  // namespace vq
