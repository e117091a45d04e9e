/*
 * Moves the global configuration and the player's save between JSON and the game's data assets.
 * Each import comes as text, which is parsed first, or as a ready tree, and both forms end in one
 * shared reader: ImportMembers for the configuration, ReadPlayerSave for the save. The
 * configuration goes member by member through DocumentParts, while the save is a single member
 * handled by its registered DocumentConfig. The save's import and export both point
 * scriptableObjectToWrite at the save asset before using it.
 */
#include "orvane/game/config/CloudDataParserGenerated.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/DocumentConfig.hpp"
#include "orvane/common/core/JsonHelper.hpp"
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
  // A missing or empty tree has no members: it reads nothing, quietly.
  if (document.IsNull()) return reader.Result();
  if (!document.IsObject()) {
    // Text such as [1, 2] parses but ends here, marked as not parsed and before any asset is
    // looked up.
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

common::DocumentReadResult CloudDataParserGenerated::ImportPlayerData(std::string_view document) {
  logging::Info("cloud", " READ SAVE [With Mapper] ");
  common::DocumentReadResult failure;
  const std::optional<text::Json> parsed = DocumentParts::Parse(document, failure);
  return parsed ? ReadPlayerSave(&*parsed) : failure;
}

common::DocumentReadResult CloudDataParserGenerated::ImportPlayerData(const text::Json& document) {
  logging::Info("cloud", " READ SAVE [Without Mapper] ");
  return ReadPlayerSave(&document);
}

common::DocumentReadResult CloudDataParserGenerated::ReadPlayerSave(const text::Json* document) {
  common::DocumentReader reader;
  if (!document || document->IsNull()) return reader.Result();
  // Set before the member check, so the target is the current save even when the document has
  // none.
  scriptableObjectToWrite = SaveObject();
  // A document without the save member is no error: the result comes back with nothing read.
  if (!common::JsonHelper::JsonDataContainsKey(document, kPlayerSaveMember)) return reader.Result();
  reader.BeginConfig(kPlayerSaveMember);
  const common::DocumentConfig* save = common::DocumentConfigRegistry::Find(kPlayerSaveMember);
  if (!scriptableObjectToWrite || !save) {
    reader.FormatError("(all)", "there is no save to read into; nothing changed");
    return reader.Result();
  }
  const text::Json* member = document->Find(kPlayerSaveMember);
  // Find cannot give null here, as the key's presence was checked above.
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
  // The writer is a member kept between exports, so anything left in it must go first.
  saveWriter_.Clear();
  // The outer object is opened and closed whether or not there is a save, so an export without one
  // is still valid JSON: an empty object.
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
  // The text goes out as it stands, with no copy; the writer gets a buffer
  // of its size, so the next save is written without growing one.
  std::string text = saveWriter_.Take();
  saveWriter_.Reserve(text.size());
  return text;
}

// Asked afresh on each save import and export, so a replaced save is picked up; null without a
// data holder.
engine::Asset* CloudDataParserGenerated::SaveObject() {
  common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
  return holder ? holder->GetSave().Asset() : nullptr;
}

// The default is whatever the save holds at this moment, so this has to run before play or an
// import changes it.
void CloudDataParserGenerated::CreateDefaultPlayerSave() { defaultPlayerSaveJson = ExportPlayerData(); }

// Goes through the normal import, so the current save asset is read into and not replaced; the
// read result is dropped.
void CloudDataParserGenerated::RestoreDefaultPlayerSave() { ImportPlayerData(defaultPlayerSaveJson); }

engine::Asset* CloudDataParserGenerated::FindConfigObjectWithKey(std::string_view key) {
  common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
  return holder ? DocumentParts::FindByKey(holder->GetConfigs(true), key) : nullptr;
}

}  // namespace orvane::gralmok
