/*
 * Drives one wizard through a whole animal without a game window: it builds a private world, gives
 * the wizard its settings, data and art, steps frames until processing is done, then names, tiers
 * and saves the animal. The wizard, the message queue and the validator sit on one object and do
 * their work during the world's steps, so each change made here needs a step before its messages
 * can be read. Failures come back as the returned file status.
 */
#include "orvane/tools/animals/NPCWizardRun.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/anim/AnimatorOverrideController.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/game/animals/GralNPCCustomData.hpp"
#include "orvane/tools/animals/CharacterCreationValidator.hpp"
#include "orvane/tools/animals/GUIMessageQueueController.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"
#include "orvane/tools/animals/NpcTypeValuesGenerator.hpp"

namespace orvane::gralmok {

namespace {

constexpr float kFrameSeconds = 0.02f;
// The same list the field annotations reach as folder "Editor/ValueLists" plus "NpcType"; the two
// have to agree.
constexpr std::string_view kNpcTypeList = "Editor/ValueLists/NpcType";

template <class T>
NPCWizard::Assets<T> Refs(const std::vector<std::string>& paths) {
  NPCWizard::Assets<T> out;
  for (const std::string& path : paths) out.emplace_back(path);
  return out;
}

// The standing messages, the one shown first at the front.
std::vector<std::string> StandingMessages(const GUIMessageQueueController& queue) {
  // Copied out because the queue's own entries are read-only here and the texts are moved below.
  // Ascending order puts the lowest number first: 2, 0, 1 come out as 0, 1, 2, and equal numbers
  // keep the queue's order.
  std::vector<std::pair<std::string, std::int32_t>> entries(queue.Messages().begin(), queue.Messages().end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<std::string> out;
  for (auto& entry : entries) out.push_back(std::move(entry.first));
  return out;
}

}  // namespace

engine::FileStatus NPCWizardRun::Run() {
  messages.clear();
  if (output.empty()) return {"no output folder given"};
  engine::World world;
  engine::World::Scope scope(world);
  if (!dataRoot.empty()) engine::Resources::Of(world).SetDataRoot(dataRoot);
  engine::ProjectSettings::Load(world);

  engine::Object* root = engine::Object::Create("NPCWizard");
  auto* wizard = root->AddComponent<NPCWizard>();
  wizard->npcCoreTemplate = engine::AssetRef<engine::Template>(std::string("NPC/Wizard/WizardNPCCore"));
  wizard->npcTemplateAnimatorController =
      engine::AssetRef<engine::AnimatorController>(std::string("Animation/CharacterAnimator"));
  // The type list is refilled in memory only: the program writes the animal.
  wizard->npcTypeEnum = engine::AssetRef<common::EditorEnum>(std::string(kNpcTypeList));
  // Set before saving, since saving regenerates the list and the generator only warns and returns
  // while it has no list.
  NpcTypeValuesGenerator::Instance()->typeEnum = wizard->npcTypeEnum;
  auto* queue = root->AddComponent<GUIMessageQueueController>();
  root->AddComponent<CharacterCreationValidator>();

  auto data = std::make_shared<GralSpecificNPCData>();
  data->SetCustomData(std::make_shared<GralNPCCustomData>());
  if (!wizard->SetSpecificNPCData(data)) return {"the animal data was refused"};
  if (auto base = wizard->npcTemplateAnimatorController.Shared())
    wizard->SetAnimator(std::make_shared<engine::AnimatorOverrideController>(std::move(base)));
  wizard->models = Refs<engine::Template>(models);
  wizard->materials = Refs<engine::Material>(materials);
  wizard->animations = Refs<engine::AnimationClip>(clips);

  world.Step(0.0f);
  // An empty list never counts as processed, so a run given no clips uses all its frames (by
  // default 10 x 0.02 = 0.2 simulated seconds) and still goes on to save.
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (wizard->ModelsProcessed() && wizard->MaterialsProcessed() && wizard->AnimationsProcessed()) break;
    world.Step(kFrameSeconds);
  }
  wizard->SetName(name);
  wizard->SetTier(tier);
  world.Step(kFrameSeconds);  // the validator checks the named animal
  // Read before saving, so the messages are there for the caller even when the save fails.
  messages = StandingMessages(*queue);
  return wizard->Save(false, output);
}

}  // namespace orvane::gralmok
