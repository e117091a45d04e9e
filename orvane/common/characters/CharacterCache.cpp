#include "orvane/common/characters/CharacterCache.hpp"

#include <atomic>

#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/CharacterComponents.hpp"
#include "orvane/common/characters/NPCInfo.hpp"

namespace orvane::common {

std::size_t CharacterCache::NextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

ENGINE_TYPE(CharacterCache);

bool CharacterCache::SearchIsPlayer() { return GetCachedComponent<NPCInfo>() == nullptr; }

void CharacterCache::OnCreate() {
  EnsureCharacterComponents();
  if (mRenderers.empty()) CollectRenderers();
}

// Deeper descendants are left out: a model's inner parts are switched with
// the child that holds them.
void CharacterCache::CollectRenderers() {
  if (auto* own = GetObject().GetComponent<engine::Renderer>()) mRenderers.emplace_back(own);
  const engine::Transform& t = GetTransform();
  for (std::size_t i = 0; i < t.ChildCount(); ++i)
    if (auto* r = t.Child(i)->GetObject().GetComponent<engine::Renderer>()) mRenderers.emplace_back(r);
}

void CharacterCache::OnEnable() {
  StopRoutine(registration_);
  registration_ = StartRoutine(AddCacheCor());
}

void CharacterCache::OnDisable() {
  // A registration still waiting for the end of the frame must not run for a
  // character that is no longer enabled.
  StopRoutine(registration_);
  registration_ = {};
  if (CharacterCaches::hasInstance()) CharacterCaches::Instance()->RemoveCache(this);
}

engine::Routine CharacterCache::AddCacheCor() {
  co_await engine::WaitEndOfFrame{};
  registration_ = {};
  CharacterCaches::Instance()->AddCache(this);
}

}  // namespace orvane::common
