/*
 * Supplies the builders and the base fixture for the skill screen tests, wiring by code what a
 * template would otherwise hold. UseSkillConfiguration installs skills, prices, parameter names
 * and trees in shared singletons, and the fixture runs it before a test body builds its views.
 * MakeView, MakeDetailedPopup and MakeShop create object trees and return structs of plain
 * pointers into them, so that tests can read single texts and panels. The fixture's setters change
 * level, gems and skill levels of the main player, whose progress is shared state too and is
 * therefore reset in the constructor.
 */
#pragma once
// A skill screen built in code as the display lays it out: two details
// views with their animators, buy panels and a parameter row template, the
// detailed popup and the shop under a popup manager, and a tree of three
// skills (Heal → Regeneration → StoneSkin) with made-up parameters.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillGlobalConfig.hpp"
#include "orvane/game/fighting/SkillParametersData.hpp"
#include "orvane/game/fighting/SkillTree.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/RPGPurchaseHelper.hpp"
#include "orvane/game/ui/ButtonController.hpp"
#include "orvane/game/ui/DetailedSkillParametersContainer.hpp"
#include "orvane/game/ui/DetailedSkillParametersController.hpp"
#include "orvane/game/ui/DetailedSkillPopup.hpp"
#include "orvane/game/ui/PurchaseScreens.hpp"
#include "orvane/game/ui/ShopPopup.hpp"
#include "orvane/game/ui/SkillDetailsBuy.hpp"
#include "orvane/game/ui/SkillDetailsController.hpp"
#include "orvane/game/ui/SkillDetailsMediator.hpp"
#include "orvane/game/ui/SkillDetailsView.hpp"
#include "orvane/game/ui/StatView.hpp"
#include "orvane/game/ui/UIAnimator.hpp"
#include "orvane/game/ui/WidthProgressBar.hpp"
#include "tests/orvane/game/ui/PopupStage.hpp"

