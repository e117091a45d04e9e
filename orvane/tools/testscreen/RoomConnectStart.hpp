#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::tools {

// The start of the "RoomConnect" scene the cloud test screen opens: joins a
// random room as the play button would, so the game goes on into gameplay
// without the menus.
class RoomConnectStart : public engine::Component {
 public:
  void OnStart() override;

  ENGINE_FIELDS(RoomConnectStart)
};

}  // namespace orvane::tools
