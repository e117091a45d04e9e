#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/World.hpp"

namespace orvane::common {

class InGameLabelReusable;

// The shown labels of a world, turned towards the camera once a frame,
// right after the routines ran: one pass over a list instead of a routine
// per label resumed every frame. A label joins when shown and leaves when
// hidden, switched off or destroyed.
class InGameLabelFacing {
 public:
  explicit InGameLabelFacing(engine::World& world);
  ~InGameLabelFacing();
  InGameLabelFacing(const InGameLabelFacing&) = delete;
  InGameLabelFacing& operator=(const InGameLabelFacing&) = delete;

  static InGameLabelFacing& Of(engine::World& world);

  // Both O(1); adding a label that is in already changes nothing.
  void Add(InGameLabelReusable& label);
  void Remove(InGameLabelReusable& label);
  bool Contains(const InGameLabelReusable& label) const;
  std::size_t Count() const { return labels_.size(); }

 private:
  void Step();

  engine::World& world_;
  engine::World::HookId hook_ = 0;
  std::vector<InGameLabelReusable*> labels_;
};

}  // namespace orvane::common
