/*
 * Keeps a list of named stat values in step with the player's controller. A refresh finds the
 * controller through the player information, walks the configured rows, asks the controller for
 * each row's value and then tells the listeners. Enabling and starting both refresh first and then
 * try to subscribe; after that the controller's attribute and level callbacks lead back to the
 * same refresh.
 */
#include "orvane/game/progression/RPGStatsProvider.hpp"

#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RPGStatsProvider);
ENGINE_TYPE(RPGStatsProvider);

// Falls back to the PlayerInfo on this object and keeps it, so later calls skip the lookup. The
// result can still be null, which is why the callers test it.
PlayerInfo* RPGStatsProvider::Info() {
  if (!playerInfo.Get()) playerInfo = engine::Ref<PlayerInfo>(GetComponent<PlayerInfo>());
  return playerInfo.Get();
}

void RPGStatsProvider::RefreshStats() {
  PlayerInfo* info = Info();
  PlayerRPGController* controller = info ? info->playerRPGController() : nullptr;
  PlayerConfig* config = controller ? controller->GetPlayerConfig() : nullptr;
  // Rebuilt in place: the rows keep their storage, so a rebuild of the
  // same table allocates nothing.
  std::vector<common::StatData>& out = stats_.stats;
  std::size_t n = 0;
  if (config) {
    const std::vector<PlayerStatConfig>& rows = config->StatConfigs();
    out.resize(rows.size());
    for (const PlayerStatConfig& row : rows) {
      common::StatData& stat = out[n++];
      if (stat.name != row.name) stat.name = row.name;
      stat.SetValue(controller->GetStatValue(row.name));
    }
  }
  // Without a configuration n is still 0, so this empties the list and listeners see no stale
  // rows. With one, n equals the row count and the size stays as it is.
  out.resize(n);
  if (!onChange_.Empty()) onChange_.Invoke(this);
}

void RPGStatsProvider::OnEnable() {
  PlayerInfo* info = Info();
  if (!info || !info->IsReady()) return;
  RefreshStats();
  SubscribeOnce();
}

void RPGStatsProvider::OnStart() {
  RefreshStats();
  SubscribeOnce();
}

void RPGStatsProvider::SubscribeOnce() {
  PlayerInfo* info = Info();
  PlayerRPGController* controller = info && info->IsReady() ? info->playerRPGController() : nullptr;
  // OnEnable and OnStart both come here; without the flag each handler could be added twice and
  // every change would refresh twice.
  if (subscribed_ || !controller) return;
  controller->OnAttributeChange.Add(this, &RPGStatsProvider::HandleAttributeChange);
  controller->OnLevelChange.Add(this, &RPGStatsProvider::HandleLevelChange);
  subscribed_ = true;
}

void RPGStatsProvider::HandleAttributeChange(AttributeType /*attribute*/, int /*level*/) { RefreshStats(); }

void RPGStatsProvider::HandleLevelChange(int /*level*/) { RefreshStats(); }

}  // namespace orvane::gralmok
