#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Transform.hpp"

namespace engine {

// Tells whether a transform's world pose may have moved since it was last
// noted: a write to the pose or the parent of it or of any ancestor counts
// (but for those Transform::Version names as none). Asking walks up the hierarchy
// comparing counters, far cheaper than working out the world pose; once a
// walk found nothing moved, the transform keeps its world matrix and later
// asks read one count (Transform::KeptWorld). A per-frame job that depends
// only on poses can skip its frames this way.
class PoseWatch {
 public:
  // Notes the transform and its ancestors as they are now. A hierarchy
  // deeper than the watch holds is never noted: it always counts as moved.
  void Note(const Transform& t);
  // True only when noted and neither t, nor an ancestor, nor the line of
  // ancestors itself changed since.
  bool Unchanged(const Transform& t) const {
    if (depth_ == 0) return false;
    // The world matrix it kept since a walk found it unchanged answers at
    // once: a write anywhere up the line would have dropped it.
    if (keptWorld_ != 0 && chain_[0].at == &t && t.KeptWorld() == keptWorld_) return true;
    return UnchangedUpTheLine(t);
  }
  // Whether t is the noted transform or one of its noted ancestors: while
  // the noted one is unchanged, so is t.
  bool Holds(const Transform& t) const;
  // The next ask answers "moved".
  void Forget() { depth_ = 0; }

  static constexpr std::size_t kMaxDepth = 12;

 private:
  // Compares the counts up the line; when nothing moved, has the world
  // matrix kept so that the next ask reads one count.
  bool UnchangedUpTheLine(const Transform& t) const;

  // Each transform beside its count, the depth before them: asking about a
  // short line of ancestors reads one cache line.
  struct Link {
    const Transform* at = nullptr;
    std::uint32_t version = 0;
  };
  std::uint32_t depth_ = 0;              // 0: nothing noted
  mutable std::uint32_t keptWorld_ = 0;  // the noted one's KeptWorld, 0: not known to be kept
  std::array<Link, kMaxDepth> chain_{};
};

}  // namespace engine
