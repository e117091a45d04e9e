#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.hpp"

namespace engine {
namespace query_memo {

constexpr int kEnemy = 9, kProps = 10;

// The same world twice: one answers sphere queries from memory, the other
// always searches. Every change is made to both, so their bodies and
// broadphase trees stay the same, and every answer must be too.
class Twins {
 public:
  Twins() : remembering_(PhysicsWorldDef{}), searching_(Fresh()) {}

  void Both(const std::function<void(PhysicsWorld&)>& change) {
    change(remembering_);
    change(searching_);
  }
  PhysicsWorld& Remembering() { return remembering_; }

  // Asks every query of the list of both worlds, the remembering one twice
  // (the second time from memory), and compares the answers.
  void Compare(const std::string& step, const std::vector<BodyId>& bodies) {
    for (int ask = 0; ask < 2; ++ask) {
      const Answers remembered = Ask(remembering_, bodies);
      const Answers fresh = Ask(searching_, bodies);
      ASSERT_EQ(remembered.lists, fresh.lists) << step << ", ask " << ask;
      ASSERT_EQ(remembered.counts, fresh.counts) << step << ", ask " << ask;
      ASSERT_EQ(remembered.finds, fresh.finds) << step << ", ask " << ask;
    }
  }

 private:
  struct Answers {
    std::vector<std::vector<BodyId>> lists;
    std::vector<std::vector<int>> counts;
    std::vector<bool> finds;
  };
  static PhysicsWorldDef Fresh() {
    PhysicsWorldDef def;
    def.rememberQueries = false;
    return def;
  }
  static Answers Ask(PhysicsWorld& w, const std::vector<BodyId>& bodies) {
    Answers a;
    // Caps that bite (the walk order decides which bodies are kept) and
    // caps that do not, masks and trigger choices.
    const glm::vec3 centres[] = {{2, 0.5f, 1}, {5, 0.5f, 2.5f}, {0, 0.5f, 0}};
    for (const glm::vec3& c : centres)
      for (const std::size_t cap : {std::size_t{1}, std::size_t{3}, std::size_t{64}})
        for (const QueryTriggers t : {QueryTriggers::UseGlobal, QueryTriggers::Ignore}) {
          std::vector<BodyId> buffer(cap);
          const int n = w.OverlapSphere(c, 2.5f, std::span<BodyId>(buffer), kAllLayers, t);
          buffer.resize(static_cast<std::size_t>(n));
          a.lists.push_back(buffer);
          w.OverlapSphere(c, 1.5f, buffer, 1u << kEnemy, t);
          a.lists.push_back(buffer);
        }
    const std::vector<glm::vec4> chain = {{1, 0.5f, 1, 0.8f}, {3, 0.5f, 2, 1.6f}, {6, 0.5f, 3, 2.6f}};
    for (const std::size_t cap : {std::size_t{2}, std::size_t{64}}) {
      std::vector<BodyId> found;
      std::vector<int> counts(chain.size());
      w.OverlapSpheres(chain, cap, found, counts, kAllLayers, QueryTriggers::UseGlobal);
      a.lists.push_back(found);
      a.counts.push_back(counts);
      for (const BodyId b : bodies) a.finds.push_back(w.SpheresFind(b, chain, cap));
    }
    return a;
  }

