#pragma once
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

// The room's animal population as the spawn code asks for it: the types of
// each tier and the figures of the room difficulty. The base knows no
// animals; the game's provider computes or receives them.
class GameDifficultyProvider : public common::SingletonBehaviour<GameDifficultyProvider> {
 public:
  virtual int GetPlayersMaxProbabilityTier3() const { return 1; }
  virtual std::vector<std::string> GetActiveNpcs() const { return {}; }
  // The list itself; callers must not change it.
  virtual const std::vector<std::string>& GetNpcsByTier(int /*tier*/) const { return kNone; }
  virtual float GetChampionRatio() const { return 0.0f; }
  virtual float GetProportionsOnTier(int /*tier*/) const { return 0.0f; }
  virtual int NpcTiers() const { return 0; }
  virtual int GetPlayersMaxProbabilityTier2() const { return 1; }
  virtual int GetID() const { return 0; }
  virtual void Initialize() { MarkInitialized(); }

  bool IsInitialized() const { return isInitialized_; }
  // Raised once, when the population becomes known.
  engine::Callbacks<> Initialized;

 protected:
  // Later calls do nothing.
  void MarkInitialized();

  static const std::vector<std::string> kNone;

 private:
  bool isInitialized_ = false;
};

}  // namespace orvane::gralmok
