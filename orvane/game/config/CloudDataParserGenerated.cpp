#include "orvane/game/config/CloudDataParserGenerated.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/DocumentConfig.hpp"
#include "orvane/common/core/JsonHelper.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "text/JsonWriter.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CloudDataParserGenerated);

namespace {

// Text that is no JSON: logged whole, and nothing is read.
common::DocumentReadResult InvalidJson(std::string_view document, const text::JsonParseResult& parsed) {
  logging::Error("cloud", "Invalid json: {}", document);
  common::DocumentReadResult result;
  result.parsed = false;
  result.firstError = "Invalid json: " + parsed.error->ToString();
  return result;
}

}  // namespace

common::DocumentReadResult CloudDataParserGenerated::ImportGlobalConfig(std::string_view document) {
  logging::Info("cloud", " READ CONFIG [With Mapper] ");
  const text::JsonParseResult parsed = text::Json::Parse(document);
  if (!parsed) return InvalidJson(document, parsed);
  return ImportMembers(parsed.value);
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
  for (std::string_view key : kGlobalConfigMembers)
    if (common::JsonHelper::JsonDataContainsKey(&document, key)) ReadMember(key, *document.Find(key), reader);
  return reader.Result();
}

void CloudDataParserGenerated::ReadMember(std::string_view key, const text::Json& value,
                                          common::DocumentReader& reader) {
  if (value.IsNull()) return;
  scriptableObjectToWrite = FindConfigObjectWithKey(key);
  if (!scriptableObjectToWrite) return;
  reader.BeginConfig(key);
  const common::DocumentConfig* config = common::DocumentConfigRegistry::Find(key);
  if (!config) {
    logging::Warn("cloud", "No fields are declared for {}; it keeps its values", key);
    return;
  }
  if (!value.IsObject()) return reader.FormatError("(all)", "a config must be a JSON object");
  if (!config->Read(*scriptableObjectToWrite, &value, reader))
    reader.FormatError("(all)", "the config held under this key is of another class");
}

std::string CloudDataParserGenerated::ExportGlobalConfig() {
  logging::Info("cloud", " WRITE CONFIG ");
  text::JsonWriter writer;
  writer.ObjectStart();
  for (std::string_view key : kGlobalConfigMembers) {
    scriptableObjectToWrite = FindConfigObjectWithKey(key);
    const common::DocumentConfig* config = common::DocumentConfigRegistry::Find(key);
    if (!scriptableObjectToWrite || !config) continue;
    writer.MemberName(key).ObjectStart();
    config->Write(*scriptableObjectToWrite, writer);
    writer.ObjectEnd();
  }
  writer.ObjectEnd();
  return writer.Take();
}

common::DocumentReadResult CloudDataParserGenerated::ImportPlayerData(std::string_view document) {
  logging::Info("cloud", " READ SAVE [With Mapper] ");
  const text::JsonParseResult parsed = text::Json::Parse(document);
  if (!parsed) return InvalidJson(document, parsed);
  return ReadPlayerSave(&parsed.value);
}

common::DocumentReadResult CloudDataParserGenerated::ImportPlayerData(const text::Json& document) {
  logging::Info("cloud", " READ SAVE [Without Mapper] ");
  return ReadPlayerSave(&document);
}

common::DocumentReadResult CloudDataParserGenerated::ReadPlayerSave(const text::Json* document) {
  common::DocumentReader reader;
  if (!document || document->IsNull()) return reader.Result();
  scriptableObjectToWrite = SaveObject();
  if (!common::JsonHelper::JsonDataContainsKey(document, kPlayerSaveMember)) return reader.Result();
  reader.BeginConfig(kPlayerSaveMember);
  const common::DocumentConfig* save = common::DocumentConfigRegistry::Find(kPlayerSaveMember);
  if (!scriptableObjectToWrite || !save) {
    reader.FormatError("(all)", "there is no save to read into; nothing changed");
    return reader.Result();
  }
  const text::Json* member = document->Find(kPlayerSaveMember);
  if (!member->IsObject()) {
    reader.FormatError("(all)", "the save must be a JSON object; nothing changed");
    return reader.Result();
  }
  if (!save->Read(*scriptableObjectToWrite, member, reader))
    reader.FormatError("(all)", "the save held is of another class; nothing changed");
  return reader.Result();
}

std::string CloudDataParserGenerated::ExportPlayerData() {
  logging::Info("cloud", " WRITE SAVE ");
  saveWriter_.Clear();
  saveWriter_.ObjectStart();
  scriptableObjectToWrite = SaveObject();
  const common::DocumentConfig* save = common::DocumentConfigRegistry::Find(kPlayerSaveMember);
  if (scriptableObjectToWrite && save) {
    saveWriter_.MemberName(kPlayerSaveMember).ObjectStart();
    save->Write(*scriptableObjectToWrite, saveWriter_);
    saveWriter_.ObjectEnd();
  } else {
    logging::Error("cloud", "ExportPlayerData: there is no save to write");
  }
  saveWriter_.ObjectEnd();
  std::string text(saveWriter_.Text());
  saveWriter_.Clear();
  return text;
}

engine::Asset* CloudDataParserGenerated::SaveObject() {
  common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
  return holder ? holder->GetSaveHolder<engine::Asset>() : nullptr;
}

void CloudDataParserGenerated::CreateDefaultPlayerSave() { defaultPlayerSaveJson = ExportPlayerData(); }

void CloudDataParserGenerated::RestoreDefaultPlayerSave() { ImportPlayerData(defaultPlayerSaveJson); }

engine::Asset* CloudDataParserGenerated::FindConfigObjectWithKey(std::string_view key) {
  common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
  if (!holder) return nullptr;
  for (const common::ScriptableData& entry : holder->GetConfigs(true))
    if (entry.objectKey == key) return entry.Asset();
  return nullptr;
}

}  // namespace orvane::gralmok
