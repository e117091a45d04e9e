#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Transform.hpp"

namespace engine {

// Tells whether a transform's world pose may have moved since it was last
// noted: a write to the pose or the parent of it or of any ancestor counts
// (but for those Transform::Version names as none). Asking walks up the hierarchy
// comparing counters, far cheaper than working out the world pose; a per-
// frame job that depends only on poses can skip its frames this way.
class PoseWatch {
 public:
  // Notes the transform and its ancestors as they are now. A hierarchy
  // deeper than the watch holds is never noted: it always counts as moved.
  void Note(const Transform& t);
  // True only when noted and neither t, nor an ancestor, nor the line of
  // ancestors itself changed since.
  bool Unchanged(const Transform& t) const {
    if (depth_ == 0) return false;
    std::size_t n = 0;
    for (const Transform* at = &t; at; at = at->Parent(), ++n)
      if (n == depth_ || chain_[n] != at || versions_[n] != at->Version()) return false;
    return n == depth_;
  }
  // Whether t is the noted transform or one of its noted ancestors: while
  // the noted one is unchanged, so is t.
  bool Holds(const Transform& t) const;
  // The next ask answers "moved".
  void Forget() { depth_ = 0; }

  static constexpr std::size_t kMaxDepth = 12;

 private:
  std::array<const Transform*, kMaxDepth> chain_{};
  std::array<std::uint32_t, kMaxDepth> versions_{};
  std::size_t depth_ = 0;  // 0: nothing noted
};

}  // namespace engine
