/*
 * Test fixture that builds a small running world and gives tests what they need to execute actions
 * in it. A test makes characters, builds an action template from commands, packs source, target
 * and skill numbers into params, and hands both to the action manager. Time passes only when the
 * test steps the world, so results are read between steps. The constructor has to finish its
 * set-up before the first character or template is made, because these are created in the current
 * world and under the inactive holder.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Codecs.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Renderer.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionComponents.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/StatsController.hpp"
#include "orvane/common/characters/CharacterAnimationController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"
#include "orvane/common/characters/CharacterStatsProvider.hpp"
#include "orvane/common/characters/HandleController.hpp"

namespace orvane::common {

// A world with a floor and characters made in code as the shipped templates
// make them (cache, handles, mover, modifiers over base stats, health, a
// voice, an animator with the triggers "A", "B" and "Howl", two renderers),
// and actions built from commands and run through the action manager.
class CommandFixture : public ::testing::Test {
 public:
  // Plain pointers into the objects of the world, kept so that a test can reach a part without
  // looking it up. They are valid only while the character's object exists, and voice stays null
  // for a character made without one.
  struct Character {
    CharacterCache* cache = nullptr;
    engine::Object* object = nullptr;
    engine::Transform* head = nullptr;
    ModifierController* modifiers = nullptr;
    CharacterStatsProvider* base = nullptr;
    HealthController* health = nullptr;
    CharacterMovementController* mover = nullptr;
    engine::AudioSource* voice = nullptr;
    engine::Animator* animator = nullptr;
    StatsController* stats = nullptr;
    std::vector<engine::Renderer*> renderers;

    // Reads through the modifiers, so the value includes whatever they add to the base stats. The
    // name must be a stat the modifiers know, since the result is used without a check.
    float Stat(const char* name) const { return modifiers->GetStats()->GetStat(name)->Value(); }
  };

 protected:
  // The scope is entered before the body runs, so the objects created here land in world_. The
  // floor box is 1 high and centred at y = -0.5, which puts its top at y = 0.
  CommandFixture() : scope_(world_) {
    EnsureActionComponents();
    world_.Service<engine::StoredSettings>();
    engine::Object* floor = engine::Object::Create("Floor");
    floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    templates_ = engine::Object::Create("templates");
    templates_->SetActive(false);
  }

  // The object stays inactive until each component is added and linked, so that nothing starts up
  // on a half-built character.
  Character MakeCharacter(const char* name, glm::vec3 at = {0.0f, 0.0f, 0.0f}, bool withVoice = true) {
    Character c;
    engine::Object* o = engine::Object::Create(name);
    o->SetActive(false);
    // The object starts 1.01 above the requested point, clear of the floor top at 0. With the
    // default point the head is then at y = 1.01 + 1.8 = 2.81.
    o->GetTransform().SetPosition(at + glm::vec3(0.0f, 1.01f, 0.0f));
    c.object = o;
    engine::Object* head = engine::Object::Create("Head", &o->GetTransform());
    head->GetTransform().SetLocalPosition({0.0f, 1.8f, 0.3f});
    c.head = &head->GetTransform();
    for (const char* part : {"Body", "Tail"})
      c.renderers.push_back(
          engine::Object::Create(part, &o->GetTransform())->AddComponent<engine::Renderer>());
    c.cache = o->AddComponent<CharacterCache>();
    auto* handles = o->AddComponent<HandleController>();
    // Both handles are declared here and only then bound to their transforms.
    handles->handles = {HandleData(HandleType::Center), HandleData(HandleType::Head)};
    handles->SetHandle(HandleType::Center, &o->GetTransform());
    handles->SetHandle(HandleType::Head, c.head);
    o->AddComponent<engine::CharacterController>();
    c.mover = o->AddComponent<CharacterMovementController>();
    c.modifiers = o->AddComponent<ModifierController>();
    c.base = o->AddComponent<CharacterStatsProvider>();
    c.base->stats.stats = {{"MovementSpeed", 8.0f}, {"Defence", 10.0f}, {"Healing", 2.0f}};
    c.modifiers->statsProvider = c.base;
    c.health = o->AddComponent<HealthController>();
    c.health->maxHealth = 100.0f;
    c.stats = o->AddComponent<StatsController>();
    if (withVoice) {
      c.voice = o->AddComponent<engine::AudioSource>();
      o->AddComponent<CharacterSounds>()->characterAudioSource = c.voice;
    }
    c.animator = o->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // The controller has a single Idle state and no transitions, so the triggers exist for
    // commands to set without leading to another state.
    EXPECT_TRUE(engine::ReadValue(nlohmann::json::parse(R"({"parameters": [
        {"name": "A", "type": "Trigger"}, {"name": "B", "type": "Trigger"}, {"name": "Howl", "type": "Trigger"}],
        "layers": [{"states": [{"name": "Idle"}]}]})"),
                                  *controller)
                    .Ok());
    c.animator->SetController(controller);
    o->AddComponent<CharacterAnimationController>();
    o->SetActive(true);
    // Half of the maximum of 100 leaves room to see both healing and damage. It is set after
    // activation because start-up fills the health.
    c.health->SetCurrentHealth(50.0f);  // full at creation
    return c;
  }

  // An action template holding the commands `build` adds; never run itself.
  template <class Build>
  Action* MakeAction(const char* name, Build build) {
    engine::Object* t = engine::Object::Create(name, &templates_->GetTransform());
    auto* action = t->AddComponent<Action>();
    build(*t);
    return action;
  }

  // The numbers travel as a skill parameter table inside the params. The table is set even when
  // the list is empty, so commands find an empty table and not a missing one.
  ActionParamsPtr Params(const Character& source, const Character& target,
                         std::vector<std::pair<std::string, float>> numbers = {}) {
    auto p = ActionParamsFactory::CreateActionParams(source.object, target.object);
    auto skill = std::make_shared<SkillParameters>();
    for (const auto& [n, v] : numbers) skill->Set(n, v);
    p->Set(ActionParams::SKILL_CONFIG_PARAMETERS, std::shared_ptr<const SkillParameters>(skill));
    return p;
  }
  ActionRun Run(Action* action, const ActionParamsPtr& params) {
    return ActionManager::Instance()->ExecuteAction(action, params);
  }
  void RunFor(float seconds, float frame = 0.1f) {
    // Rounds to the nearest whole frame, so 0.3 / 0.1 gives 3 even if the division lands just
    // under it. Less than half a frame gives none: 0.04 s at 0.1 steps nothing.
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) world_.Step(frame);
  }

  // Must stay above scope_, which is constructed from it and has to be destroyed first.
  engine::World world_;
  engine::World::Scope scope_;
  engine::Object* templates_ = nullptr;
};

}  // namespace orvane::common
