#include "orvane/game/config/CloudDataParserGenerated.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/config/DocumentParts.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CloudDataParserGenerated);

common::DocumentReadResult CloudDataParserGenerated::ImportGlobalConfig(std::string_view document) {
  logging::Info("cloud", " READ CONFIG [With Mapper] ");
  common::DocumentReadResult failure;
  const std::optional<text::Json> parsed = DocumentParts::Parse(document, failure);
  return parsed ? ImportMembers(*parsed) : failure;
}

common::DocumentReadResult CloudDataParserGenerated::ImportGlobalConfig(const text::Json& document) {
  logging::Info("cloud", " READ CONFIG [Without Mapper] ");
  return ImportMembers(document);
}

common::DocumentReadResult CloudDataParserGenerated::ImportMembers(const text::Json& document) {
  common::DocumentReader reader;
  if (!document.IsObject()) {
    reader.Result().parsed = false;
    reader.Result().firstError = "The global configuration is not a JSON object; nothing changed";
    logging::Error("cloud", "{}", reader.Result().firstError);
    return reader.Result();
  }
  DocumentParts::Read(document, kGlobalConfigMembers, &FindConfigObjectWithKey, scriptableObjectToWrite,
                      reader);
  return reader.Result();
}

std::string CloudDataParserGenerated::ExportGlobalConfig() {
  logging::Info("cloud", " WRITE CONFIG ");
  return DocumentParts::Write(kGlobalConfigMembers, &FindConfigObjectWithKey, scriptableObjectToWrite);
}

void CloudDataParserGenerated::CreateDefaultPlayerSave() { defaultPlayerSaveJson = ExportPlayerData(); }

void CloudDataParserGenerated::RestoreDefaultPlayerSave() { ImportPlayerData(defaultPlayerSaveJson); }

engine::Asset* CloudDataParserGenerated::FindConfigObjectWithKey(std::string_view key) {
  common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
  return holder ? DocumentParts::FindByKey(holder->GetConfigs(true), key) : nullptr;
}

}  // namespace orvane::gralmok
