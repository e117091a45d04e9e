/*
 * Sets up the test scene in order: camera and input references on creation, then the player, then
 * one animal. InitializeMyPlayer creates the character and connects it to the spawn controller,
 * its setup, the camera and the input, each only if it is present. OnStart ignores its result, so
 * the animal is spawned even when there is no player.
 */
#include "orvane/tools/animals/NPCTestInitManager.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/cameras/CameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/input/CharacterInputController.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSetup.hpp"
#include "orvane/tools/animals/NPCTestPackSpawner.hpp"
#include "orvane/tools/animals/NPCTestTier.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCTestInitManager);
ENGINE_TYPE(NPCTestInitManager);

void NPCTestInitManager::OnCreate() {
  // References set in the scene win over the search.
  if (!cameraController) cameraController = engine::FindFirst<common::CameraController>();
  if (!inputController) inputController = engine::FindFirst<CharacterInputController>();
}

void NPCTestInitManager::OnStart() {
  PlayerInitManager::OnStart();
  InitializeMyPlayer();
  // Without a current animal the scene starts with the player alone.
  if (const auto& current = CurrentNPCDataHolder::Instance()->NpcData())
    NPCTestPackSpawner::Instance()->Spawn(*current, FirstSpawnAreaOfTier(*current), 1);
}

common::CharacterCache* NPCTestInitManager::InitializeMyPlayer() {
  const engine::Template* source = characterTemplate.Get();
  if (!source) {
    logging::Error("npc-test", "no player template at \"{}\": no player", characterTemplate.Path());
    return nullptr;
  }
  common::CharacterCache* player = InitializeMyPlayerFrom(*source);
  // Everything below needs the character, so a failed creation leaves the camera and input
  // untouched.
  if (!player) return nullptr;
  if (auto* spawner = engine::FindFirst<SpawnController>())
    if (spawner->RegisterPlayer(player)) spawner->Spawn(player);
  if (auto* info = player->GetComponent<PlayerInfo>())
    if (PlayerSetup* setup = info->playerSetup()) setup->SetName(kPlayerSetupName);
  auto* handles = player->GetCachedComponent<common::HandleController>();
  if (common::CameraController* camera = cameraController.Get())
    if (engine::Transform* handle = handles ? handles->GetHandle(common::HandleType::Camera) : nullptr)
      camera->target = handle;
  if (CharacterInputController* input = inputController.Get()) input->SetCharacterCache(player);
  return player;
}

}  // namespace orvane::gralmok
