#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/ui/ScoreboardEntryView.hpp"

namespace rooms {
struct Player;
}

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// Fills one tab of the scoreboard: the players it shows, ranked by score,
// as many as it has rows for, with the local player in its own row when it
// ranks among them. Rows keep their places in the layout; ranks follow the
// sorted list, so equal scores still get different ranks.
class ScoreboardTabMediator : public engine::Component {
 public:
  void RebuildScoreboard();
  static void SetScoreAndRank(ScoreboardEntryView& row, const rooms::Player& player, int rank);

  engine::Ref<ScoreboardEntryView> myPlayerEntry;
  std::vector<engine::Ref<ScoreboardEntryView>> otherPlayerEntries;  // in layout order

 protected:
  // The players this tab shows, in no particular order.
  virtual std::vector<const rooms::Player*> GetTabPlayers() = 0;
  // Rebuilt on players' characters coming and going and on score changes.
  void SubscribePlayersAndScores();
  void UnsubscribePlayersAndScores();

 private:
  void OnPlayerCacheChanged(common::CharacterCache*) { RebuildScoreboard(); }

  ENGINE_FIELDS(ScoreboardTabMediator, myPlayerEntry, otherPlayerEntries)
};

}  // namespace orvane::gralmok
