#pragma once
// The global entities a service creates when it starts, so a fresh backend
// serves the game's default documents. An entity is created only while no
// entity holds its indexed id: what an administrator uploaded is never
// overwritten, and a restart changes nothing.
//
// The list file is a JSON object:
//   {"globalEntities": [{"entityType": "globalConfig",
//                        "indexedId": "Development_globalConfig_1000000_android",
//                        "acl": {"other": 1},
//                        "document": "globalConfig.json"}]}
// with each document a JSON object in a file beside the list.
#include <string>
#include <vector>

namespace baas {

struct SeedEntity {
  std::string entityType;
  std::string indexedId;
  std::string aclText = "{}";
  std::string dataText = "{}";
};

// Appends the list's entities to `out`; false and `error` (naming the entry)
// when the list or a document cannot be read, with nothing appended.
bool ReadSeedEntities(const std::string& listPath, std::vector<SeedEntity>& out, std::string& error);

}  // namespace baas
