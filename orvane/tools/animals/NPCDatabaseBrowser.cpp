/*
 * Builds a map from animal name to resource path and answers lookups from it. Refresh loads the
 * assets to learn their names but keeps only the paths, so GetNpcData loads an asset again when
 * asked. The lookups never rescan the folder.
 */
#include "orvane/tools/animals/NPCDatabaseBrowser.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/data/Resources.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/SpecificNPCData.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCDatabaseBrowser);
ENGINE_TYPE(NPCDatabaseBrowser);

namespace {
constexpr const char* kTag = "npc-directory";
}

void NPCDatabaseBrowser::OnCreate() {
  // A directory that already has entries is kept as it is, even if the folder holds other animals;
  // only Refresh rebuilds it.
  if (npcPaths.empty()) Refresh();
}

void NPCDatabaseBrowser::Refresh() {
  npcPaths.clear();
  for (const auto& data : engine::Resources::LoadAll<common::SpecificNPCData>(databasePath)) {
    if (!data) continue;
    const std::string& path = data->ResourcePath();
    std::string name = data->NpcType();
    // "NPC/Wolf" gives "Wolf". Without a slash rfind returns npos, and adding 1 wraps it to 0, so
    // the whole path becomes the name.
    if (name.empty()) name = path.substr(path.rfind('/') + 1);
    // emplace leaves an existing entry alone, so of two equal names the first one loaded wins.
    if (!npcPaths.emplace(name, path).second)
      logging::Warn(kTag, "two animals named \"{}\" under \"{}\": {} kept, {} passed over", name,
                    databasePath, npcPaths.find(name)->second, path);
  }
}

std::vector<std::string> NPCDatabaseBrowser::GetNpcNames() const {
  std::vector<std::string> names;
  names.reserve(npcPaths.size());
  for (const auto& [name, path] : npcPaths) names.push_back(name);
  return names;
}

std::string NPCDatabaseBrowser::GetNpcPath(std::string_view name) const {
  const auto found = npcPaths.find(name);
  return found == npcPaths.end() ? std::string() : found->second;
}

std::string NPCDatabaseBrowser::GetNpcRootPath(std::string_view name) const {
  const std::string path = GetNpcPath(name);
  const std::size_t last = path.rfind('/');
  // "NPC/Forest/Wolf" gives "NPC/Forest"; an unknown name has an empty path and gives an empty
  // string.
  return last == std::string::npos ? path : path.substr(0, last);
}

std::shared_ptr<common::SpecificNPCData> NPCDatabaseBrowser::GetNpcData(std::string_view name) const {
  const std::string path = GetNpcPath(name);
  if (path.empty()) {
    logging::Error(kTag, "no animal named \"{}\" in the directory", name);
    return nullptr;
  }
  return engine::Resources::Load<common::SpecificNPCData>(path);
}

}  // namespace orvane::gralmok
