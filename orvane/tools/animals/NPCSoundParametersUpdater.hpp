#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/tools/animals/NPCLiveUpdater.hpp"

namespace orvane::gralmok {

// The current animal's sound properties, changed live, and the chance that
// its first skill's sound plays.
class NPCSoundParametersUpdater : public NPCLiveUpdater {
 public:
  void SetVolume(float volume);
  void SetSpreadDistance(float distance);
  void SetMinSoundPlaybackInterval(float seconds);
  void SetMaxSoundPlaybackInterval(float seconds);
  // Changes the first skill's action itself: every animal using it follows,
  // and no data change is announced. False (logged) without such a sound.
  bool SetGralSoundProbability(float probability);

 private:
  template <class Change>
  void ChangeSounds(Change change);

  ENGINE_FIELDS(NPCSoundParametersUpdater)
};

}  // namespace orvane::gralmok
