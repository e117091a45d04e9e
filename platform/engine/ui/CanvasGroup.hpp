#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace engine::ui {

// Opacity and input for a whole subtree: controls under a group that is not
// interactable do not react; with blocksRaycasts off the pointer passes
// through them to what lies below.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void SetAlpha(float a);
  void SetInteractable(bool v);
  void SetBlocksRaycasts(bool v);

  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)
};

// Combined over the groups above (and on) an object.
bool GroupsAllowInteraction(const Object& o);
float GroupAlpha(const Object& o);

}  // namespace engine::ui
