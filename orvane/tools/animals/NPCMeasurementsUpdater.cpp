/*
 * Changes one field of the current animal's measurements at a time, through a shared copy, change
 * and store step. The shadow size is the exception to plain assignment: it scales a base offset
 * remembered from the last announced animal.
 */
#include "orvane/tools/animals/NPCMeasurementsUpdater.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCMeasurementsUpdater);
ENGINE_TYPE(NPCMeasurementsUpdater);

void NPCMeasurementsUpdater::OnCurrentNpcDataChanged(const std::shared_ptr<GralSpecificNPCData>& data) {
  NPCLiveUpdater::OnCurrentNpcDataChanged(data);
  // When the current animal is cleared the old base stays, but it is not used before another
  // animal arrives and replaces it.
  if (data) baseProjectorOffset_ = data->Measurements().BlobShadowProjectorOffset;
}

// The change works on a copy, so the other fields keep their values when the record is stored.
// With no current animal the change is never run.
template <class Change>
void NPCMeasurementsUpdater::ChangeMeasurements(Change change) {
  GralSpecificNPCData* data = Current();
  if (!data) return;
  common::CharacterMeasurements m = data->Measurements();
  change(m);
  data->SetMeasurements(m);
}

void NPCMeasurementsUpdater::SetScale(float scale) {
  ChangeMeasurements([&](common::CharacterMeasurements& m) { m.Scale = scale; });
}

void NPCMeasurementsUpdater::SetBlobShadowAspectRatio(float aspect) {
  ChangeMeasurements([&](common::CharacterMeasurements& m) { m.BlobShadowAspectRatio = aspect; });
}

// Scaling from the base keeps repeated changes from compounding: with a base of 2, factor 4 gives
// 8 and factor 1 then gives 2 again.
void NPCMeasurementsUpdater::SetBlobShadowSize(float factor) {
  // The animal is fetched first, so the base is its offset, never the -1 of
  // an updater that heard of no animal yet.
  ChangeMeasurements(
      [&](common::CharacterMeasurements& m) { m.BlobShadowProjectorOffset = baseProjectorOffset_ * factor; });
}

void NPCMeasurementsUpdater::SetGroundOffset(float offset) {
  ChangeMeasurements([&](common::CharacterMeasurements& m) { m.YOffset = offset; });
}

}  // namespace orvane::gralmok
