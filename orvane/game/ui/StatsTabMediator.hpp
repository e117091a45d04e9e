#pragma once
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/ui/DoubleStatView.hpp"
#include "orvane/game/ui/StatView.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// The character screen's stats tab: the local player's level, experience,
// hunts, kills and the six stats its level and attributes give, refreshed
// while the tab is shown whenever experience, level or an attribute changes.
class StatsTabMediator : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Refresh();
  float GetStatValue(std::string_view statName) const;

  void HandleExpChange(int points) { (void)points, Refresh(); }
  void HandleLevelChange(int level) { (void)level, Refresh(); }
  void HandleAttributeChange(AttributeType attribute, int level) { (void)attribute, (void)level, Refresh(); }

  engine::Ref<StatView> levelView;
  engine::Ref<DoubleStatView> experienceView;
  engine::Ref<StatView> npcStatView;
  engine::Ref<StatView> enemyStatView;
  engine::Ref<StatView> healthView;
  engine::Ref<StatView> movementSpeedView;
  engine::Ref<StatView> damageView;
  engine::Ref<StatView> attackSpeedView;
  engine::Ref<StatView> defenceView;
  engine::Ref<StatView> criticalView;
  // The save's main controller, taken at creation unless set before.
  PlayerRPGController* rpgController = nullptr;

 private:
  engine::CallbackId expId_ = 0, levelId_ = 0, attributeId_ = 0;

  ENGINE_FIELDS(StatsTabMediator, levelView, experienceView, npcStatView, enemyStatView, healthView,
                movementSpeedView, damageView, attackSpeedView, defenceView, criticalView)
};

}  // namespace orvane::gralmok
