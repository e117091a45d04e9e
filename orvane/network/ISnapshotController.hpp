#pragma once

namespace orvane::network {

// A character's snapshot stream as actions see it, whatever its sample type.
class ISnapshotController {
 public:
  virtual ~ISnapshotController() = default;
  virtual bool Paused() const = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual bool IsMine() = 0;
  virtual void ClearQueue() = 0;
};

}  // namespace orvane::network
