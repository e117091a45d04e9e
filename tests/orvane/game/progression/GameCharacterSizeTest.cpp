/*
 * Checks how a character's height, scale and radius set its collider height, attack reach and
 * label anchor. Each case builds a fresh character, changes a copy of the player data and passes
 * it to the initializer. The results are then read from the components themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/game/fighting/GralCharacterSizeController.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"

namespace orvane::gralmok {
namespace {

TEST(GameCharacterSize, ColliderReachAndLabelAnchorFollowTheMeasurements) {
  engine::World world;
  engine::World::Scope scope(world);
  struct Case {
    float height, scale, radius;
    float colliderHeight, reach, anchor;
  };
  // The expected numbers fit three formulas: the larger of height and 1.7, 0.6 + 0.5 x radius x
  // scale, and height + 0.6 / scale. The first case gives 1.7, 0.6 + 0.5 = 1.1 and 1.2 + 0.3 =
  // 1.5.
  for (const Case& c : {Case{1.2f, 2, 0.5f, 1.7f, 1.1f, 1.2f + 0.3f}, Case{2, 1, 0.5f, 2, 0.85f, 2.6f},
                        Case{1.5f, 0.5f, 0, 1.7f, 0.6f, 2.7f}}) {
    engine::Object* o = engine::Object::Create("Hero");
    // The object stays inactive until its components and the canvas handle are in place, so
    // activation finds the complete set.
    o->SetActive(false);
    o->AddComponent<common::CharacterCache>();
    auto* initializer = o->AddComponent<common::CharacterInitializer>();
    auto* body = o->AddComponent<engine::CapsuleCollider>();
    auto* handles = o->AddComponent<common::HandleController>();
    engine::Object* canvas = engine::Object::Create("UICanvas", &o->GetTransform());
    handles->AddHandle(common::HandleType::UICanvas);
    handles->handles.back().Transform = engine::Ref<engine::Transform>(&canvas->GetTransform());
    auto* skills = o->AddComponent<GralSkillController>();
    o->AddComponent<GralCharacterSizeController>();
    o->SetActive(true);
    // The measurements are changed on a clone, so the loaded asset keeps its values for the next
    // case.
    auto data = engine::Resources::Load<common::SpecificCharacterData>("Characters/PlayerData")->Clone();
    common::CharacterMeasurements m = data->Measurements();
    m.Height = c.height;
    m.Scale = c.scale;
    m.Radius = c.radius;
    data->SetMeasurements(m);
    initializer->Initialize(data);
    EXPECT_FLOAT_EQ(body->Height(), 2 * c.radius + c.colliderHeight) << c.height << " " << c.scale;
    EXPECT_FLOAT_EQ(skills->attackRange, c.reach) << c.height << " " << c.scale;
    EXPECT_FLOAT_EQ(canvas->GetTransform().LocalPosition().y, c.anchor) << c.height << " " << c.scale;
    engine::DestroyImmediate(o);
  }
}

}  // namespace
}  // namespace orvane::gralmok
