/*
 * Maps a kind of object to its distance set, copied out by value in one type whether it holds two,
 * three or five limits.
 */
#include "orvane/common/presentation/LODPreset.hpp"

namespace orvane::quality {

ENGINE_TYPE(LODPresetData2);
ENGINE_TYPE(LODPresetData3);
ENGINE_TYPE(LODPresetData5);
ENGINE_TYPE(LODPreset);

std::optional<LODPresetValues> LODPreset::GetValues(LODPresetType type) const {
  switch (type) {
    case LODPresetType::Player:
      return player.PresetValues();
    case LODPresetType::Large:
      return largeNpc.PresetValues();
    case LODPresetType::Medium:
      return mediumNpc.PresetValues();
    case LODPresetType::Small:
      return smallNpc.PresetValues();
    case LODPresetType::Ground:
      return ground.PresetValues();
  }
  // A kind added to the enum without a case above ends here.
  return std::nullopt;
}

}  // namespace orvane::quality
