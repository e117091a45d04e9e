/*
 * Combines the canvas groups found from an object up to the root, and marks the layout dirty when
 * a group's input settings change through a setter or the group goes on or off.
 */
#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine::ui {

ENGINE_TYPE(CanvasGroup);

// Only the setter clamps; a value written to the field directly is used as it is.
void CanvasGroup::SetAlpha(float a) { alpha = std::clamp(a, 0.0f, 1.0f); }
void CanvasGroup::SetInteractable(bool v) {
  interactable = v;
  MarkLayoutDirty(*this);
}
void CanvasGroup::SetBlocksRaycasts(bool v) {
  blocksRaycasts = v;
  MarkLayoutDirty(*this);
}
void CanvasGroup::OnEnable() { MarkLayoutDirty(*this); }
void CanvasGroup::OnDisable() { MarkLayoutDirty(*this); }

bool GroupsAllowInteraction(const Object& o) {
  for (const Transform* t = &o.GetTransform(); t; t = t->Parent()) {
    const CanvasGroup* g = t->GetObject().GetComponent<CanvasGroup>();
    // A disabled group is passed over whole, so its ignoreParentGroups does not end the walk
    // either.
    if (!g || !g->IsActiveAndEnabled()) continue;
    if (!g->interactable) return false;
    // Tested after the group's own flag: it shuts out the groups above, not itself.
    if (g->ignoreParentGroups) break;
  }
  return true;
}

float GroupAlpha(const Object& o) {
  float a = 1.0f;
  for (const Transform* t = &o.GetTransform(); t; t = t->Parent()) {
    const CanvasGroup* g = t->GetObject().GetComponent<CanvasGroup>();
    if (!g || !g->IsActiveAndEnabled()) continue;
    // Alpha 0.5 under a group of 0.8 gives 0.4, or 0.5 if the inner group ignores its parents.
    a *= g->alpha;
    if (g->ignoreParentGroups) break;
  }
  return a;
}

}  // namespace engine::ui
