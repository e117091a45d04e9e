/*
 * Turns a numbered shop button press into a PurchaseRequested event carrying the product that the
 * purchase configuration holds for that slot.
 */
#include "orvane/game/progression/GralIAPShopController.hpp"

#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/GralIAPConfig.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralIAPShopController);
ENGINE_METHOD(GralIAPShopController, slot_1_purchase_clicked);
ENGINE_METHOD(GralIAPShopController, slot_2_purchase_clicked);
ENGINE_METHOD(GralIAPShopController, slot_3_purchase_clicked);
ENGINE_METHOD(GralIAPShopController, slot_4_purchase_clicked);
ENGINE_METHOD(GralIAPShopController, slot_5_purchase_clicked);
ENGINE_METHOD(GralIAPShopController, slot_6_purchase_clicked);

void GralIAPShopController::RequestSlot(int number) {
  // With nobody listening, the configuration is not even read.
  if (PurchaseRequested.Empty()) return;
  // A slot without a product yields null, and the press then does nothing.
  if (const common::IAPObject* product = GameConfigManager::Instance()->Get<GralIAPConfig>().Slot(number))
    PurchaseRequested.Invoke(*product);
}

}  // namespace orvane::gralmok
