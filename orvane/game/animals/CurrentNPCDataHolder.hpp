#pragma once
#include <memory>

#include "engine/core/Callbacks.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"

namespace orvane::gralmok {

// The animal being authored or tested right now, shared by the authoring
// tools across their scenes: the wizard sets it, the panels and updaters
// write into it and the test scene spawns it.
class CurrentNPCDataHolder : public common::SingletonBehaviour<CurrentNPCDataHolder> {
 public:
  CurrentNPCDataHolder() = default;
  CurrentNPCDataHolder(const CurrentNPCDataHolder& o) : SingletonBehaviour(o), npcData_(o.npcData_) {}
  CurrentNPCDataHolder& operator=(const CurrentNPCDataHolder&) { return *this; }

  // Survives scene changes, so the test scene finds the wizard's animal.
  void OnCreate() override;

  const std::shared_ptr<GralSpecificNPCData>& NpcData() const { return npcData_; }
  // Announces a different animal (or none); the one already held changes nothing.
  void SetNpcData(std::shared_ptr<GralSpecificNPCData> data);

  engine::Callbacks<const std::shared_ptr<GralSpecificNPCData>&> OnNpcDataChanged;

 private:
  std::shared_ptr<GralSpecificNPCData> npcData_;

  ENGINE_FIELDS(CurrentNPCDataHolder)
};

}  // namespace orvane::gralmok
