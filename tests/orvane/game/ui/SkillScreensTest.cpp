/*
 * Tests the path from picking a skill to buying it: tree nodes select, the controller alternates
 * two details views, the popup offers the next level, and a refused purchase leads to the shop.
 * The first group builds its objects with the fixture's builders and made-up data; the
 * SkillScreenContent tests load the shipped templates instead. Screens are wired while inactive
 * and start when opened, and selections, level changes and gem changes then drive the repaint.
 * Progress, configuration and trees are reached through singletons, so tests reset what they
 * depend on before building a screen. Some effects need stepped frames, such as hiding a view or
 * marking a skill as seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/Template.hpp"
#include "engine/ui/Toggle.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/GralIAPConfig.hpp"
#include "orvane/game/ui/FormatWithSpaces.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/SkillButton.hpp"
#include "orvane/game/ui/SkillButtonController.hpp"
#include "orvane/game/ui/SkillCounterMediator.hpp"
#include "orvane/game/ui/SkillNodeButton.hpp"
#include "orvane/game/ui/SkillNodeButtonController.hpp"
#include "orvane/game/ui/SkillNodeButtonMediator.hpp"
#include "orvane/game/ui/SkillTreeSpawner.hpp"
#include "orvane/game/ui/TabGroup.hpp"
#include "tests/orvane/game/ui/SkillScreenFixture.hpp"

namespace skillscreen {
namespace {

// The same values MakeView gives the buy area for enough and not enough currency.
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// A screen root (inactive until Open) with the controller and two views.
struct Screen {
  Screen() {
    root = engine::Object::Create("SkillScreen");
    // Kept off so that the controller has both views before it starts; tests may also hang nodes
    // under the root before Open.
    root->SetActive(false);
    controller = root->AddComponent<SkillDetailsController>();
    first = MakeView(root, "Details1");
    second = MakeView(root, "Details2");
    controller->skillDetails1 = engine::Ref<SkillDetailsView>(first.view);
    controller->skillDetails2 = engine::Ref<SkillDetailsView>(second.view);
  }
  void Open() { root->SetActive(true); }
  // Selects for slot 1, the slot in which a purchase then equips the skill.
  void Select(const char* id) { controller->ShowSkillDetails(SkillDetailData::Build(id, 1)); }
  // The parameter rows the view now lists.
  static std::vector<StatView*> Rows(const ViewParts& v) {
    // Collected anew from the container on each call. Pointers from an earlier call should not be
    // used after a refresh, since the rows may have been rebuilt.
    std::vector<StatView*> out;
    auto& t = v.container->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
      out.push_back(t.Child(i)->GetObject().GetComponent<StatView>());
    return out;
  }
  // The one buy panel switched on, by name.
  static std::string BuyPanel(const ViewParts& v) {
    // The names are joined, so a mistake shows in the comparison: two panels on would give
    // "UpgradeUnlock", and none an empty string.
    std::string on;
    for (const auto* p :
         {&v.buy->upgrade, &v.buy->unlock, &v.buy->lockedLevel, &v.buy->lockedPrevious, &v.buy->lockedMax})
      if ((*p)->ActiveSelf()) on += (*p)->Name();
    return on;
  }
  engine::Object* root;
  SkillDetailsController* controller;
  ViewParts first;
  ViewParts second;
};

TEST_F(SkillScreenTest, SelectionsAlternateTheViewsAndTheSameSkillTwiceDoesNothing) {
  Screen screen;
  screen.Open();
  std::vector<std::string> selected;
  screen.controller->OnSkillSelected.Add([&](const SkillDetailData& d) { selected.push_back(d.skillID); });
  EXPECT_EQ(screen.first.view->Current(), nullptr) << "a view starts empty";
  EXPECT_EQ(Screen::BuyPanel(screen.first), "LockedMax") << "level 0 of 0 counts as the top";

  screen.Select("Heal");
  EXPECT_EQ(screen.controller->CurrentView(), screen.first.view);
  screen.Select("Regeneration");
  EXPECT_EQ(screen.controller->CurrentView(), screen.second.view);
  EXPECT_EQ(screen.second.view->Current()->skillID, "Regeneration");
  // Thirty steps of 0.02 make 0.6 of world time, enough for the hide animation to end and switch
  // the first view off.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(screen.first.view->GetObject().ActiveSelf()) << "the first view hid";
  EXPECT_TRUE(screen.second.view->GetObject().ActiveSelf());
  // The third selection comes back to the first view, which has hidden meanwhile, so it must be
  // switched on again as well as refilled.
  screen.Select("StoneSkin");
  EXPECT_EQ(screen.controller->CurrentView(), screen.first.view);
  EXPECT_EQ(screen.first.view->Current()->skillID, "StoneSkin");
  EXPECT_TRUE(screen.first.view->GetObject().ActiveSelf());

  // Selecting the current skill again must neither switch views nor raise OnSkillSelected, so the
  // list stays at three entries.
  screen.Select("StoneSkin");
  EXPECT_EQ(screen.controller->CurrentView(), screen.first.view) << "no switch";
  EXPECT_EQ(selected, (std::vector<std::string>{"Heal", "Regeneration", "StoneSkin"}));

  screen.root->SetActive(false);
  screen.Open();
  EXPECT_EQ(screen.controller->SelectedData(), nullptr) << "closing forgets the selection";
  // StoneSkin was the last selection before closing. That it is accepted now shows that the check
  // for a repeated skill was reset too.
  screen.Select("StoneSkin");
  EXPECT_EQ(screen.controller->CurrentView(), screen.first.view) << "and starts again from the first view";
}

// Two selections fall into one frame. The mark is set when the frame is stepped, so Heal, replaced
// before that, stays new and Dash alone is reported.
TEST_F(SkillScreenTest, OnlyASelectionThatLastsToTheEndOfTheFrameIsMarkedSeen) {
  Screen screen;
  screen.Open();
  std::vector<std::string> seen;
  rpg_.OnSkillClickedAsNew.Add([&](const std::string& id) { seen.push_back(id); });
  // Heal and Dash are both new.
  screen.Select("Heal");
  screen.controller->ShowSkillDetails(SkillDetailData::Build("Dash", 2));
  Frame();
  EXPECT_EQ(seen, std::vector<std::string>{"Dash"});
  EXPECT_FALSE(rpg_.WasSkillClickedAsNew("Heal"));
}

TEST_F(SkillScreenTest, TheBuyAreaFollowsTheLockStateAndTheLevel) {
  struct Case {
    const char* skill;
    int playerLevel;
    int regenerationLevel;
    int skillLevel;
    int gems;
    const char* panel;
    // Read according to `panel`: a level for LockedLevel, a price for Upgrade and Unlock, and not
    // checked for the other panels.
    int shown;  // the price or the required level
    bool red;
  } cases[] = {
      {"Regeneration", 1, 0, 0, 0, "LockedLevel", 8, false},  // 7.5 → 8
      {"StoneSkin", 1, 0, 0, 0, "LockedLevel", 8, false},     // 8.5 → 8
      {"StoneSkin", 9, 0, 0, 0, "LockedPrevious", 0, false},  // level met, parent locked
      {"StoneSkin", 9, 1, 10, 0, "LockedMax", 0, false},      // 10 of 10
      {"StoneSkin", 9, 1, 2, 29, "Upgrade", 30, true},        // price of level 3, one gem short
      {"StoneSkin", 9, 1, 2, 30, "Upgrade", 30, false},      {"Heal", 1, 0, 0, 10, "Unlock", 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.skill) + " " + c.panel);
    // Starts each case from no skills at all, so a level set for an earlier case cannot unlock
    // StoneSkin in a later one.
    rpg_.GetPlayerProgress()->skillsStorage = SkillsStorage();
    SetLevel(c.playerLevel);
    SetSkillLevel("Regeneration", c.regenerationLevel);
    // Written after Regeneration's level, so when the case is about Regeneration itself this value
    // is the one that counts.
    SetSkillLevel(c.skill, c.skillLevel);
    SetGems(c.gems);
    // A fresh screen per case makes the selection its first, so the result is found in the first
    // view.
    Screen screen;
    screen.Open();
    screen.Select(c.skill);
    EXPECT_EQ(Screen::BuyPanel(screen.first), c.panel);
    // The fields below are read just for the panel that is on; the others have no expected value
    // in the table.
    SkillDetailsBuy& buy = *screen.first.buy;
    if (std::string(c.panel) == "LockedLevel") {
      EXPECT_EQ(buy.levelStat->Value(), c.shown);
    }
    if (std::string(c.panel) == "Upgrade") {
      EXPECT_EQ(buy.upgradePrice->Value(), c.shown);
      // The price of level 3 is 30: with 29 gems it is red, with exactly 30 it is white.
      EXPECT_EQ(buy.upgradePrice->ValueColor(), c.red ? kRed : kWhite);
    }
    if (std::string(c.panel) == "Unlock") {
      EXPECT_EQ(buy.unlockPrice->Value(), c.shown);
    }
    // Screen has no destructor, so its objects stay in the world. Switched off, they take no part
    // in the following cases.
    screen.root->SetActive(false);
  }
}

TEST_F(SkillScreenTest, ParameterRowsShowTheDisplayedParametersWithoutSign) {
  Screen screen;
  screen.Open();
  screen.Select("Heal");
  // Rows follow the order of the parameter list: amount, percentage, negative percentage.
  std::vector<StatView*> rows = Screen::Rows(screen.first);
  ASSERT_EQ(rows.size(), 3u) << "the hidden and the unmapped parameters are left out";
  EXPECT_FLOAT_EQ(rows[0]->Value(), 10.0f) << "a skill not yet bought shows level 1";
  EXPECT_EQ(rows[0]->LabelText(), "Amount: ");
  EXPECT_EQ(rows[0]->Sufix(), " hp");
  EXPECT_EQ(rows[0]->Precision(), 1);
  // The stored value is -0.25; the row drops the sign and keeps the fraction, and the percent flag
  // turns it into 25% in the text.
  EXPECT_FLOAT_EQ(rows[2]->Value(), 0.25f);
  EXPECT_TRUE(rows[2]->Percent());
  EXPECT_NE(rows[2]->valueTextField->text.find("25%"), std::string::npos) << rows[2]->valueTextField->text;
  EXPECT_TRUE(rows[2]->GetObject().ActiveSelf());

  SetSkillLevel("Heal", 2);
  SetGems(5);  // a currency change rebuilds the view, rows included
  // Fetched again because the refresh may have replaced the row objects. The count of 3 shows that
  // the old rows were cleared first.
  rows = Screen::Rows(screen.first);
  ASSERT_EQ(rows.size(), 3u) << "refilled, not added to";
  // Level 2 gives 10 + 5 = 15.
  EXPECT_FLOAT_EQ(rows[0]->Value(), 15.0f);
}

// Level 0 shows no change, level 1 shows what level 2 would add, and level 10 is the maximum, so
// there is no next level to compare with.
TEST_F(SkillScreenTest, PopupRowsShowTheNextLevelsChangeUntilTheTop) {
  popuptest::PopupStage stage;
  PopupParts popup = MakeDetailedPopup(stage, 4);
  struct Case {
    int level;
    bool delta;
  } cases[] = {{0, false}, {1, true}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SetSkillLevel("Heal", c.level);
    // Called directly on the rows controller, so the popup itself need not be shown.
    popup.rows->RefreshAttributes(SkillDetailData::Build("Heal", 1));
    const std::vector<SkillParameterRow>& rows = popup.rows->Rows();
    ASSERT_EQ(rows.size(), 3u);
    const SkillParameterRow& percent = rows[1];
    EXPECT_EQ(percent.showDelta, c.delta);
    EXPECT_EQ(percent.suffix, "%");
    EXPECT_EQ(percent.precision, 0);
    if (c.level == 1) {
      // The row data holds percentages already multiplied: 0.15 becomes 15 and the step of 0.05
      // becomes 5. The tolerance allows for float rounding in that product.
      EXPECT_NEAR(percent.value, 15.0f, 1e-4f);
      EXPECT_NEAR(percent.delta, 5.0f, 1e-4f);
      EXPECT_EQ(percent.separator, " +");
      EXPECT_EQ(popup.rowViews[1]->valueTextField->text.find("5%") != std::string::npos, true);
    }
    // The third parameter gains 0 per level, so its difference is zero even at level 1, where the
    // percentage row shows one.
    EXPECT_FALSE(rows[2].showDelta) << "an unchanging value shows no change";
    EXPECT_TRUE(popup.rowViews[2]->GetObject().ActiveSelf());
    // Three rows meet four views: the third view is on and the fourth has nothing to show.
    EXPECT_FALSE(popup.rowViews[3]->GetObject().ActiveSelf()) << "a view without a row is switched off";
  }
}

TEST_F(SkillScreenTest, MoreRowsThanViewsShowTheFirstAndWarn) {
  popuptest::PopupStage stage;
  // Two views for three rows, so the amount and the chance fit and the negative percentage is
  // dropped.
  PopupParts popup = MakeDetailedPopup(stage, 2);
  // Created before the refresh, so that the warning raised by it is captured.
  logging::Capture capture;
  popup.rows->RefreshAttributes(SkillDetailData::Build("Heal", 1));
  EXPECT_TRUE(
      capture.Contains(logging::Level::Warn, "Too many parameters passed to container! Parameters limit: 2"));
  EXPECT_EQ(popup.rowViews[1]->LabelText(), "Chance: ");
}

TEST_F(SkillScreenTest, ThePopupOffersTheNextLevelAndRepaintsItsPriceOnCurrencyChanges) {
  popuptest::PopupStage stage;
  PopupParts popup = MakeDetailedPopup(stage, 4);
  // The popup is shown before it gets its data, so the repaint on a currency change below happens
  // on an open popup.
  stage.creator->ShowGralPopup(stage.Map().DetailedSkillPopupType());
  SetSkillLevel("Heal", 2);
  // At level 2 the next level costs 30, so 40 gems are enough and the price starts out white.
  SetGems(40);
  int pressed = 0;
  popup.popup->SetSkillDetailData(SkillDetailData::Build("Heal", 1), [&] { ++pressed; });
  EXPECT_FALSE(popup.maxed->ActiveSelf());
  EXPECT_FALSE(popup.unlock->GetObject().ActiveSelf());
  EXPECT_TRUE(popup.upgrade->GetObject().ActiveSelf());
  EXPECT_EQ(popup.upgrade->value->text, "30");
  EXPECT_EQ(popup.upgrade->value->color, kWhite);
  // Leaves 40 - 11 = 29 gems, one short of 30. Nobody calls the popup here; it has to notice the
  // change itself.
  rpg_.SpendCurrency("gems", 11);  // a purchase elsewhere
  EXPECT_EQ(popup.upgrade->value->color, kRed) << "repainted while open";
  // A red price does not block the button: the press still reaches the action, which decides what
  // happens.
  popup.upgrade->GetButton()->Press();
  EXPECT_EQ(pressed, 1);

  // The top level: neither button is offered, and the maxed sign takes their place.
  SetSkillLevel("Heal", 10);
  popup.popup->SetSkillDetailData(SkillDetailData::Build("Heal", 1), nullptr);
  EXPECT_TRUE(popup.maxed->ActiveSelf());
  EXPECT_FALSE(popup.unlock->GetObject().ActiveSelf());
  EXPECT_FALSE(popup.upgrade->GetObject().ActiveSelf());
  popup.popup->ButtonPressed();  // no action: nothing

  SetSkillLevel("Regeneration", 0);
  // The player is at level 1 and the skill requires 7.5, yet the popup shows the unlock button
  // with the price of the first level, 10.
  popup.popup->SetSkillDetailData(SkillDetailData::Build("Regeneration", 1), nullptr);
  EXPECT_TRUE(popup.unlock->GetObject().ActiveSelf()) << "level-locked still shows the unlock price";
  EXPECT_EQ(popup.unlock->value->text, "10");
}

// The screen with the detailed popup and the shop under the popup manager.
struct Store {
  // Both popups are registered on the stage before the component that works with them is added.
  explicit Store(popuptest::PopupStage& stage) : popup(MakeDetailedPopup(stage, 4)), shop(MakeShop(stage)) {
    stage.creator->GetObject().AddComponent<PurchaseScreens>();
    // Called for its effect alone; the returned helper is not used here.
    RPGPurchaseHelper::Instance();
  }
  PopupParts popup;
  ShopParts shop;
};

// Each case fails for a single reason. Heal costs 10 and the player has 9; in the other three the
// 100 gems would be enough, so the top level, the character level or the parent must be what
// refuses.
TEST_F(SkillScreenTest, EveryRefusedBuyOpensTheShop) {
  struct Case {
    const char* skill;
    int playerLevel;
    int level;
    int gems;
  } cases[] = {
      {"Heal", 1, 0, 9},            // one gem short
      {"Heal", 1, 10, 100},         // at the top
      {"Regeneration", 1, 0, 100},  // character level too low
      {"StoneSkin", 9, 0, 100},     // parent locked
  };
  popuptest::PopupStage stage;
  Store store(stage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    rpg_.GetPlayerProgress()->skillsStorage = SkillsStorage();
    SetLevel(c.playerLevel);
    SetSkillLevel(c.skill, c.level);
    SetGems(c.gems);
    Screen screen;
    screen.Open();
    screen.Select(c.skill);
    screen.controller->OpenSkillDetails();
    ASSERT_TRUE(store.popup.popup->isShown);
    // Calls the popup directly instead of pressing a button, because at the top level neither
    // button is switched on.
    store.popup.popup->ButtonPressed();
    EXPECT_TRUE(store.shop.shop->isShown);
    EXPECT_EQ(store.shop.shop->CurrentSource(), "skills");
    // Compared with the level set for the case, so the maxed skill must still be at 10 and the
    // others at 0.
    EXPECT_EQ(rpg_.GetSkillLevel(c.skill), c.level) << "nothing bought";
    EXPECT_TRUE(rpg_.GetActiveSkill(1).empty()) << "nothing equipped";
    screen.root->SetActive(false);
    // Closes the popup and the shop and lets them settle, so that isShown in the next case comes
    // from that case's own steps.
    stage.creator->HideAllPopups(true, true);
    stage.Settle();
  }
}

TEST_F(SkillScreenTest, ABuyEquipsTheSkillAndRefreshesThePopup) {
  popuptest::PopupStage stage;
  Store store(stage);
  // Enough for two purchases: 35 - 10 = 25 after level 1 and 25 - 20 = 5 after level 2, which is
  // short of the 30 for level 3.
  SetGems(35);
  Screen screen;
  screen.Open();
  logging::Capture capture;
  // Nothing is selected yet. Buying and opening the details must both report this in the log and
  // return without a purchase.
  screen.controller->BuySkill();
  EXPECT_TRUE(capture.Contains(logging::Level::Error, "Cannot buy skill. No skill selected on tree."));
  screen.controller->OpenSkillDetails();
  EXPECT_TRUE(
      capture.Contains(logging::Level::Error, "Cannot open skill detail. No skill selected on tree."));

  screen.Select("Heal");
  screen.controller->OpenSkillDetails();
  EXPECT_TRUE(store.popup.unlock->GetObject().ActiveSelf());
  // One press covers the whole chain: the popup's action buys the level, equips the skill in slot
  // 1 and repaints both the popup and the view behind it.
  store.popup.unlock->GetButton()->Press();
  EXPECT_EQ(rpg_.GetSkillLevel("Heal"), 1);
  EXPECT_EQ(rpg_.GetActiveSkill(1), "Heal");
  EXPECT_EQ(rpg_.GetCurrencyValue("gems"), 25);
  EXPECT_TRUE(store.popup.upgrade->GetObject().ActiveSelf()) << "refreshed in place";
  EXPECT_EQ(store.popup.upgrade->value->text, "20");
  // The view started with level 0 data, so a 1 here means it was rebuilt and does not merely keep
  // what was selected.
  EXPECT_EQ(screen.first.view->Current()->level, 1) << "the view followed the purchase";
  EXPECT_EQ(Screen::BuyPanel(screen.first), "Upgrade");
  store.popup.upgrade->GetButton()->Press();
  EXPECT_EQ(rpg_.GetSkillLevel("Heal"), 2);
  EXPECT_EQ(store.popup.upgrade->value->text, "30");
  EXPECT_EQ(store.popup.upgrade->value->color, kRed) << "5 gems left";
}

// A tree node as the tree templates carry it, under the screen.
struct Node {
  Node(engine::Object* parent, SkillDetailsController* details, const char* id) {
    object = Child(parent, id);
    // Off until the test switches it on, so the markers, the bar and the details controller are
    // set before the node starts.
    object->SetActive(false);
    icon = object->AddComponent<engine::ui::Image>();
    press = object->AddComponent<engine::ui::Button>();
    button = object->AddComponent<SkillNodeButton>();
    button->skillId = id;
    // These nodes all belong to slot 1, the slot of the first tree.
    button->slot = 1;
    // The four markers are separate children although they share a name; tests reach them through
    // the button's fields.
    for (auto* marker : {&button->activeGO, &button->selectedGO, &button->lockedGO, &button->newGO})
      *marker = engine::Ref<engine::Object>(Child(object, "Marker"));
    button->progressBar = engine::Ref<WidthProgressBar>(BarUnder(object));
    object->AddComponent<SkillNodeButtonController>()->SetSkillDetailsController(details);
    object->AddComponent<SkillNodeButtonMediator>()->SetSkillDetailsController(details);
  }
  // True when the three signs agree: lock marker on, icon at half opacity, progress bar off. A
  // single differing sign makes it false. The exact comparison works because 0.5 has an exact
  // float representation.
  bool Locked() const {
    return button->lockedGO->ActiveSelf() && icon->color.a == 0.5f &&
           !button->progressBar->GetObject().ActiveSelf();
  }
  engine::Object* object;
  engine::ui::Image* icon;
  engine::ui::Button* press;
  SkillNodeButton* button;
};

TEST_F(SkillScreenTest, NodesShowActiveOverSelectedOverNewAndTheRootSelectsItselfInAnEmptySlot) {
  SetLevel(8);  // Heal available; Regeneration's level is met, its parent not bought
  Screen screen;
  Node heal(screen.root, screen.controller, "Heal");
  Node regeneration(screen.root, screen.controller, "Regeneration");
  Node stoneSkin(screen.root, screen.controller, "StoneSkin");
  // The screen's root is still off, so this sets the nodes' own flag alone; they come to life
  // together in Open.
  for (Node* n : {&heal, &regeneration, &stoneSkin}) n->object->SetActive(true);
  screen.Open();
  ASSERT_NE(screen.controller->SelectedData(), nullptr);
  EXPECT_EQ(screen.controller->SelectedData()->skillID, "Heal") << "the root of an empty slot";
  EXPECT_EQ(heal.button->State(), SkillNodeState::Selected);
  // Player level 8 meets the 7.5 required, but Heal is at level 0. An unavailable node is shown as
  // locked and not as new.
  EXPECT_EQ(regeneration.button->State(), SkillNodeState::Normal);
  EXPECT_TRUE(regeneration.Locked());
  EXPECT_FALSE(heal.Locked());
  EXPECT_TRUE(heal.button->progressBar->GetObject().ActiveSelf());

  // Ends the frame in which Heal was selected, so Heal is marked seen. Otherwise it would turn New
  // instead of Normal when StoneSkin takes the selection.
  Frame();
  stoneSkin.press->Press();
  EXPECT_EQ(stoneSkin.button->State(), SkillNodeState::Selected) << "a locked node can still be selected";
  EXPECT_TRUE(rpg_.GetActiveSkill(1).empty()) << "but is not equipped";
  EXPECT_EQ(heal.button->State(), SkillNodeState::Normal) << "seen at the end of its first frame";
  Frame();

  // Level and event are separate steps here. The event names Heal, so Heal's bar moves to 1 of 10
  // while its child does not react yet.
  SetSkillLevel("Heal", 1);
  rpg_.OnSkillLevelChange.Invoke("Heal", 1);
  EXPECT_FLOAT_EQ(heal.button->progressBar->Value(), 1.0f);
  EXPECT_FLOAT_EQ(heal.button->progressBar->Max(), 10.0f);
  EXPECT_EQ(regeneration.button->State(), SkillNodeState::Normal) << "not told yet";
  // The level is still 8; raising the event again makes the nodes check their availability, and
  // Regeneration finds its parent bought.
  SetLevel(8);
  EXPECT_EQ(regeneration.button->State(), SkillNodeState::New) << "now available and not looked at";
  EXPECT_FALSE(regeneration.Locked());
  // The skill is owned now, so the press equips it as well as selecting it. Both states apply to
  // the node and the active one is shown.
  heal.press->Press();
  EXPECT_EQ(rpg_.GetActiveSkill(1), "Heal");
  EXPECT_EQ(heal.button->State(), SkillNodeState::Active) << "active over selected";
  EXPECT_EQ(stoneSkin.button->State(), SkillNodeState::Normal);

  EXPECT_TRUE(stoneSkin.Locked());
  // Until the view that showed StoneSkin has hidden, a level-up marks it seen.
  for (int i = 0; i < 30; ++i) Frame();
  // Both conditions for StoneSkin are met together: its parent has level 1, and player level 9
  // passes the 8.5 required.
  SetSkillLevel("Regeneration", 1);
  SetLevel(9);
  EXPECT_EQ(stoneSkin.button->State(), SkillNodeState::New) << "the level-up opened it";
  EXPECT_FALSE(stoneSkin.Locked());
}

TEST_F(SkillScreenTest, TheShopFillsItsSlotsAndConvertersAgainstTheGemsAndKeepsItsSource) {
  popuptest::PopupStage stage;
  ShopParts parts = MakeShop(stage);
  GralIAPConfig iap;
  orvane::common::IAPObject big;
  // Seven digits give two group separators in the expected text, while the 950 of the second slot
  // needs none.
  big.rewards = {orvane::common::Currency("gems", 1234567)};
  iap.SetSlot1(big);
  orvane::common::IAPObject small;
  small.rewards = {orvane::common::Currency("gems", 950)};
  iap.SetSlot2(small);
  EconomyConfig economy;
  CurrencyPackage pack;
  pack.sourceCurrency = orvane::common::Currency("gems", 50);
  pack.resultCurrency = orvane::common::Currency("points", 2000000);
  economy.SetConverterSlot1(pack);
  // The package is reused with another source amount. The check for "50" in the first converter
  // shows that it keeps its own values.
  pack.sourceCurrency = orvane::common::Currency("gems", 51);
  economy.SetConverterSlot2(pack);
  logging::Capture capture;
  int opened = 0;
  parts.shop->ShopOpened.Add([&] { ++opened; });
  EXPECT_EQ(parts.shop->CurrentSource(), "unknown");
  // The amounts passed here are what the prices are measured against: 50 gems and 1234567 points,
  // with no reading from the player.
  parts.shop->RefreshInapValues("skills", &iap, &economy, 50, 1234567, false);
  EXPECT_EQ(parts.slots[0]->text, "1 234 567");
  EXPECT_EQ(parts.slots[1]->text, "950");
  EXPECT_EQ(parts.slots[2]->text, "before") << "a slot without reward keeps its text";
  // Two of the six slots have a reward, so the other four log an error, one each.
  EXPECT_EQ(capture.Count(logging::Level::Error, "Slot reward is empty!"), 4u);
  EXPECT_EQ(parts.converters[0]->text, "50");
  EXPECT_EQ(parts.converters[0]->color, parts.shop->normalColor) << "exactly enough gems";
  EXPECT_EQ(parts.converters[1]->text, "2 000 000");
  // Index 2 is the source of the second converter: 51 gems asked, 50 at hand.
  EXPECT_EQ(parts.converters[2]->color, parts.shop->notEnoughResourcesColor) << "one gem short";
  EXPECT_EQ(parts.shop->currentPoints->text, "1234567") << "the current amounts are not grouped";
  EXPECT_EQ(parts.shop->currentGems->text, "50");
  parts.shop->RefreshInapValues("", &iap, &economy, 50, 0, false);
  EXPECT_EQ(parts.shop->CurrentSource(), "skills") << "no source keeps the last";
  // The shop was refreshed twice, yet the event was raised once.
  EXPECT_EQ(opened, 1);
  // The sign is kept apart from the grouping, so three digits still follow the separator.
  EXPECT_EQ(FormatWithSpaces(-1000), "-1 000");
}

}  // namespace
}  // namespace skillscreen

namespace orvane::gralmok {
namespace {

// The shipped skill screen and popups, on the shipped skill data.
TEST(SkillScreenContent, TheScreenSpawnsATreePerSlotAndBuysThroughTheShippedPopup) {
  engine::World world;
  engine::World::Scope scope(world);
  PlayerRPGController& rpg = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  // No fixture is used here, so the saved skills are cleared by hand; the slots must be empty for
  // the roots to select themselves.
  rpg.GetPlayerProgress()->skillsStorage = SkillsStorage();
  logging::Capture log;
  // The popup creator has to exist before the screen is used, because its instance is asked for
  // the popup further down.
  ASSERT_NE(engine::InstantiateTemplate("UI/PopupCreator"), nullptr);
  engine::Object* screen = engine::InstantiateTemplate("UI/HUD/SkillScreen");
  ASSERT_NE(screen, nullptr);
  world.Step(0.02f);
  EXPECT_FALSE(log.Contains(logging::Level::Warn, "")) << "the templates load cleanly";
  screen->SetActive(true);
  std::vector<SkillNodeButton*> nodes;
  screen->GetComponentsInChildren(nodes);
  std::vector<std::string> ids;
  // Id and slot are joined into one string, so the list checks three things at once: which nodes
  // exist, their order, and the slot each tree was spawned for.
  for (SkillNodeButton* n : nodes) ids.push_back(n->skillId + std::to_string(n->slot));
  EXPECT_EQ(ids, (std::vector<std::string>{"Heal1", "Regeneration1", "StoneSkin1", "RangedBite2",
                                           "FrostSpit2", "Dash3", "Howl3"}));
  EXPECT_EQ(nodes[0]->GetComponent<engine::ui::Image>()->sprite, "Icons/Heal");
  auto* details = screen->GetComponent<SkillDetailsController>();
  ASSERT_NE(details->SelectedData(), nullptr) << "the roots of the empty slots selected themselves";
  EXPECT_EQ(details->SelectedData()->skillID, "Dash") << "the last tree enabled";
  // Moves the selection back to the first tree, so that the purchase is made for a known skill and
  // not for the one that happened to be enabled last.
  nodes[0]->GetComponent<engine::ui::Button>()->Press();
  const std::string selected = details->SelectedData()->skillID;
  EXPECT_EQ(selected, "Heal");
  for (int i = 0; i < 30; ++i) world.Step(0.02f);

  // Far more than one level should cost on the shipped data, whose prices are not repeated here.
  rpg.AddCurrency("gems", 1000);
  details->detailsButton->Press();
  // The cast gives null when the creator returns nothing or a popup of another type; the assertion
  // then stops the test before the pointer is used.
  auto* popup = dynamic_cast<DetailedSkillPopup*>(PopupCreator::Instance()->GetPopupWithType(
      PopupCreator::Instance()->PopupMap().DetailedSkillPopupType()));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isShown);
  ASSERT_TRUE(popup->unlockButton->GetObject().ActiveSelf());
  popup->unlockButton->GetButton()->Press();
  EXPECT_EQ(rpg.GetSkillLevel(selected), 1);
  // The slot is taken from the selected data instead of being written out, so the skill must land
  // in the slot of its own tree.
  EXPECT_EQ(rpg.GetActiveSkill(details->SelectedData()->slotIndex), selected);
  EXPECT_TRUE(popup->upgradeButton->GetObject().ActiveSelf());
  EXPECT_FALSE(log.Contains(logging::Level::Error, "Localization key")) << "every key read has its row";
}

}  // namespace
}  // namespace orvane::gralmok

namespace orvane::gralmok {
namespace {

// The display's tab group opens one of the skill screen and the attributes at
// a time; the screen's own group holds its tree page. An empty slot opens the
// screen on that page, and closing the display's tabs closes both.
TEST(SkillScreenContent, AnEmptySlotOpensTheSkillScreenOnItsTreePageAndClosingClosesBoth) {
  engine::World world;
  engine::World::Scope scope(world);
  PlayerRPGController& rpg = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  rpg.GetPlayerProgress()->skillsStorage = SkillsStorage();
  logging::Capture log;
  engine::Object* hud = engine::InstantiateTemplate("UI/HUD/GameplayHUD");
  ASSERT_NE(hud, nullptr);
  world.Step(0.02f);
  EXPECT_FALSE(log.Contains(logging::Level::Warn, "")) << "the display loads cleanly";
  // Finds the first object with this name, inactive ones included, since closed tabs are switched
  // off. It looks at objects with a RectTransform and returns null when there is none.
  auto named = [&](const char* name) -> engine::Object* {
    std::vector<engine::ui::RectTransform*> all;
    hud->GetComponentsInChildren(all, true);
    for (auto* r : all)
      if (r->GetObject().Name() == name) return &r->GetObject();
    return nullptr;
  };
  engine::Object* screen = named("SkillScreen");
  engine::Object* treePage = named("SkillTreePage");
  engine::Object* attributes = named("AttributesTab");
  engine::Object* attributesTab = named("AttributesTabToggle");
  ASSERT_TRUE(screen && treePage && attributes && attributesTab);
  // Lets 0.6 of world time pass, so that tab animations have finished before active states are
  // read.
  auto steps = [&] {
    for (int i = 0; i < 30; ++i) world.Step(0.02f);
  };

  std::vector<SkillButtonController*> buttons;
  hud->GetComponentsInChildren(buttons, true);
  SkillButtonController* empty = nullptr;
  for (SkillButtonController* b : buttons) {
    SCOPED_TRACE(b->slotID);
    // Asserted before the two Group calls below, which would otherwise go through an empty
    // reference.
    ASSERT_TRUE(b->skillsTabToggle && b->skillTreeTabToggle) << "both toggles reach the button";
    EXPECT_NE(b->skillsTabToggle->Group(), b->skillTreeTabToggle->Group())
        << "the tree page's toggle sits in the screen's own group";
    // Slot 1 is the one pressed later; the first button found for it is kept.
    if (!empty && b->slotID == 1) empty = b;
  }
  ASSERT_NE(empty, nullptr);
  // The press opens the tabs only for an empty slot, so this condition is confirmed first.
  ASSERT_TRUE(rpg.GetActiveSkill(1).empty());
  std::vector<SkillCounterMediator*> badges;
  hud->GetComponentsInChildren(badges, true);
  std::vector<int> counted;
  for (SkillCounterMediator* b : badges) {
    counted.push_back(b->slotID);
    // A counter lying inside the container it switches off would go inactive along with it.
    EXPECT_FALSE(b->viewContainer &&
                 b->GetObject().GetTransform().IsChildOf(b->viewContainer->GetTransform()))
        << "a badge never switches off its own counter";
  }
  // Sorted because the order of the badges in the hierarchy does not matter, just that each
  // expected slot occurs once.
  std::sort(counted.begin(), counted.end());
  EXPECT_EQ(counted, (std::vector<int>{-1, 0, 1, 2})) << "all trees, and each tree";

  // The attributes first, then the slot: the screen takes the display's tab.
  attributesTab->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
  steps();
  EXPECT_TRUE(attributes->ActiveSelf());
  // Raises the same event a finger or key press would, so the whole way from the button to both
  // toggles is used.
  empty->GetComponent<SkillButton>()->OnDown.Invoke();
  steps();
  EXPECT_TRUE(screen->ActiveInHierarchy());
  EXPECT_TRUE(treePage->ActiveInHierarchy());
  EXPECT_FALSE(attributes->ActiveSelf()) << "one tab of the display at a time";
  EXPECT_TRUE(empty->skillsTabToggle->IsOn());
  EXPECT_TRUE(empty->skillTreeTabToggle->IsOn());

  // The display's group is the one around the skills toggle.
  std::vector<TabGroup*> groups;
  hud->GetComponentsInChildren(groups, true);
  TabGroup* hudGroup = nullptr;
  for (TabGroup* g : groups)
    if (g->toggleGroup.Get() == empty->skillsTabToggle->Group()) hudGroup = g;
  ASSERT_NE(hudGroup, nullptr);
  // One call on the outer group has to be enough: the tree page sits inside the screen and goes
  // inactive in the hierarchy with it.
  hudGroup->CloseTabs();
  steps();
  EXPECT_FALSE(screen->ActiveSelf());
  EXPECT_FALSE(treePage->ActiveInHierarchy());
  EXPECT_FALSE(attributes->ActiveSelf());
  EXPECT_FALSE(hudGroup->anyTabOpen);

  // The skills toggle alone opens the screen on its tree page as well.
  empty->skillsTabToggle->SetIsOn(true);
  steps();
  EXPECT_TRUE(treePage->ActiveInHierarchy());
}

}  // namespace
}  // namespace orvane::gralmok

namespace orvane::gralmok {
namespace {

TEST(SkillScreenContent, AMissingTreeIsLoggedAndSpawnsNothing) {
  engine::World world;
  engine::World::Scope scope(world);
  logging::Capture log;
  engine::Object* o = engine::Object::Create("Tree");
  // The name must be set before activation, because the spawner does its work when it is switched
  // on; a wrong name ends in a log entry, a null result and no child.
  o->SetActive(false);
  auto* spawner = o->AddComponent<SkillTreeSpawner>();
  spawner->treeToSpawn = "UI/SkillTrees/NoSuchTree";
  o->SetActive(true);
  EXPECT_TRUE(log.Contains(logging::Level::Error, "Object: UI/SkillTrees/NoSuchTree does not exist!"));
  EXPECT_EQ(spawner->Spawned(), nullptr);
  EXPECT_EQ(o->GetTransform().ChildCount(), 0u);
}

}  // namespace
}  // namespace orvane::gralmok
