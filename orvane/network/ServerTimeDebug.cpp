/*
 * Rebuilds a debug text each frame from the server time and the group manager's last refresh. The
 * text component is looked up once at creation; without one, the frame does nothing.
 */
#include "orvane/network/ServerTimeDebug.hpp"

#include <string>

#include "orvane/network/DurationText.hpp"
#include "orvane/network/NetworkTime.hpp"
#include "orvane/network/PlayerGroupManager.hpp"

namespace orvane::network {

ENGINE_COMPONENT(ServerTimeDebug);
ENGINE_TYPE(ServerTimeDebug);

void ServerTimeDebug::OnCreate() { text_ = engine::Ref<engine::ui::Text>(GetComponent<engine::ui::Text>()); }

void ServerTimeDebug::OnFrame() {
  engine::ui::Text* text = text_.Get();
  if (!text) return;
  std::string out = DurationText::Format(NetworkTime::ServerTime(GetWorld())) + "\n";
  // Shown, not made: without a group manager there is group 0 and nothing
  // visible.
  PlayerGroupManager* groups = PlayerGroupManager::hasInstance() ? PlayerGroupManager::Instance() : nullptr;
  out += "Group: " + std::to_string(groups ? groups->group() : 0) + "\n";
  out += "Visible groups: ";
  // Each group is followed by a comma, the last one too: groups 3 and 4 show as "3, 4, ".
  if (groups)
    for (int g : groups->visibleGroups()) out += std::to_string(g) + ", ";
  out += "\n";
  text->text = std::move(out);
}

}  // namespace orvane::network
