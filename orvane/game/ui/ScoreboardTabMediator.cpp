/*
 * Turns the player list a derived tab supplies into filled rows. RebuildScoreboard does the whole
 * job anew each time: it drops players without a character, sorts the rest, hands out rows, then
 * blanks or hides those left over. The local player gets the separate myPlayerEntry row if there
 * is one, and the others take otherPlayerEntries in order. Derived classes call the subscribe and
 * unsubscribe methods as they are enabled and disabled, and score or character events then lead
 * back to a rebuild.
 */
#include "orvane/game/ui/ScoreboardTabMediator.hpp"

#include <algorithm>

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/teams/ScoreComparer.hpp"
#include "orvane/game/teams/ScoreManager.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/ScoreProperty.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(ScoreboardTabMediator);

namespace {
common::CharacterCache* CharacterOf(const rooms::Player* player) {
  return network::CharacterIdLookup::FindByActorNumber(player->actorNumber);
}

bool IsTeamLeader(const rooms::Player& player) {
  if (!TeamLeaderController::hasInstance()) return false;
  const Team team = network::TeamProperty::GetTeam(&player);
  // Leaders are matched by actor number; a player without a team is never one.
  return team != Team::none && TeamLeaderController::Instance()->GetLeaderID(team) == player.actorNumber;
}

void Show(ScoreboardEntryView& row, const rooms::Player& player, common::CharacterCache& character,
          std::size_t position) {
  row.GetObject().SetActive(true);
  // Both switches are needed: an earlier rebuild may have hidden the row's object or only blanked
  // its content.
  row.SetActive(true);
  // The place among the siblings follows the sorted order, which puts the local player's separate
  // row between the others.
  row.GetObject().GetTransform().SetSiblingIndex(position);
  PlayerInfo* info = character.GetObject().GetComponent<PlayerInfo>();
  if (info) {
    if (StatView* level = row.levelView.Get())
      if (PlayerRPGController* rpg = info->playerRPGController())
        level->SetValue(static_cast<float>(rpg->Level()));
    if (ImageSwitch* gender = row.genderSwitch.Get())
      if (PlayerSetup* setup = info->playerSetup()) gender->SetValue(setup->Gender());
    if (engine::ui::Image* head = row.headImage.Get())
      if (PlayerConfig* config = info->playerConfig()) head->sprite = config->CharacterHead();
  }
  // The badge and the name do not depend on PlayerInfo, so they are set even when it is missing.
  if (engine::Object* badge = row.leaderBadge.Get()) badge->SetActive(IsTeamLeader(player));
  if (engine::ui::Text* name = row.nameText.Get()) name->text = player.nickname;
}
}  // namespace

void ScoreboardTabMediator::SubscribePlayersAndScores() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  caches->OnPlayerCacheAdded.Add(this, &ScoreboardTabMediator::OnPlayerCacheChanged);
  caches->OnPlayerCacheRemoved.Add(this, &ScoreboardTabMediator::OnPlayerCacheChanged);
  ScoreManager::Instance()->ScoresChanged.Add(this, &ScoreboardTabMediator::RebuildScoreboard);
}

// Each manager is checked on its own, as either may be gone first at shutdown.
void ScoreboardTabMediator::UnsubscribePlayersAndScores() {
  if (common::CharacterCaches::hasInstance()) {
    common::CharacterCaches::Instance()->OnPlayerCacheAdded.RemoveOwner(this);
    common::CharacterCaches::Instance()->OnPlayerCacheRemoved.RemoveOwner(this);
  }
  if (ScoreManager::hasInstance()) ScoreManager::Instance()->ScoresChanged.RemoveOwner(this);
}

void ScoreboardTabMediator::SetScoreAndRank(ScoreboardEntryView& row, const rooms::Player& player, int rank) {
  if (StatView* score = row.scoreView.Get())
    score->SetValue(static_cast<float>(network::ScoreProperty::GetScore(&player)));
  if (StatView* shown = row.rankView.Get()) shown->SetValue(static_cast<float>(rank));
}

void ScoreboardTabMediator::RebuildScoreboard() {
  // Outside a room (or once its client is gone) nobody is listed: the
  // players' records go with the room.
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  const bool inRoom = client && client->InRoom();
  std::vector<const rooms::Player*> players;
  if (inRoom) players = GetTabPlayers();
  // Filtering comes before sorting so that the comparer gets no null and players without a
  // character take up no rank.
  std::erase_if(players, [](const rooms::Player* p) { return !p || !CharacterOf(p); });
  std::sort(players.begin(), players.end(), ScoreComparer());
  const int localActor = inRoom ? client->LocalActor() : -1;
  ScoreboardEntryView* mine = myPlayerEntry.Get();

  bool localUsed = false;
  std::size_t k = 0;
  // i counts players and gives place and rank, while k counts used slots of otherPlayerEntries.
  // With the local player second of three, i runs 0, 1, 2 and the others take slots 0 and 1.
  for (std::size_t i = 0; i < players.size() && k < otherPlayerEntries.size(); ++i) {
    const rooms::Player& player = *players[i];
    common::CharacterCache* character = CharacterOf(&player);
    if (!character) continue;  // gone since: no row, but its rank is used up
    ScoreboardEntryView* row = nullptr;
    // Without a separate row the local player takes an ordinary slot like everyone else.
    if (mine && player.actorNumber == localActor) {
      row = mine;
      localUsed = true;
    } else {
      row = otherPlayerEntries[k++].Get();
    }
    // An empty slot is used up all the same, and its player's rank is skipped.
    if (!row) continue;
    Show(*row, player, *character, i);
    // Ranks start at 1, so the first player, at index 0, is shown as 1.
    SetScoreAndRank(*row, player, static_cast<int>(i) + 1);
  }
  // Unused rows stay in the layout but show nothing, so the board keeps its size.
  for (; k < otherPlayerEntries.size(); ++k)
    if (ScoreboardEntryView* row = otherPlayerEntries[k].Get()) {
      row->GetObject().SetActive(true);
      row->SetActive(false);
    }
  // The separate row adds a place, so the last ordinary row gives up its own. With four ordinary
  // rows and three players including the local one, slots 0 and 1 are filled, 2 is blank and 3 is
  // hidden: four places in all.
  if (localUsed) {
    if (!otherPlayerEntries.empty())
      if (ScoreboardEntryView* last = otherPlayerEntries.back().Get()) last->GetObject().SetActive(false);
  } else if (mine) {
    // The local player is not listed, for example outside a room, so the separate row must not
    // keep old values on show.
    mine->GetObject().SetActive(false);
  }
}

}  // namespace orvane::gralmok
