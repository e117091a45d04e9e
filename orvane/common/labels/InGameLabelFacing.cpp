/*
 * Keeps a list of one world's shown labels and turns them towards the camera in a hook after each
 * frame. Each label stores its own index in the list, so joining and leaving need no search. The
 * list holds plain pointers, so a label must be removed before it is destroyed.
 */
#include "orvane/common/labels/InGameLabelFacing.hpp"

#include "orvane/common/labels/InGameLabelReusable.hpp"

namespace orvane::common {

InGameLabelFacing::InGameLabelFacing(engine::World& world) : world_(world) {
  hook_ = world_.AddPhaseHook(engine::Phase::AfterFrame, [this] { Step(); });
}

// The hook's lambda holds `this`, so it must not outlive the object.
InGameLabelFacing::~InGameLabelFacing() { world_.RemovePhaseHook(hook_); }

InGameLabelFacing& InGameLabelFacing::Of(engine::World& world) {
  if (auto* facing = world.FindService<InGameLabelFacing>()) return *facing;
  return world.EmplaceService<InGameLabelFacing>(world);
}

bool InGameLabelFacing::Contains(const InGameLabelReusable& label) const {
  const int slot = label.facingSlot_;
  // The index alone proves nothing; the slot must also hold this very label.
  return slot >= 0 && static_cast<std::size_t>(slot) < labels_.size() && labels_[slot] == &label;
}

void InGameLabelFacing::Add(InGameLabelReusable& label) {
  if (Contains(label)) return;
  label.facingSlot_ = static_cast<int>(labels_.size());
  labels_.push_back(&label);
}

void InGameLabelFacing::Remove(InGameLabelReusable& label) {
  if (!Contains(label)) {
    label.facingSlot_ = -1;
    return;
  }
  // The last label fills the gap: removing A from [A, B, C] leaves [C, B] with C at slot 0. If the
  // label is itself the last, its slot is rewritten here, so the reset to -1 must come afterwards.
  InGameLabelReusable* last = labels_.back();
  labels_[label.facingSlot_] = last;
  last->facingSlot_ = label.facingSlot_;
  labels_.pop_back();
  label.facingSlot_ = -1;
}

void InGameLabelFacing::Step() {
  // Facing only sets rotations: no label joins or leaves during the pass.
  for (InGameLabelReusable* label : labels_) label->FaceCamera();
}

}  // namespace orvane::common
