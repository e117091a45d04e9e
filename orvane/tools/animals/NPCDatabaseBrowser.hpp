#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {
class SpecificNPCData;
}

namespace orvane::gralmok {

// The directory of the animals that exist as data assets: each animal's name
// against the resource path of its data. The authoring tools take their
// animal names from here.
class NPCDatabaseBrowser : public common::SingletonBehaviour<NPCDatabaseBrowser> {
 public:
  NPCDatabaseBrowser() = default;
  NPCDatabaseBrowser(const NPCDatabaseBrowser& o)
      : SingletonBehaviour(o), databasePath(o.databasePath), npcPaths(o.npcPaths) {}
  NPCDatabaseBrowser& operator=(const NPCDatabaseBrowser&) { return *this; }

  // Fills the directory from the folder when the scene set none.
  void OnCreate() override;

  // Every animal data asset under `databasePath` (a resource folder), by the
  // animal's type name; one whose data names no type goes by its file name.
  void Refresh();

  // A new list each call, in the map's order.
  std::vector<std::string> GetNpcNames() const;
  // Empty for a name the directory does not hold.
  std::string GetNpcPath(std::string_view name) const;
  // The folder of the name's path: every part but the last. A path without
  // "/" is returned whole; one ending in "/" loses only that "/".
  std::string GetNpcRootPath(std::string_view name) const;
  // The stored data, loaded now; null (with a log line) when it cannot be.
  std::shared_ptr<common::SpecificNPCData> GetNpcData(std::string_view name) const;

  std::string databasePath = "NPC";
  std::map<std::string, std::string, std::less<>> npcPaths;

  ENGINE_FIELDS(NPCDatabaseBrowser, databasePath, npcPaths)
};

}  // namespace orvane::gralmok
