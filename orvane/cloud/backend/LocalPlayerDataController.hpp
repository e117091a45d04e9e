#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

namespace orvane::common {
class ParserBase;
}

namespace orvane::cloud {

// The device's copy of the player save: the whole save document text in one
// entry of the encrypted stored settings, so the game can start without the
// backend and keeps its last state when an upload cannot be made. It never
// looks inside the document; the parser writes and reads it.
class LocalPlayerDataController : public engine::Component {
 public:
  static constexpr std::string_view PlayerSaveKey = "playerSave";

  // Writes the copy from the parser's export.
  bool SavePlayerData(common::ParserBase& parser);
  // Replaces the copy with `text`, committed to storage at once; true once
  // it is on disk. An empty text is no save document: it is refused and the
  // copy kept.
  bool SaveJSONPlayerData(std::string_view text);
  // Hands the copy to the parser when there is one. A copy that cannot be
  // read is logged, not imported, and left in place.
  void LoadPlayerData(common::ParserBase& parser);
  // The copy's text; empty when there is none or it cannot be read.
  std::string StoredPlayerData() const;
};

}  // namespace orvane::cloud
