/*
 * Gives the movement tests a private world, stepped by hand at 0.02 s, and helpers that place
 * boxes and floors in it. Fixtures inherit from it, or a test creates one locally for a fresh
 * world.
 */
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"

namespace orvane::common::testing {

// Layers of the small scenes the movement tests build.
inline constexpr int kCharacterLayer = 8;
inline constexpr int kTriggerLayer = 9;
inline constexpr int kObstacleLayer = 10;
inline constexpr int kGroundLayer = 11;
inline constexpr unsigned kObstacleMask = 1u << kObstacleLayer;
inline constexpr unsigned kGroundMask = 1u << kGroundLayer;

// A world on the virtual clock with a few helpers to furnish it.
class MovementScene {
 public:
  MovementScene() : scope_(world_) {}

  engine::Object* Box(const char* name, glm::vec3 centre, glm::vec3 size, int layer = kObstacleLayer,
                      glm::vec3 euler = glm::vec3(0.0f)) {
    engine::Object* o = engine::Object::Create(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition(centre);
    o->GetTransform().SetEulerAngles(euler);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->navigationStatic = true;
    return o;
  }
  // The box is 1 thick and centred half a unit lower, so its top face lies at y. It spans -30 to
  // 30 in x and z.
  engine::Object* Floor(float y = 0.0f, int layer = kGroundLayer) {
    return Box("floor", {0, y - 0.5f, 0}, {60, 1, 60}, layer);
  }
  void Step(int frames = 1, float dt = 0.02f) {
    for (int i = 0; i < frames; ++i) world_.Step(dt);
  }
  // The added half rounds to the nearest frame count; plain truncation could lose a frame when the
  // quotient lands just under a whole number.
  void RunFor(float seconds, float dt = 0.02f) { Step(static_cast<int>(seconds / dt + 0.5f), dt); }

  // Declared before scope_, which is built from it and must be destroyed first.
  engine::World world_{engine::WorldDef{.fixedDeltaTime = 0.02f}};
  engine::World::Scope scope_;
};

}  // namespace orvane::common::testing
