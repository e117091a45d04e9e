/*
 * Loads one scene into a world of its own, lets the wizard there spawn its decals, and merges the
 * resulting holders into the scene's JSON. The scene file is used twice: once as plain JSON that
 * becomes the output, and once through the engine so that the wizard can run. Only the holders
 * pass from the live world to the document. A failing step returns its error before the write at
 * the end.
 */
#include "orvane/tools/DecalsWizardRun.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/SceneWriter.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/physics/Physics.hpp"
#include "log/Log.hpp"
#include "orvane/utils/WorldDecalsWizard.hpp"

namespace orvane::tools {

engine::FileStatus DecalsWizardRun::Run() const {
  if (!engine::Files::IsSafePart(scene)) return {"'" + scene + "' is not a scene name"};
  engine::World world;
  engine::World::Scope scope(world);
  engine::Resources& resources = engine::Resources::Of(world);
  if (!dataRoot.empty()) resources.SetDataRoot(dataRoot);
  // Seeded before the scene loads, so that draws from this generator during loading, stepping and
  // spawning all follow from the seed.
  world.GetRandom().SetSeed(seed);
  engine::ProjectSettings::Load(world);
  const std::filesystem::path sceneFile = resources.DataRoot() / "Scenes" / (scene + ".json");
  const engine::FileText original = engine::Files::ReadAll(sceneFile);
  if (!original.Ok()) return {original.error};
  // Kept in its own order, so that the file changes only by the holders.
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(original.text, nullptr, false);
  // The parse is told not to throw; broken text gives a discarded value, which is no object and is
  // turned away here.
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
    return {sceneFile.string() + " is not a scene file"};

  engine::Scenes::Of(world).Load(scene);
  world.Step(0.0f);
  utils::WorldDecalsWizard* wizard = engine::FindFirst<utils::WorldDecalsWizard>();
  if (!wizard) return {"the scene '" + scene + "' has no WorldDecalsWizard"};
  engine::Physics::Of(world).SyncTransforms();
  if (!wizard->SpawnDecals()) return {"the wizard's run failed; nothing was written"};

  // The scene as authored, with the holders added: what the scene built at
  // its start (spawned objects, managers) stays out of the file.
  for (const auto& holder : wizard->Holders())
    if (const auto* h = holder.Get()) {
      const nlohmann::json tree =
          engine::SceneWriter::WriteTree(h->GetObject(), "decals_" + h->GetObject().Name() + "_");
      // WriteTree's json type sorts its keys, so the tree goes through text to become the ordered
      // type that the document holds.
      document["objects"].push_back(nlohmann::ordered_json::parse(tree.dump()));
    }
  const std::filesystem::path target = output.empty() ? sceneFile : output;
  if (target.has_parent_path())
    if (engine::FileStatus made = engine::Files::CreateFolders(target.parent_path()); !made.Ok()) return made;
  return engine::Files::WriteAtomically(target, document.dump(2) + "\n");
}

}  // namespace orvane::tools
