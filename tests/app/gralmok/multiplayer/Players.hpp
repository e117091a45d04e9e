#pragma once
// What one client's world holds of the players: its own character and its
// copies of the others', found as the game finds them. Call inside In(...).
#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "app/gralmok/ClientApp.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSetup.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace gralmok::testing {

// Positions travel rounded to the centimetre: a copy at rest stands within
// half of one on each axis of its owner.
inline float WireOffset(const glm::vec3& copy, const glm::vec3& owner) {
  const glm::vec3 d = glm::abs(copy - owner);
  return std::max({d.x, d.y, d.z});
}
constexpr float kHalfCentimetre = 0.0051f;

inline int ActorOf(ClientApp& client) { return client.Rooms()->LocalActor(); }

inline orvane::common::CharacterCache* Me() {
  return orvane::common::CharacterCaches::Instance()->GetPlayerCache();
}

// The copy of the character that `actor` owns, in the current world.
inline orvane::common::CharacterCache* CopyOf(int actor) {
  for (orvane::common::CharacterCache* c : orvane::common::CharacterCaches::Instance()->PlayerCaches()) {
    const auto* view = c ? c->GetComponent<rooms::NetworkViewComponent>() : nullptr;
    if (view && !c->IsMine() && view->OwnerActorNr() == actor) return c;
  }
  return nullptr;
}

// The player characters other than this phone's own, whoever runs them: a
// character its player left behind falls to the room, and the master
// client runs it as its own.
inline int RemotePlayerCount() {
  int n = 0;
  for (orvane::common::CharacterCache* c : orvane::common::CharacterCaches::Instance()->PlayerCaches())
    if (c && c != Me()) ++n;
  return n;
}

inline const orvane::gralmok::PlayerSetup* SetupOf(orvane::common::CharacterCache* c) {
  auto* info = c ? c->GetComponent<orvane::gralmok::PlayerInfo>() : nullptr;
  return info && info->IsReady() ? info->playerSetup() : nullptr;
}
inline orvane::gralmok::PlayerRPGController* ProgressOf(orvane::common::CharacterCache* c) {
  auto* info = c ? c->GetComponent<orvane::gralmok::PlayerInfo>() : nullptr;
  return info && info->IsReady() ? info->playerRPGController() : nullptr;
}
inline orvane::common::HealthController* HealthOf(orvane::common::CharacterCache* c) {
  return c ? c->GetComponent<orvane::common::HealthController>() : nullptr;
}
inline orvane::gralmok::SkillController* SkillsOf(orvane::common::CharacterCache* c) {
  return c ? c->GetComponent<orvane::gralmok::SkillController>() : nullptr;
}

}  // namespace gralmok::testing
