#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::network {

// A development aid: writes the room's server time, the local player's
// interest group and the groups it receives into the text of its own object
// every frame.
class ServerTimeDebug : public engine::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::ui::Text> text_;

  ENGINE_FIELDS(ServerTimeDebug)
};

}  // namespace orvane::network
