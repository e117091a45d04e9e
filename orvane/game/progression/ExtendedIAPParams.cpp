/*
 * Turns the parameters into a JSON text and back, using the same two key constants both ways, so
 * what ToJson writes FromJson can read.
 */
#include "orvane/game/progression/ExtendedIAPParams.hpp"

#include "log/Log.hpp"
#include "text/Json.hpp"
#include "text/JsonWriter.hpp"

namespace orvane::gralmok {

std::string ExtendedIAPParams::ToJson() const {
  text::JsonWriter writer;
  writer.ObjectStart()
      .MemberName(PLAYER_LEVEL_KEY)
      .Int(playerLevel)
      .MemberName(MODE_KEY)
      .String(mode)
      .ObjectEnd();
  return writer.Take();
}

void ExtendedIAPParams::FromJson(std::string_view json) {
  text::JsonParseResult parsed = text::Json::Parse(json);
  if (!parsed || !parsed.value.IsObject()) {
    logging::Error("purchases", "Invalid Extended IAP Params JSON: {}", json);
    return;
  }
  // Each member is tested by itself: {"playerLevel":"7","mode":"coop"} leaves playerLevel as it
  // was, since "7" is a string, and still sets mode.
  if (const text::Json* level = parsed.value.Find(PLAYER_LEVEL_KEY); level && level->IsInteger())
    playerLevel = level->AsInt(playerLevel);
  if (const text::Json* m = parsed.value.Find(MODE_KEY); m && m->IsString())
    mode = std::string(m->StringView());
}

}  // namespace orvane::gralmok
