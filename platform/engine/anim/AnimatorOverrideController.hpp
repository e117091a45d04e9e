#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

// One clip of the base controller and the clip that plays in its place.
struct AnimationClipPair {
  std::shared_ptr<const AnimationClip> original;  // as the base controller holds it
  std::shared_ptr<AnimationClip> replacement;     // null: the original plays
};

// A stored replacement: the base's clip by name, the new clip by resource path.
struct AnimationClipOverride {
  std::string original;
  AssetRef<AnimationClip> replacement;
  ENGINE_FIELDS(AnimationClipOverride, original, replacement)
};

// Runs the parameters, states and transitions of another controller (its
// base) with some of its clips replaced: one animal's walk and attack on the
// shared animal controller. An animator runs it as it runs any controller.
// Its file names the base and the replacements:
//   {"$type": "AnimatorOverrideController", "baseController": "Animation/Npc",
//    "overrides": [{"original": "Walk", "replacement": "Animation/Clips/Wolf_Walk"}]}
// Clips are told apart by name; a clip without a name cannot be replaced.
class AnimatorOverrideController : public AnimatorController {
 public:
  AnimatorOverrideController() = default;
  explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base) {
    SetBaseController(std::move(base));
  }

  AnimatorController* BaseController() const { return baseController.Get(); }
  // Takes the base's parameters and states anew; replacements whose clip the
  // new base also has are kept.
  void SetBaseController(std::shared_ptr<AnimatorController> base);

  // One pair per named clip of the base, in the order its states first use
  // them.
  std::vector<AnimationClipPair> GetOverrides() const;
  // The pair at that place of GetOverrides, without building the list (empty
  // past the end): for checks that run every frame.
  AnimationClipPair OverrideAt(std::size_t index) const;
  // Takes the replacement of every pair whose original is a clip of the base
  // (others are logged and skipped). Animators running this controller play
  // the new clips from their next step.
  void ApplyOverrides(const std::vector<AnimationClipPair>& pairs);
  std::size_t OverridesCount() const { return originals_.size(); }

  ENGINE_FIELDS(AnimatorOverrideController, baseController, overrides)

 protected:
  void OnRead() override { Rebuild(); }

 private:
  void Rebuild();
  void ApplyClips();
  const AnimationClipOverride* FindOverride(std::string_view original) const;

  AssetRef<AnimatorController> baseController;
  std::vector<AnimationClipOverride> overrides;
  std::vector<std::shared_ptr<const AnimationClip>> originals_;
  // States an animator may still point at until its next step, after the
  // base was changed under it.
  std::vector<std::vector<AnimatorLayer>> retired_;
};

}  // namespace engine
