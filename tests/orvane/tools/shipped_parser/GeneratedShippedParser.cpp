// The checked-in generated parser of the shipped documents as
// `GeneratedShippedParser`: the generated class bears the game parser's
// name, so under another one here both sit in one program. Everything it
// includes comes first, so the new name reaches only its own text.
#include "tests/orvane/tools/shipped_parser/GeneratedShippedParser.hpp"

#include "engine/core/Component.hpp"
#include "engine/data/Asset.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/CloudDataJsonReader.hpp"
#include "orvane/common/core/DocumentReadResult.hpp"
#include "orvane/common/core/DocumentReader.hpp"
#include "orvane/common/core/GeneratedParserSteps.hpp"
#include "orvane/common/core/JsonHelper.hpp"
#include "orvane/common/core/ScriptableData.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/ParserBase.hpp"
#include "orvane/tools/ShippedDocumentClasses.hpp"
#include "text/Json.hpp"
#include "text/JsonWriter.hpp"

#define CloudDataParserGenerated GeneratedShippedParser
#include "data/cloud/generated/CloudDataParserGenerated.hpp"
#undef CloudDataParserGenerated

namespace orvane::gralmok {

std::unique_ptr<common::ParserBase> MakeGeneratedShippedParser() {
  return std::make_unique<GeneratedShippedParser>();
}

}  // namespace orvane::gralmok
