#include "bench/support/StaticClutter.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace bench {

void ScatterStaticColliders(std::mt19937& rng, float area, int count, int layer) {
  std::uniform_real_distribution<float> pos(-area * 0.5f, area * 0.5f);
  std::uniform_real_distribution<float> size(0.5f, 2.5f);
  for (int i = 0; i < count; ++i) {
    engine::Object* o = engine::Object::Create("static");
    o->SetLayer(layer);
    const float s = size(rng);
    o->GetTransform().SetPosition({pos(rng), s * 0.5f, pos(rng)});
    switch (i % 3) {
      case 0:
        o->AddComponent<engine::BoxCollider>()->size = glm::vec3(s);
        break;
      case 1:
        o->AddComponent<engine::SphereCollider>()->radius = s * 0.5f;
        break;
      default: {
        auto* c = o->AddComponent<engine::CapsuleCollider>();
        c->radius = s * 0.3f;
        c->height = s * 1.5f;
        break;
      }
    }
  }
}

}  // namespace bench
