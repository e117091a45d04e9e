#pragma once
// What one client's world holds of the room's animals, by network id, found
// as the game finds them. Call inside In(...).
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/network/NetworkVNPCList.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"

namespace gralmok::testing {

struct Animal {
  std::string type;
  glm::vec3 position{0.0f};
  int owner = 0;
  bool active = false;  // an instance runs or shows it on this phone
};

// An animal with an instance here stands where its instance stands; one
// without stands where the last state received put it.
inline std::map<int, Animal> Animals() {
  using orvane::network::NetworkVirtualNPC;
  std::map<int, Animal> animals;
  if (!orvane::network::NetworkVNPCList::hasInstance()) return animals;
  const auto* list = orvane::network::NetworkVNPCList::Instance();
  for (int id = NetworkVirtualNPC::kFirstId; id <= NetworkVirtualNPC::kLastId; ++id) {
    const NetworkVirtualNPC* npc = list->GetVNPC(static_cast<std::int16_t>(id));
    if (!npc) continue;
    const orvane::common::CharacterCache* instance = npc->GetInstance();
    animals[id] = {npc->NpcType, instance ? instance->GetTransform().Position() : npc->Position, npc->Owner(),
                   instance != nullptr};
  }
  return animals;
}

// The largest distance between the same animal on two phones; -1 when
// their ids or types differ.
inline float Farthest(const std::map<int, Animal>& mine, const std::map<int, Animal>& theirs) {
  if (mine.size() != theirs.size()) return -1.0f;
  float farthest = 0.0f;
  for (const auto& [id, animal] : mine) {
    auto it = theirs.find(id);
    if (it == theirs.end() || it->second.type != animal.type) return -1.0f;
    farthest = std::max(farthest, glm::length(it->second.position - animal.position));
  }
  return farthest;
}

}  // namespace gralmok::testing
