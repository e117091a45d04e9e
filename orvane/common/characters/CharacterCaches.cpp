/*
 * Files each character under the player or animal tag, depending on whether it has an NPCInfo, and
 * tells listeners of arrivals and departures. CharacterCache adds itself at the end of the frame
 * it is enabled in and removes itself when disabled. The lists hold plain pointers, so a character
 * has to be removed before it is destroyed.
 */
#include "orvane/common/characters/CharacterCaches.hpp"

#include <algorithm>

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::common {

namespace {
bool IsAnimal(CharacterCache* cache) { return cache->GetCachedComponent<NPCInfo>() != nullptr; }
}  // namespace

// Does not look for an existing entry, so each add needs a removal before the next one.
void CharacterCaches::AddCache(CharacterCache* cache) {
  if (!cache) return;
  if (IsAnimal(cache)) {
    AddToTagList(cache, NPC_TAG);
    OnNPCCacheAdded.Invoke(cache);
    return;
  }
  AddToTagList(cache, PLAYER_TAG);
  if (cache->IsMine()) {
    // Set before the callbacks run, so that listeners already find the character through
    // GetPlayerCache.
    myPlayerCache_ = cache;
    OnMyCacheAdded.Invoke(cache);
  }
  OnPlayerCacheAdded.Invoke(cache);
}

void CharacterCaches::RemoveCache(CharacterCache* cache) {
  if (!cache) return;
  if (IsAnimal(cache)) {
    if (RemoveFromTagList(cache)) OnNPCCacheRemoved.Invoke(cache);
    return;
  }
  // A character disabled before its registration ran is in no list, and no departure is announced
  // for it.
  if (!RemoveFromTagList(cache)) return;
  if (myPlayerCache_.Get() == cache) {
    myPlayerCache_ = nullptr;
    OnMyCacheRemoved.Invoke(cache);
  }
  OnPlayerCacheRemoved.Invoke(cache);
}

CharacterCache* CharacterCaches::GetCacheByViewID(int viewId) {
  for (auto& list : cachesByTag_)
    for (CharacterCache* cache : list->caches) {
      auto* view = cache->GetCachedComponent<rooms::NetworkViewComponent>();
      if (view && view->ViewID() == viewId) return cache;
    }
  return nullptr;
}

CharacterCaches::TagList* CharacterCaches::FindList(std::string_view tag) {
  for (auto& list : cachesByTag_)
    if (list->tag == tag) return list.get();
  return nullptr;
}

// Creates the list on first use, even when a caller only wants to read it, so the reference is
// valid before anyone has registered.
std::vector<CharacterCache*>& CharacterCaches::ListFor(std::string_view tag) {
  if (TagList* list = FindList(tag)) return list->caches;
  cachesByTag_.push_back(std::make_unique<TagList>(TagList{std::string(tag), {}}));
  return cachesByTag_.back()->caches;
}

void CharacterCaches::AddToTagList(CharacterCache* cache, std::string_view tag) {
  cache->GetObject().SetTag(tag);
  ListFor(tag).push_back(cache);
}

bool CharacterCaches::RemoveFromTagList(CharacterCache* cache) {
  // Looked for in every list: the object's tag may have changed since it was
  // listed, and a character whose registration never ran is in none.
  for (auto& list : cachesByTag_) {
    auto it = std::find(list->caches.begin(), list->caches.end(), cache);
    if (it == list->caches.end()) continue;
    list->caches.erase(it);
    return true;
  }
  return false;
}

}  // namespace orvane::common
