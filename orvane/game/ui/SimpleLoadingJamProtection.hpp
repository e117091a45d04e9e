#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// While enabled, closes the waiting popup and the mode choice popup when
// gameplay starts, so neither stays over a running game.
class SimpleLoadingJamProtection : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(SimpleLoadingJamProtection)

 private:
  void OnGameplayStarted();
};

}  // namespace orvane::gralmok
