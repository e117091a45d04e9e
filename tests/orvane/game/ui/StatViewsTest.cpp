/*
 * Checks number formatting and rich text tags, then the views that put such text into a Text
 * component, and last the stats tab that fills views from the player's controller. The formatting
 * checks compare returned strings, while the view and tab checks read back what a setter or an
 * activation left behind. A test that makes objects or changes the culture first creates its own
 * World and enters its Scope.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/DeviceCulture.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/DoubleStatView.hpp"
#include "orvane/game/ui/RichText.hpp"
#include "orvane/game/ui/StatNumberFormat.hpp"
#include "orvane/game/ui/StatView.hpp"
#include "orvane/game/ui/StatsTabMediator.hpp"

namespace orvane::gralmok {
namespace {

const std::string kWhite = "<color=#FFFFFF>";

TEST(StatViews, NumbersAndTags) {
  // A percent value is scaled by 100 before rounding: 0.12345 becomes 12.345 and, with one
  // decimal, 12.3%. The last two rows pin the ties: 2.5 gives 2 and 3.5 gives 4, so a half goes to
  // the even neighbour, where rounding halves up would give 3 for the first.
  struct Case {
    float value;
    bool percent;
    int precision;
    const char* text;
  } cases[] = {{7, false, 0, "7"},
               {0.12345f, true, 1, "12.3%"},
               {1234.5f, false, 2, "1,234.50"},
               {-1234567, false, 0, "-1,234,567"},
               {2.5f, false, 0, "2"},
               {3.5f, false, 0, "4"}};
  for (const Case& c : cases)
    EXPECT_EQ(StatNumberFormat::Format(c.value, c.percent, c.precision), c.text) << c.text;
  EXPECT_EQ(RichText::GroupedInteger(1234567), "1 234 567");
  EXPECT_EQ(RichText::GroupedInteger(-1500), "-1 500");
  // A colour channel is cut, not rounded: 0.5 * 255 is 127.5, which gives 7F and not 80. Alpha has
  // no place in the tag, and the tags must close in the reverse of their opening order.
  EXPECT_EQ(RichText::Format("x", 12, engine::Color{1, 0, 0.5f, 1}, true),
            "<b><color=#FF007F><size=12>x</size></color></b>");
}

TEST(StatViews, NumbersFollowTheDevicesCultureWithNoBlankBeforePercent) {
  engine::World world;
  engine::World::Scope scope(world);
  EXPECT_EQ(StatNumberFormat::Format(0.12345f, true, 1), "12.3%") << "invariant: its blank goes";
  engine::DeviceCulture::Of(world).numbers = {",", "\xc2\xa0",
                                              true};  // a blank before "%" and between groups
  EXPECT_EQ(StatNumberFormat::Format(0.12345f, true, 1), "12,3%");
  // The literal is split because a hex escape takes in every hex digit that follows, so the digits
  // 234 would otherwise become part of \xa0.
  EXPECT_EQ(StatNumberFormat::Format(1234.5f, false, 1),
            "1\xc2\xa0"
            "234,5");
  EXPECT_EQ(StatNumberFormat::Format(7.0f, false, -1), "7") << "a negative precision counts as 0";
  EXPECT_EQ(RichText::GroupedInteger(1234567), "1 234 567") << "fixed whatever the culture";
}

TEST(StatViews, ViewsComposeTheirTextAndKeepValuesWithoutAField) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* o = engine::Object::Create("Views");
  auto* text = o->AddComponent<engine::ui::Text>();

  auto* single = o->AddComponent<StatView>();
  single->label = true;
  single->labelSize = 20;
  single->labelText = "LVL ";
  // The view is given its Text and label settings first, since SetValue is the call that has to
  // compose the whole string.
  single->valueTextField = engine::Ref<engine::ui::Text>(text);
  single->SetValue(7);
  EXPECT_EQ(text->text, kWhite + "<size=20>LVL </size></color><b>" + kWhite + "7</color></b>");
  single->SetPrecision(-3);
  EXPECT_EQ(single->Precision(), 0);

  // Both views write to the same Text, so from here on it holds what the twin wrote last.
  auto* twin = o->AddComponent<DoubleStatView>();
  twin->valueTextField = engine::Ref<engine::ui::Text>(text);
  twin->separator = " / ";
  twin->SetValue1(50);
  twin->SetValue2(100);
  EXPECT_EQ(text->text, "<b>" + kWhite + "50</color></b>" + kWhite + " / 100</color>");
  // The separator belongs to the second value: it vanishes with it and comes back with it, even
  // when no first value stands before it.
  twin->HideValue2();
  twin->HideValue1();
  twin->SetValue1(60);
  EXPECT_EQ(text->text, "") << "both hidden";
  twin->SetValue2(120);
  EXPECT_EQ(text->text, kWhite + " / 120</color>") << "the second comes back, the first never";

  // No text field is assigned here, so SetValue has to store the number without writing through an
  // empty reference.
  auto* loose = o->AddComponent<StatView>();
  loose->SetValue(3);
  EXPECT_EQ(loose->Value(), 3);
}

TEST(StatsTab, ShowsTheDisplayNumbersAndRefreshesOnlyWhileShown) {
  engine::World world;
  engine::World::Scope scope(world);
  PlayerRPGController& player = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  engine::Object* o = engine::Object::Create("StatsTab");
  // The object stays inactive while the mediator is added and its views are assigned, so that the
  // activation below finds them all in place and can fill them at once.
  o->SetActive(false);
  auto* tab = o->AddComponent<StatsTabMediator>();
  // Each view gets an object and a Text of its own. These objects are not made children of the
  // tab, so hiding the tab leaves them active.
  auto view = [&](const char* name) {
    engine::Object* child = engine::Object::Create(name);
    auto* v = child->AddComponent<StatView>();
    v->valueTextField = engine::Ref<engine::ui::Text>(child->AddComponent<engine::ui::Text>());
    return v;
  };
  StatView* level = view("Level");
  StatView* speed = view("Speed");
  StatView* attackSpeed = view("AttackSpeed");
  StatView* damage = view("Damage");
  tab->levelView = engine::Ref<StatView>(level);
  tab->damageView = engine::Ref<StatView>(damage);
  tab->movementSpeedView = engine::Ref<StatView>(speed);
  tab->attackSpeedView = engine::Ref<StatView>(attackSpeed);
  o->SetActive(true);

  EXPECT_EQ(tab->rpgController, &player);
  const float movement = player.GetStatValue("MovementSpeed");
  // A stat of zero would make the comparison below pass as 0 == 0 and prove nothing, so the test
  // stops here instead.
  ASSERT_GT(movement, 0.0f) << "the shipped player has the stat";
  // The tab shows the square of the stat, so 3 would appear as 9. Attack speed is squared and then
  // multiplied by 20, so 1.5 would appear as 45.
  EXPECT_FLOAT_EQ(speed->Value(), movement * movement);
  const float attack = player.GetStatValue("AttackSpeed");
  EXPECT_FLOAT_EQ(attackSpeed->Value(), 20 * attack * attack);
  EXPECT_EQ(level->Value(), player.Level());
  EXPECT_EQ(level->LabelText(), "Level: ");
  ASSERT_GT(player.GetStatValue("Attack"), 0.0f) << "the shipped damage row";
  EXPECT_FLOAT_EQ(damage->Value(), player.GetStatValue("Attack"));

  player.AddExperience(player.ExpForNextLevel());
  EXPECT_EQ(level->Value(), player.Level()) << "a level-up while shown";
  o->SetActive(false);
  // The number is kept before the second level-up, because the player's own level moves on while
  // the hidden view must not.
  const float shown = level->Value();
  player.AddExperience(player.ExpForNextLevel());
  EXPECT_EQ(level->Value(), shown) << "a hidden tab stays as it was";
  o->SetActive(true);
  EXPECT_EQ(level->Value(), player.Level()) << "and catches up when shown";
}

}  // namespace
}  // namespace orvane::gralmok
