/*
 * Checks how measurements in shared character data resize a character's parts, and how a model
 * tilts to the ground under it while staying seated on its collider. The size tests assemble a
 * character, bind it to a cloned data object through Initialize, then edit the data and read the
 * parts back. The slope tests build a slab, move a root over it by hand and step the world, since
 * the tilt is eased over frames. Each fixture owns a world and keeps a scope open on it, and
 * objects are created inside that scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Projector.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/AdjustToSlopes.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterComponents.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/CharacterModelInfo.hpp"
#include "orvane/common/characters/CharacterSizeController.hpp"
#include "orvane/common/presentation/LODGroup.hpp"

namespace orvane::common {
namespace {

// A character with every part the sizes drive, built from the shipped
// player data (its model has three detail renderers).
class SizeTest : public ::testing::Test {
 protected:
  // The scope is built from world_, so world_ must stay declared before scope_; members are also
  // destroyed in reverse, which closes the scope while its world still exists.
  SizeTest() : scope_(world_) {
    EnsureCharacterComponents();
    // The tests rewrite the measurements, so they work on a clone and leave the loaded resource as
    // it was.
    data_ = engine::Resources::Load<SpecificCharacterData>("Characters/PlayerData")->Clone();
  }
  struct Character {
    engine::Object* root = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::CharacterController* controller = nullptr;
    AdjustToSlopes* slopes = nullptr;
    quality::LODGroup* lod = nullptr;
    engine::Projector* projector = nullptr;
    CharacterSizeController* size = nullptr;
    CharacterInitializer* initializer = nullptr;
  };
  // Assembles the whole character while its root is inactive and switches it on last, so that
  // activation finds the components, probes and projector in place. No data is bound yet: a test
  // calls Initialize itself, which lets it subscribe or record template sizes first.
  Character Make(bool withProjector = true) {
    Character c;
    c.root = engine::Object::Create("Hero");
    c.root->SetActive(false);
    c.root->AddComponent<CharacterCache>();
    c.initializer = c.root->AddComponent<CharacterInitializer>();
    c.capsule = c.root->AddComponent<engine::CapsuleCollider>();
    c.controller = c.root->AddComponent<engine::CharacterController>();
    c.slopes = c.root->AddComponent<AdjustToSlopes>();
    // The order is front, centre, back; the size test reads the probes by index and expects z
    // 0.25, 0 and -0.25 in that order.
    for (const char* name : {"ProbeFront", "ProbeCentre", "ProbeBack"})
      c.slopes->probes.emplace_back(&engine::Object::Create(name, &c.root->GetTransform())->GetTransform());
    c.lod = c.root->AddComponent<quality::LODGroup>();
    if (withProjector)
      c.projector =
          engine::Object::Create("BlobShadow", &c.root->GetTransform())->AddComponent<engine::Projector>();
    c.size = c.root->AddComponent<CharacterSizeController>();
    c.root->SetActive(true);
    return c;
  }
  // Replaces only scale, radius and height and keeps the other measurements. Once a character has
  // been initialized with data_, this call alone resizes it, with no second Initialize.
  void Measure(float scale, float radius, float height) {
    CharacterMeasurements m = data_->Measurements();
    m.Scale = scale;
    m.Radius = radius;
    m.Height = height;
    data_->SetMeasurements(m);
  }

  engine::World world_;
  engine::World::Scope scope_;
  std::shared_ptr<SpecificCharacterData> data_;
};

TEST_F(SizeTest, ScaleOneSizesEveryPart) {
  Character c = Make();
  int announced = 0;
  // Subscribed before Initialize, so the count covers the first sizing and must come out as
  // exactly one.
  c.size->OnSizeInitialized.Add([&announced] { ++announced; });
  CharacterMeasurements m;
  m.Scale = 1.0f;
  m.Radius = 0.5f;
  m.Height = 1.0f;
  m.Center = {0.0f, 0.5f, 0.2f};
  m.BlobShadowProjectorOffset = 2.0f;
  m.BlobShadowAspectRatio = 1.0f;
  data_->SetMeasurements(m);
  c.initializer->Initialize(data_);

  EXPECT_EQ(announced, 1);
  EXPECT_FLOAT_EQ(c.capsule->Radius(), 0.5f);
  // With its center at y 0.85, a capsule 2.7 tall spans from 0.85 - 1.35 = -0.5 up to 2.2, so it
  // reaches below the root's origin.
  EXPECT_FLOAT_EQ(c.capsule->Height(), 2.7f);
  EXPECT_NEAR(glm::distance(c.capsule->Center(), glm::vec3(0.0f, 0.85f, 0.0f)), 0.0f, 1e-5f);
  // The controller that moves the character keeps its feet where its
  // template put them.
  EXPECT_FLOAT_EQ(c.controller->height, engine::CharacterController().height);
  EXPECT_EQ(c.controller->Center(), engine::CharacterController().Center());
  // The 0.2 in Center.z is not given to the capsule, whose center keeps z 0. The model is moved by
  // -0.2 instead, and the blob shadow below follows it by the same amount.
  EXPECT_NEAR(glm::distance(c.initializer->ModelRoot()->LocalPosition(), glm::vec3(0, 0, -0.2f)), 0.0f,
              1e-5f);
  EXPECT_FLOAT_EQ(c.slopes->probeLength, 0.55f);
  const float zs[] = {0.25f, 0.0f, -0.25f};
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 p = c.slopes->probes[static_cast<std::size_t>(i)]->LocalPosition();
    EXPECT_NEAR(p.y, 0.26667f, 1e-4f);
    EXPECT_NEAR(p.z, zs[i], 1e-5f);
  }
  EXPECT_EQ(c.lod->Preset(), quality::LODPresetType::Small);
  EXPECT_NEAR(glm::distance(c.projector->GetTransform().LocalPosition(), glm::vec3(0, 2, -0.2f)), 0.0f,
              1e-5f);
  // The clip planes lie one unit to either side of the projector offset: 2 - 1 = 1 and 2 + 1 = 3.
  EXPECT_FLOAT_EQ(c.projector->nearClipPlane, 1.0f);
  EXPECT_FLOAT_EQ(c.projector->farClipPlane, 3.0f);
  EXPECT_FLOAT_EQ(c.projector->orthographicSize, 0.9f);
  EXPECT_FLOAT_EQ(c.root->GetTransform().LocalScale().y, 1.0f);
}

TEST_F(SizeTest, LargerScalesKeepTheColliderTallEnoughAndPickTheDetailPreset) {
  Character c = Make(false);  // no blob shadow: the rest is sized all the same
  c.initializer->Initialize(data_);
  Measure(2.0f, 1.0f, 0.5f);
  // The measured height of 0.5 is less than the diameter of 2 * 1.0 = 2, yet the capsule must
  // still come out taller than that diameter.
  EXPECT_FLOAT_EQ(c.capsule->Height(), 2.85f);
  EXPECT_FLOAT_EQ(c.root->GetTransform().LocalScale().x, 2.0f);
  // Scale counts as well as radius: a radius of 1.0 is Large here, while at scale 1 the table
  // below still gives Medium for 1.7.
  EXPECT_EQ(c.lod->Preset(), quality::LODPresetType::Large);

  const struct {
    float radius;
    quality::LODPresetType preset;
  } cases[] = {{1.7f, quality::LODPresetType::Medium},
               {1.71f, quality::LODPresetType::Large},
               {0.7f, quality::LODPresetType::Small},
               {0.71f, quality::LODPresetType::Medium}};
  // Each bound belongs to the smaller preset: 0.7 is still Small and 1.7 still Medium, and a
  // hundredth more moves up one. The order of the cases makes the preset go down as well as up.
  for (const auto& k : cases) {
    Measure(1.0f, k.radius, 1.0f);
    EXPECT_EQ(c.lod->Preset(), k.preset) << k.radius;
  }
  // A model with fewer than three detail levels is always small.
  c.initializer->ModelRoot()->GetObject().GetComponent<CharacterModelInfo>()->lodRenderers.resize(2);
  // The preset is worked out again when the data changes, so the measurements must be set once
  // more after the renderers are cut. These same values gave Large at the start of the test.
  Measure(2.0f, 1.0f, 0.5f);
  EXPECT_EQ(c.lod->Preset(), quality::LODPresetType::Small);
}

TEST_F(SizeTest, OneDataEditResizesEveryCharacterUsingIt) {
  Character a = Make();
  Character b = Make();
  a.initializer->Initialize(data_);
  b.initializer->Initialize(data_);
  Measure(1.5f, 0.4f, 1.2f);
  EXPECT_FLOAT_EQ(a.root->GetTransform().LocalScale().z, 1.5f);
  EXPECT_FLOAT_EQ(b.root->GetTransform().LocalScale().z, 1.5f);
  EXPECT_FLOAT_EQ(b.capsule->Radius(), 0.4f);
  // Switched off, a character no longer follows the data.
  b.size->SetEnabled(false);
  // Only the scale differs from the previous edit, so the scales tell which character followed it.
  Measure(1.0f, 0.4f, 1.2f);
  EXPECT_FLOAT_EQ(a.root->GetTransform().LocalScale().z, 1.0f);
  EXPECT_FLOAT_EQ(b.root->GetTransform().LocalScale().z, 1.5f);
}

TEST_F(SizeTest, AScaleOfZeroOrLessIsReportedAndLeavesTheTemplatesSizes) {
  Character c = Make();
  // Taken before any data is bound, these are the sizes the components came with. The measured 3.0
  // below would show up against them if a rejected edit were partly applied.
  const float radius = c.capsule->Radius();
  const float height = c.capsule->Height();
  for (float scale : {0.0f, -1.0f}) {
    // A fresh capture for each scale, opened before the edit, so that zero and -1 must each report
    // their own error.
    logging::Capture capture;
    Measure(scale, 3.0f, 3.0f);
    c.initializer->Initialize(data_);
    EXPECT_TRUE(capture.Contains(logging::Level::Error, "'Player'")) << scale;
    EXPECT_FLOAT_EQ(c.capsule->Radius(), radius);
    EXPECT_FLOAT_EQ(c.capsule->Height(), height);
    EXPECT_FLOAT_EQ(c.root->GetTransform().LocalScale().x, 1.0f);
  }
}

// A character walking over shaped ground with only its model tilting.
// Three probes along the body, a metre long, on the default layer.
void ProbeTheDefaultLayer(engine::Object& root, AdjustToSlopes& slopes) {
  // Bit 0 alone is set, so an object on another layer, such as the seated walker on layer 2, is
  // not ground for these probes.
  slopes.groundLayers.bits = 1;
  slopes.probeLength = 1.0f;
  for (float z : {0.25f, 0.0f, -0.25f}) {
    engine::Transform* p = &engine::Object::Create("Probe", &root.GetTransform())->GetTransform();
    p->SetLocalPosition({0.0f, 0.3f, z});
    slopes.probes.emplace_back(p);
  }
}

class SlopeTest : public ::testing::Test {
 protected:
  SlopeTest() : scope_(world_) {
    root_ = engine::Object::Create("Walker");
    root_->SetActive(false);
    model_ = &engine::Object::Create("Model", &root_->GetTransform())->GetTransform();
    slopes_ = root_->AddComponent<AdjustToSlopes>();
    slopes_->model = model_;
    ProbeTheDefaultLayer(*root_, *slopes_);
    root_->SetActive(true);
  }
  // A slab whose top face rises by `degrees` along +x through the origin.
  void Ground(float degrees) {
    // The slab is 1 thick, so moving its center half of that down its own up axis puts the top
    // face through the origin. The rotation has to be set first because Up() depends on it: at 0
    // degrees the center is (0, -0.5, 0), at 30 degrees about (0.25, -0.43, 0).
    engine::Object* g = engine::Object::Create("Ground");
    g->GetTransform().SetEulerAngles({0.0f, 0.0f, degrees});
    g->GetTransform().SetPosition(g->GetTransform().Up() * -0.5f);
    g->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 10.0f});
  }
  // Walks along x, kept just above the slab's face.
  void Walk(float degrees, int frames) {
    // x_ carries over between calls, so a second Walk goes on where the first stopped: 3 frames
    // from -5 end at -3.5, and 20 more at 6.5. The root is placed before each step, so the step
    // sees the new position.
    for (int i = 0; i < frames; ++i) {
      x_ += 0.5f;
      root_->GetTransform().SetPosition({x_, x_ * std::tan(glm::radians(degrees)) + 0.2f, 0.0f});
      world_.Step(0.1f);
    }
  }
  // Angle in degrees between the model's world up axis and the vertical, whichever way it leans;
  // an up.y of 0.866 gives 30. The clamp matters because rounding can push up.y just past 1, where
  // acos returns NaN.
  float Tilt() const {
    const glm::vec3 up = model_->Rotation() * glm::vec3(0, 1, 0);
    return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
  }

  engine::World world_;
  engine::World::Scope scope_;
  engine::Object* root_ = nullptr;
  engine::Transform* model_ = nullptr;
  AdjustToSlopes* slopes_ = nullptr;
  float x_ = -5.0f;
};

TEST_F(SlopeTest, FlatGroundKeepsTheModelUpright) {
  Ground(0.0f);
  Walk(0.0f, 20);
  EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
}

TEST_F(SlopeTest, OnARampTheModelTiltsTowardThirtyDegreesAndKeepsItStanding) {
  Ground(30.0f);
  Walk(30.0f, 3);
  // After three frames the easing is still under way, so the later tilt must be larger.
  const float early = Tilt();
  Walk(30.0f, 20);
  EXPECT_GT(Tilt(), early);
  EXPECT_NEAR(Tilt(), 30.0f, 0.5f);
  for (int i = 0; i < 30; ++i) world_.Step(0.1f);
  EXPECT_NEAR(Tilt(), 30.0f, 0.5f) << "standing keeps the tilt";
  // No step runs between this call and the check, so switching off must reset the model by itself
  // rather than ease it back.
  slopes_->SetEnabled(false);
  EXPECT_NEAR(Tilt(), 0.0f, 0.01f) << "disabled is upright at once";
}

// Ground past the limit leaves the model fully upright; the tilt is not merely capped at the
// limit.
TEST_F(SlopeTest, GroundSteeperThanTheLimitCountsAsAWall) {
  Ground(60.0f);
  Walk(60.0f, 20);
  EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
}

// The box is 1 tall with its center at y 0.5, so its bottom is at the root's height, where the
// model must stay. The root stands away from the origin so that a mix-up of local and world
// positions would show, and 30 steps would let a small drift add up.
TEST(SlopeSeat, AModelOnABoxColliderStaysSeatedWhereverTheCharacterStands) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* root = engine::Object::Create("Crate");
  root->SetActive(false);
  root->GetTransform().SetPosition({10.0f, 0.0f, 5.0f});
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->SetSize({1.0f, 1.0f, 1.0f});
  box->SetCenter({0.0f, 0.5f, 0.0f});
  engine::Transform* model = &engine::Object::Create("Model", &root->GetTransform())->GetTransform();
  auto* slopes = root->AddComponent<AdjustToSlopes>();
  slopes->model = model;
  slopes->characterCollider = box;
  root->SetActive(true);
  for (int i = 0; i < 30; ++i) world.Step(0.1f);
  const glm::vec3 p = model->Position();
  EXPECT_NEAR(p.x, 10.0f, 1e-3f);
  EXPECT_NEAR(p.y, 0.0f, 1e-3f);
  EXPECT_NEAR(p.z, 5.0f, 1e-3f);
}

// A walker on a ramp with its model seated on a capsule, in a world of its
// own.
struct SeatedWalker {
  engine::World world;
  // Opened by the member initializer, before the constructor body creates any object, so
  // everything below belongs to this walker's own world.
  engine::World::Scope scope{world};
  engine::Object* root = nullptr;
  engine::Transform* model = nullptr;
  AdjustToSlopes* slopes = nullptr;
  SeatedWalker() {
    engine::Object* g = engine::Object::Create("Ground");
    g->GetTransform().SetEulerAngles({0.0f, 0.0f, 20.0f});
    g->GetTransform().SetPosition(g->GetTransform().Up() * -0.5f);
    g->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 10.0f});
    root = engine::Object::Create("Walker");
    root->SetActive(false);
    root->SetLayer(2);  // not ground for its own probes
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0.0f, 1.0f, 0.0f});
    model = &engine::Object::Create("Model", &root->GetTransform())->GetTransform();
    model->SetLocalPosition({0.0f, 0.1f, 0.0f});
    slopes = root->AddComponent<AdjustToSlopes>();
    slopes->model = model;
    slopes->characterCollider = capsule;
    ProbeTheDefaultLayer(*root, *slopes);
    root->SetActive(true);
  }
};

// A model that has settled is not eased again until something it is eased
// from changes. The same walk with the model's pose rewritten before every
// frame (so that nothing counts as settled) must end every frame in the
// very same pose, bit for bit.
TEST(SlopeSeat, ASettledModelIsLeftAsItIsAndFollowsEveryChangeExactlyAsWhenEasedEveryFrame) {
  SeatedWalker lazy, eager;
  const auto frame = [&](float dt, const std::function<void(SeatedWalker&)>& change) {
    for (SeatedWalker* w : {&lazy, &eager}) {
      // Two worlds are alive at once, so each walker's own is made current before it is changed
      // and stepped.
      engine::World::Scope scope(w->world);
      change(*w);
      if (w == &eager) {
        // Doubling the scale and then restoring the saved value rewrites the pose but leaves it
        // exactly as it was, so the two walkers differ only in whether the model was touched.
        const glm::vec3 scale = w->model->LocalScale();
        w->model->SetLocalScale(scale * 2.0f);
        w->model->SetLocalScale(scale);
      }
      w->world.Step(dt);
    }
    // Exact comparison on purpose: a tolerance would hide a model that stopped easing slightly too
    // early.
    EXPECT_EQ(lazy.model->LocalPosition(), eager.model->LocalPosition());
    EXPECT_EQ(lazy.model->LocalRotation(), eager.model->LocalRotation());
  };
  const auto none = [](SeatedWalker&) {};
  const auto place = [](float x) {
    return [x](SeatedWalker& w) {
      // Same height rule as Walk, for the 20 degree ramp: x = 3 gives 3 * 0.364 + 0.2, about 1.29.
      w.root->GetTransform().SetPosition({x, x * std::tan(glm::radians(20.0f)) + 0.2f, 0.0f});
    };
  };
  // Long standing stages let the model settle, and the short ones between them each alter one
  // input of the easing: position, frame time, speed, root rotation or collider.
  const struct {
    const char* what;
    int frames;
    float dt;
    std::function<void(SeatedWalker&)> change;
  } stages[] = {
      {"standing where it was made", 40, 0.1f, none},
      {"placed up the ramp", 1, 0.1f, place(3.0f)},
      {"standing there", 40, 0.1f, none},
      {"a longer frame", 3, 0.25f, none},
      {"a faster easing", 1, 0.1f, [](SeatedWalker& w) { w.slopes->alignSpeed = 9.0f; }},
      {"standing again", 40, 0.1f, none},
      {"the root turned", 1, 0.1f,
       [](SeatedWalker& w) {
         // Turning about the vertical changes the ramp's direction as seen from the root, so the
         // model needs a new local tilt although the ground is the same.
         w.root->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
       }},
      {"standing turned", 40, 0.1f, none},
      {"the collider switched off", 1, 0.1f,
       [](SeatedWalker& w) {
         // Switched off through the pointer first, since the next line drops it.
         w.slopes->characterCollider->SetEnabled(false);
         w.slopes->characterCollider = nullptr;
       }},
      {"standing without it", 20, 0.1f, none},
  };
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.what);
    // The change is applied on the first frame of a stage only; repeating it would keep disturbing
    // the model.
    for (int i = 0; i < stage.frames; ++i) frame(stage.dt, i == 0 ? stage.change : none);
  }
  // Two models that never moved would also agree in every frame, so this makes sure there was a
  // tilt to compare.
  const glm::vec3 up = lazy.model->Rotation() * glm::vec3(0, 1, 0);
  EXPECT_GT(glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f))), 5.0f) << "the ramp did tilt it";
}

}  // namespace
}  // namespace orvane::common