namespace skillscreen {

using namespace orvane::gralmok;

inline engine::Object* Child(engine::Object* parent, const std::string& name) {
  return engine::Object::Create(name, &parent->GetTransform());
}
// Adds the text to the given object itself, not to a child. StatOn relies on this: a stat view and
// its text field share one object, so switching that object off hides both.
inline engine::Ref<engine::ui::Text> TextOn(engine::Object* o) {
  return engine::Ref<engine::ui::Text>(o->AddComponent<engine::ui::Text>());
}
inline StatView* StatOn(engine::Object* o) {
  auto* view = o->AddComponent<StatView>();
  view->valueTextField = TextOn(o);
  return view;
}
inline WidthProgressBar* BarUnder(engine::Object* parent) {
  engine::Object* o = Child(parent, "Bar");
  auto* bar = o->AddComponent<WidthProgressBar>();
  bar->progress =
      engine::Ref<engine::ui::RectTransform>(Child(o, "Fill")->AddComponent<engine::ui::RectTransform>());
  return bar;
}

// The parameters: an amount (10, +5 a level), a percentage (0.15, +0.05),
// a negative percentage (-0.25), one hidden and one the map does not list.
inline std::shared_ptr<SkillData> Skill(const char* id, float requiredLevel) {
  auto d = std::make_shared<SkillData>();
  d->SetSkillID(id);
  d->SetRequiredCharacterLevel(requiredLevel);
  // A multiplier of 1, like the global one below, leaves the price table as it stands, so tests
  // can expect its round numbers.
  d->SetSkillPriceTierMultipiler(1.0f);
  // Level 1 shows the base value, and further levels add `per`: TestAmount is 10 at level 1 and 10
  // + 5 = 15 at level 2.
  auto param = [&](const char* name, float base, float per, bool shown) {
    SkillParameterData p;
    p.SetParameterName(name);
    p.SetBaseValue(base);
    p.SetValuePerLevel(per);
    p.SetIsDisplayed(shown);
    d->SkillParameters().push_back(p);
  };
  param("TestAmount", 10.0f, 5.0f, true);
  param("TestPercent", 0.15f, 0.05f, true);
  param("TestNegative", -0.25f, 0.0f, true);
  // These two are left out of the rows for different reasons: TestHidden has a map entry but is
  // not displayed, TestUnmapped is displayed but has no entry. Three of the five parameters
  // remain.
  param("TestHidden", 1.0f, 1.0f, false);
  param("TestUnmapped", 1.0f, 1.0f, true);
  return d;
}

// Replaces the data in the current configuration and in the tree controller, so it has to run
// before views or selection data are built from them.
inline void UseSkillConfiguration() {
  SkillConfigs& configs = SkillConfigs::Current();
  configs.SetSkillData(
      {Skill("Heal", 0.0f), Skill("Regeneration", 7.5f), Skill("StoneSkin", 8.5f), Skill("Dash", 0.0f)});
  auto global = std::make_shared<SkillGlobalConfig>();
  global->SetMaxSkillLevel(10);  // the least the configuration takes
  // One price per level up to the maximum, with the price of level n at index n - 1: buying level
  // 1 costs 10, and going from level 2 to 3 costs 30.
  global->SetSkillLevelPrices({10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 70.0f, 80.0f, 90.0f, 100.0f});
  global->SetSkillGlobalPriceMultiplier(1.0f);
  configs.SetSkillGlobalConfig(global);
  auto params = std::make_shared<SkillParametersData>();
  // With `percent` set the value is shown times a hundred, so 0.15 reads as 15%. The percentage
  // entries leave the suffix blank because the sign comes from the flag.
  auto entry = [](const char* name, const char* shown, const char* suffix, int precision, bool percent) {
    SkillParameterMapData e;
    e.parameter = name;
    e.displayedName = shown;
    e.sufix = suffix;
    e.precision = precision;
    e.percentage = percent;
    return e;
  };
  params->parametersList = {
      entry("TestAmount", "Amount", " hp", 1, false), entry("TestPercent", "Chance", "", 0, true),
      entry("TestNegative", "Slow", "", 0, true), entry("TestHidden", "Hidden", "", 0, false)};
  configs.SetSkillParametersData(params);
  auto tree = std::make_shared<SkillTree>();
  SkillTreeNode root, middle, leaf;
  root.skillTemplate = engine::AssetRef<engine::Template>(std::string("Skills/Heal"));
  root.iconNormal = "Icons/Heal";
  middle.skillTemplate = engine::AssetRef<engine::Template>(std::string("Skills/Regeneration"));
  middle.iconNormal = "Icons/Regeneration";
  leaf.skillTemplate = engine::AssetRef<engine::Template>(std::string("Skills/StoneSkin"));
  leaf.iconNormal = "Icons/StoneSkin";
  // Linked from the leaf upwards: middle already has its child when it is added to root, so
  // nothing depends on later changes to middle reaching the tree.
  middle.children.push_back(leaf);
  root.children.push_back(middle);
  tree->root = root;
  // A second tree, for slot 2: Dash alone.
  auto other = std::make_shared<SkillTree>();
  SkillTreeNode dash;
  dash.skillTemplate = engine::AssetRef<engine::Template>(std::string("Skills/Dash"));
  dash.iconNormal = "Icons/Dash";
  other->root = dash;
  // The position decides the slot: the first tree serves slot 1 and the second slot 2, slot 0
  // being the basic attack.
  SkillTreeController::Instance()->skillTrees = {engine::AssetRef<SkillTree>(tree),
                                                 engine::AssetRef<SkillTree>(other)};
}

// Non-owning pointers to the parts of one details view that tests read or press; the objects
// belong to the world.
struct ViewParts {
  SkillDetailsView* view;
  UIAnimator* animator;
  SkillDetailsBuy* buy;
  engine::Object* container;
};

inline ViewParts MakeView(engine::Object* parent, const std::string& name) {
  engine::Object* o = Child(parent, name);
  ViewParts parts{};
  // The animator, the view and the mediator sit on the same object, the one whose active state
  // tells whether this view is shown or has hidden.
  parts.animator = o->AddComponent<UIAnimator>();
  parts.view = o->AddComponent<SkillDetailsView>();
  parts.view->skillIcon = engine::Ref<engine::ui::Image>(Child(o, "Icon")->AddComponent<engine::ui::Image>());
  parts.view->skillName = TextOn(Child(o, "Name"));
  parts.view->skillDescription = TextOn(Child(o, "Description"));
  parts.view->progressBar = engine::Ref<WidthProgressBar>(BarUnder(o));
  // The template row lies beside the Parameters container, not in it, and is switched off. A count
  // of the container's children therefore gives the real rows alone.
  engine::Object* row = Child(o, "RowTemplate");
  parts.view->parameterTemplate = engine::Ref<StatView>(StatOn(row));
  row->SetActive(false);
  parts.container = Child(o, "Parameters");
  parts.view->parametersContainer = engine::Ref<engine::Object>(parts.container);
  engine::Object* buyObject = Child(o, "Buy");
  parts.buy = buyObject->AddComponent<SkillDetailsBuy>();
  parts.view->buy = engine::Ref<SkillDetailsBuy>(parts.buy);
  // Makes one named panel under the Buy object. Tests identify the panel that is on by this name,
  // so the strings must match the expected ones.
  auto panel = [&](const char* n) { return engine::Ref<engine::Object>(Child(buyObject, n)); };
  parts.buy->upgrade = panel("Upgrade");
  parts.buy->upgradePrice = engine::Ref<StatView>(StatOn(Child(parts.buy->upgrade.Get(), "Price")));
  parts.buy->unlock = panel("Unlock");
  parts.buy->unlockPrice = engine::Ref<StatView>(StatOn(Child(parts.buy->unlock.Get(), "Price")));
  parts.buy->lockedLevel = panel("LockedLevel");
  parts.buy->levelStat = engine::Ref<StatView>(StatOn(Child(parts.buy->lockedLevel.Get(), "Level")));
  parts.buy->lockedPrevious = panel("LockedPrevious");
  parts.buy->lockedMax = panel("LockedMax");
  // White and red, the same values the tests compare price colours with.
  parts.buy->enoughCurrencyColor = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  parts.buy->notEnoughCurrencyColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
  // Added last, when the view's fields and the buy panels have been assigned.
  o->AddComponent<SkillDetailsMediator>();
  return parts;
}

struct PopupParts {
  DetailedSkillPopup* popup;
  ButtonController* unlock;
  ButtonController* upgrade;
  engine::Object* maxed;
  DetailedSkillParametersController* rows;
  // Row views in the order of the container's own list, so rowViews[i] is where row i of the data
  // appears.
  std::vector<DoubleStatView*> rowViews;
};

// The engine button and the ButtonController share one object, so a test can press it, and the
// price text is a child named Value.
inline ButtonController* ButtonUnder(engine::Object* parent, const char* name) {
  engine::Object* o = Child(parent, name);
  o->AddComponent<engine::ui::Button>();
  auto* b = o->AddComponent<ButtonController>();
  b->value = TextOn(Child(o, "Value"));
  return b;
}

// `rowViews` sets how many rows the popup can show. The test skills yield three, so 4 leaves a
// spare view and 2 is one too few.
inline PopupParts MakeDetailedPopup(popuptest::PopupStage& stage, int rowViews) {
  PopupParts parts{};
  // Registered under the type from the popup map, the same type by which tests later show the
  // popup.
  parts.popup = stage.Add<DetailedSkillPopup>(stage.Map().DetailedSkillPopupType());
  engine::Object* o = &parts.popup->GetObject();
  parts.unlock = ButtonUnder(o, "Unlock");
  parts.upgrade = ButtonUnder(o, "Upgrade");
  parts.popup->unlockButton = engine::Ref<ButtonController>(parts.unlock);
  parts.popup->upgradeButton = engine::Ref<ButtonController>(parts.upgrade);
  parts.maxed = Child(o, "Maxed");
  parts.popup->maxedLevel = engine::Ref<engine::Object>(parts.maxed);
  parts.popup->levelTitle = TextOn(Child(o, "Title"));
  parts.popup->levelDescription = TextOn(Child(o, "Description"));
  parts.popup->levelProgress = engine::Ref<WidthProgressBar>(BarUnder(o));
  parts.popup->skillIcon =
      engine::Ref<engine::ui::Image>(Child(o, "Icon")->AddComponent<engine::ui::Image>());
  engine::Object* list = Child(o, "Parameters");
  auto* container = list->AddComponent<DetailedSkillParametersContainer>();
  for (int i = 0; i < rowViews; ++i) {
    engine::Object* r = Child(list, "Row" + std::to_string(i));
    auto* v = r->AddComponent<DoubleStatView>();
    v->valueTextField = TextOn(r);
    // The view goes into the container and into `parts` in the same pass, which keeps both lists
    // in step.
    container->parameters.emplace_back(v);
    parts.rowViews.push_back(v);
  }
  parts.rows = list->AddComponent<DetailedSkillParametersController>();
  parts.rows->parametersContainer = engine::Ref<DetailedSkillParametersContainer>(container);
  parts.popup->skillParametersController = engine::Ref<DetailedSkillParametersController>(parts.rows);
  return parts;
}

struct ShopParts {
  ShopPopup* shop;
  std::vector<engine::ui::Text*> slots;       // 1 to 6
  std::vector<engine::ui::Text*> converters;  // source and result of 7, 8, 9
};

inline ShopParts MakeShop(popuptest::PopupStage& stage) {
  ShopParts parts{};
  parts.shop = stage.Add<ShopPopup>(stage.Map().Shop());
  engine::Object* o = &parts.shop->GetObject();
  // Pointers to the popup's own fields, so that the loop below fills the shop itself and not
  // copies of its references.
  engine::Ref<engine::ui::Text>* slots[] = {&parts.shop->slot1Value, &parts.shop->slot2Value,
                                            &parts.shop->slot3Value, &parts.shop->slot4Value,
                                            &parts.shop->slot5Value, &parts.shop->slot6Value};
  // The text "before" serves as a marker: a slot that a refresh leaves alone can still be
  // recognised by it.
  for (auto* s : slots) {
    *s = TextOn(Child(o, "Slot"));
    (*s)->text = "before";
    parts.slots.push_back(s->Get());
  }
  // Source and result alternate, so index 0 is the source of slot 7, index 1 its result, and index
  // 2 the source of slot 8.
  engine::Ref<engine::ui::Text>* converters[] = {
      &parts.shop->slot7SourceCurrency, &parts.shop->slot7ResultCurrency, &parts.shop->slot8SourceCurrency,
      &parts.shop->slot8ResultCurrency, &parts.shop->slot9SourceCurrency, &parts.shop->slot9ResultCurrency};
  for (auto* c : converters) {
    *c = TextOn(Child(o, "Converter"));
    parts.converters.push_back(c->Get());
  }
  parts.shop->currentGems = TextOn(Child(o, "Gems"));
  parts.shop->currentPoints = TextOn(Child(o, "Points"));
  return parts;
}

// The world, the main player at level 1 with no skills and no gems, and the
// skill configuration above. Dash is the root of a second tree.
class SkillScreenTest : public ::testing::Test {
 protected:
  SkillScreenTest() {
    UseSkillConfiguration();
    // Clears the skills left in the shared progress; level and gems follow, so that a test starts
    // from the same player whatever ran before.
    rpg_.GetPlayerProgress()->skillsStorage = SkillsStorage();
    SetLevel(1);
    SetGems(0);
  }
  ~SkillScreenTest() override { SkillTreeController::Instance()->skillTrees.clear(); }

