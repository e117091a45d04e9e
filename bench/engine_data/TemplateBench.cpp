// Instantiating a 50-object template 1,000 times; the figure is the time per
// object built (the goal is under 20 microseconds).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"

namespace engine::bench {
namespace {

class BenchMover : public Component {
 public:
  float speed = 0.0f;
  glm::vec3 direction{0.0f};
  // The names listed here are the keys MakeTemplate writes under "fields", so renaming a member
  // means changing both.
  ENGINE_FIELDS(BenchMover, speed, direction)
};
ENGINE_TYPE(BenchMover);

// The two Refs are written in the template as id strings, such as "p7" for an object and "m7" for
// a mover.
class BenchLink : public Component {
 public:
  int weight = 0;
  std::string label;
  Ref<Object> target;
  Ref<BenchMover> mover;
  ENGINE_FIELDS(BenchLink, weight, label, target, mover)
};
ENGINE_TYPE(BenchLink);

}  // namespace
ENGINE_COMPONENT(BenchMover);
ENGINE_COMPONENT(BenchLink);
namespace {

constexpr int kObjects = 50;
constexpr int kInstances = 1000;

// A root with seven branches of seven objects each; every object has a mover,
// and every branch head links to its last object and that object's mover.
nlohmann::json MakeTemplate() {
  using nlohmann::json;
  // The number i gives both ids, "p{i}" and "m{i}", so a link can be written from an object's
  // number alone.
  auto node = [](int i) {
    json n = {{"name", fmt::format("Part{}", i)},
              {"id", fmt::format("p{}", i)},
              {"transform", {{"position", {i, 0, 1}}, {"euler", {0, i * 5, 0}}}},
              {"components", json::array({{{"type", "BenchMover"},
                                           {"id", fmt::format("m{}", i)},
                                           {"fields", {{"speed", 1.5 * i}, {"direction", {0, 0, 1}}}}}})}};
    return n;
  };
  json root = node(0);
  root["$type"] = "Template";
  // Number of the next object to make; the root took 0, and seven branches of seven bring it to
  // 50.
  int next = 1;
  for (int b = 0; b < 7; ++b) {
    json head = node(next++);
    // Walks down the branch so that each object becomes the only child of the one before: a chain
    // seven deep, not seven siblings.
    json* tail = &head;
    const int first = next - 1;
    for (int k = 0; k < 6; ++k) {
      (*tail)["children"] = json::array({node(next++)});
      tail = &(*tail)["children"][0];
    }
    // By now next - 1 is the chain's last object: the first branch has weight 1 and links to p7
    // and m7, the second has weight 8 and links to p14 and m14.
    head["components"].push_back({{"type", "BenchLink"},
                                  {"fields",
                                   {{"weight", first},
                                    {"label", "branch"},
                                    {"target", fmt::format("p{}", next - 1)},
                                    {"mover", fmt::format("m{}", next - 1)}}}});
    // push_back copies head, so the chain and the link must be complete before this.
    root["children"].push_back(head);
  }
  return root;
}

void BM_InstantiateTemplate(benchmark::State& state) {
  World world;
  World::Scope scope(world);
  Template t;
  ReadContext ctx;
  // The counters below divide by kObjects, so a template of another size would give a wrong time
  // per object.
  if (!Template::FillAsset(t, MakeTemplate(), ctx) || t.Root().CountObjects() != kObjects) {
    state.SkipWithError("template does not hold 50 objects");
    return;
  }
  std::vector<Object*> built;
  // Keeps the vector from growing inside the timed loop; clear() leaves the capacity in place.
  built.reserve(kInstances);
  for (auto _ : state) {
    for (int i = 0; i < kInstances; ++i) built.push_back(Instantiate(t));
    // Teardown and the step after it stay out of the figure.
    state.PauseTiming();
    for (Object* o : built) DestroyImmediate(o);
    built.clear();
    world.Step(0.02f);
    state.ResumeTiming();
  }
  state.counters["objects"] = benchmark::Counter(static_cast<double>(kObjects) * kInstances,
                                                 benchmark::Counter::kIsIterationInvariant);
  // Shown in seconds with a unit prefix ("1.3u" is 1.3 microseconds).
  state.counters["time_per_object"] =
      benchmark::Counter(static_cast<double>(kObjects) * kInstances,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine::bench
