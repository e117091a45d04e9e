/*
 * Exercises the shop's product and conversion slots, the popups around buying with gems, and the
 * rounding of prices to cents. Shop puts a fake popup, the two controllers and the mediator on one
 * object, and the tests press slots and then read what reached the run's reports, screens and
 * player currencies. A conversion or offer that the gems do not cover ends in the shop popup,
 * whose source name tells where it was opened from. The affordability tests use amounts on both
 * sides of the price.
 */
#include <gtest/gtest.h>

#include "PurchaseFixture.hpp"
#include "engine/core/Object.hpp"
#include "orvane/common/currencies/PriceInCents.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/GralConversionShopController.hpp"
#include "orvane/game/progression/GralIAPShopController.hpp"
#include "orvane/game/progression/GralIAPShopMediator.hpp"
#include "orvane/game/progression/IShopPopup.hpp"
#include "orvane/game/progression/RPGPurchaseHelper.hpp"
#include "orvane/game/ui/ShopPopup.hpp"

namespace orvane::gralmok {
namespace {

struct FakeShopPopup : engine::Component, IShopPopup {
  const std::string& CurrentSource() const override { return source; }
  // An empty source changes nothing and raises no event. Otherwise the source is stored before
  // ShopOpened is invoked, so a listener that asks CurrentSource gets the new name.
  void Refresh(const std::string& s) {
    if (s.empty()) return;
    source = s;
    ShopOpened.Invoke();
  }
  std::string source;
};

// The components share one object, and a frame is run once all of them are added, so a test can
// press slots right after construction.
struct Shop {
  explicit Shop(PurchaseRun& run) {
    engine::Object* o = engine::Object::Create("Shop");
    popup = o->AddComponent<FakeShopPopup>();
    products = o->AddComponent<GralIAPShopController>();
    o->AddComponent<GralIAPShopMediator>();
    conversions = o->AddComponent<GralConversionShopController>();
    run.Frames(1);
  }
  FakeShopPopup* popup;
  GralIAPShopController* products;
  GralConversionShopController* conversions;
};

TEST(Shops, PressesAndOpeningsAreReportedTheFirstAsFirst) {
  PurchaseRun run(PurchaseTestFolder());
  Shop shop(run);
  shop.popup->Refresh("hud");
  shop.popup->Refresh("");
  shop.popup->Refresh("skills");
  shop.products->slot_1_purchase_clicked();
  run.Frames(8);
  // The first purchase waits on a save, answered here with success. The frames before and after
  // let the purchase move on, so the second press comes when the first one is done with its save.
  run.cloud.FinishSave(true);
  run.Frames(21);
  shop.products->slot_1_purchase_clicked();
  const std::string id = run.Config().Slot1().GameID();
  EXPECT_EQ(run.reports.log[0], "shop hud first");
  // The empty Refresh left no entry between the two openings, and only the opening from "hud"
  // counts as first.
  EXPECT_EQ(run.reports.log[1], "shop skills");
  EXPECT_EQ(run.reports.log[2], "pressed " + id + " skills first");
  // Looks at the last entry and not at a fixed index, since the purchase in between may report
  // too. The press no longer carries "first".
  EXPECT_EQ(run.reports.log.back(), "pressed " + id + " skills");
  EXPECT_EQ(run.Records().PurchaseHistory().at(0).dateInvoked, run.cloud.now);
}

TEST(Shops, SlotFourIsReadAtPressTime) {
  PurchaseRun run(PurchaseTestFolder());
  Shop shop(run);
  std::vector<std::string> requested;
  shop.products->PurchaseRequested.Add([&](const common::IAPObject& p) { requested.push_back(p.GameID()); });
  shop.products->slot_4_purchase_clicked();
  // Works on a copy and puts it back with SetSlot4. A controller that kept the product from its
  // start would request "gems4" twice.
  common::IAPObject changed = run.Config().Slot4();
  changed.gameID = "changed";
  run.Config().SetSlot4(changed);
  shop.products->slot_4_purchase_clicked();
  ASSERT_EQ(requested.size(), 2u);
  EXPECT_EQ(requested[0], "gems4");
  EXPECT_EQ(requested[1], "changed");
}

TEST(Shops, AConversionBuysWithEnoughGemsAndOpensTheShopOtherwise) {
  // One gem below the price of 50, and exactly the price, which must be enough.
  for (int gems : {49, 50}) {
    SCOPED_TRACE(gems);
    PurchaseRun run(PurchaseTestFolder());
    RPGPurchaseHelper::Instance();
    Shop shop(run);
    CurrencyPackage pack;
    pack.sourceCurrency = common::Currency("gems", 50);
    pack.resultCurrency = common::Currency("points", 500);
    GameConfigManager::Instance()->Get<EconomyConfig>().SetConverterSlot2(pack);
    PlayerRPGController& player = run.Player();
    // Sets the exact amount whatever the run began with. The points are read as a starting value
    // instead, because only their gain of 500 matters.
    player.GetCurrencyStorage()->GetOrAddCurrency("gems", 0).SetValue(gems);
    const int points = player.GetCurrencyValue("points");
    shop.conversions->slot_2_purchase_clicked();
    if (gems == 49) {
      EXPECT_TRUE(run.screens.Shown(PurchasePopupType::Shop));
      EXPECT_EQ(run.screens.Find<ShopPopup>(PurchasePopupType::Shop)->CurrentSource(), "unknown");
      EXPECT_EQ(player.GetCurrencyValue("gems"), 49);
      // The shop does open, but with "unknown" as its source no opening is reported.
      EXPECT_TRUE(run.reports.log.empty()) << "opened without a source";
    } else {
      EXPECT_EQ(player.GetCurrencyValue("gems"), 0);
      EXPECT_EQ(player.GetCurrencyValue("points"), points + 500);
      EXPECT_TRUE(run.screens.Shown(PurchasePopupType::PointsReceived));
      EXPECT_EQ(run.screens.Amount(PurchasePopupType::PointsReceived), "500");
    }
  }
}

TEST(PurchasePopups, TheMissingGemsOfferKeepsItsConfirmationOnlyWhenAffordable) {
  for (int gems : {20, 19}) {
    SCOPED_TRACE(gems);
    PurchaseRun run(PurchaseTestFolder());
    RPGPurchaseHelper* helper = RPGPurchaseHelper::Instance();
    // The helper judges by the storage passed to it, so the player's own gems play no part here.
    common::CurrencyStorage storage;
    storage.GetOrAddCurrency("gems", gems);
    bool confirmed = false;
    helper->ShowBuyMissingGems(
        20, [&] { confirmed = true; }, storage);
    // The offer appears in both cases; only its OK button knows whether 20 gems are there. With
    // 19, pressing OK drops the confirmation and leads to NotEnoughGems, and OK there opens the
    // shop.
    ASSERT_TRUE(run.screens.Shown(PurchasePopupType::BuyMissingPoints));
    EXPECT_EQ(run.screens.OkCaption(PurchasePopupType::BuyMissingPoints), "20");
    EXPECT_EQ(run.screens.OkAffordable(PurchasePopupType::BuyMissingPoints), gems >= 20);
    run.screens.PressOk(PurchasePopupType::BuyMissingPoints);
    EXPECT_EQ(confirmed, gems >= 20);
    EXPECT_FALSE(run.screens.Shown(PurchasePopupType::BuyMissingPoints));
    EXPECT_EQ(run.screens.Shown(PurchasePopupType::NotEnoughGems), gems < 20);
    if (gems < 20) {
      run.screens.PressOk(PurchasePopupType::NotEnoughGems);
      EXPECT_TRUE(run.screens.Shown(PurchasePopupType::Shop));
      EXPECT_EQ(run.screens.Find<ShopPopup>(PurchasePopupType::Shop)->CurrentSource(), "attributes");
    }
  }
}

// 0.995f and 0.985f times 100 are exactly 99.5 and 98.5 in single precision, and the halves go to
// the even 100 and 98. In double precision 0.985f times 100 lies just above 98.5 and would round
// to 99, so the width of the arithmetic matters as much as the rounding mode.
TEST(PriceInCents, SinglePrecisionHalvesGoToEven) {
  EXPECT_EQ(common::PriceInCents(0.995f), 100);
  EXPECT_EQ(common::PriceInCents(0.985f), 98);
  EXPECT_EQ(common::PriceInCents(9.99f), 999);
  EXPECT_EQ(common::PriceInCents(0.0f), 0);
}

}  // namespace
}  // namespace orvane::gralmok
