#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/ui/ProgressBar.hpp"

namespace orvane::gralmok {

// Base of the overhead canvases of characters: the character the canvas
// hangs on (found among its parents) and its health bar, kept current while
// the canvas is active. A health change only marks the bar changed; it is
// redrawn once in the frame step, however many changes the frame brought. A
// canvas with no character above it logs once and stays idle.
class CharacterGUIMediator : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // Redraws the bar when its health changed since the last frame. A subclass
  // with its own frame step runs this first.
  void OnFrame() override;

  // The character above this canvas, looked up on first use.
  common::CharacterCache* Cache();
  // Whole health points: a living character with under one point shows 1.
  void RefreshHealth();
  // The localised "Might: " and the value in its general form (123.5, 100).
  static std::string MightLine(float might);

  engine::Ref<common::CharacterCache> characterCache;
  engine::Ref<ProgressBar> health;

 protected:
  common::HealthController* Health() const { return healthController_.Get(); }

 private:
  void HandleHealthChange(common::HealthController*, float, float) { healthChanged_ = true; }
  void HandleMaxHealthChange(float) { healthChanged_ = true; }

  engine::Ref<common::HealthController> healthController_;
  bool healthChanged_ = false;

  ENGINE_FIELDS(CharacterGUIMediator, characterCache, health)
};

}  // namespace orvane::gralmok
