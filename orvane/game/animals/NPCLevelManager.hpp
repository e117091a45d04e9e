#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// The room's base animal level, from the average level and the number of
// the players; each animal draws its own level around it.
class NPCLevelManager : public common::SingletonBehaviour<NPCLevelManager> {
 public:
  static constexpr float kMinLevelFactor = 0.8f;
  static constexpr float kMaxLevelFactor = 1.2f;
  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 99;

  NPCLevelManager() = default;
  NPCLevelManager(const NPCLevelManager& o) : SingletonBehaviour(o) {}
  NPCLevelManager& operator=(const NPCLevelManager&) { return *this; }

  // roll in 0..1: 0.8 to 1.2 times the base level, within 1..99.
  int GetLevel(float roll);
  void Recalculate();
  float AveragePlayerLevel() const { return averagePlayerLevel_; }
  float BaseLevel() const { return baseLevel_; }
  std::int32_t PlayerCount() const { return playerCount_; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnPlayerRegistered(common::CharacterCache* cache);
  void OnPlayerUnregistered(common::CharacterCache* cache);
  void OnPlayerLevelChanged(int level);
  void ComputeAveragePlayerLevel();
  void ComputeBaseLevel();

  float averagePlayerLevel_ = 0.0f;
  std::int32_t playerCount_ = 0;
  float baseLevel_ = 0.0f;
  engine::CallbackId registeredId_ = 0;
  engine::CallbackId unregisteredId_ = 0;
  std::unordered_map<const common::CharacterCache*, engine::CallbackId> levelSubscriptions_;
};

}  // namespace orvane::gralmok
