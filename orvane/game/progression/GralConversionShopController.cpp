/*
 * Forwards a click on one of three shop buttons to the main player's controller, which is handed
 * the matching converter offer. The offer is looked up in the economy configuration at each click,
 * so nothing is kept here between clicks.
 */
#include "orvane/game/progression/GralConversionShopController.hpp"

#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralConversionShopController);
ENGINE_METHOD(GralConversionShopController, slot_1_purchase_clicked);
ENGINE_METHOD(GralConversionShopController, slot_2_purchase_clicked);
ENGINE_METHOD(GralConversionShopController, slot_3_purchase_clicked);

void GralConversionShopController::BuySlot(int number) {
  EconomyConfig& economy = GameConfigManager::Instance()->Get<EconomyConfig>();
  // Every number other than 1 and 2 falls to the third offer; the click handlers pass only 1 to 3.
  const CurrencyPackage& pack = number == 1   ? economy.ConverterSlot1()
                                : number == 2 ? economy.ConverterSlot2()
                                              : economy.ConverterSlot3();
  PlayerSaveManager::Instance()->GetMainPlayerRPGController().BuyCurrencyPack(pack);
}

}  // namespace orvane::gralmok
