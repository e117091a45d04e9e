#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/tools/animals/NPCLiveUpdater.hpp"

namespace orvane::gralmok {

// Size, blob shadow and height offset of the current animal, changed live;
// each change installs a new measurements record.
class NPCMeasurementsUpdater : public NPCLiveUpdater {
 public:
  // Keeps the announced animal's shadow offset as the base of the size factor.
  void OnCurrentNpcDataChanged(const std::shared_ptr<GralSpecificNPCData>& data) override;

  void SetScale(float scale);
  void SetBlobShadowAspectRatio(float aspect);
  // The factor times the offset the animal had when it became current.
  void SetBlobShadowSize(float factor);
  void SetGroundOffset(float offset);
  // Unlike the animation updater's, wired by a scene only.
  using NPCLiveUpdater::SetRunSpeed;
  using NPCLiveUpdater::SetWalkSpeed;

  float BaseProjectorOffset() const { return baseProjectorOffset_; }

 private:
  template <class Change>
  void ChangeMeasurements(Change change);

  float baseProjectorOffset_ = -1.0f;  // no animal yet

  ENGINE_FIELDS(NPCMeasurementsUpdater)
};

}  // namespace orvane::gralmok
