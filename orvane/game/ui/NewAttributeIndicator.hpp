#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/AttributeType.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// A mark that lights up when the player's points newly buy one more
// attribute level than before. Only Hide (scene wiring) puts it out again.
class NewAttributeIndicator : public engine::Component {
 public:
  void Show();
  void Hide();

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Object> indicator;

 private:
  // Each attribute against the whole balance, not several together.
  int CountAffordableAttributes() const;
  void RecheckAttributes();
  void OnCurrencyChange(const std::string&, int) { RecheckAttributes(); }
  void OnAttributeChange(AttributeType, int) { RecheckAttributes(); }

  PlayerRPGController* rpgController_ = nullptr;
  int lastCount_ = 0;

  ENGINE_FIELDS(NewAttributeIndicator, indicator)
};

}  // namespace orvane::gralmok
