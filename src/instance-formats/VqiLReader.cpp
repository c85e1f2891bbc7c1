#include "instance-formats/VqiLReader.h"

#include <new>

#include "instance-formats/vqil/ElementParsers.h"
#include "instance-formats/vqil/VqiLParserData.h"

namespace vq {
namespace {

/// The element parsers read the first stretch, and the grammar goes on where they stop.
void yygetVqInstance(std::string_view text, VqInstance& instance, VqiLParserData& parserData) {
  Cursor cursor(text);
  parseInstanceHeader(cursor, instance);
  parseInstanceData(cursor, instance, parserData.budget);

  parserData.scan(cursor.rest(), cursor.lineNumber());
  if (vqilparse(instance, parserData) != 0) throw ErrorClass("Error parsing the VqiL");
}

}  // namespace

VqInstance* VqiLReader::readVqiL(std::string_view vqil) {
  try {
    auto instance = std::make_unique<VqInstance>();
    VqiLParserData parserData;
    yygetVqInstance(vqil, *instance, parserData);
    instance_ = std::move(instance);
    return instance_.get();
  } catch (const std::bad_alloc&) {
    throw ErrorClass(std::string(tooLargeForMemory));
  }
}

}  // namespace vq
