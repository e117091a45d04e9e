/*
 * Redraws one region toggle's caption each frame from the room client's state, colouring it only
 * while its code is the client's current region.
 */
#include "orvane/tools/console/DevRegionBtn.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/game/ui/RichText.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(DevRegionBtn);
ENGINE_TYPE(DevRegionBtn);

std::string DevRegionBtn::LabelText(const std::string& currentRegion, bool connected) const {
  if (currentRegion != regionCode) return regionCode;
  const engine::Color colour =
      connected ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
  return gralmok::RichText::ColorTag(regionCode, colour);
}

void DevRegionBtn::OnFrame() {
  engine::ui::Text* text = label.Get();
  if (!text) return;
  // When no client is found, the plain region code is shown without colour.
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  std::string shown = client ? LabelText(client->CurrentRegion(), client->IsConnectedAndReady()) : regionCode;
  // Assigned only on a change, so a steady state leaves the label untouched.
  if (text->text != shown) text->text = std::move(shown);
}

}  // namespace orvane::tools
