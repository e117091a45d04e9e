#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// An animal's stats: one per row of its stat rows at its level. Rebuilt when
// enabled, when its level changes and when new data is applied; without
// rows it keeps what it had.
class NPCRPGStatsProvider : public engine::Component, public common::IStatsProvider {
 public:
  NPCRPGStatsProvider() = default;
  NPCRPGStatsProvider(const NPCRPGStatsProvider& o) : Component(o), npcInfo(o.npcInfo) {}
  NPCRPGStatsProvider& operator=(const NPCRPGStatsProvider& o) {
    npcInfo = o.npcInfo;
    return *this;
  }

  engine::Callbacks<common::IStatsProvider*>& OnChange() override { return onChange_; }
  common::CharacterStats* GetStats() override { return &stats_; }
  void Rebuild();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The animal's information (on this object when not set).
  engine::Ref<GralNPCInfo> npcInfo;

 private:
  void OnLevelChanged(int level);
  common::CharacterCache* FindCharacterCache() const;

  common::CharacterStats stats_;
  engine::Callbacks<common::IStatsProvider*> onChange_;
  engine::Ref<NPCLevelController> levelController_;
  engine::CallbackId levelId_ = 0, dataId_ = 0;

  ENGINE_FIELDS(NPCRPGStatsProvider, npcInfo)
};

}  // namespace orvane::gralmok
