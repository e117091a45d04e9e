#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"

namespace orvane::gralmok {

// What the live updaters share: the current animal, as last announced by the
// current-animal holder or fetched from it when nothing was announced yet.
class NPCLiveUpdater : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnCurrentNpcDataChanged(const std::shared_ptr<GralSpecificNPCData>& data);
  const std::shared_ptr<GralSpecificNPCData>& NpcData() const { return npcData_; }

 protected:
  // The animal to change, fetched from the holder when none was announced;
  // null (logged) when there is no current animal.
  GralSpecificNPCData* Current();
  // The gait thresholds by their rules, for the updaters that offer them.
  void SetWalkSpeed(float walk);
  void SetRunSpeed(float run);

  std::shared_ptr<GralSpecificNPCData> npcData_;
};

}  // namespace orvane::gralmok
