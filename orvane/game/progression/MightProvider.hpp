#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/animals/NPCRPGStatsProvider.hpp"
#include "orvane/game/progression/RPGStatsProvider.hpp"

namespace orvane::gralmok {

// A character's might, recomputed from its base stats (without modifiers)
// whenever they change; a changed value is announced.
class MightProvider : public engine::Component {
 public:
  MightProvider() = default;
  MightProvider(const MightProvider& o) : Component(o) {}
  MightProvider& operator=(const MightProvider&) { return *this; }

  void OnEnable() override;
  void OnDisable() override;

  void FindStatsProviders();
  void Subscribe();
  void Unsubscribe();
  void OnStatsChanged(common::IStatsProvider* provider);

  float might = 0.0f;
  engine::Callbacks<float> OnMightChange;

 private:
  engine::Ref<NPCRPGStatsProvider> npcStatsProvider_;
  engine::Ref<RPGStatsProvider> playerStatsProvider_;
  engine::CallbackId npcId_ = 0, playerId_ = 0;

  ENGINE_FIELDS(MightProvider)
};

}  // namespace orvane::gralmok
