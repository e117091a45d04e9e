/*
 * Pays for kills on the character this phone owns and announces the local player's death. OnStart
 * removes the component from other characters. OnCharacterDeath works from the damage record: the
 * victim's worth is cut to the receiver's share, and the points are derived from that reduced
 * experience.
 */
#include "orvane/game/progression/ExpMediator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/progression/KillRewards.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ExpMediator);
ENGINE_TYPE(ExpMediator);

common::CharacterCache* ExpMediator::Cache() const { return GetComponent<common::CharacterCache>(); }

// By its first frame the character's networked view knows its owner.
void ExpMediator::OnStart() {
  common::CharacterCache* cache = Cache();
  if (!cache || !cache->IsMine()) engine::Destroy(this, 0.0f);
}

void ExpMediator::OnCharacterDeath(const DamageEvent& record) {
  common::CharacterCache* cache = Cache();
  common::CharacterCache* receiver = record.Receiver();
  // Ownership is tested here as well, so a death reported before OnStart pays nothing on another
  // player's character.
  if (!cache || !cache->IsMine() || !receiver) return;
  common::CharacterCache* local = common::CharacterCaches::Instance()->GetPlayerCache();
  common::CharacterCache* dead = record.Victim();
  if (receiver == local) {
    const int full = dead ? KillRewards::GetExpForKilling(*dead) : 0;
    // A share over a zero maximum health is NaN: it pays nothing.
    const float share = std::isnan(record.Share()) ? 0.0f : std::clamp(record.Share(), 0.0f, 1.0f);
    // A kill worth 75 at a share of 0.5 pays 37, as the cast drops the fraction. The min matters
    // for large values, which can round up when converted to float.
    const int exp = std::min(full, static_cast<int>(static_cast<float>(full) * share));
    const int points = ProgressionFormulas::GetPointsForExp(static_cast<float>(exp));
    PlayerInfo* info = MediatedComponent();
    PlayerRPGController* controller = info ? info->playerRPGController() : nullptr;
    if (controller) controller->AddExperience(exp);
    // The experience is already added when listeners run, and they are called even without a
    // controller.
    ExpGained.Invoke(exp);
    if (controller) controller->AddCurrency("points", points);
    PointsGained.Invoke(record, points);
  }
  if (!LocalPlayerDied.Empty() && dead && dead == local) LocalPlayerDied.Invoke(receiver);
}

}  // namespace orvane::gralmok
