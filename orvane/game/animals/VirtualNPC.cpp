#include "orvane/game/animals/VirtualNPC.hpp"

#include <algorithm>

#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

void VirtualNPC::Reinitialize(std::string type, bool champion, float levelRoll) {
  NpcType = std::move(type);
  IsChampion = champion;
  Level = -1;
  LevelRoll = std::clamp(levelRoll, 0.0f, 1.0f);
  Position = glm::vec3(0.0f);
  healthPercent_ = 100.0f;
  StateTime = -1.0;
  Instance = nullptr;
  Modifiers.clear();
  // A fresh table: an instance that still holds the old one must not write
  // into the new animal's shares.
  damageDealers_ = std::make_shared<common::DamageDealerTable>();
}

void VirtualNPC::SetHealthPercent(float value) {
  const float old = healthPercent_;
  healthPercent_ = std::max(value, 0.0f);
  if (old > 0.0f && healthPercent_ == 0.0f) OnDied.Invoke(this);
}

}  // namespace orvane::gralmok
