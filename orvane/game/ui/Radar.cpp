/*
 * Draws characters around the local player as pooled icons on a map that turns with the player.
 * OnCreate derives the squared ranges and the map scale, and each frame RadarTick stores the
 * centre's position and sends the other characters through TrackBlip. There a timed pass adds or
 * removes icons in icons_, and existing icons are then moved. The character caches supply the
 * lists to walk, and their removal events free an icon at once instead of at the next pass.
 */
#include "orvane/game/ui/Radar.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/core/PoolFactory.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(Radar);
ENGINE_TYPE(Radar);

void Radar::OnCreate() {
  pool_ = common::PoolFactory::GetPool<quality::ImageReusable>(common::PoolType::MultiInstance);
  if (!container) container = GetComponent<engine::ui::RectTransform>();
  // Written as a negated comparison so that a NaN range is refused as well as zero and negative
  // ones.
  if (!(radarRange > 0.0f)) {
    // The map scale divides by the range: the radar stays off instead.
    logging::Error("ui", "Radar {}: radarRange must be above 0, not {}; the radar is off", Name(),
                   radarRange);
    SetEnabled(false);
    return;
  }
  // Distances are compared squared, which saves a square root per character and frame.
  radarRangeSquared_ = radarRange * radarRange;
  tier2RangeSquared_ = tier2Range * tier2Range;
  tier3RangeSquared_ = tier3Range * tier3Range;
  const float width = container ? container->Size().x : 0.0f;
  // Fits the range's diameter into the width left between the margins. With a width of 270, a
  // margin of 35 and a range of 50 it is (270 - 70) / 100 = 2, so a character 50 units away sits
  // 100 from the centre, 35 short of the edge.
  mapScale_ = (width - 2.0f * rimMargin) / (2.0f * radarRange);
}

void Radar::OnEnable() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  // Picks up a player registered before the radar was enabled; one who comes later arrives through
  // OnLocalPlayerAdded.
  centre_ = caches->GetPlayerCache();
  caches->OnMyCacheAdded.Add(this, &Radar::OnLocalPlayerAdded);
  caches->OnPlayerCacheRemoved.Add(this, &Radar::HideBlip);
  caches->OnNPCCacheRemoved.Add(this, &Radar::HideBlip);
}

void Radar::OnDisable() {
  // At shutdown the caches may be gone before the radar, and then there is nothing to unsubscribe
  // from.
  if (!common::CharacterCaches::hasInstance()) return;
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  caches->OnMyCacheAdded.RemoveOwner(this);
  caches->OnPlayerCacheRemoved.RemoveOwner(this);
  caches->OnNPCCacheRemoved.RemoveOwner(this);
}

void Radar::OnDestroy() { common::PoolFactory::ReleasePool(pool_); }

void Radar::OnFrame() {
  // The squared range is still 0 if OnCreate refused the range, so no frame runs without a scale.
  if (centre_.Get() && radarRangeSquared_ > 0.0f) RadarTick();
}

quality::ImageReusable* Radar::IconOf(const common::CharacterCache* character) const {
  auto it = icons_.find(character);
  return it == icons_.end() ? nullptr : it->second.Get();
}

void Radar::RadarTick() {
  common::CharacterCache* centre = centre_.Get();
  centrePosition_ = centre->GetTransform().Position();
  centreOffset_ = -centrePosition_;
  // Turning the container turns the icons parented to it, so PlaceBlip can work in unrotated world
  // axes.
  if (engine::ui::RectTransform* map = container.Get())
    map->GetTransform().SetEulerAngles({0.0f, 0.0f, centre->GetTransform().EulerAngles().y});

  const double now = GetWorld().GetTime().realtimeSinceStartup;
  // With the last pass at 10.0 seconds, a frame at 10.9 only moves icons and one at 11.1 decides
  // again who is shown.
  const bool fullPass = now - lastPassTime_ > kVisibilityPassInterval;
  if (fullPass) lastPassTime_ = now;

  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  for (common::CharacterCache* player : caches->PlayerCaches())
    if (player && player != centre) TrackBlip(player, true, fullPass);
  if (npcPrefab)
    for (common::CharacterCache* animal : caches->NPCCaches())
      if (animal) TrackBlip(animal, false, fullPass);
}

void Radar::TrackBlip(common::CharacterCache* character, bool isPlayer, bool fullPass) {
  const glm::vec3 delta = centrePosition_ - character->GetTransform().Position();
  const float distanceSquared = glm::dot(delta, delta);
  // Deciding comes first so that a new icon gets its position in the same frame.
  if (fullPass) DecideBlipVisibility(character, distanceSquared, isPlayer);
  PlaceBlip(character, delta, distanceSquared);
}

