/*
 * Tests the rules of the player's progress: experience and levels, attribute and skill purchases,
 * currency limits and the check for impossible saves. The controller works on storages that the
 * tests also write to directly, which sets up a state without raising events. Popups are replaced
 * by a recorder, so a test can read an offer and confirm it later. The skill tests add a small
 * tree of two skills on top of the same fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ProgressionFixture.hpp"
#include "analytics/AnalyticsLog.hpp"
#include "orvane/game/fighting/SkillTree.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/progression/CurrencyOperations.hpp"
#include "orvane/game/progression/IRPGPurchasePopups.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/progression/SaveIntegrityCheck.hpp"

namespace orvane::gralmok {
namespace {

// Records the events in the order they come.
struct EventLog {
  // The listeners keep a pointer to this log, so it must not be moved or copied and has to live as
  // long as the controller may raise events.
  explicit EventLog(PlayerRPGController& c) {
    c.OnCurrencyChange.Add(
        [this](const std::string& n, int v) { lines.push_back(n + "=" + std::to_string(v)); });
    c.OnExpChange.Add([this](int v) { lines.push_back("exp=" + std::to_string(v)); });
    c.OnLevelChange.Add([this](int v) { lines.push_back("level=" + std::to_string(v)); });
    c.OnAttributeChange.Add(
        [this](AttributeType, int v) { lines.push_back("attribute=" + std::to_string(v)); });
  }
  std::vector<std::string> lines;
};

class Popups : public IRPGPurchasePopups {
 public:
  void ShowBuyMissingGems(int price, std::function<void()> confirm, common::CurrencyStorage&) override {
    offeredPrice = price;
    // The confirmation is kept instead of being called, so a test can change the balances first
    // and can call it more than once.
    onConfirm = std::move(confirm);
  }
  void ShowShop(std::string_view, bool) override { ++shops; }
  int offeredPrice = -1;
  std::function<void()> onConfirm;
  int shops = 0;
};

class PlayerRPGControllerTest : public ProgressionFixture {
 protected:
  PlayerRPGControllerTest() { IRPGPurchasePopups::Install(&popups_); }
  // The popups are uninstalled before the member is destroyed, so no pointer to it is left behind
  // for the next test.
  ~PlayerRPGControllerTest() override { IRPGPurchasePopups::Install(nullptr); }
  Popups popups_;
};

TEST_F(PlayerRPGControllerTest, AddExperience) {
  struct Case {
    const char* name;
    int startLevel, startPoints, add;
    int level, points, gems;
    std::vector<std::string> events;
  };
  // Levels 1 to 3 need 100, 200 and 300. The 650 of the second case use 600 for three levels, and
  // the last 50 are dropped because level 4 is the end of the table. Gems grow by the number of
  // each new level, 2 + 3 + 4 = 9, with one event per level, while experience and level are
  // announced once at the end.
  const std::vector<Case> cases = {
      {"exact requirement", 1, 0, 100, 2, 0, 2, {"gems=2", "exp=0", "level=2"}},
      {"three levels in one call", 1, 0, 650, 4, 0, 9, {"gems=2", "gems=5", "gems=9", "exp=0", "level=4"}},
      {"below the requirement", 1, 10, 50, 1, 60, 0, {"exp=60"}},
      {"zero", 1, 10, 0, 1, 10, 0, {}},
      {"the table's end discards", 4, 0, 500, 4, 0, 0, {}},
      {"a level and some left", 2, 150, 100, 3, 50, 3, {"gems=3", "exp=50", "level=3"}},
  };
  for (const Case& c : cases) {
    // The controller keeps pointers to the two storages, so they are declared before it and
    // outlive it.
    PlayerProgress progress;
    common::CurrencyStorage currencies;
    PlayerRPGController controller;
    controller.Initialize(&progress, &setup_, &currencies);
    // The start values go straight into the storage and the log is attached afterwards, so it
    // holds nothing but the events of AddExperience.
    progress.experienceStorage.SetExperienceLevel(c.startLevel);
    progress.experienceStorage.SetExperiencePoints(c.startPoints);
    EventLog log(controller);
    controller.AddExperience(c.add);
    EXPECT_EQ(controller.Level(), c.level) << c.name;
    EXPECT_EQ(controller.ExpPoints(), c.points) << c.name;
    EXPECT_EQ(controller.GetCurrencyValue("gems"), c.gems) << c.name;
    EXPECT_EQ(log.lines, c.events) << c.name;
  }
}

TEST_F(PlayerRPGControllerTest, BuyAttribute) {
  // Level 2 of an attribute costs 100 / 4 / 2 = 12.5, floored to 12 points.
  const int price = ProgressionFormulas::GetAttributePrice(2);
  ASSERT_EQ(price, 12);
  struct Case {
    const char* name;
    int level, points, gems;
    bool bought;
    int levelAfter, pointsAfter;
    int offer;  // the gems price offered for the shortfall, -1 for none
  };
  // In the last case 2 points are there and 12 are needed. The missing 10 are offered for 1 gem,
  // and nothing is taken yet. It stands last because its offer stays open, while the other two
  // expect no cached attribute.
  for (const Case& c :
       {Case{"affordable", 1, 20, 0, true, 2, 8, -1}, Case{"at its maximum", 3, 1000, 0, false, 3, 1000, -1},
        Case{"short of points", 1, 2, 0, false, 1, 2, 1}}) {
    // Assigning a new value clears the record but keeps the object's address, which is the one
    // installed.
    popups_ = Popups();
    progress_.attributesStorage.SetHealth(c.level);
    currencies_.availableCurrencies = {common::Currency("points", c.points),
                                       common::Currency("gems", c.gems)};
    EXPECT_EQ(controller_.BuyAttribute(AttributeType::Health), c.bought) << c.name;
    EXPECT_EQ(progress_.attributesStorage.Health(), c.levelAfter) << c.name;
    EXPECT_EQ(controller_.GetCurrencyValue("points"), c.pointsAfter) << c.name;
    EXPECT_EQ(popups_.offeredPrice, c.offer) << c.name;
    // The attribute is remembered while its offer is open, and Null means that no offer is
    // waiting.
    EXPECT_EQ(controller_.CachedAttribute(), c.offer < 0 ? AttributeType::Null : AttributeType::Health)
        << c.name;
  }
  // Null counts as maxed, so it is never shown as something that can be upgraded.
  EXPECT_TRUE(controller_.IsAttributeMaxed(AttributeType::Null));
}

TEST_F(PlayerRPGControllerTest, AConfirmedOfferSpendsBothCurrenciesOrNeither) {
  progress_.attributesStorage.SetHealth(1);
  currencies_.availableCurrencies = {common::Currency("points", 2), common::Currency("gems", 0)};
  controller_.BuyAttribute(AttributeType::Health);
  ASSERT_TRUE(popups_.onConfirm);

  // The confirmation checks the balances again when it is called. With 0 gems it fails as a whole,
  // and the 2 points stay.
  popups_.onConfirm();  // no gems yet: nothing is taken
  EXPECT_EQ(progress_.attributesStorage.Health(), 1);
  EXPECT_EQ(controller_.GetCurrencyValue("points"), 2);

  controller_.AddCurrency("gems", 5);
  std::vector<common::Currency> paid;
  controller_.OnAttributeBought.Add(
      [&](AttributeType, int, const std::vector<common::Currency>& p) { paid = p; });
  // The same callback works after the failure. It takes the 2 points and 1 of the 5 gems.
  popups_.onConfirm();
  EXPECT_EQ(progress_.attributesStorage.Health(), 2);
  EXPECT_EQ(controller_.GetCurrencyValue("points"), 0);
  EXPECT_EQ(controller_.GetCurrencyValue("gems"), 4) << "10 missing points cost 1 gem";
  ASSERT_EQ(paid.size(), 2u);
  // The event lists the points first and the gems second.
  EXPECT_EQ(paid[0].Value(), 2);
  EXPECT_EQ(paid[1].Value(), 1);

  // Points that reached the price meanwhile pay the price alone, with no gems.
  controller_.BuyAttribute(AttributeType::Health);  // level 3 costs 200 / 4 / 2 = 25
  // The shortfall is worked out anew on confirmation: 40 points now cover the price of 25, so 15
  // are left and the gems stay at 4.
  controller_.AddCurrency("points", 40);
  popups_.onConfirm();
  EXPECT_EQ(progress_.attributesStorage.Health(), 3);
  EXPECT_EQ(controller_.GetCurrencyValue("points"), 15);
  EXPECT_EQ(controller_.GetCurrencyValue("gems"), 4);
}

TEST_F(PlayerRPGControllerTest, WithoutAConverterOfferNoPointsAreGivenAway) {
  // The gem price of missing points comes from the converter packages. With the three slots empty
  // there is no price, so no offer is shown and no attribute is remembered.
  economy_->SetConverterSlot1(CurrencyPackage());
  economy_->SetConverterSlot2(CurrencyPackage());
  economy_->SetConverterSlot3(CurrencyPackage());
  currencies_.availableCurrencies = {common::Currency("points", 2)};
  EXPECT_FALSE(controller_.BuyAttribute(AttributeType::Damage));
  EXPECT_EQ(popups_.offeredPrice, -1);
  EXPECT_EQ(controller_.CachedAttribute(), AttributeType::Null);
}

TEST_F(PlayerRPGControllerTest, CurrenciesRefuseNegativeAmountsAndOverflow) {
  EXPECT_TRUE(controller_.AddCurrency("gems", 5));
  // A negative amount is refused in both directions, as spending -100 would otherwise add 100
  // gems.
  EXPECT_FALSE(controller_.SpendCurrency("gems", -100));
  EXPECT_FALSE(controller_.AddCurrency("gems", -1));
  // 5 + 2147483647 does not fit in an int, so the call is refused and the balance stays at 5.
  EXPECT_FALSE(controller_.AddCurrency("gems", 2147483647));
  EXPECT_EQ(controller_.GetCurrencyValue("gems"), 5);
  EXPECT_FALSE(controller_.AddCurrency("coins", 1)) << "only points and gems come into being";
  EXPECT_TRUE(controller_.SpendCurrency("gems", 5));
  EXPECT_EQ(controller_.GetCurrencyValue("gems"), 0);
  common::CurrencyStorage empty;
  // Spending 0 succeeds even with nothing stored. Afterwards the storage holds entries for points
  // and gems, although the second call failed.
  EXPECT_TRUE(CurrencyOperations::TrySpend(empty, "gems", 0));
  EXPECT_FALSE(CurrencyOperations::TrySpend(empty, "points", 1));
  EXPECT_EQ(empty.availableCurrencies.size(), 2u);
  EXPECT_EQ(common::Currency("gems", 5).ToString(), "Name:gems value:5");
}

TEST_F(PlayerRPGControllerTest, BuyCurrencyPackOpensTheShopWhenShort) {
  // The pack costs 10 gems and gives 100 points.
  const CurrencyPackage pack = Offer(10, 100);
  controller_.BuyCurrencyPack(pack);
  // Being short of gems opens the shop once and leaves the points alone. The purchase is not
  // resumed later, so the test has to ask for it again.
  EXPECT_EQ(popups_.shops, 1);
  EXPECT_EQ(controller_.GetCurrencyValue("points"), 0);
  controller_.AddCurrency("gems", 10);
  int bought = 0;
  controller_.OnCurrencyPackBought.Add([&](const CurrencyPackage&) { ++bought; });
  controller_.BuyCurrencyPack(pack);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(controller_.GetCurrencyValue("points"), 100);
  EXPECT_EQ(controller_.GetCurrencyValue("gems"), 0);
}

// Heal (no level needed) with Dash (level 3) below it.
class SkillBuyingTest : public PlayerRPGControllerTest {
 protected:
  SkillBuyingTest() {
    auto tree = std::make_shared<SkillTree>();
    SkillTreeNode root;
    root.skillTemplate = engine::AssetRef<engine::Template>(std::string("Skills/Heal"));
    SkillTreeNode child;
    child.skillTemplate = engine::AssetRef<engine::Template>(std::string("Skills/Dash"));
    // The child is copied into the root and the root into the tree, so each has to be complete
    // before it is added to the next.
    root.children.push_back(child);
    tree->root = root;
    SkillTreeController::Instance()->skillTrees = {engine::AssetRef<SkillTree>(tree)};
  }
};

TEST_F(SkillBuyingTest, BuySkillLevelChecksMaximumThenParentThenLevelThenGems) {
  // Several reasons to refuse hold at once here. The steps below remove them one at a time, so
  // each refusal has a different cause left: the parent, then the level, then the gems.
  progress_.skillsStorage.GetOrCreateProgress("Dash").Level = 10;
  EXPECT_FALSE(controller_.BuySkillLevel("Dash")) << "maxed, with a locked parent and too low a level";
  progress_.skillsStorage.GetOrCreateProgress("Dash").Level = 0;
  EXPECT_FALSE(controller_.BuySkillLevel("Dash")) << "locked parent";
  progress_.skillsStorage.GetOrCreateProgress("Heal").Level = 1;
  EXPECT_FALSE(controller_.BuySkillLevel("Dash")) << "level 1 is below 3";
  progress_.experienceStorage.SetExperienceLevel(3);
  EXPECT_FALSE(controller_.BuySkillLevel("Dash")) << "no gems";
  controller_.AddCurrency("gems", 1000);
  int boughtPrice = -1;
  controller_.OnSkillBought.Add([&](const std::string&, int, int price) { boughtPrice = price; });
  // With Heal owned, level 3 reached and 1000 gems there, nothing stands in the way. The price of
  // 200 leaves 800.
  EXPECT_TRUE(controller_.BuySkillLevel("Dash"));
  EXPECT_EQ(controller_.GetSkillLevel("Dash"), 1);
  EXPECT_EQ(boughtPrice, 200) << "100 x 1 x tier 2";
  EXPECT_EQ(controller_.GetCurrencyValue("gems"), 800);

  // A slot takes a skill that is owned, and setting the same one again returns false because
  // nothing changes.
  EXPECT_TRUE(controller_.SetActiveSkill(2, "Dash"));
  EXPECT_FALSE(controller_.SetActiveSkill(2, "Dash")) << "already there";
  EXPECT_FALSE(controller_.SetActiveSkill(1, "RangedBite")) << "not owned";
  // The lists follow the tree, with the parent before its child.
  EXPECT_EQ(controller_.GetUpgradableSkills(), (std::vector<std::string>{"Heal", "Dash"}));
  EXPECT_EQ(controller_.GetUnlockedSkillsInTree(0), (std::vector<std::string>{"Heal", "Dash"}));
}

TEST_F(SkillBuyingTest, ASkillIsMarkedNewOnce) {
  // The first call records the mark and returns true, and the second finds it there. Dash is
  // refused because its parent is not owned and its level is not reached.
  EXPECT_TRUE(controller_.SetSkillClickedAsNew("Heal"));
  EXPECT_FALSE(controller_.SetSkillClickedAsNew("Heal"));
  EXPECT_FALSE(controller_.SetSkillClickedAsNew("Dash")) << "not yet buyable";
}

}  // namespace
}  // namespace orvane::gralmok

namespace orvane::gralmok {
namespace {

class SaveIntegrityTest : public ProgressionFixture {};

TEST_F(SaveIntegrityTest, OnlyWhatPlayCannotProduceCounts) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "save_integrity_analytics";
  // Lines left in the folder by an earlier run would disturb the count of reports below.
  std::filesystem::remove_all(folder);
  auto& analyticsLog = world_.EmplaceService<analytics::AnalyticsLog>(analytics::AnalyticsLogDef{folder});
  EXPECT_FALSE(SaveIntegrityCheck::LooksTampered(progress_, currencies_)) << "a new player";
  // These values sit exactly on their limits: attribute 3 of 3, level 40 and 0 gems. The cases
  // below go just past a limit, to 4, 41 and below zero.
  progress_.attributesStorage.SetSpeed(3);
  progress_.experienceStorage.SetExperienceLevel(40);
  currencies_.availableCurrencies = {common::Currency("gems", 0)};
  EXPECT_FALSE(SaveIntegrityCheck::LooksTampered(progress_, currencies_)) << "everything at its limit";
  struct Case {
    const char* name;
    void (*edit)(PlayerProgress&, common::CurrencyStorage&);
  };
  for (const Case& c : {
           Case{"negative gems",
                [](PlayerProgress&, common::CurrencyStorage&s) { s.availableCurrencies[0].SetValue(-1); }},
           Case{"level 41", [](PlayerProgress&p,
                               common::CurrencyStorage&) { p.experienceStorage.SetExperienceLevel(41); }},
           Case{"experience", [](PlayerProgress&p,
                                 common::CurrencyStorage&) { p.experienceStorage.SetExperiencePoints(-3); }},
           Case{"attribute 4 of 3",
                [](PlayerProgress&p, common::CurrencyStorage&) { p.attributesStorage.SetDamage(4); }},
       }) {
    // Each case edits its own copy, so a positive answer comes from that one edit.
    PlayerProgress progress = progress_;
    common::CurrencyStorage currencies = currencies_;
    c.edit(progress, currencies);
    EXPECT_TRUE(SaveIntegrityCheck::LooksTampered(progress, currencies)) << c.name;
  }
  const auto& reported = analyticsLog.Lines(analytics::Stream::Game);
  // Four cases give four reports, so the two negative answers before them must have reported
  // nothing.
  EXPECT_EQ(std::count_if(reported.begin(), reported.end(),
                          [](const std::string& l) {
                            return l.find(SaveIntegrityCheck::kTamperedEvent) != std::string::npos;
                          }),
            4)
      << "each positive answer is reported";
  // A maximum of 0 means that no limit is known, so the same damage level of 4 that counted above
  // passes here.
  global_->SetDamageMaxLevel(0);
  progress_.attributesStorage.SetDamage(4);
  EXPECT_FALSE(SaveIntegrityCheck::LooksTampered(progress_, currencies_)) << "no maximum configured yet";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orvane::gralmok
