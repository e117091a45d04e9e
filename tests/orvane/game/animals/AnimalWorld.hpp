/*
 * Sets up a small world in which animal tests can run without a network: a fake room, a fake
 * player level and helpers that add players and spawn areas. Constructing AnimalWorld loads the
 * project settings, installs its room as the current session and registers the NPC types, and only
 * then creates the character data provider. Tests change the public fields directly and move time
 * forward with Steps, the world's only clock here.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/GralGameDifficultyProvider.hpp"
#include "orvane/game/animals/GralSpecificCharacterDataProvider.hpp"
#include "orvane/game/animals/IPlayerLevel.hpp"
#include "orvane/game/animals/IRoomSession.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"

namespace orvane::gralmok::testing {

// A room as the animals see it, set by the test.
struct FakeRoom : IRoomSession {
  bool inRoom = true;
  bool master = true;
  const RoomDifficulty* difficulty = nullptr;
  bool InRoom() const override { return inRoom; }
  bool IsMasterClient() const override { return master; }
  const RoomDifficulty* GetRoomDifficulty() const override { return difficulty; }
};

class FakePlayerLevel : public engine::Component, public IPlayerLevel {
 public:
  int Level() const override { return level; }
  engine::Callbacks<int>& OnLevelChange() override { return changed; }
  // Stores the level before telling the listeners, so one that calls Level() from its callback
  // already reads the new value.
  void Set(int v) {
    level = v;
    changed.Invoke(v);
  }
  int level = 1;
  engine::Callbacks<int> changed;
};

// A world with the shipped animal data, a room and its difficulty.
class AnimalWorld {
 public:
  AnimalWorld() : scope_(world_) {
    engine::ProjectSettings::Load(world_);
    FakeRoom::Install(&room_);
    difficulty_.playersWhenMaxProbabilityTier2 = 1;
    difficulty_.playersWhenMaxProbabilityTier3 = 1;
    network::NpcTypeCodeTable::SetNpcTypes({"Rabbit", "Wolf", "Boar", "Bear"});
    engine::Object::Create("Data")->AddComponent<GralSpecificCharacterDataProvider>();
  }
  // The session holds a pointer to room_, a member of this object, so it is withdrawn before the
  // members are destroyed.
  ~AnimalWorld() { IRoomSession::Install(nullptr); }

  engine::Object* AddPlayer(const glm::vec3& at, int level = 1) {
    engine::Object* o = engine::Object::Create("Player");
    o->GetTransform().SetPosition(at);
    // Written straight to the field, so no level change is announced for the starting level.
    o->AddComponent<FakePlayerLevel>()->level = level;
    o->AddComponent<common::CharacterCache>();
    world_.Step(0.0f);  // registration happens at the end of the frame
    return o;
  }
  NPCSpawnArea* AddArea(int id, int tier, const glm::vec3& at, float radius = 5.0f) {
    engine::Object* o = engine::Object::Create("Area" + std::to_string(id));
    o->GetTransform().SetPosition(at);
    // The area stays inactive while its fields are filled in, so it first becomes active with its
    // final id, tier and radii.
    o->SetActive(false);
    auto* area = o->AddComponent<NPCSpawnArea>();
    area->id = id;
    area->npcTier = tier;
    area->radius = radius;
    area->extendedRadius = radius * 2.0f;
    o->SetActive(true);
    return area;
  }
  // Steps until the summed time reaches the given seconds; zero seconds does nothing, and dt must
  // be positive or the loop would not end.
  void Steps(float seconds, float dt = 0.02f) {
    for (float t = 0.0f; t < seconds; t += dt) world_.Step(dt);
  }

  // Declared before scope_, which is built on it and therefore has to be destroyed first.
  engine::World world_;
  engine::World::Scope scope_;
  FakeRoom room_;
  RoomDifficulty difficulty_;
};

}  // namespace orvane::gralmok::testing
