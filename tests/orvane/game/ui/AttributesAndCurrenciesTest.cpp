/*
 * Drives the attribute shop rows and the currency display against a real player controller, with
 * hand-built panels in place of the shipped screen. The fixture holds the player's records and an
 * inactive panel; a test adds its rows, switches the panel on, and then changes balances or
 * presses buttons to see what is redrawn. The derived fixture adds the currency display and a
 * recorder for shop requests, and raises purchase and save events directly. Switching a panel off
 * and on is used throughout to tell live updates from the redraw on enabling. The last test checks
 * that the shipped HUD template has the same parts connected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/config/PlayerGlobalConfig.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/IPurchaseScreens.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/progression/RPGPurchaseHelper.hpp"
#include "orvane/game/ui/AttributeView.hpp"
#include "orvane/game/ui/AttributesTabMediator.hpp"
#include "orvane/game/ui/CurrenciesMediator.hpp"
#include "orvane/game/ui/StatView.hpp"

namespace orvane::gralmok {
namespace {

const engine::Color kDefault{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kNotEnough{1.0f, 0.0f, 0.0f, 1.0f};

// Records the shops asked for; every other screen does nothing.
struct ShopRecorder : IPurchaseScreens {
  void ShowSimpleLoading(std::string_view) override {}
  void HideSimpleLoading() override {}
  bool IsPopupOpen(std::string_view) override { return false; }
  void HidePopup(std::string_view) override {}
  // The tab name is copied into a string because a view may not outlive the call that passed it.
  void ShowShop(std::string_view tab, const GralIAPConfig*, const EconomyConfig*, int, int,
                bool flag) override {
    shops.emplace_back(std::string(tab), flag);
  }
  void ShowResourcesReceived(std::string_view, int) override {}
  void ShowCustomInfo(std::string_view, CustomInfo) override {}
  std::string ActiveSceneName() override { return {}; }
  int QualityLevel() override { return 0; }

  std::vector<std::pair<std::string, bool>> shops;
};

// A player whose attributes stop at level 2, shown by one inactive panel
// that a test fills before switching it on.
class AttributesAndCurrenciesTest : public ::testing::Test {
 protected:
  // The loop goes over pointers to the four setters, so health, damage, defence and speed all get
  // the same limit of 2. That keeps the top level a few presses away.
  AttributesAndCurrenciesTest() {
    auto global = std::make_shared<PlayerGlobalConfig>();
    for (auto set : {&PlayerGlobalConfig::SetHealthMaxLevel, &PlayerGlobalConfig::SetDamageMaxLevel,
                     &PlayerGlobalConfig::SetDefenceMaxLevel, &PlayerGlobalConfig::SetSpeedMaxLevel})
      (global.get()->*set)(2);
    GameConfigManager::Instance()->Set(global);
    rpg_.Initialize(&progress_, &setup_, &currencies_);
    panel_ = engine::Object::Create("Panel");
    panel_->SetActive(false);
  }

  // Plain pointers to what a test presses or inspects; the world owns the objects, so a row is
  // valid only as long as the world.
  struct Row {
    AttributeView* view;
    engine::ui::Button* button;
    engine::Object* priceButton;
  };
  // Builds a complete row below the panel and appends it to the tab's list. Rows are added while
  // the panel is inactive, so that enabling the tab finds the full list.
  Row AddRow(AttributesTabMediator& tab, AttributeType name) {
    engine::Object* o = engine::Object::Create("Row", &panel_->GetTransform());
    auto* view = o->AddComponent<AttributeView>();
    auto text = [&](const char* n) {
      return engine::Object::Create(n, &o->GetTransform())->AddComponent<engine::ui::Text>();
    };
    view->valueText = text("Value");
    view->priceText = text("Price");
    view->maxLevelLabel = text("MaxLevel");
    engine::Object* priceButton = engine::Object::Create("PriceButton", &o->GetTransform());
    view->priceButton = priceButton;
    auto* button = engine::Object::Create("Buy", &o->GetTransform())->AddComponent<engine::ui::Button>();
    view->button = button;
    tab.attributeList.push_back({engine::Ref<AttributeView>(view), name});
    return {view, button, priceButton};
  }
  AttributesTabMediator& Tab() {
    auto* tab = panel_->AddComponent<AttributesTabMediator>();
    tab->rpgController = &rpg_;
    tab->defaultColor = kDefault;
    tab->notEnoughColor = kNotEnough;
    return *tab;
  }
  // The price shown belongs to the level being bought, not the one held: at level 1 this asks for
  // the price of level 2.
  int NextPrice(AttributeType a) {
    return ProgressionFormulas::GetAttributePrice(rpg_.GetAttributeLevel(a) + 1);
  }
  // Spends the whole balance and then adds the wanted amount, so the result does not depend on
  // what the player started with. It goes through the controller, so an enabled tab hears of it.
  void SetPoints(int points) {
    rpg_.SpendCurrency("points", rpg_.GetCurrencyValue("points"));
    rpg_.AddCurrency("points", points);
  }

  // The records outlive the world, whose objects let go of them when it ends.
  PlayerProgress progress_;
  PlayerSetup setup_;
  common::CurrencyStorage currencies_;
  PlayerRPGController rpg_;
  engine::World world_;
  // Must follow the world and precede the constructor's body, which creates objects in the current
  // world. At the end the scope is left first, then the world is destroyed, and the records go
  // last.
  engine::World::Scope scope_{world_};
  engine::Object* panel_ = nullptr;
};

TEST_F(AttributesAndCurrenciesTest, PriceColourFollowsThePointsAgainstTheNextPrice) {
  AttributesTabMediator& tab = Tab();
  Row health = AddRow(tab, AttributeType::Health);
  const int price = NextPrice(AttributeType::Health);
  // One below the price tests the near side of the boundary; the single point added later lands
  // exactly on it, where buying is allowed.
  SetPoints(price - 1);
  panel_->SetActive(true);
  EXPECT_EQ(health.view->Value(), rpg_.GetAttributeLevel(AttributeType::Health));
  EXPECT_EQ(health.view->Price(), price);
  EXPECT_EQ(health.view->priceText->text, std::to_string(price));
  EXPECT_EQ(health.view->priceText->color, kNotEnough) << "one point short";

  rpg_.AddCurrency("points", 1);
  EXPECT_EQ(health.view->priceText->color, kDefault) << "exactly the price, without reopening";

  panel_->SetActive(false);
  // The balance drops to nothing while the tab is off, so the colour left over from before is now
  // out of date. That makes the redraw on enabling visible.
  SetPoints(0);
  EXPECT_EQ(health.view->priceText->color, kDefault) << "a disabled tab does not listen";
  panel_->SetActive(true);
  EXPECT_EQ(health.view->priceText->color, kNotEnough) << "enabling redraws";
}

TEST_F(AttributesAndCurrenciesTest, TheButtonBuysItsRowAndTheTopLevelShowsMaxLevelInstead) {
  AttributesTabMediator& tab = Tab();
  Row health = AddRow(tab, AttributeType::Health);
  Row speed = AddRow(tab, AttributeType::Speed);
  Row none = AddRow(tab, AttributeType::Null);
  // Enough points that price plays no part here, and only the level limit can end the buying.
  SetPoints(1000000);
  panel_->SetActive(true);

  EXPECT_FALSE(none.button->GetObject().ActiveSelf()) << "a row naming no attribute counts as maximal";
  EXPECT_EQ(none.view->Value(), -1);
  EXPECT_EQ(none.view->maxLevelLabel->text, "Max Level!");

  const int start = rpg_.GetAttributeLevel(AttributeType::Health);
  // Presses once for each level still missing, and checks before each press that the button is
  // still offered. From a start at level 1 that is one press.
  for (int level = start; level < 2; ++level) {
    EXPECT_TRUE(health.button->GetObject().ActiveSelf());
    health.button->Press();
  }
  EXPECT_EQ(rpg_.GetAttributeLevel(AttributeType::Health), 2);
  EXPECT_EQ(rpg_.GetAttributeLevel(AttributeType::Speed), start) << "only the pressed row's attribute";
  EXPECT_EQ(health.view->Value(), 2);
  EXPECT_FALSE(health.button->GetObject().ActiveSelf());
  EXPECT_FALSE(health.priceButton->ActiveSelf());
  EXPECT_EQ(health.view->maxLevelLabel->text, "Max Level!");
  // At level 2 the next price is that of level 3, one past the limit; the view still holds the
  // number although the price button is hidden.
  EXPECT_EQ(health.view->Price(), ProgressionFormulas::GetAttributePrice(3))
      << "the level that cannot be bought";
  EXPECT_TRUE(speed.button->GetObject().ActiveSelf());
  EXPECT_TRUE(speed.priceButton->ActiveSelf());
  EXPECT_EQ(speed.view->maxLevelLabel->text, "");

  panel_->SetActive(false);
  // Speed was just seen to be below its limit with its button active, so the press can fail to buy
  // only because the tab is disabled.
  speed.button->Press();
  EXPECT_EQ(rpg_.GetAttributeLevel(AttributeType::Speed), start) << "a disabled tab forwards nothing";
}

class CurrenciesTest : public AttributesAndCurrenciesTest {
 protected:
  // The recorder is installed first, so no shop request can come before it. The purchase helper is
  // fetched only so that it exists, and the panel is switched on last, once all the display's
  // references are set.
  CurrenciesTest() {
    IPurchaseScreens::Install(&screens_);
    RPGPurchaseHelper::Instance();
    currencies_panel_ = engine::Object::Create("Currencies");
    currencies_panel_->SetActive(false);
    display_ = currencies_panel_->AddComponent<CurrenciesMediator>();
    display_->rpgController = &rpg_;
    display_->points = currencies_panel_->AddComponent<StatView>();
    // The gems view sits on an object outside the panel, so switching the panel off disables the
    // mediator but leaves this view and its button active.
    display_->gems = engine::Object::Create("Gems")->AddComponent<StatView>();
    display_->pointsButton = points_ = currencies_panel_->AddComponent<engine::ui::Button>();
    display_->gemsButton = gems_ = display_->gems->GetObject().AddComponent<engine::ui::Button>();
    currencies_panel_->SetActive(true);
  }
  // The recorder is a member of this fixture, so the installed pointer is cleared before the
  // member is destroyed and could be left dangling.
  ~CurrenciesTest() override { IPurchaseScreens::Install(nullptr); }
  // Changes the records without telling anyone, as a loaded save does.
  void SetGemsQuietly(int gems) { currencies_.GetOrAddCurrency("gems", 0).SetValue(gems); }
  float Gems() const { return display_->gems->Value(); }
  // These two raise the events themselves, so a test decides the order of purchase and save
  // without a store or a backend.
  void RaisePurchaseSuccess() { GralIAPMediator::Instance()->OnPurchaseSucceeded.Invoke(); }
  void RaiseForceSaveSuccess() { cloud::CloudDataWrapper::Instance()->Actions().OnForceSaveSuccess.Invoke(); }

  ShopRecorder screens_;
  engine::Object* currencies_panel_ = nullptr;
  CurrenciesMediator* display_ = nullptr;
  engine::ui::Button* points_ = nullptr;
  engine::ui::Button* gems_ = nullptr;
};

TEST_F(CurrenciesTest, ValuesFollowCurrencyChangesAndPressesOpenTheShopOnTheirSide) {
  rpg_.AddCurrency("points", 1234567);
  rpg_.AddCurrency("gems", 40);
  // Points are compared with the controller's own balance, so a starting amount does not matter.
  // The value is small enough for a float to hold exactly.
  EXPECT_EQ(display_->points->Value(), static_cast<float>(rpg_.GetCurrencyValue("points")));
  EXPECT_EQ(Gems(), 40.0f);

  points_->Press();
  gems_->Press();
  // The list also fixes the order of the presses, and the flag tells the two apart: true for
  // points, false for gems.
  const std::vector<std::pair<std::string, bool>> expected{{"currenciesPoints", true},
                                                           {"currenciesGems", false}};
  EXPECT_EQ(screens_.shops, expected);
}

TEST_F(CurrenciesTest, APurchaseRedrawsOnceItsForcedSaveSucceeds) {
  RaiseForceSaveSuccess();
  // With the record changed quietly, a redraw is the only way for 100 to appear, so a value still
  // at 0 proves that none took place.
  SetGemsQuietly(100);
  RaiseForceSaveSuccess();
  EXPECT_EQ(Gems(), 0.0f) << "a forced save outside a purchase is not awaited";

  // The purchase alone only marks the display as waiting; the gems stay at 0 until the save that
  // follows it succeeds.
  RaisePurchaseSuccess();
  EXPECT_TRUE(display_->isDuringIAP);
  EXPECT_EQ(Gems(), 0.0f);
  RaiseForceSaveSuccess();
  EXPECT_FALSE(display_->isDuringIAP);
  EXPECT_EQ(Gems(), 100.0f);
  // A second quiet change and another save must leave 100 on show, since one purchase pays for one
  // redraw.
  SetGemsQuietly(200);
  RaiseForceSaveSuccess();
  EXPECT_EQ(Gems(), 100.0f) << "stopped listening after the save";

  // Disabled between the purchase and its save: no refresh for that save,
  // the next enabling shows the current values.
  RaisePurchaseSuccess();
  currencies_panel_->SetActive(false);
  SetGemsQuietly(300);
  RaiseForceSaveSuccess();
  EXPECT_EQ(Gems(), 100.0f);
  EXPECT_TRUE(display_->isDuringIAP) << "the flag stays while disabled";
  currencies_panel_->SetActive(true);
  EXPECT_EQ(Gems(), 300.0f);
  // The flag is still set from the purchase whose save was missed, and this new purchase must
  // nevertheless start a fresh wait, ending with 400 on show.
  RaisePurchaseSuccess();
  SetGemsQuietly(400);
  RaiseForceSaveSuccess();
  EXPECT_EQ(Gems(), 400.0f);
}

// Looks through inactive children as well, since a HUD panel may start switched off. The rows are
// compared in order, so a reordered list fails just as a missing row does.
TEST_F(AttributesAndCurrenciesTest, TheHudCarriesFourAttributeRowsAndBothCurrencies) {
  engine::Object* hud = engine::InstantiateTemplate("UI/HUD/GameplayHUD");
  ASSERT_NE(hud, nullptr);
  auto* tab = hud->GetComponentInChildren<AttributesTabMediator>(true);
  ASSERT_NE(tab, nullptr);
  std::vector<AttributeType> names;
  for (const AttributeViewData& row : tab->attributeList) {
    names.push_back(row.name);
    ASSERT_NE(row.view.Get(), nullptr);
    EXPECT_TRUE(row.view->valueText.Get() && row.view->priceText.Get() && row.view->button.Get() &&
                row.view->priceButton.Get() && row.view->maxLevelLabel.Get());
  }
  const std::vector<AttributeType> expected{AttributeType::Health, AttributeType::Damage,
                                            AttributeType::Defence, AttributeType::Speed};
  EXPECT_EQ(names, expected);
  EXPECT_NE(tab->defaultColor, tab->notEnoughColor);
  auto* currencies = hud->GetComponentInChildren<CurrenciesMediator>(true);
  ASSERT_NE(currencies, nullptr);
  EXPECT_TRUE(currencies->points.Get() && currencies->gems.Get() && currencies->pointsButton.Get() &&
              currencies->gemsButton.Get());
}

}  // namespace
}  // namespace orvane::gralmok
