#pragma once
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "rooms/PropertyTable.hpp"

namespace rooms {
struct Player;
}

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// A player's progression across the room. The owner's phone publishes its
// experience ("E"), level ("L"), attributes ("Hl", "Dm", "Df", "Sp") and the
// skill codes of its active slots ("O" + slot) as its participant
// properties, all at once when enabled and then each change; every other
// phone copies them into the model of its copy of the character.
class NetworkPlayerInfo : public PlayerInfo {
 public:
  static constexpr std::string_view kExperience = "E";
  static constexpr std::string_view kLevel = "L";
  static constexpr std::string_view kActiveSkill = "O";
  static constexpr std::string_view kHealth = "Hl";
  static constexpr std::string_view kDamage = "Dm";
  static constexpr std::string_view kDefence = "Df";
  static constexpr std::string_view kSpeed = "Sp";

  // "Nl" for Null and any other value.
  static std::string_view AttributeKey(AttributeType attribute);
  // Null for any key but the four.
  static AttributeType AttributeFromKey(std::string_view key);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void PublishAllProperties();
  void ApplyAllProperties();
  void OnPlayerPropertiesChanged(const rooms::Player& participant, const rooms::PropertyTable& changed);

 private:
  const rooms::Player* Owner() const;
  bool OwnedHere() const;
  void PublishExperience(int);
  void PublishLevel(int);
  void PublishAttribute(AttributeType attribute, int);
  void PublishActiveSkill(int slot, const std::string&);
  void ApplyExperience();
  void ApplyLevel();
  void ApplyAttribute(AttributeType attribute);
  bool ApplyActiveSkill(int slot);

  engine::Ref<common::CharacterCache> character_;
  int ownerActor_ = -1;
  bool publishing_ = false;

  ENGINE_FIELDS_WITH_BASE(NetworkPlayerInfo, PlayerInfo)
};

}  // namespace orvane::gralmok
