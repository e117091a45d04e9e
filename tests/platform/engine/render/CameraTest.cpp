/*
 * Checks the camera together with materials, particles, links, debug shapes and the screen size.
 * The tests build a fresh engine::World, and those that create objects first open a World::Scope,
 * because Object::Create and Camera::Main take no world and work on the current one. Settings such
 * as the screen, the opened links and the quality level are fetched per world with Of(world), so
 * nothing carries over between tests. Time passes only through world.Step, which makes the
 * particle and debug shape counts exact.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"

namespace {

TEST(Camera, WorldToScreenRoundTrip) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Screen::Of(world).SetDisplay(1920, 1080, 400.0f);
  auto* o = engine::Object::Create("Camera");
  o->SetTag("MainCamera");
  auto* cam = o->AddComponent<engine::Camera>();
  o->GetTransform().SetPosition({1, 2, -10});
  o->GetTransform().SetEulerAngles({10, 30, 0});
  ASSERT_EQ(engine::Camera::Main(), cam);

  // The screen point's z carries the depth, so ScreenToWorldPoint can undo the projection without
  // further input.
  for (const glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(3, -1, 5), glm::vec3(-2, 4, 20)}) {
    const glm::vec3 s = cam->WorldToScreenPoint(p);
    const glm::vec3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::length(back - p), 0.0f, 1e-3f);
    const engine::Ray ray = cam->ScreenPointToRay(s);
    // This is the point of the ray nearest to p. The dot product is a distance along the ray only
    // if the direction has unit length, so the check covers that too.
    const glm::vec3 onRay = ray.origin + ray.direction * glm::dot(p - ray.origin, ray.direction);
    EXPECT_NEAR(glm::length(onRay - p), 0.0f, 1e-3f);
  }
  // The point straight ahead is the screen's centre.
  const glm::vec3 ahead = o->GetTransform().Position() + o->GetTransform().Forward() * 7.0f;
  // Half of 1920 x 1080 is (960, 540), and z is the distance along the camera's forward axis, here
  // 7.
  const glm::vec3 c = cam->WorldToScreenPoint(ahead);
  EXPECT_NEAR(c.x, 960.0f, 1e-2f);
  EXPECT_NEAR(c.y, 540.0f, 1e-2f);
  EXPECT_NEAR(c.z, 7.0f, 1e-4f);

  // Layer 9 gets a limit of its own, 50, which is nearer than the far plane. Layer 0 has none set
  // here, so the far plane at 300 decides and 299 is still drawn.
  cam->layerCullDistances[9] = 50.0f;
  cam->farClipPlane = 300.0f;
  EXPECT_TRUE(cam->DrawsLayerAt(9, 49.0f));
  EXPECT_FALSE(cam->DrawsLayerAt(9, 51.0f));
  EXPECT_TRUE(cam->DrawsLayerAt(0, 299.0f));
  // The mask overrides distance: with bit 9 cleared, layer 9 is refused even at 1, well inside its
  // limit of 50.
  cam->cullingMask &= ~(1u << 9);
  EXPECT_FALSE(cam->DrawsLayerAt(9, 1.0f));
}

// The main camera is the first object tagged for it, in creation order,
// whose own camera (its first) is enabled; inactive objects, untagged
// cameras and an object whose first camera is off do not count.
TEST(Camera, MainIsTheFirstTaggedObjectWithItsCameraOn) {
  engine::World world;
  engine::World::Scope scope(world);
  EXPECT_EQ(engine::Camera::Main(), nullptr) << "no camera at all";
  auto tagged = [](const char* name) {
    engine::Object* o = engine::Object::Create(name);
    o->SetTag(engine::Camera::kMainCameraTag);
    return o;
  };
  engine::Object::Create("untagged")->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), nullptr) << "an untagged camera is not the main one";

  // The second camera on this object is enabled but does not stand in for the first, so the object
  // is passed over as a whole.
  engine::Object* off = tagged("first camera off");
  off->AddComponent<engine::Camera>()->SetEnabled(false);
  off->AddComponent<engine::Camera>();
  engine::Object* inactive = tagged("inactive");
  inactive->AddComponent<engine::Camera>();
  inactive->SetActive(false);
  tagged("no camera");
  EXPECT_EQ(engine::Camera::Main(), nullptr);

  engine::Object* later = tagged("later");
  auto* laterCamera = later->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), laterCamera);
  // Three changes in turn move the answer: an earlier object becomes active, a still earlier one
  // gets its first camera back, and then that one loses its tag.
  inactive->SetActive(true);
  EXPECT_EQ(engine::Camera::Main(), inactive->GetComponent<engine::Camera>()) << "earlier in creation order";
  off->GetComponent<engine::Camera>()->SetEnabled(true);
  EXPECT_EQ(engine::Camera::Main(), off->GetComponent<engine::Camera>());
  off->SetTag("Untagged");
  EXPECT_EQ(engine::Camera::Main(), inactive->GetComponent<engine::Camera>()) << "the tag is read each time";
}

// GetMaterial gives a renderer a material of its own, while SharedMaterial keeps pointing at the
// common one. Editing through the wrong one would recolour each object that shares it.
TEST(Renderer, OwnMaterialsLeaveTheSharedOneAlone) {
  engine::World world;
  engine::World::Scope scope(world);
  auto shared = std::make_shared<engine::Material>("Mobile/Diffuse");
  shared->SetColor("_Color", {1, 0, 0, 1});
  auto* a = engine::Object::Create()->AddComponent<engine::Renderer>();
  auto* b = engine::Object::Create()->AddComponent<engine::Renderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  a->GetMaterial()->SetColor("_Color", {0, 1, 0, 1});
  a->GetMaterial()->EnableKeyword("FOG");
  EXPECT_EQ(shared->GetColor("_Color"), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(b->SharedMaterial(), shared.get());
  // The keyword was set through an earlier GetMaterial call, so finding it here shows that
  // repeated calls return the same own material and not a fresh copy of the shared one.
  EXPECT_TRUE(a->GetMaterial()->IsKeywordEnabled("FOG"));
  EXPECT_FALSE(shared->IsKeywordEnabled("FOG"));
}

// Ten steps of 0.1 s use up the duration of 1 s, so emission stops while the last particles still
// live. Six more steps make 0.6 s, longer than the 0.5 s lifetime, after which the system is
// neither alive nor playing.
TEST(ParticleSystem, NonLoopingSystemEndsAfterDurationAndLifetime) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* p = engine::Object::Create()->AddComponent<engine::ParticleSystem>();
  p->looping = false;
  p->duration = 1.0f;
  p->startLifetime = 0.5f;
  p->rateOverTime = 10.0f;
  p->Play();
  for (int i = 0; i < 10; ++i) world.Step(0.1f);
  EXPECT_GT(p->ParticleCount(), 0);
  EXPECT_FALSE(p->IsEmitting());
  for (int i = 0; i < 6; ++i) world.Step(0.1f);
  EXPECT_FALSE(p->IsAlive());
  EXPECT_FALSE(p->IsPlaying());
}

TEST(ParticleSystem, ParticlesGoInBirthOrderEachWhenItsOwnLifeIsOverEvenAfterTheLifetimeShortens) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* p = engine::Object::Create()->AddComponent<engine::ParticleSystem>();
  p->looping = true;
  p->duration = 5.0f;
  p->startLifetime = 0.35f;
  p->rateOverTime = 10.0f;  // one a step of 0.1 s
  p->Play();
  std::vector<int> counts;
  for (int i = 0; i < 6; ++i) {
    world.Step(0.1f);
    counts.push_back(p->ParticleCount());
  }
  // Each step ages the ones there, drops those past 0.35 s and adds one.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 4, 4}));
  // The four particles present are 0, 0.1, 0.2 and 0.3 s old. The next step makes them 0.1 to 0.4
  // s, so three are past 0.15 s and go, and one new particle joins the survivor.
  p->startLifetime = 0.15f;
  world.Step(0.1f);
  EXPECT_EQ(p->ParticleCount(), 2) << "only the one 0.1 s old stays, beside the new one";
  p->rateOverTime = 0.0f;
  world.Step(0.1f);
  EXPECT_EQ(p->ParticleCount(), 1) << "the older of the two goes first";
  world.Step(0.1f);
  EXPECT_EQ(p->ParticleCount(), 0);
}

// A refused link returns false and is not recorded, which is why four calls leave two entries. The
// refused ones have a file scheme and a line break inside the address.
TEST(Application, LinksAreRecordedAndUnsafeOnesRefused) {
  engine::World world;
  auto& app = engine::Application::Of(world);
  EXPECT_TRUE(app.OpenUrl("https://example.org/page"));
  EXPECT_TRUE(app.OpenUrl("market://details?id=com.orvane.gralmok"));
  EXPECT_FALSE(app.OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(app.OpenUrl("https://x\n.org"));
  ASSERT_EQ(app.OpenedUrls().size(), 2u);
  auto& q = engine::QualitySettings::Of(world);
  // A level beyond the highest is clamped, so 9 becomes 4.
  q.SetLevel(9);
  EXPECT_EQ(q.Level(), 4);
}

}  // namespace

#include "engine/render/DebugDraw.hpp"
#include "engine/render/RenderSystem.hpp"

namespace {

TEST(DebugDraw, ShapesLastTheirDurationInDevelopmentBuilds) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::RenderSystem::Of(world);
  engine::DebugDraw::Line({0, 0, 0}, {1, 0, 0});
  engine::DebugDraw::Sphere({0, 1, 0}, 2.0f, {0, 0, 1, 1}, 0.5f);
  auto& draw = engine::DebugDraw::Of(world);
  // Builds that do not keep shapes must report an empty list even after the calls above, and the
  // rest of the test has nothing to look at there.
  if constexpr (!engine::DebugDraw::kKept) {
    EXPECT_TRUE(draw.Shapes().empty());
    return;
  }
  ASSERT_EQ(draw.Shapes().size(), 2u);
  world.Step(0.1f);  // the line was for one frame
  ASSERT_EQ(draw.Shapes().size(), 1u);
  EXPECT_EQ(draw.Shapes()[0].kind, engine::DebugDraw::Kind::Sphere);
  // With the step above, the sphere has now seen six steps, 0.6 s, which is past its 0.5 s.
  for (int i = 0; i < 5; ++i) world.Step(0.1f);
  EXPECT_TRUE(draw.Shapes().empty());
}

TEST(Screen, ResolutionRefusesSizesBelowOnePixel) {
  engine::World world;
  auto& s = engine::Screen::Of(world);
  s.SetDisplay(1920, 1080, 440.0f);
  EXPECT_TRUE(s.SetResolution(960, 540, true));
  // A refused size changes nothing: the width stays at the 960 set before. The native width and
  // the dpi come from SetDisplay and are not touched by SetResolution.
  EXPECT_FALSE(s.SetResolution(0, 540, true));
  EXPECT_EQ(s.Width(), 960);
  EXPECT_EQ(s.NativeWidth(), 1920);
  EXPECT_FLOAT_EQ(s.Dpi(), 440.0f);
}

}  // namespace
