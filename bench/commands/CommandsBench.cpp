#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Codecs.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/MovementSwitchModifierEffect.hpp"
#include "orvane/common/actions/PlayAudioCommand.hpp"
#include "orvane/common/actions/PlayParticlesOnHandleCommand.hpp"
#include "orvane/common/actions/RegenerationBoostEffect.hpp"
#include "orvane/common/actions/SphereCastCommand.hpp"
#include "orvane/common/actions/StatsModifierEffect.hpp"
#include "orvane/common/actions/TriggerAnimationOnSourceCommand.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/CharacterAnimationController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"
#include "orvane/common/characters/CharacterStatsProvider.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/presentation/ParticleManager.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/RangedTargetCommand.hpp"
#include "orvane/game/fighting/SetVelocityCommand.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/SkillsSwitchModifierEffect.hpp"
#include "orvane/game/fighting/StopOnTargetHitCommand.hpp"
#include "orvane/game/fighting/TargetController.hpp"

namespace {

using namespace orvane;

constexpr int kCharacters = 1000;
constexpr int kFramesPerSecond = 60;
constexpr float kFrame = 1.0f / kFramesPerSecond;
constexpr int kCharacterLayer = 11;
constexpr engine::LayerMask kCharacterMask = 1u << kCharacterLayer;

// 1,000 characters, each running once a second (spread evenly over the
// frames) an action of a sphere search around it, a cone search that locks
// the best character ahead, a push toward it that stops on a hit, an
// animation trigger, a sound on its own voice and pooled particles at its
// head, while each carries a modifier with a stats, a regeneration and two
// switch effects for the whole run. Each character is a sphere collider
// without a body, in rows of pairs: the back one of a pair stands close
// enough behind its partner that its push stops at the first check, the
// front one pushes for the whole time. Nothing moves, so the figure is that
// of the commands, their searches and the modifiers, not of 1,000 bodies.
class Field {
 public:
  Field() : scope_(world_) {
    gralmok::EnsureFightingComponents();
    world_.Service<engine::StoredSettings>();
    engine::Object::Create("SoundManager")->AddComponent<common::SoundManager>();

    engine::Object* holder = engine::Object::Create("templates");
    holder->SetActive(false);
    engine::Object* t = engine::Object::Create("Roar", &holder->GetTransform());
    action_ = t->AddComponent<common::Action>();
    t->AddComponent<common::TriggerAnimationOnSourceCommand>()->triggerName = "Attack";
    auto* sound = t->AddComponent<common::PlayAudioCommand>();
    sound->audioClip = engine::AudioClip::Make("Roar", 0.5f);
    sound->playOnCharacter = true;
    auto* particles = t->AddComponent<common::PlayParticlesOnHandleCommand>();
    particles->particleTemplate = engine::AssetRef<engine::Template>(std::string("Particles/FrostBurst"));
    particles->handle = common::HandleType::Head;
    auto* sphere = t->AddComponent<common::SphereCastCommand>();
    sphere->duration = 0.4f;
    sphere->diameterParameterName = "Reach";
    sphere->handle = common::HandleType::Center;
    sphere->layerMask = engine::LayerSet{kCharacterMask};
    auto* cone = t->AddComponent<gralmok::RangedTargetCommand>();
    cone->baseLength = 6.0f;
    cone->baseRadius = 0.5f;
    cone->targetLayers = engine::LayerSet{kCharacterMask};
    cone->rangeParameterName = "Range";
    auto* push = t->AddComponent<gralmok::SetVelocityCommand>();
    push->time = 0.5f;
    push->repeatsPerSec = 10.0f;
    push->speed = 14.0f;
    auto* stop = t->AddComponent<gralmok::StopOnTargetHitCommand>();
    stop->velocityCommand = push;
    stop->hitCheckOffset = {0.0f, 0.0f, 0.8f};
    stop->sphereRadius = 0.6f;
    stop->layerMask = engine::LayerSet{kCharacterMask};

    engine::Object* m = engine::Object::Create("Blessing", &holder->GetTransform());
    m->AddComponent<common::Modifier>()->autoRemove = false;
    auto* stats = m->AddComponent<common::StatsModifierEffect>();
    stats->statName = "Defence";
    stats->parameterName = "Blessing";
    auto* regeneration = m->AddComponent<common::RegenerationBoostEffect>();
    regeneration->SetEffectValuePerSecName("PerPoint");
    regeneration->SetEffectBaseParameter("Attack");
    m->AddComponent<common::MovementSwitchModifierEffect>();
    m->AddComponent<gralmok::SkillsSwitchModifierEffect>();

    controller_ = std::make_shared<engine::AnimatorController>();
    (void)engine::ReadValue(nlohmann::json::parse(R"({"parameters": [{"name": "Attack", "type": "Trigger"}],
        "layers": [{"states": [{"name": "Idle"}, {"name": "Attack"}], "transitions": [
          {"from": "Any", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
          {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]})"),
                            *controller_);

    for (int i = 0; i < kCharacters; ++i) slots_.push_back(MakeCharacter(i, *m));
  }

  void Frame() {
    const int phase = frame_ % kFramesPerSecond;
    for (int i = phase; i < kCharacters; i += kFramesPerSecond) Roar(i);
    world_.Step(kFrame);
    ++frame_;
  }
  std::size_t ActiveModifiers() const {
    std::size_t n = 0;
    for (const Slot& s : slots_) n += s.modifiers->ModifierCount();
    return n;
  }
  float HealthOfFirst() const { return slots_[0].health->CurrentHealth(); }
  // Characters whose cone search has locked someone ahead.
  std::size_t Locked() const {
    std::size_t n = 0;
    for (const Slot& s : slots_) n += s.targets->LockedTarget() ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    common::CharacterCache* cache = nullptr;
    common::ModifierController* modifiers = nullptr;
    common::HealthController* health = nullptr;
    gralmok::TargetController* targets = nullptr;
    common::ActionParamsPtr params;
  };

  Slot MakeCharacter(int i, const engine::Object& blessing) {
    engine::Object* o = engine::Object::Create("c");
    o->SetActive(false);
    // Rows of pairs 6 m apart, the two of a pair 1.8 m apart, 3 m between columns.
    const int row = i / 40;
    o->GetTransform().SetPosition(
        {static_cast<float>(i % 40) * 3.0f - 60.0f, 1.01f,
         static_cast<float>(row / 2) * 6.0f + static_cast<float>(row % 2) * 1.8f - 40.0f});
    o->SetLayer(kCharacterLayer);
    o->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    engine::Object* head = engine::Object::Create("Head", &o->GetTransform());
    head->GetTransform().SetLocalPosition({0.0f, 1.8f, 0.3f});
    Slot s;
    s.cache = o->AddComponent<common::CharacterCache>();
    auto* handles = o->AddComponent<common::HandleController>();
    handles->handles = {common::HandleData(common::HandleType::Head),
                        common::HandleData(common::HandleType::Center)};
    handles->SetHandle(common::HandleType::Head, &head->GetTransform());
    handles->SetHandle(common::HandleType::Center, &o->GetTransform());
    // Set up as the player's: a lock holds while its target stays in this cone.
    s.targets = o->AddComponent<gralmok::TargetController>();
    s.targets->targetLayerMask = engine::LayerSet{kCharacterMask};
    s.targets->coneCheckLength = 10.0f;
    s.targets->coneCheckAngle = 45.0f;
    s.targets->coneCheckBaseRadius = 0.5f;
    s.targets->coneCheckBaseOffset = {0.0f, 1.0f, 0.0f};
    s.targets->checkPrecision = 0.5f;
    s.targets->refreshRate = 5.0f;
    // A mover for the switch effect and the push; without a character
    // controller it takes the velocity but moves nothing.
    o->AddComponent<common::CharacterMovementController>();
    s.modifiers = o->AddComponent<common::ModifierController>();
    auto* base = o->AddComponent<common::CharacterStatsProvider>();
    base->stats.stats = {{"MovementSpeed", 8.0f}, {"Attack", 2.0f}, {"Defence", 0.2f}};
    s.modifiers->statsProvider = base;
    s.health = o->AddComponent<common::HealthController>();
    s.health->maxHealth = 1e9f;
    o->AddComponent<gralmok::SkillController>();
    auto* voice = o->AddComponent<engine::AudioSource>();
    o->AddComponent<common::CharacterSounds>()->characterAudioSource = voice;
    o->AddComponent<engine::Animator>()->SetController(controller_);
    o->AddComponent<common::CharacterAnimationController>();
    o->SetActive(true);
    s.health->SetCurrentHealth(100.0f);  // full at creation

    // The character's own context, reused run after run as a skill keeps its own.
    s.params = common::ActionParamsFactory::CreateActionParams(o, o);
    auto numbers = std::make_shared<common::SkillParameters>();
    numbers->Set("Blessing", 0.5f);
    numbers->Set("PerPoint", 0.25f);
    numbers->Set("Reach", 3.0f);  // a radius of 2.97 m: the four around, not the caster
    numbers->Set("Range", 6.0f);
    s.params->Set(common::ActionParams::SKILL_CONFIG_PARAMETERS,
                  std::shared_ptr<const common::SkillParameters>(numbers));
    engine::Object* copy = engine::Instantiate(blessing, &o->GetTransform());
    s.modifiers->AddModifier(copy->GetComponent<common::Modifier>(), nullptr, s.params, false);
    return s;
  }
  void Roar(int i) { manager_->ExecuteAction(action_, slots_[static_cast<std::size_t>(i)].params, true); }

  engine::World world_;
  engine::World::Scope scope_;
  std::shared_ptr<engine::AnimatorController> controller_;
  common::Action* action_ = nullptr;
  common::ActionManager* manager_ = common::ActionManager::Instance();
  std::vector<Slot> slots_;
  int frame_ = 0;
};

void BM_ThousandCharactersRunningEffectCommandsUnderModifiers(benchmark::State& state) {
  Field field;
  // Five seconds to fill the pools and let every pooled particle system
  // reach its largest buffer (each grows its own on its first plays).
  for (int i = 0; i < 5 * kFramesPerSecond; ++i) field.Frame();
  bench::TraceAllocationsFromEnv();
  const std::uint64_t before = bench::Allocations();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    field.Frame();
    ++frames;
  }
  const std::uint64_t allocations = bench::Allocations() - before;
  state.counters["characters"] = kCharacters;
  state.counters["active_modifiers"] = static_cast<double>(field.ActiveModifiers());
  state.counters["first_health"] = field.HealthOfFirst();
  state.counters["locked"] = static_cast<double>(field.Locked());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["actions_per_frame"] = static_cast<double>(kCharacters) / kFramesPerSecond;
  state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_ThousandCharactersRunningEffectCommandsUnderModifiers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
