#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/AttributeType.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// Spends the main player's points on attribute levels, an attribute picked
// at random, whenever the points change. A failed purchase keeps the pick.
class AutomaticAttributeUpgrade : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void TryUpgrade();
  void PickRandomAttribute();
  AttributeType ChosenAttribute() const { return chosenAttribute_; }

 private:
  void OnCurrencyChange(const std::string& name, int value);

  PlayerRPGController* rpgController_ = nullptr;
  int attributeCount_ = 4;
  AttributeType chosenAttribute_ = AttributeType::Null;
  engine::CallbackId currencyId_ = 0;
  // The purchase announces the spend; a nested attempt from that
  // announcement waits for the purchase to finish.
  bool buying_ = false;

  ENGINE_FIELDS(AutomaticAttributeUpgrade)
};

}  // namespace orvane::gralmok
