#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/game/ui/StatView.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// The main player's points and gems on the heads-up display; pressing either
// opens the shop. It follows every currency change and, after a paid
// purchase, redraws once the forced save that stores it has succeeded.
class CurrenciesMediator : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Refresh();
  void PointsPressed();
  void GemsPressed();

  engine::Ref<StatView> points;
  engine::Ref<StatView> gems;
  // The displays' buttons; each opens the shop on its side.
  engine::Ref<engine::ui::Button> pointsButton;
  engine::Ref<engine::ui::Button> gemsButton;
  // The save's main controller, taken at creation unless set before.
  PlayerRPGController* rpgController = nullptr;
  // A purchase has succeeded and its forced save is awaited.
  bool isDuringIAP = false;

 private:
  void HandleCurrencyChange(const std::string&, int) { Refresh(); }
  void HandlePurchaseSuccess();
  void HandleForceSaveSuccess();
  void StopWaitingForSave();

  engine::Ref<cloud::CloudDataWrapper> cloud_;
  engine::CallbackId forceSaveId_ = 0;

  ENGINE_FIELDS(CurrenciesMediator, points, gems, pointsButton, gemsButton)
};

}  // namespace orvane::gralmok
