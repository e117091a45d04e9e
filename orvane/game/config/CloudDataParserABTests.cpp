// The split-test configuration document's entry points of the parser.
#include "log/Log.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/config/ABTestConfigKeys.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"
#include "orvane/game/config/DocumentParts.hpp"

namespace orvane::gralmok {

// Takes the document as text. When Parse gives nothing back, the failure passed to it is returned
// and no split-test asset has been looked up.
common::DocumentReadResult CloudDataParserGenerated::ImportABTestConfig(std::string_view document) {
  logging::Info("cloud", " READ ABTESTS [With Mapper] ");
  common::DocumentReadResult failure;
  const std::optional<text::Json> parsed = DocumentParts::Parse(document, failure);
  if (!parsed) return failure;
  common::DocumentReader reader;
  DocumentParts::Read(*parsed, kABTestConfigMembers, &FindABTestObjectWithKey, scriptableObjectToWrite,
                      reader);
  return reader.Result();
}

// Takes a tree that is parsed already and reads it with the same member list and lookup as the
// text overload, so both reach the same assets.
common::DocumentReadResult CloudDataParserGenerated::ImportABTestConfig(const text::Json& document) {
  logging::Info("cloud", " READ ABTEST [Without Mapper] ");
  common::DocumentReader reader;
  DocumentParts::Read(document, kABTestConfigMembers, &FindABTestObjectWithKey, scriptableObjectToWrite,
                      reader);
  return reader.Result();
}

// Goes by the list the imports use, so the members written are those they look for.
std::string CloudDataParserGenerated::ExportABTestConfig() {
  logging::Info("cloud", " WRITE ABTESTS ");
  return DocumentParts::Write(kABTestConfigMembers, &FindABTestObjectWithKey, scriptableObjectToWrite);
}

engine::Asset* CloudDataParserGenerated::FindABTestObjectWithKey(std::string_view key) {
  common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
  // Without a data holder each key finds null.
  return holder ? DocumentParts::FindByKey(holder->GetABTests(true), key) : nullptr;
}

}  // namespace orvane::gralmok
