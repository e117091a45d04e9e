/*
 * Judges the newest game in the player save against the cloud clock; without a save or a game the
 * answer is no.
 */
#include "orvane/game/analytics/RecentQuitCheck.hpp"

#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

bool RecentQuitCheck::WasRecentPurchaseOrCloudQuit() {
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  const GameHistoryEntry* latest = save ? save->LatestGamesHistory().LatestGame() : nullptr;
  if (!latest) return false;
  if (latest->ReasonQuit != QuitReason::IAP && latest->ReasonQuit != QuitReason::CloudError) return false;
  const std::int64_t now = cloud::CloudStatus::GetCurrentDateTime().MillisecondsSince1970();
  // 600 seconds make 600,000 ms, and a game finished exactly that long ago no longer counts.
  return now < latest->TimeFinished().MillisecondsSince1970() + RejoinWindowSeconds * 1000;
}

}  // namespace orvane::gralmok
