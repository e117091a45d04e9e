/*
 * Draws random pieces of clutter and, for the engine, turns each into an object with a matching
 * collider. ScatterStaticColliders gets its pieces from StaticClutterPieces, so generators in the
 * same state give both callers the same scene.
 */
#include "bench/support/StaticClutter.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace bench {

std::vector<ClutterPiece> StaticClutterPieces(std::mt19937& rng, float area, int count) {
  std::uniform_real_distribution<float> pos(-area * 0.5f, area * 0.5f);
  std::uniform_real_distribution<float> size(0.5f, 2.5f);
  std::vector<ClutterPiece> pieces;
  pieces.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    ClutterPiece p;
    // The draws run size, x, z for each piece; another order would give a different scene for the
    // same seed.
    p.size = size(rng);
    const float x = pos(rng);
    // Half the size as height rests a box or sphere on y = 0: a box of side 2 has its centre at 1.
    p.position = {x, p.size * 0.5f, pos(rng)};
    p.shape = i % 3 == 0 ? ClutterPiece::Shape::Box
                         : (i % 3 == 1 ? ClutterPiece::Shape::Sphere : ClutterPiece::Shape::Capsule);
    pieces.push_back(p);
  }
  return pieces;
}

void ScatterStaticColliders(std::mt19937& rng, float area, int count, int layer) {
  for (const ClutterPiece& p : StaticClutterPieces(rng, area, count)) {
    engine::Object* o = engine::Object::Create("static");
    o->SetLayer(layer);
    o->GetTransform().SetPosition(p.position);
    switch (p.shape) {
      case ClutterPiece::Shape::Box:
        o->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(p.size));
        break;
      case ClutterPiece::Shape::Sphere:
        o->AddComponent<engine::SphereCollider>()->SetRadius(p.size * 0.5f);
        break;
      case ClutterPiece::Shape::Capsule: {
        auto* c = o->AddComponent<engine::CapsuleCollider>();
        // A size of 2 gives radius 0.6 and height 3.
        c->SetRadius(p.size * 0.3f);
        c->SetHeight(p.size * 1.5f);
        break;
      }
    }
  }
}

}  // namespace bench
