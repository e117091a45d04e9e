#pragma once
#include <string_view>

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// Puts a character's own object (not its children) on the layer of its
// relation to the local player: "Player" for a character owned here, "Ally"
// for one on the local participant's team (no team and no team are allies),
// "Enemy" for any other.
struct CharacterRelation {
  static constexpr std::string_view kPlayerLayer = "Player";
  static constexpr std::string_view kAllyLayer = "Ally";
  static constexpr std::string_view kEnemyLayer = "Enemy";

  static std::string_view RelationLayer(common::CharacterCache& character);
  static void ApplyRelationLayer(common::CharacterCache* character);
};

}  // namespace orvane::gralmok
