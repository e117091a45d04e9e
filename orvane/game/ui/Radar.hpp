#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/NodeShelf.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/RectTransform.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/ObjectPool.hpp"
#include "orvane/common/presentation/ImageReusable.hpp"

namespace orvane::gralmok {

// The round minimap of the gameplay screen: centred on the local player's
// character and turned with its heading, an icon per other player (by team)
// and, with an animal icon, per animal (scaled by tier). Characters beyond
// the range sit on the rim in their direction. Which characters show is
// decided at most once per real second; where they show, every frame.
//
// Per frame it walks the registered characters with squared distances and
// allocates nothing once the icons exist; icons are pooled.
class Radar : public engine::Component {
 public:
  Radar() = default;
  Radar(const Radar& o)
      : Component(o),
        bluePrefab(o.bluePrefab),
        redPrefab(o.redPrefab),
        greenPrefab(o.greenPrefab),
        npcPrefab(o.npcPrefab),
        radarRange(o.radarRange),
        rimMargin(o.rimMargin),
        tier2Range(o.tier2Range),
        tier3Range(o.tier3Range),
        playerIconScale(o.playerIconScale),
        tierIconScales(o.tierIconScales),
        container(o.container) {}
  Radar& operator=(const Radar&) = delete;

  static constexpr double kVisibilityPassInterval = 1.0;  // real seconds

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;

  // Without npcPrefab animals are not tracked.
  engine::Ref<quality::ImageReusable> bluePrefab;
  engine::Ref<quality::ImageReusable> redPrefab;
  engine::Ref<quality::ImageReusable> greenPrefab;  // red-team players in a cooperative room
  engine::Ref<quality::ImageReusable> npcPrefab;
  float radarRange = 0.0f;  // world units inside the rim; must be above 0
  float rimMargin = 35.0f;  // interface units kept free at each side
  float tier2Range = 75.0f;
  float tier3Range = 100.0f;
  float playerIconScale = 1.0f;
  std::vector<float> tierIconScales{0.4f, 0.5f, 0.6f, 0.7f};  // by tier
  engine::Ref<engine::ui::RectTransform> container;           // the radar's own rectangle when unset

  // Interface units per world unit.
  float MapScale() const { return mapScale_; }
  // The icon shown for a character, or null.
  quality::ImageReusable* IconOf(const common::CharacterCache* character) const;

 private:
  void RadarTick();
  void TrackBlip(common::CharacterCache* character, bool isPlayer, bool fullPass);
  void DecideBlipVisibility(common::CharacterCache* character, float distanceSquared, bool isPlayer);
  void ShowBlip(common::CharacterCache* character, bool isPlayer);
  void HideBlip(common::CharacterCache* character);
  void PlaceBlip(common::CharacterCache* character, const glm::vec3& delta, float distanceSquared);
  float TierScale(int tier) const;
  void OnLocalPlayerAdded(common::CharacterCache* character) { centre_ = character; }

  engine::Ref<common::CharacterCache> centre_;
  std::shared_ptr<common::ObjectPool<quality::ImageReusable>> pool_;
  // Icons by character; a character is unregistered (and its icon freed) before
  // it goes, so the key never outlives it.
  using Icons = std::unordered_map<const common::CharacterCache*, engine::Ref<quality::ImageReusable>>;
  Icons icons_;
  engine::NodeShelf<Icons> spareIcons_;  // characters come and go with their pools
  float radarRangeSquared_ = 0.0f;
  float tier2RangeSquared_ = 0.0f;
  float tier3RangeSquared_ = 0.0f;
  glm::vec3 centreOffset_{0.0f};
  glm::vec3 centrePosition_{0.0f};
  float mapScale_ = 0.0f;
  double lastPassTime_ = 0.0;

  ENGINE_FIELDS(Radar, bluePrefab, redPrefab, greenPrefab, npcPrefab, radarRange, rimMargin, tier2Range,
                tier3Range, playerIconScale, tierIconScales, container)
};

}  // namespace orvane::gralmok
