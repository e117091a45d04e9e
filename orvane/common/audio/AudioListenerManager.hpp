#pragma once
#include "engine/audio/AudioListener.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// Placed in a scene with a listener of its own: keeps the sound manager's
// listener off while it is enabled.
class AudioListenerManager : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::AudioListener> replacedListener_;

  ENGINE_FIELDS(AudioListenerManager)
};

}  // namespace orvane::common
