// The heads-up skill buttons per frame: four buttons and their mediators
// following the local character's cooldowns, with one press a second through
// `SkillButtonController::UseButton` (goal: under 1 us a frame, no allocation).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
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

namespace {

using namespace orvane::gralmok;

// Counts the presses, so the slot keys have somewhere to go.
class PressSink : public orvane::common::InputController {
 public:
  void OnButton1Down() override { ++presses; }
  void OnButton2Down() override { ++presses; }
  void OnButton3Down() override { ++presses; }
  void OnButton4Down() override { ++presses; }
  std::int64_t presses = 0;
};

void UseShippedTrees() {
  static const char* const kTrees[] = {"Skills/Trees/SupportTree", "Skills/Trees/RangedTree",
                                       "Skills/Trees/AssaultTree"};
  // Emptied first, so the list holds just these three trees however often the benchmark function
  // is run.
  SkillTreeController::Instance()->skillTrees.clear();
  for (const char* path : kTrees) SkillTreeController::Instance()->skillTrees.emplace_back(std::string(path));
}

void BM_SkillButtonsFrame(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  constexpr float kFrame = 1.0f / 60.0f;
  UseShippedTrees();
  PlayerRPGController& rpg = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  rpg.GetPlayerProgress()->experienceStorage.SetExperienceLevel(10);

  engine::Object* player = engine::Object::Create("player");
  // The player stays inactive while its components are added, so they become active together, with
  // the progression controller and the first skill already in place.
  player->SetActive(false);
  player->AddComponent<PlayerInfo>()->Initialize(&rpg);
  player->AddComponent<orvane::common::CharacterCache>();
  auto* skills = player->AddComponent<SkillController>();
  // Slot 0 holds the basic attack from the start; the three empty slots are filled after the first
  // frame.
  skills->activeSkills = {engine::AssetRef<engine::Template>(std::string("Skills/BasicAttack")), {}, {}, {}};
  player->SetActive(true);
  world.Step(kFrame);
  static const char* const kEquipped[] = {"Heal", "RangedBite", "Dash"};
  // Slots count from 1 here and names from 0: slot 1 gets Heal, slot 2 RangedBite, slot 3 Dash.
  // Each skill goes both to the live controller and to the saved progress. When a name has no node
  // in the trees, the controller's slot is left alone, though the progress still records the name.
  for (int slot = 1; slot <= 3; ++slot) {
    const SkillTreeNode* node = SkillTreeController::Instance()->FindSkillNode(kEquipped[slot - 1]);
    if (node) skills->SetActiveSkill(slot, node->Template());
    rpg.GetPlayerProgress()->skillsStorage.SetActiveSkill(slot, kEquipped[slot - 1]);
  }

  engine::Object* hud = engine::Object::Create("SkillButtons");
  // Inactive until every slot has its id and bindings, so no button component becomes active half
  // wired.
  hud->SetActive(false);
  engine::Object* input = engine::Object::Create("Input", &hud->GetTransform());
  auto* sink = input->AddComponent<PressSink>();
  auto* bindings = input->AddComponent<orvane::common::InputBindings>();
  bindings->inputController = engine::Ref<orvane::common::InputController>(sink);
  std::array<SkillButtonMediator*, 4> mediators{};
  std::array<SkillButtonController*, 4> controllers{};
  for (int i = 0; i < 4; ++i) {
    engine::Object* o = engine::Object::Create("Slot", &hud->GetTransform());
    o->AddComponent<engine::ui::Image>();
    o->AddComponent<engine::ui::Button>();
    o->AddComponent<engine::ui::CanvasGroup>();
    auto* button = o->AddComponent<SkillButton>();
    button->cooldownImage = engine::Ref<engine::ui::Image>(
        engine::Object::Create("Cooldown", &o->GetTransform())->AddComponent<engine::ui::Image>());
    button->cooldownImageInverted = engine::Ref<engine::ui::Image>(
        engine::Object::Create("CooldownInverted", &o->GetTransform())->AddComponent<engine::ui::Image>());
    mediators[i] = o->AddComponent<SkillButtonMediator>();
    // The mediator and the controller of one object share the slot id, which is also the index in
    // both arrays and the skill's slot in the player's controller. The timed loop relies on this
    // when it uses a skill and presses its button by the same number.
    mediators[i]->slotID = i;
    controllers[i] = o->AddComponent<SkillButtonController>();
    controllers[i]->slotID = i;
    controllers[i]->inputBindings = engine::Ref<orvane::common::InputBindings>(bindings);
  }
  hud->SetActive(true);
  // One second of frames lets the new interface settle before allocations are counted.
  for (int i = 0; i < 60; ++i) world.Step(kFrame);

  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  // The skill's own use is the fighting code's cost, counted apart.
  std::uint64_t useAllocations = 0;
  for (auto _ : state) {
    // A use a second, slot after slot, so the cooldowns keep running.
    if (n % 60 == 0) {
      // Frame 0 uses slot 0, frame 60 slot 1, frame 120 slot 2, frame 180 slot 3, and frame 240
      // starts again at slot 0.
      const int slot = static_cast<int>((n / 60) % 4);
      const std::uint64_t beforeUse = bench::Allocations();
      skills->TryUseSkill(slot, false);
      // Just the allocations of the skill's use are set apart. Its time stays in the measured
      // frame, and the button press below is outside this bracket, so what that allocates does
      // count.
      useAllocations += bench::Allocations() - beforeUse;
      controllers[slot]->UseButton();
    }
    // The mediators are called directly and the world isn't stepped, so the timing leaves out the
    // rest of a world frame.
    for (SkillButtonMediator* m : mediators) m->OnFrame();
    ++n;
  }
  // The uses' allocations are part of the total they are taken from, so the unsigned subtraction
  // can't wrap.
  state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before - useAllocations) /
                                       static_cast<double>(std::max<std::int64_t>(n, 1));
  benchmark::DoNotOptimize(sink->presses);
}
BENCHMARK(BM_SkillButtonsFrame)->Unit(benchmark::kNanosecond);

}  // namespace
