// The heads-up screens' costs: a frame of 60 characters with their overhead
// displays and label controllers, each taking three health changes (goal:
// under 15 us a frame, no allocation once the label pool is warm), and a
// skill details view filled with a skill of six displayed parameters (goal:
// under 20 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiComponents.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/labels/InGameLabelController.hpp"
#include "orvane/common/labels/InGameLabelFactory.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillParametersData.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "orvane/game/progression/SkillDetailData.hpp"
#include "orvane/game/ui/CharacterInGameLabelController.hpp"
#include "orvane/game/ui/SkillDetailsView.hpp"

namespace {

using namespace orvane;
constexpr float kFrame = 1.0f / 60.0f;

struct Fighter {
  common::HealthController* health;
};

// Builds one animal in a fixed order: components are added while the object is inactive, the whole
// is activated, and then the overhead canvas is created under the anchor that the UICanvas handle
// already points to. The returned health pointer is what the benchmark uses to hurt and heal the
// animal.
Fighter MakeAnimal(int i) {
  engine::Object* a = engine::Object::Create("animal");
  a->SetActive(false);
  // Ten animals to a row, two metres apart; i / 10 is an integer division that picks the row.
  // Animal 0 stands at x -9, z 4 and animal 59 at x 9, z 14.
  a->GetTransform().SetPosition({static_cast<float>(i % 10) * 2.0f - 9.0f, 0.0f, 4.0f + (i / 10) * 2.0f});
  engine::Transform* anchor = &engine::Object::Create("UICanvas", &a->GetTransform())->GetTransform();
  auto* handles = a->AddComponent<common::HandleController>();
  handles->AddHandle(common::HandleType::UICanvas);
  handles->SetHandle(common::HandleType::UICanvas, anchor);
  a->AddComponent<common::NPCInfo>()->displayName = "Wolf";
  a->AddComponent<gralmok::NPCLevelController>();
  auto* health = a->AddComponent<common::HealthController>();
  a->AddComponent<gralmok::MightProvider>();
  a->AddComponent<common::CharacterCache>();
  auto* labels = a->AddComponent<gralmok::CharacterInGameLabelController>();
  labels->damageRefreshTime = 0.5f;
  labels->regenerationRefreshTime = 1.0f;
  a->SetActive(true);
  engine::InstantiateTemplate("UI/Overhead/AnimalCanvas", anchor);
  // Very large beside the 8 points a frame takes away, so the hits are tiny changes to the health.
  health->SetMaxHealth(1.0e6f);
  return {health};
}

void BM_OverheadAndLabelsFrame(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  // Registered before any animal is made, since the canvas template is built from interface
  // components.
  engine::ui::RegisterComponents();
  engine::Object* camera = engine::Object::Create("Camera");
  camera->SetTag(engine::Camera::kMainCameraTag);
  camera->AddComponent<engine::Camera>();
  engine::Object* labels = engine::Object::Create("Labels");
  labels->AddComponent<common::InGameLabelFactory>();
  labels->AddComponent<common::InGameLabelController>();
  std::vector<Fighter> fighters;
  fighters.reserve(60);
  for (int i = 0; i < 60; ++i) fighters.push_back(MakeAnimal(i));
  // Each call takes 3 and 5 and gives back 8, a net change of zero, so health doesn't drift
  // however many iterations the benchmark chooses. The damage comes first, which leaves the
  // restore something to fill.
  auto hits = [&] {
    for (Fighter& f : fighters) {
      f.health->Damage(3.0f);
      f.health->Damage(5.0f);
      f.health->Restore(8.0f);
    }
  };
  // Every label style used and given back at least once: the pool is warm.
  for (int i = 0; i < 240; ++i) {
    // The warm-up does the same work as the timed loop, for 240 frames or four seconds of game
    // time. That is several times the longer of the two refresh times set on the labels.
    hits();
    world.Step(kFrame);
  }
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    hits();
    world.Step(kFrame);
    ++n;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
}
BENCHMARK(BM_OverheadAndLabelsFrame)->Unit(benchmark::kMicrosecond);

// A skill with six displayed parameters and their display entries.
void UseSixParameterSkill() {
  auto skill = std::make_shared<gralmok::SkillData>();
  // The details benchmark builds its data by this same id, so the two must match.
  skill->SetSkillID("Heal");
  skill->SetSkillPriceTierMultipiler(1.0f);
  auto params = std::make_shared<gralmok::SkillParametersData>();
  for (int i = 0; i < 6; ++i) {
    gralmok::SkillParameterData p;
    p.SetParameterName("BenchParam" + std::to_string(i));
    // Base values climb from 1.5 for the first parameter to 9 for the sixth.
    p.SetBaseValue(1.5f * static_cast<float>(i + 1));
    p.SetValuePerLevel(0.5f);
    p.SetIsDisplayed(true);
    skill->SkillParameters().push_back(p);
    gralmok::SkillParameterMapData e;
    // The name joins the display entry to its parameter; an entry under another name would not
    // describe it.
    e.parameter = p.ParameterName();
    e.displayedName = "Damage";
    e.sufix = "s";
    e.precision = 1;
    // Parameters 1, 3 and 5 are percentages and the others plain values, so a refill formats both
    // kinds.
    e.percentage = i % 2 == 1;
    params->parametersList.push_back(e);
  }
  gralmok::SkillConfigs::Current().SetSkillData({skill});
  gralmok::SkillConfigs::Current().SetSkillParametersData(params);
}

void BM_DetailsViewSixParameters(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  UseSixParameterSkill();
  engine::Object* o = engine::Object::Create("Details");
  // Held inactive until the icon, the row template and the container are all set.
  o->SetActive(false);
  auto* view = o->AddComponent<gralmok::SkillDetailsView>();
  view->skillIcon = engine::Ref<engine::ui::Image>(
      engine::Object::Create("Icon", &o->GetTransform())->AddComponent<engine::ui::Image>());
  engine::Object* row = engine::Object::Create("Row", &o->GetTransform());
  auto* template_ = row->AddComponent<gralmok::StatView>();
  template_->valueTextField = engine::Ref<engine::ui::Text>(row->AddComponent<engine::ui::Text>());
  template_->label = true;
  // The template row is a hidden sibling of the container, not a child of it, so it isn't counted
  // among the rows at the end.
  row->SetActive(false);
  view->parameterTemplate = engine::Ref<gralmok::StatView>(template_);
  view->parametersContainer = engine::Ref<engine::Object>(engine::Object::Create("Rows", &o->GetTransform()));
  o->SetActive(true);
  // Built once, outside the loop: the timing covers filling the view, not gathering the data. The
  // view is handed a pointer, and this object outlives every call that uses it.
  const gralmok::SkillDetailData data = gralmok::SkillDetailData::Build("Heal", 1);
  for (auto _ : state) {
    view->SetSkill(&data);
    // The replaced rows go at the end of the frame: their destruction is
    // part of the refill's cost (the frame of an otherwise empty world).
    world.Step(kFrame);
  }
  // Read after the last iteration's world step, when the rows that refill replaced are gone, so it
  // shows the rows of a single fill.
  state.counters["rows"] = static_cast<double>(view->parametersContainer->GetTransform().ChildCount());
}
BENCHMARK(BM_DetailsViewSixParameters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