  PhysicsWorld remembering_;
  PhysicsWorld searching_;
};

BodyId AddBody(PhysicsWorld& w, const ShapeDef& shape, glm::vec3 pos, int layer, bool trigger,
               BodyKind kind) {
  BodyDef d;
  d.shape = shape;
  d.position = pos;
  d.layer = layer;
  d.trigger = trigger;
  d.kind = kind;
  return w.CreateBody(d);
}

// Whatever changes in a world, including the broadphase rebuilding itself in
// the steps after bodies came or moved, a remembered answer is only given
// while it is still the answer a search gives.
TEST(PhysicsQueryMemo, RememberedSphereAnswersStayThoseOfASearchThroughEveryChange) {
  Twins twins;
  std::vector<BodyId> bodies;
  twins.Both([&](PhysicsWorld& w) {
    bodies.clear();
    for (int i = 0; i < 30; ++i) {
      const glm::vec3 at{static_cast<float>(i % 6) * 1.2f, 0.5f, static_cast<float>(i / 6) * 1.1f};
      const ShapeDef shape = i % 4 == 0 ? ShapeDef::Box({0.6f, 1.0f, 0.6f}) : ShapeDef::Sphere(0.4f);
      bodies.push_back(AddBody(w, shape, at, i % 3 == 0 ? kEnemy : kProps, i % 5 == 0,
                               i % 7 == 0 ? BodyKind::Kinematic : BodyKind::Static));
    }
  });
  twins.Compare("made", bodies);
  // The first steps move the new bodies' leaves between the broadphase's
  // trees and then rebuild those trees pass by pass, no body changing.
  for (int i = 0; i < 120; ++i) {
    twins.Both([](PhysicsWorld& w) { w.Step(0.02f); });
    twins.Compare("settling step " + std::to_string(i), bodies);
  }

  const std::vector<std::pair<const char*, std::function<void(PhysicsWorld&)>>> changes = {
      {"moved",
       [&](PhysicsWorld& w) {
         w.SetPose(bodies[8], {2, 0.5f, 1.2f}, glm::quat(1, 0, 0, 0));
       }},
      {"placed where it stands",
       [&](PhysicsWorld& w) {
         w.SetPose(bodies[8], {2, 0.5f, 1.2f}, glm::quat(1, 0, 0, 0));
       }},
      {"turned",
       [&](PhysicsWorld& w) {
         w.SetPose(bodies[0], {0, 0.5f, 0}, glm::quat(0.92f, 0, 0.38f, 0));
       }},
      {"another layer", [&](PhysicsWorld& w) { w.SetLayer(bodies[4], kEnemy); }},
      {"a trigger now", [&](PhysicsWorld& w) { w.SetTrigger(bodies[7], true); }},
      {"queries skip triggers", [&](PhysicsWorld& w) { w.SetQueriesHitTriggers(false); }},
      {"queries hit triggers", [&](PhysicsWorld& w) { w.SetQueriesHitTriggers(true); }},
      {"switched off", [&](PhysicsWorld& w) { w.SetEnabled(bodies[13], false); }},
      {"switched on", [&](PhysicsWorld& w) { w.SetEnabled(bodies[13], true); }},
      {"grown", [&](PhysicsWorld& w) { w.SetShape(bodies[14], ShapeDef::Sphere(1.2f)); }},
      {"kinematic", [&](PhysicsWorld& w) { w.SetKind(bodies[15], BodyKind::Kinematic); }},
      {"grouped", [&](PhysicsWorld& w) { w.SetGroup(bodies[16], 5); }},
      {"layer matrix",
       [&](PhysicsWorld& w) {
         w.Layers().SetIgnoreCollision(kEnemy, kProps, true);
         w.RefreshLayerMatrix();
       }},
      {"destroyed", [&](PhysicsWorld& w) { w.DestroyBody(bodies[9]); }},
      {"made in its slot",
       [&](PhysicsWorld& w) {
         bodies[9] = AddBody(w, ShapeDef::Sphere(0.5f), {2.5f, 0.5f, 1.5f}, kProps, false, BodyKind::Static);
       }},
  };
  for (const auto& [name, change] : changes) {
    twins.Both(change);
    twins.Compare(name, bodies);
    for (int i = 0; i < 4; ++i) {
      twins.Both([](PhysicsWorld& w) { w.Step(0.02f); });
      twins.Compare(std::string(name) + ", a step later", bodies);
    }
  }

  // A ball rolling through the spheres moves only in the steps.
  twins.Both([&](PhysicsWorld& w) {
    bodies.push_back(AddBody(w, ShapeDef::Sphere(0.3f), {7, 0.6f, 1}, kProps, false, BodyKind::Dynamic));
    w.SetVelocity(bodies.back(), {-5.0f, 0.0f, 0.3f});
  });
  const BodyId ball = bodies.back();
  for (int i = 0; i < 60; ++i) {
    twins.Both([](PhysicsWorld& w) { w.Step(0.02f); });
    twins.Compare("rolling step " + std::to_string(i), bodies);
    // Placed where it stands, its bounds lose the step's sweep.
    twins.Both([&](PhysicsWorld& w) { w.SetPose(ball, w.Position(ball), w.Rotation(ball)); });
    twins.Compare("placed where it rolled to, step " + std::to_string(i), bodies);
  }
}

}  // namespace query_memo
}  // namespace engine
