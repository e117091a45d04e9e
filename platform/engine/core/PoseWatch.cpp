/*
 * Records a transform and its ancestors with their version counters, then compares that chain link
 * by link to tell whether anything up the line moved.
 */
#include "engine/core/PoseWatch.hpp"

namespace engine {

void PoseWatch::Note(const Transform& t) {
  depth_ = 0;
  std::uint32_t n = 0;
  for (const Transform* at = &t; at; at = at->Parent(), ++n) {
    // The depth stays 0 here, so a line of 13 counts as moved.
    if (n == kMaxDepth) return;
    chain_[n] = {at, at->Version()};
  }
  depth_ = n;
  keptWorld_ = t.KeptWorld();
}

bool PoseWatch::UnchangedUpTheLine(const Transform& t) const {
  std::uint32_t n = 0;
  for (const Transform* at = &t; at; at = at->Parent(), ++n)
    if (n == depth_ || chain_[n].at != at || chain_[n].version != at->Version()) return false;
  if (n != depth_) return false;
  t.LocalToWorld();
  keptWorld_ = t.KeptWorld();
  return true;
}

bool PoseWatch::Holds(const Transform& t) const {
  for (std::uint32_t n = 0; n < depth_; ++n)
    if (chain_[n].at == &t) return true;
  return false;
}

}  // namespace engine
