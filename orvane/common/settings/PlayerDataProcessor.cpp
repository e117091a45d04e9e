/*
 * Exports player data as a one-field JSON envelope and lets plain player data in only under
 * conditions. OnCreate looks up the parser that both directions go through, so it has to run
 * before them. Without a parser, the export still yields an envelope, around empty text, and the
 * import does nothing.
 */
#include "orvane/common/settings/PlayerDataProcessor.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/common/settings/ShiftCipher.hpp"

namespace orvane::common {

void PlayerDataProcessor::OnCreate() {
  analyticsConnector_ = engine::Ref<AnalyticsConnector>(GetComponent<AnalyticsConnector>());
  parser_ = engine::Ref<ParserBase>(engine::FindFirst<ParserBase>());
  if (!parser_) logging::Error("cloud", "PlayerDataProcessor: no ParserBase in the scenes");
}

std::string PlayerDataProcessor::GetProcessedData() {
  ParserBase* parser = parser_.Get();
  if (!parser) logging::Error("cloud", "PlayerDataProcessor: no ParserBase to export the player data");
  const std::string exported = parser ? parser->ExportPlayerData() : std::string();
  text::Json envelope = text::Json::Object();
  envelope.Set(outerFieldName, text::Json::String(Encrypt(exported)));
  return envelope.Dump();
}

void PlayerDataProcessor::ProcessData(const text::Json& data) {
  // Either branch refuses the document; baseFieldName only selects which message is logged.
  if (const text::Json* outer = data.Find(outerFieldName)) {
    if (outer->Has(baseFieldName)) {
      logging::Error("cloud", "Invalid Player Data Input 1");
    } else {
      logging::Error("cloud", "Invalid Player Data Input 2");
    }
    return;
  }
  // Only the marker's presence counts here, its value is not compared.
  if (CryptPrefs::HasKey(versionKey)) return;
  ParserBase* parser = parser_.Get();
  if (!parser) {
    logging::Error("cloud", "PlayerDataProcessor: no ParserBase to import the player data");
    return;
  }
  parser->ImportPlayerData(data);
}

std::string PlayerDataProcessor::Encrypt(std::string_view text) const {
  if (key.empty()) logging::Error("cloud", "PlayerDataProcessor: the envelope key is empty");
  // Backward takes the key from its end: with three shifts, position 0 uses key[2] and position 3
  // uses key[2] again. Decrypt has to use the same order to get the text back.
  return ShiftCipher::Encrypt(text, key, ShiftCipher::KeyOrder::Backward);
}

std::string PlayerDataProcessor::Decrypt(std::string_view text) const {
  if (key.empty()) logging::Error("cloud", "PlayerDataProcessor: the envelope key is empty");
  return ShiftCipher::Decrypt(text, key, ShiftCipher::KeyOrder::Backward);
}

ENGINE_COMPONENT(PlayerDataProcessor);
ENGINE_TYPE(PlayerDataProcessor);

}  // namespace orvane::common
