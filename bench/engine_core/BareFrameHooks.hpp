#pragma once
// The bare baseline of a frame of components: objects with one virtual
// per-frame hook, allocated back to back. The hook's body is out of line, in
// its own file, as a component's is from the world that calls it, so the
// loop makes a real virtual call per object.

namespace benchcore {

struct BareFrameHook {
  virtual ~BareFrameHook();
  virtual void OnFrame(const float& deltaTime) = 0;
};

struct BareSpinner : BareFrameHook {
  float angle = 0.0f;
  void OnFrame(const float& deltaTime) override;
};

}  // namespace benchcore
