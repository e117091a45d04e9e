/*
 * Runs the four skill buttons of the display inside a small live world and checks presses,
 * cooldown overlays, cast states, level locks, icons and the lifetime of their event handlers. The
 * fixture fills the tree list and the main player's progress, both reached through singletons, so
 * it resets them before a test body starts. A test builds a Hud under an inactive root, switches
 * the root on, and then raises events by hand: OnDown, SkillActivated, CastingEnded and
 * OnLevelChange. Results are read from button states, sprites, toggles, recorded presses and
 * listener counts.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/input/InputBindings.hpp"
#include "orvane/common/input/InputController.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/SkillTree.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/SkillButton.hpp"
#include "orvane/game/ui/SkillButtonController.hpp"
#include "orvane/game/ui/SkillButtonMediator.hpp"
#include "tests/orvane/game/ui/RequiredSkillLevels.hpp"

namespace orvane::gralmok {
namespace {

// Which slot key each press reached.
class PressRecorder : public common::InputController {
 public:
  // The handlers count from one and the recorded slots from zero, so Button1 stores 0. Repeats are
  // kept: a press delivered twice to slot 1 would give {1, 1} and fail the comparison with {1}.
  void OnButton1Down() override { presses.push_back(0); }
  void OnButton2Down() override { presses.push_back(1); }
  void OnButton3Down() override { presses.push_back(2); }
  void OnButton4Down() override { presses.push_back(3); }
  std::vector<int> presses;
};

// Heal (any level), RangedBite (level 2) and Dash (level 3) at the roots of
// the trees of slots 1, 2 and 3; `trees` of them.
void UseTrees(int trees) {
  // Three names, so `trees` must lie between 0 and 3; a larger count would read past the array.
  static const char* const kRoots[] = {"Heal", "RangedBite", "Dash"};
  std::vector<engine::AssetRef<SkillTree>> list;
  for (int t = 0; t < trees; ++t) {
    auto tree = std::make_shared<SkillTree>();
    SkillTreeNode root;
    root.skillTemplate = engine::AssetRef<engine::Template>(std::string("Skills/") + kRoots[t]);
    root.iconNormal = std::string("Icons/") + kRoots[t];
    root.iconDisabled = std::string("Icons/") + kRoots[t] + "Off";
    tree->root = root;
    list.emplace_back(tree);
  }
  // The assignment replaces the whole list: UseTrees(2) after the fixture's UseTrees(3) leaves two
  // trees, not five.
  SkillTreeController::Instance()->skillTrees = list;
}

// Non-owning pointers to one slot's parts. The icon, press, group and the three skill components
// share `object`, while marker, overlay and inverted belong to child objects. They dangle once the
// Hud's root is destroyed.
struct Slot {
  engine::Object* object;
  SkillButton* button;
  SkillButtonMediator* mediator;
  SkillButtonController* controller;
  engine::ui::Image* icon;
  engine::ui::Button* press;
  engine::ui::CanvasGroup* group;
  engine::Object* marker;
  engine::ui::Image* overlay;
  engine::ui::Image* inverted;
};

// The four buttons as the display carries them, under one inactive root.
struct Hud {
  Hud() {
    root = engine::Object::Create("SkillButtons");
    // The root stays off while components are added, so every reference and slot number below is
    // in place before a test switches the display on.
    root->SetActive(false);
    engine::Object* input = engine::Object::Create("Input", &root->GetTransform());
    recorder = input->AddComponent<PressRecorder>();
    bindings = input->AddComponent<common::InputBindings>();
    // This reference is the route to the recorder: the slot controllers hold the bindings, and the
    // bindings hold the input controller whose handlers store the press.
    bindings->inputController = engine::Ref<common::InputController>(recorder);
    skillsTab =
        engine::Object::Create("SkillsTab", &root->GetTransform())->AddComponent<engine::ui::Toggle>();
    treeTab = engine::Object::Create("TreeTab", &root->GetTransform())->AddComponent<engine::ui::Toggle>();
    for (int i = 0; i < 4; ++i) {
      Slot& s = slots[i];
      s.object = engine::Object::Create("Slot" + std::to_string(i), &root->GetTransform());
      s.icon = s.object->AddComponent<engine::ui::Image>();
      s.press = s.object->AddComponent<engine::ui::Button>();
      s.group = s.object->AddComponent<engine::ui::CanvasGroup>();
      s.marker = engine::Object::Create("Casting", &s.object->GetTransform());
      s.overlay =
          engine::Object::Create("Cooldown", &s.object->GetTransform())->AddComponent<engine::ui::Image>();
      s.inverted = engine::Object::Create("CooldownInverted", &s.object->GetTransform())
                       ->AddComponent<engine::ui::Image>();
      s.button = s.object->AddComponent<SkillButton>();
      s.button->casting = engine::Ref<engine::Object>(s.marker);
      s.button->cooldownImage = engine::Ref<engine::ui::Image>(s.overlay);
      s.button->cooldownImageInverted = engine::Ref<engine::ui::Image>(s.inverted);
      s.mediator = s.object->AddComponent<SkillButtonMediator>();
      // The mediator and the controller each have a slotID of their own. Both get i, so that the
      // look and the press of a button concern the same slot.
      s.mediator->slotID = i;
      // The pictures have names of their own, so a check can tell an empty, a disabled and a
      // locked slot apart by the sprite string alone.
      s.mediator->normalSprite = "Empty";
      s.mediator->disabledSprite = "EmptyOff";
      s.mediator->lockedSprite = "Locked";
      s.controller = s.object->AddComponent<SkillButtonController>();
      s.controller->slotID = i;
      s.controller->inputBindings = engine::Ref<common::InputBindings>(bindings);
      s.controller->skillsTabToggle = engine::Ref<engine::ui::Toggle>(skillsTab);
      s.controller->skillTreeTabToggle = engine::Ref<engine::ui::Toggle>(treeTab);
    }
  }
  engine::Object* root;
  PressRecorder* recorder;
  common::InputBindings* bindings;
  engine::ui::Toggle* skillsTab;
  engine::ui::Toggle* treeTab;
  std::array<Slot, 4> slots{};
};

class SkillButtonsTest : public ::testing::Test {
 protected:
  SkillButtonsTest() {
    // Together with the trees these levels decide when a slot opens: slot 1 from the start, slot 2
    // at level 2, slot 3 at level 3.
    UseRequiredSkillLevels({{"BasicAttack", 0}, {"Heal", 0}, {"RangedBite", 2}, {"Dash", 3}});
    UseTrees(3);
    // A new player's save equips skills: these tests start from empty slots.
    rpg_.GetPlayerProgress()->skillsStorage = SkillsStorage();
    SetLevel(1);
  }
  // The tree list hangs on a singleton rather than on the fixture, so it is emptied here instead
  // of being left to the next test.
  ~SkillButtonsTest() override { SkillTreeController::Instance()->skillTrees.clear(); }

  void Frame() { world_.Step(0.02f); }
  // The stored level is written before the event is raised, so a listener that reads the storage
  // finds the new value. The event is raised even when the level is unchanged, which tests use to
  // force a repaint.
  void SetLevel(int level) {
    rpg_.GetPlayerProgress()->experienceStorage.SetExperienceLevel(level);
    rpg_.OnLevelChange.Invoke(level);
  }
  // The local player's character, with the basic attack in slot 0 and three
  // empty slots.
  SkillController* LocalPlayer() {
    engine::Object* o = engine::Object::Create("player");
    // Switched off until PlayerInfo has its RPG controller and the skill list is filled;
    // activation then starts a complete character.
    o->SetActive(false);
    o->AddComponent<PlayerInfo>()->Initialize(&rpg_);
    o->AddComponent<common::CharacterCache>();
    auto* skills = o->AddComponent<SkillController>();
    skills->activeSkills = {
        engine::AssetRef<engine::Template>(std::string("Skills/BasicAttack")), {}, {}, {}};
    o->SetActive(true);
    Frame();  // characters register at the end of their first frame
    return skills;
  }
  // Equips in both places that hold the choice, the living character and the saved progress. The
  // id must be the root or a node of a current tree, because the result of FindSkillNode is used
  // without a check.
  void Equip(SkillController* skills, int slot, const char* id) {
    skills->SetActiveSkill(slot, SkillTreeController::Instance()->FindSkillNode(id)->Template());
    rpg_.GetPlayerProgress()->skillsStorage.SetActiveSkill(slot, id);
  }

  // Members are built in this order and destroyed in reverse: the world exists before the scope
  // that refers to it and outlives that scope.
  engine::World world_;
  engine::World::Scope scope_{world_};
  PlayerRPGController& rpg_ = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
};

TEST_F(SkillButtonsTest, APressReachesItsSlotKeyUnlessLockedAndAnEmptySlotOpensTheSkillTree) {
  Hud hud;
  hud.root->SetActive(true);
  SetLevel(2);  // slots 0 to 2 open, slot 3 locked
  // There is no character in this test, so the saved progress alone makes slot 1 count as
  // equipped.
  rpg_.GetPlayerProgress()->skillsStorage.SetActiveSkill(1, "Heal");
  struct Case {
    int slot;
    bool reachesKey;
    bool opensTabs;
  } cases[] = {
      {0, true, false},   // always open, never "empty"
      {1, true, false},   // equipped
      {2, true, true},    // open and empty
      {3, false, false},  // locked
  };
  for (const Case& c : cases) {
    // The recorder and both toggles are reset per case; otherwise the tabs opened by slot 2 would
    // still be on when slot 3 is checked.
    hud.recorder->presses.clear();
    hud.skillsTab->SetIsOn(false);
    hud.treeTab->SetIsOn(false);
    hud.slots[c.slot].button->OnDown.Invoke();
    EXPECT_EQ(hud.recorder->presses, c.reachesKey ? std::vector<int>{c.slot} : std::vector<int>{}) << c.slot;
    EXPECT_EQ(hud.skillsTab->IsOn(), c.opensTabs) << c.slot;
    EXPECT_EQ(hud.treeTab->IsOn(), c.opensTabs) << c.slot;
  }
}

// The fill amounts are written even when the images are hidden. For 0.25 both images show, filled
// 0.25 and 0.75, so together they cover the whole icon.
TEST_F(SkillButtonsTest, OverlaysShowOnlyBetweenReadyAndJustUsed) {
  Hud hud;
  hud.root->SetActive(true);
  Slot& s = hud.slots[0];
  struct Case {
    float progress;
    bool shown;
  } cases[] = {{0.0f, false}, {1.0f, false}, {0.25f, true}};
  for (const Case& c : cases) {
    s.button->SetCooldown(c.progress);
    EXPECT_EQ(s.overlay->GetObject().ActiveSelf(), c.shown) << c.progress;
    EXPECT_EQ(s.inverted->GetObject().ActiveSelf(), c.shown) << c.progress;
    EXPECT_FLOAT_EQ(s.overlay->FillAmount(), c.progress);
    EXPECT_FLOAT_EQ(s.inverted->FillAmount(), 1.0f - c.progress);
  }
}

TEST_F(SkillButtonsTest, ACastMarksItsSlotAndDisablesTheOthersUntilItEnds) {
  Hud hud;
  hud.root->SetActive(true);
  // Level 3 opens all four slots, so no lock picture or hidden slot interferes with the states
  // checked below.
  SetLevel(3);
  SkillController* skills = LocalPlayer();
  Equip(skills, 2, "RangedBite");
  Frame();
  // The event is raised by hand in place of a real cast; its last argument, 2, is the slot that
  // must become the casting one.
  skills->SkillActivated.Invoke(skills, skills->SkillAt(2), 2);
  for (int i = 0; i < 4; ++i) {
    const Slot& s = hud.slots[i];
    EXPECT_EQ(s.button->State(), i == 2 ? SkillButtonState::casting : SkillButtonState::disabled) << i;
    EXPECT_EQ(s.marker->ActiveSelf(), i == 2) << i;
    EXPECT_EQ(s.press->interactable, i == 2) << i;
    EXPECT_EQ(s.icon->sprite, i == 2 ? s.button->normalIcon : s.button->disabledIcon) << i;
  }
  EXPECT_EQ(hud.slots[2].icon->sprite, "Icons/RangedBite") << "the equipped skill's tree icon";
  // Slot 1 is open but has no skill, so its disabled look is the empty picture's variant and not a
  // tree icon.
  EXPECT_EQ(hud.slots[1].icon->sprite, "EmptyOff");
  // The event carries no slot, so the caster and the three disabled buttons all have to return to
  // normal from this one call.
  skills->CastingEnded.Invoke();
  for (const Slot& s : hud.slots) {
    EXPECT_EQ(s.button->State(), SkillButtonState::normal);
    EXPECT_TRUE(s.press->interactable);
    EXPECT_FALSE(s.marker->ActiveSelf());
  }
}

// What each of slots 1 to 3 shows: the empty-slot picture, the lock, or nothing.
std::string Look(const Slot& s) { return s.button->SlotVisible() ? s.icon->sprite : std::string("hidden"); }

// At level 1 slot 2 (needs 2) is the first closed slot and shows the lock, while slot 3 (needs 3)
// stays hidden behind it. At level 2 slot 2 opens and the lock moves on to slot 3.
TEST_F(SkillButtonsTest, LevelUpsOpenSlotsOneByOneWithOnlyTheNextLockShown) {
  Hud hud;
  hud.root->SetActive(true);
  struct Case {
    int level;
    const char *slot1, *slot2, *slot3;
  } cases[] = {
      {1, "Empty", "Locked", "hidden"},
      {2, "Empty", "Empty", "Locked"},
      {3, "Empty", "Empty", "Empty"},
  };
  for (const Case& c : cases) {
    SetLevel(c.level);
    EXPECT_EQ(Look(hud.slots[0]), "Empty") << c.level;
    EXPECT_EQ(Look(hud.slots[1]), c.slot1) << c.level;
    EXPECT_EQ(Look(hud.slots[2]), c.slot2) << c.level;
    EXPECT_EQ(Look(hud.slots[3]), c.slot3) << c.level;
    // A hidden slot is made transparent through its CanvasGroup, so the alpha has to agree with
    // the look: 0 when hidden, 1 otherwise.
    EXPECT_FLOAT_EQ(hud.slots[3].group->alpha, std::string(c.slot3) == "hidden" ? 0.0f : 1.0f);
  }
}

TEST_F(SkillButtonsTest, AnEquippedSlotThatOpensShowsItsSkillNotTheLock) {
  Hud hud;
  hud.root->SetActive(true);
  SkillController* skills = LocalPlayer();
  Equip(skills, 2, "RangedBite");
  // The level was already 1; the call raises the event again after equipping, and the lock must
  // still win over the RangedBite icon.
  SetLevel(1);
  ASSERT_EQ(Look(hud.slots[2]), "Locked");
  SetLevel(2);
  EXPECT_EQ(Look(hud.slots[2]), "Icons/RangedBite");
  EXPECT_EQ(hud.slots[2].button->disabledIcon, "Icons/RangedBiteOff");
}

TEST_F(SkillButtonsTest, WithTwoTreesTheLastSlotNeverOpens) {
  // Replaces the fixture's three trees before the display is built, which leaves slot 3 without a
  // tree.
  UseTrees(2);
  Hud hud;
  hud.root->SetActive(true);
  EXPECT_EQ(Look(hud.slots[3]), "hidden");
  // Level 40 is far above each required level, so what still keeps slot 3 locked is the missing
  // tree and not the level.
  SetLevel(40);
  EXPECT_EQ(Look(hud.slots[2]), "Empty");
  EXPECT_EQ(Look(hud.slots[3]), "Locked");
  hud.recorder->presses.clear();
  hud.slots[3].button->OnDown.Invoke();
  EXPECT_TRUE(hud.recorder->presses.empty());
}

TEST_F(SkillButtonsTest, ASkillEquippedLaterTakesItsTreeIconsAndKeepsTheState) {
  Hud hud;
  hud.root->SetActive(true);
  SkillController* skills = LocalPlayer();
  // A cast in slot 0 without a skill object is enough to put slot 1 into the disabled state that
  // the new icons must not undo.
  skills->SkillActivated.Invoke(skills, nullptr, 0);
  ASSERT_EQ(hud.slots[1].button->State(), SkillButtonState::disabled);
  Equip(skills, 1, "Heal");
  EXPECT_EQ(hud.slots[1].button->normalIcon, "Icons/Heal");
  // The button is disabled, so the picture drawn is the "Off" variant, while normalIcon already
  // holds the one to show after the cast.
  EXPECT_EQ(hud.slots[1].icon->sprite, "Icons/HealOff");
  EXPECT_EQ(hud.slots[1].button->State(), SkillButtonState::disabled);
  // At level 1 slot 2 is closed, and a closed slot holds the lock picture as its normal icon.
  EXPECT_EQ(hud.slots[2].button->normalIcon, "Locked") << "other slots keep theirs";
}

TEST_F(SkillButtonsTest, EnableCyclesNeverStackHandlersOnTheCharacter) {
  Hud hud;
  SkillController* skills = LocalPlayer();
  for (int i = 0; i < 10; ++i) {
    hud.root->SetActive(true);
    hud.root->SetActive(false);
  }
  hud.root->SetActive(true);
  // One handler per button gives 4. If switching off left handlers behind, ten cycles would have
  // pushed the count to 44.
  EXPECT_EQ(skills->SkillActivated.Count(), 4u);
  EXPECT_EQ(skills->CastingEnded.Count(), 4u);
  EXPECT_EQ(skills->ActiveSkillSet.Count(), 4u);
  int changes = 0;
  // Counted after the buttons' own handlers have run.
  skills->SkillActivated.Add([&](SkillController*, Skill*, int) {
    for (const Slot& s : hud.slots) changes += s.button->State() != SkillButtonState::normal ? 1 : 0;
  });
  // Slot 1 becomes casting and the other three disabled, so all four differ from normal, including
  // the locked and the hidden slot.
  skills->SkillActivated.Invoke(skills, nullptr, 1);
  EXPECT_EQ(changes, 4);
  hud.root->SetActive(false);
  // The remaining handler is the counting lambda added by this test.
  EXPECT_EQ(skills->SkillActivated.Count(), 1u) << "a disabled display listens to nothing";
}

TEST_F(SkillButtonsTest, ADestroyedDisplayIsNotCalledByTheLivingCharacter) {
  // Taken before the display exists, because other objects may listen to the level as well; the
  // count must come back to this number, not to zero.
  const std::size_t levelListeners = rpg_.OnLevelChange.Count();
  auto hud = std::make_unique<Hud>();
  hud->root->SetActive(true);
  SkillController* skills = LocalPlayer();
  // Destroys the objects at once. The Hud struct merely points at them, so resetting it afterwards
  // frees no component and detaches no handler.
  engine::DestroyImmediate(hud->root);
  hud.reset();
  EXPECT_EQ(skills->SkillActivated.Count(), 0u);
  EXPECT_EQ(skills->CastingEnded.Count(), 0u);
  EXPECT_EQ(skills->ActiveSkillSet.Count(), 0u);
  EXPECT_EQ(rpg_.OnLevelChange.Count(), levelListeners);
  // A handler left behind would now run on a destroyed button; raising the three events and
  // stepping the world brings that out.
  skills->SkillActivated.Invoke(skills, nullptr, 2);
  skills->CastingEnded.Invoke();
  SetLevel(2);
  Frame();
}

}  // namespace
}  // namespace orvane::gralmok
