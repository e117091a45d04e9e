#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {

class CharacterCache;

// The registry of the characters that are enabled now, by kind: players
// (local and remote) and animals, with the local player's own character and
// callbacks for arrivals and departures.
class CharacterCaches : public SingletonBehaviour<CharacterCaches> {
 public:
  CharacterCaches() = default;
  // A copy registers nobody.
  CharacterCaches(const CharacterCaches& o) : SingletonBehaviour(o) {}
  CharacterCaches& operator=(const CharacterCaches&) { return *this; }

  static constexpr std::string_view PLAYER_TAG = "player";
  static constexpr std::string_view NPC_TAG = "npc";

  void AddCache(CharacterCache* cache);
  void RemoveCache(CharacterCache* cache);

  CharacterCache* GetPlayerCache() const { return myPlayerCache_.Get(); }
  std::vector<CharacterCache*>& PlayerCaches() { return ListFor(PLAYER_TAG); }
  std::vector<CharacterCache*>& NPCCaches() { return ListFor(NPC_TAG); }
  // Players are matched by the view id their network view gives; until the
  // networking layer sets one, characters have none and never match.
  CharacterCache* GetCacheByViewID(int viewId);

  engine::Callbacks<CharacterCache*> OnMyCacheAdded;
  engine::Callbacks<CharacterCache*> OnMyCacheRemoved;
  engine::Callbacks<CharacterCache*> OnPlayerCacheAdded;
  engine::Callbacks<CharacterCache*> OnPlayerCacheRemoved;
  engine::Callbacks<CharacterCache*> OnNPCCacheAdded;
  engine::Callbacks<CharacterCache*> OnNPCCacheRemoved;

 private:
  struct TagList {
    std::string tag;
    std::vector<CharacterCache*> caches;
  };
  std::vector<CharacterCache*>& ListFor(std::string_view tag);
  TagList* FindList(std::string_view tag);
  void AddToTagList(CharacterCache* cache, std::string_view tag);
  bool RemoveFromTagList(CharacterCache* cache);

  // In order of first use, as lookups by view id walk them.
  std::vector<std::unique_ptr<TagList>> cachesByTag_;  // boxed: the lists handed out stay put
  engine::Ref<CharacterCache> myPlayerCache_;
};

}  // namespace orvane::common
