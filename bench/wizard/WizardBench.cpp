/*
 * Measures two costs of the animal wizard: a frame of validator checks on an assembled character,
 * and a complete assembly. Each benchmark writes its own art files to a temporary folder, builds a
 * Scene whose world reads resources from there, and steps that world before timing starts. The
 * Scene lives in an inner block, so its world is gone before the folder is deleted. Both
 * benchmarks use the same folder path, which works because they run in turn and each writes every
 * file again.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/ui/Text.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/GralNPCCustomData.hpp"
#include "orvane/tools/animals/CharacterCreationValidator.hpp"
#include "orvane/tools/animals/CharacterWizardGUIController.hpp"
#include "orvane/tools/animals/GUIMessageQueueController.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"

namespace {

using orvane::gralmok::NPCWizard;
namespace fs = std::filesystem;

constexpr int kBones = 60;

// Three levels of one 60-bone animal, written as resources of their own.
fs::path WriteArt() {
  // The process id keeps two bench processes running at once out of each other's files.
  const fs::path root = fs::temp_directory_path() / ("orv-wizard-bench-" + std::to_string(::getpid()));
  fs::create_directories(root / "Resources" / "Art");
  nlohmann::json bones = nlohmann::json::array();
  for (int i = 0; i < kBones; ++i)
    bones.push_back(i == 0 ? "Spine0" : i == kBones - 1 ? "Head" : "Bone" + std::to_string(i));
  for (int level = 0; level < 3; ++level) {
    const std::string name = "Body_LOD" + std::to_string(level);
    std::ofstream(root / "Resources" / "Art" / (name + "Mesh.json"))
        << nlohmann::json{{"$type", "Mesh"},
                          {"name", name},
                          {"boneNames", bones},
                          {"bounds", {{"center", {0, 0.75, 0}}, {"size", {2, 1.5, 4}}}}};
    // The skeleton as one chain, root bone first.
    nlohmann::json chain = {{"name", bones.back()}};
    // Built from the tip inwards: chain starts as Head, Bone58 is wrapped around it, then Bone57,
    // until i = 0 puts Spine0 outermost.
    for (int i = kBones - 2; i >= 0; --i)
      chain = {{"name", bones[static_cast<std::size_t>(i)]}, {"children", {chain}}};
    // Set after the loop so that the id lands on the outermost bone, Spine0. The renderer's
    // rootBone field below names this same id, so the two strings must stay equal.
    chain["id"] = "rootBone";
    std::ofstream(root / "Resources" / "Art" / (name + ".json")) << nlohmann::json{
        {"$type", "Template"},
        {"name", name},
        {"children",
         {chain,
          {{"name", name},
           {"components",
            {{{"type", "SkinnedMeshRenderer"},
              {"fields", {{"mesh", "Art/" + name + "Mesh"}, {"rootBone", "rootBone"}}}}}}}}}};
  }
  // Two materials that differ only in name are enough for the assembly benchmark, which needs a
  // change to make on every iteration.
  for (const char* m : {"FurA", "FurB"})
    std::ofstream(root / "Resources" / "Art" / (std::string(m) + ".json"))
        << nlohmann::json{{"$type", "Material"}, {"name", m}};
  std::ofstream(root / "Resources" / "Art" / "Core.json") << R"({"$type": "Template", "name": "Core",
    "components": [{"type": "CharacterInitializer"}, {"type": "CharacterCache"}],
    "children": [{"name": "Blob", "components": [{"type": "Projector"}]}]})";
  return root;
}

// The wizard with everything an assembly needs: core template, custom data, three models and one
// material. The paths given here must match the files WriteArt creates.
struct Scene {
  explicit Scene(const fs::path& root) {
    logging::SetLevel(logging::Level::Warn);
    engine::Resources::Of(world).SetDataRoot(root);
    world.Layers().SetLayerName(15, "NPC");
    wizard = engine::Object::Create("Wizard")->AddComponent<NPCWizard>();
    wizard->npcCoreTemplate = engine::AssetRef<engine::Template>(std::string("Art/Core"));
    auto data = std::make_shared<orvane::gralmok::GralSpecificNPCData>();
    data->SetCustomData(std::make_shared<orvane::gralmok::GralNPCCustomData>());
    wizard->SetSpecificNPCData(data);
    for (int level = 0; level < 3; ++level)
      wizard->models.emplace_back("Art/Body_LOD" + std::to_string(level));
    wizard->materials.emplace_back(std::string("Art/FurA"));
  }
  // The order of these members matters. The world is built first, then the scope that refers to
  // it, and both exist before the constructor body creates objects; on destruction the scope goes
  // before the world. The wizard pointer owns nothing.
  engine::World world;
  engine::World::Scope scope{world};
  NPCWizard* wizard = nullptr;
};

// Goal: under 1 us per frame of checks, no allocation once its messages stand.
void BM_ValidatorFrame(benchmark::State& state) {
  const fs::path root = WriteArt();
  {
    Scene scene(root);
    scene.wizard->SetName("Wolf");
    scene.wizard->SetTier(1);
    engine::Object::Create("Screen")->AddComponent<orvane::gralmok::CharacterWizardGUIController>();
    auto* messages =
        engine::Object::Create("Line")->AddComponent<orvane::gralmok::GUIMessageQueueController>();
    messages->output = engine::Object::Create("Text")->AddComponent<engine::ui::Text>();
    auto* validator =
        engine::Object::Create("Validator")->AddComponent<orvane::gralmok::CharacterCreationValidator>();
    for (int i = 0; i < 3; ++i) scene.world.Step(0.02f);  // assembled; the messages that fail stand
    const std::uint64_t before = bench::Allocations();
    // OnFrame is called directly and not through a world step, so the time covers the validator
    // alone, on a scene that stays still between calls.
    for (auto _ : state) validator->OnFrame();
    state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) /
                                     static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    // Reports how many messages stand at the end, which tells whether two runs being compared did
    // their checks on the same state.
    state.counters["messages"] = static_cast<double>(messages->Messages().size());
  }
  fs::remove_all(root);
}
BENCHMARK(BM_ValidatorFrame)->Unit(benchmark::kNanosecond);

// Goal: under 1 ms for one assembly of three levels on a 60-bone skeleton
// (instancing, copying the renderers onto one skeleton, markers, the core
// character and its measurements), with the frame that removes the parts.
void BM_AssembleThreeLevels60Bones(benchmark::State& state) {
  const fs::path root = WriteArt();
  {
    Scene scene(root);
    const NPCWizard::Assets<engine::Material> furA = {
        engine::AssetRef<engine::Material>(std::string("Art/FurA"))};
    const NPCWizard::Assets<engine::Material> furB = {
        engine::AssetRef<engine::Material>(std::string("Art/FurB"))};
    // The first assembly, with the FurA that Scene set, happens here and outside the timing.
    scene.world.Step(0.02f);
    bool flip = false;
    for (auto _ : state) {
      // flip starts false, so the first iteration assigns furB, the second furA, and so on. Each
      // one therefore differs from the material in use, the first included. Assigning the same
      // material twice running would time a step with no change to assemble.
      scene.wizard->materials = (flip = !flip) ? furB : furA;  // another material: assembled again
      scene.world.Step(0.02f);
    }
    // A wizard that assembled nothing would give a very short time, so that case is reported as an
    // error and not as a result.
    if (!scene.wizard->Character()) state.SkipWithError("no character was assembled");
  }
  fs::remove_all(root);
}
BENCHMARK(BM_AssembleThreeLevels60Bones)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
