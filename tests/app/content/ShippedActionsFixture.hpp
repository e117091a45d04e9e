// Shipped characters on a floor, made as the game makes them, and the
// shipped actions run on them.
#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterFactory.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/fighting/Skill.hpp"
#include "orvane/game/fighting/SkillData.hpp"
#include "orvane/network/ISnapshotController.hpp"
#include "orvane/network/NetworkPlayerMovement.hpp"
#include "tests/app/content/ShippedContentFixture.hpp"

namespace shipped_content {

using namespace orvane;
using common::CharacterCache;

// Adds a floor, character makers and an action runner to the shipped content fixture. The makers
// return null when creation fails, so a test checks the result before passing it to Run or
// Snapshots, which dereference it.
class ShippedActionsTest : public ShippedContentTest {
 protected:
  ShippedActionsTest() {
    engine::Object* floor = engine::Object::Create("Floor");
    // The box is 1 high and centred at -0.5, so its top face lies at height 0.
    floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
  }
  // Leaves out the height, so a character that settles or stands above a point still counts as
  // being at it.
  static float FlatDistance(const engine::Transform& a, glm::vec3 b) {
    return glm::length(glm::vec2(a.Position().x - b.x, a.Position().z - b.z));
  }
  // Starts 1.01 above the floor's top face. The position is set after creation, on the finished
  // object.
  CharacterCache* Player(glm::vec3 at = {0, 1.01f, 0}) {
    engine::Object* o = common::CharacterFactory::CreateCharacter(
        engine::Resources::Load<engine::Template>("Characters/Player").get(),
        engine::Resources::Load<common::SpecificCharacterData>("Characters/PlayerData"));
    if (!o) return nullptr;
    o->GetTransform().SetPosition(at);
    return o->GetComponent<CharacterCache>();
  }
  // Built from the general NPC template; the Wolf data is what makes it a wolf.
  CharacterCache* Wolf(glm::vec3 at) {
    engine::Object* o = common::CharacterFactory::CreateCharacter(
        engine::Resources::Load<engine::Template>("Characters/NPCCore").get(),
        engine::Resources::Load<gralmok::GralSpecificNPCData>("NPC/Generated/Specific/Data/Wolf"));
    if (!o) return nullptr;
    o->GetTransform().SetPosition(at);
    return o->GetComponent<CharacterCache>();
  }
  // Runs an action at once with the source's stats. Without skillData the parameters carry no
  // skill context, which suits actions that belong to no skill.
  common::ActionRun Run(const char* action, CharacterCache* source, CharacterCache* target,
                        const char* skillData = nullptr) {
    auto params = common::ActionParamsFactory::CreateActionParams(
        &source->GetObject(), &target->GetObject(), source->GetCachedComponent<common::IStatsProvider>());
    if (skillData)
      gralmok::Skill::FillContext(*params, engine::Resources::Load<gralmok::SkillData>(skillData), 1,
                                  std::make_shared<common::SkillParameters>());
    auto* manager = common::ActionManager::Instance();
    return manager->ExecuteAction(manager->GetTemplate(action), params);
  }
  // Commands of a shipped action in their order.
  std::vector<common::Command*> Commands(const char* action) {
    common::Action* a = common::ActionManager::Instance()->GetTemplate(action);
    return a ? a->Commands() : std::vector<common::Command*>{};
  }
  static network::ISnapshotController* Snapshots(CharacterCache* c) {
    return c->GetCachedComponent<network::ISnapshotController>();
  }
  // Gives 0 both for an empty queue and for a character without the movement component, so a test
  // that expects a drop must first see a count above 0.
  static std::size_t Queued(CharacterCache* c) {
    auto* movement = c->GetObject().GetComponent<network::NetworkPlayerMovement>();
    return movement ? movement->QueuedCount() : 0;
  }
};

}  // namespace shipped_content
