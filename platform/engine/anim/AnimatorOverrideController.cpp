/*
 * Makes a playable copy of a base controller with some clips swapped. Rebuild copies the base's
 * parameters and layers and collects its distinct named clips in originals_; ApplyClips then fills
 * the copied states with either the base's clip or its replacement. A new base or a read from file
 * goes through Rebuild, while ApplyOverrides edits the stored list and reruns just ApplyClips, so
 * the states stay where they are. The overrides list survives a rebuild, and entries that match no
 * clip of the new base simply have no effect.
 */
#include "engine/anim/AnimatorOverrideController.hpp"

#include <algorithm>

#include "log/Log.hpp"

namespace engine {

ENGINE_TYPE(AnimationClipOverride);
ENGINE_TYPE(AnimatorOverrideController);

void AnimatorOverrideController::SetBaseController(std::shared_ptr<AnimatorController> base) {
  baseController = AssetRef<AnimatorController>(std::move(base));
  Rebuild();
}

void AnimatorOverrideController::Rebuild() {
  // Moving the vector hands over its storage, so the old states keep their addresses and pointers
  // into them stay valid; a copy followed by clear would destroy them.
  if (!layers.empty()) retired_.push_back(std::move(layers));
  layers.clear();
  parameters.clear();
  originals_.clear();
  const AnimatorController* base = BaseController();
  // Dropping the reference, not just the local pointer, also makes ApplyClips below find no base
  // and return.
  if (base == this) {
    logging::Error("anim", "override controller '{}' cannot be its own base", ResourcePath());
    baseController = AssetRef<AnimatorController>();
    base = nullptr;
  }
  if (base) {
    parameters = base->parameters;
    layers = base->layers;
    for (const AnimatorLayer& layer : base->layers)
      for (const AnimatorState& state : layer.states) {
        const std::string& name = state.clip.name;
        if (name.empty()) continue;
        // Two states that both use "Walk" give one entry, taken from the first of them.
        const bool known = std::any_of(originals_.begin(), originals_.end(),
                                       [&](const auto& clip) { return clip->name == name; });
        if (!known) originals_.push_back(std::make_shared<const AnimationClip>(state.clip));
      }
  } else if (!baseController.Path().empty()) {
    logging::Warn("anim", "override controller '{}': base controller '{}' not found", ResourcePath(),
                  baseController.Path());
  }
  MarkRebuilt();
  ApplyClips();
}

const AnimationClipOverride* AnimatorOverrideController::FindOverride(std::string_view original) const {
  for (const AnimationClipOverride& o : overrides)
    if (o.original == original) return &o;
  return nullptr;
}

void AnimatorOverrideController::ApplyClips() {
  const AnimatorController* base = BaseController();
  // The copy is matched to the base by position, so nothing is written once the layer counts
  // differ.
  if (!base || base->layers.size() != layers.size()) return;
  for (std::size_t l = 0; l < layers.size(); ++l) {
    const std::vector<AnimatorState>& from = base->layers[l].states;
    std::vector<AnimatorState>& to = layers[l].states;
    for (std::size_t s = 0; s < to.size() && s < from.size(); ++s) {
      const AnimationClip& own = from[s].clip;
      const AnimationClipOverride* o = own.name.empty() ? nullptr : FindOverride(own.name);
      const AnimationClip* replacement = o ? o->replacement.Get() : nullptr;
      // Starts from the base's clip each time, not from what the state holds now: once the
      // override of "Walk" is erased, the next pass puts the base's "Walk" back.
      to[s].clip = replacement ? *replacement : own;
    }
  }
}

std::vector<AnimationClipPair> AnimatorOverrideController::GetOverrides() const {
  std::vector<AnimationClipPair> pairs;
  pairs.reserve(originals_.size());
  for (std::size_t i = 0; i < originals_.size(); ++i) pairs.push_back(OverrideAt(i));
  return pairs;
}

AnimationClipPair AnimatorOverrideController::OverrideAt(std::size_t index) const {
  if (index >= originals_.size()) return {};
  const AnimationClipOverride* o = FindOverride(originals_[index]->name);
  return {originals_[index], o ? o->replacement.Shared() : nullptr};
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<AnimationClipPair>& pairs) {
  for (const AnimationClipPair& pair : pairs) {
    const bool known = pair.original && std::any_of(originals_.begin(), originals_.end(), [&](const auto& c) {
                         return c->name == pair.original->name;
                       });
    if (!known) {
      logging::Warn("anim", "override controller '{}': '{}' is no clip of its base, skipped", ResourcePath(),
                    pair.original ? pair.original->name : std::string("(none)"));
      continue;
    }
    auto it = std::find_if(overrides.begin(), overrides.end(),
                           [&](const AnimationClipOverride& o) { return o.original == pair.original->name; });
    // A null replacement removes the stored entry, which is how a caller restores the original.
    if (!pair.replacement) {
      if (it != overrides.end()) overrides.erase(it);
      continue;
    }
    if (it == overrides.end()) it = overrides.insert(overrides.end(), {pair.original->name, {}});
    it->replacement = AssetRef<AnimationClip>(pair.replacement);
  }
  ApplyClips();
}

}  // namespace engine