  void Frame() { world_.Step(0.02f); }
  // Stores the level first and raises the event second, so listeners read the new level. Calling
  // it with the current level still raises the event and serves as a refresh.
  void SetLevel(int level) {
    rpg_.GetPlayerProgress()->experienceStorage.SetExperienceLevel(level);
    rpg_.OnLevelChange.Invoke(level);
  }
  // Spends the whole balance and then adds the wanted amount, so the result is exact whatever was
  // there: from 40 to 30 it spends 40 and adds 30. An open view sees these as currency changes.
  void SetGems(int gems) {
    rpg_.SpendCurrency("gems", rpg_.GetCurrencyValue("gems"));
    rpg_.AddCurrency("gems", gems);
  }
  // Writes the stored level directly, with no price paid and no skill equipped, and creates the
  // progress entry when the skill has none. Tests that need a refresh follow it with a level, gem
  // or skill event.
  void SetSkillLevel(const char* id, int level) {
    rpg_.GetPlayerProgress()->skillsStorage.GetOrCreateProgress(id).Level.SetValue(level);
  }

  // The world comes first because the scope refers to it; on destruction the scope ends before the
  // world does.
  engine::World world_;
  engine::World::Scope scope_{world_};
  PlayerRPGController& rpg_ = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
};

}  // namespace skillscreen
