/*
 * Fills physics components from JSON and checks the bodies that result. One test reads fields
 * straight into components on an inactive object and then activates it; the other goes through a
 * Template, instantiates it and steps the world until the crate has landed. Both open a
 * World::Scope first, since objects are created without naming a world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {
namespace {

// Templates and scenes fill components through their declared fields before
// the object goes live; the bodies are then made from those fields.
TEST(PhysicsFields, StoredFieldsShapeTheBodies) {
  World world;
  World::Scope scope(world);
  Object* crate = Object::Create("crate");
  // Switched off before the first component is added, so that nothing goes live with default
  // fields; the bodies are looked at only after SetActive(true) below.
  crate->SetActive(false);
  crate->SetLayer(9);
  auto* box = crate->AddComponent<BoxCollider>();
  auto* body = crate->AddComponent<Rigidbody>();
  auto* capsule = crate->AddComponent<CapsuleCollider>();
  auto* cc = crate->AddComponent<CharacterController>();

  EXPECT_TRUE(ReadValue(nlohmann::json::parse(R"({"size": [2, 1, 3], "isTrigger": true,
      "material": {"friction": 0.2, "bounciness": 0.5}})"),
                        *box)
                  .Ok());
  EXPECT_TRUE(ReadValue(nlohmann::json::parse(R"({"mass": 4, "isKinematic": true})"), *body).Ok());
  EXPECT_TRUE(ReadValue(nlohmann::json::parse(R"({"radius": 0.3, "height": 1.5, "direction": 2,
      "center": [0, 1, 0]})"),
                        *capsule)
                  .Ok());
  EXPECT_TRUE(ReadValue(nlohmann::json::parse(R"({"stepOffset": 0.4, "slopeLimit": 30})"), *cc).Ok());
  const ReadReport wrong = ReadValue(nlohmann::json::parse(R"({"radius": "big"})"), *capsule);
  EXPECT_FALSE(wrong.Ok()) << "a field of the wrong kind is reported";
  EXPECT_FLOAT_EQ(capsule->Radius(), 0.3f) << "and keeps its value";

  EXPECT_EQ(box->Size(), glm::vec3(2, 1, 3));
  EXPECT_FLOAT_EQ(box->Material().bounciness, 0.5f);
  EXPECT_EQ(capsule->Direction(), 2);
  EXPECT_FLOAT_EQ(cc->stepOffset, 0.4f);
  // The mass was read from the integer 4 and is written back from the component; the JSON library
  // compares numbers by value, so 4 and 4.0f match.
  EXPECT_EQ(WriteValue(*body)["mass"], 4.0f);

  crate->SetActive(true);
  PhysicsWorld& bodies = Physics::Current().Bodies();
  EXPECT_EQ(bodies.Layer(box->Body()), 9);
  EXPECT_TRUE(bodies.Trigger(box->Body()));
  // isKinematic was set on the Rigidbody, yet it is the box's body that is asked: a collider's
  // body takes its kind from the Rigidbody on the same object.
  EXPECT_EQ(bodies.Kind(box->Body()), BodyKind::Kinematic);
  EXPECT_EQ(bodies.Shape(box->Body())->size, glm::vec3(2, 1, 3));
  EXPECT_EQ(bodies.Shape(capsule->Body())->axis, 2);
}

TEST(PhysicsFields, TemplateInstancesFallAsBodies) {
  World world;
  World::Scope scope(world);
  const auto doc = nlohmann::json::parse(R"({
    "name": "Crate",
    "transform": {"position": [0, 3, 0]},
    "components": [
      {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
      {"type": "Rigidbody", "fields": {"mass": 2}}
    ],
    "children": [{"name": "Floor", "transform": {"position": [0, -4, 0]},
                  "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]}]})");
  Template t;
  ReadReport report;
  ReadContext ctx;
  ctx.report = &report;
  ASSERT_TRUE(Template::FillAsset(t, doc, ctx));
  // The streamed message is evaluated only when the assertion fails, so front() isn't called on an
  // empty problem list.
  ASSERT_TRUE(report.Ok()) << report.problems.front();
  Object* crate = Instantiate(t);
  ASSERT_NE(crate, nullptr);
  // A missing child gives null here, so the next assertion ends the test before floor is used.
  Object* floor = crate->GetTransform().Child(0) ? &crate->GetTransform().Child(0)->GetObject() : nullptr;
  ASSERT_NE(floor, nullptr);
  floor->GetTransform().SetParent(nullptr);  // the floor stays while the crate falls
  for (int i = 0; i < 150; ++i) world.Step(0.02f);
  // The floor's centre is at 3 - 4 = -1 and it is 1 high, which puts its top at -0.5. The crate is
  // 1 high too, so it rests with its centre at 0, after 150 steps of 0.02, or 3 seconds.
  EXPECT_NEAR(crate->GetTransform().Position().y, 0.0f, 0.1f) << "resting on the floor's top at -0.5";
  EXPECT_FLOAT_EQ(crate->GetComponent<Rigidbody>()->mass, 2.0f);
}

}  // namespace
}  // namespace engine