// Picks the range by tier, then shows or hides. With a radar range of 50 and a tier 3 range of
// 100, a living tier 3 animal at 80 is shown (6400 < 10000) but drawn on the rim (6400 > 2500).
void Radar::DecideBlipVisibility(common::CharacterCache* character, float distanceSquared, bool isPlayer) {
  float limit = radarRangeSquared_;
  if (common::NPCInfo* info = character->GetCachedComponent<common::NPCInfo>()) {
    if (info->Tier() == 3) limit = tier3RangeSquared_;
    if (info->Tier() == 2) limit = tier2RangeSquared_;
  }
  const common::HealthController* health = character->GetCachedComponent<common::HealthController>();
  // Players pass whatever their health; animals need a health controller with health above 0,
  // otherwise they fall through to HideBlip.
  if (isPlayer || (health && health->CurrentHealth() > 0.0f)) {
    if (distanceSquared < limit) {
      ShowBlip(character, isPlayer);
      return;
    }
    // Team-mates show at any distance.
    if (isPlayer &&
        network::TeamProperty::GetTeam(character) == network::TeamProperty::GetTeam(centre_.Get())) {
      // Two players without a team also match, but ShowBlip gives Team::none no icon.
      ShowBlip(character, isPlayer);
      return;
    }
  }
  HideBlip(character);
}

float Radar::TierScale(int tier) const {
  if (tierIconScales.empty()) return 1.0f;
  // Tiers past the list take its last scale rather than reading beyond it.
  const int last = static_cast<int>(tierIconScales.size()) - 1;
  // With the four default scales, tier 2 gets 0.6, tier 7 gets 0.7 and a negative tier gets 0.4.
  return tierIconScales[std::clamp(tier, 0, last)];
}

void Radar::ShowBlip(common::CharacterCache* character, bool isPlayer) {
  // An icon already up is left as it is; its prefab and scale are chosen again only after it has
  // been hidden.
  if (icons_.contains(character) || !pool_) return;
  quality::ImageReusable* icon = nullptr;
  float scale = playerIconScale;
  if (!isPlayer) {
    icon = pool_->Get(npcPrefab.Get());
    const common::NPCInfo* info = character->GetCachedComponent<common::NPCInfo>();
    scale = TierScale(info ? info->Tier() : 0);
  } else {
    switch (network::TeamProperty::GetTeam(character)) {
      case Team::none:
        return;
      case Team::red: {
        const bool coop =
            GameModeManager::hasInstance() && GameModeManager::Instance()->gameMode() == GameMode::coop;
        icon = pool_->Get((coop ? greenPrefab : redPrefab).Get());
        break;
      }
      case Team::blue:
        icon = pool_->Get(bluePrefab.Get());
        break;
    }
  }
  if (!icon) return;
  spareIcons_.Emplace(icons_, character, engine::Ref<quality::ImageReusable>(icon));
  if (engine::ui::RectTransform* map = container.Get())
    icon->GetTransform().SetParent(&map->GetTransform(), false);
  // Set on every show, since a pooled icon may still carry the scale of its last use.
  icon->GetTransform().SetLocalScale(glm::vec3(scale));
}

// Called by the visibility pass and by the cache events, so a character without an icon is a
// normal case.
void Radar::HideBlip(common::CharacterCache* character) {
  auto it = icons_.find(character);
  if (it == icons_.end()) return;
  if (pool_) pool_->Return(it->second.Get());
  spareIcons_.Erase(icons_, it);
}

// Only x and z are drawn, but height counts towards the distance. With a range of 50, a character
// at (60, 0, 80) from the centre is 100 away and is pulled in to (30, 0, 40). The minus sign is
// needed because delta points from the character to the centre. Normalizing is sound there, as
// delta is longer than a positive range.
void Radar::PlaceBlip(common::CharacterCache* character, const glm::vec3& delta, float distanceSquared) {
  quality::ImageReusable* icon = IconOf(character);
  if (!icon) return;
  // The rim always uses the radar's own range, also for animals seen further.
  const glm::vec3 p = distanceSquared > radarRangeSquared_
                          ? -radarRange * glm::normalize(delta)
                          : character->GetTransform().Position() + centreOffset_;
  if (engine::ui::RectTransform* rect = icon->RectTransform())
    rect->SetAnchoredPosition({p.x * mapScale_, p.z * mapScale_});
}

}  // namespace orvane::gralmok
