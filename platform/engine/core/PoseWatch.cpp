#include "engine/core/PoseWatch.hpp"

namespace engine {

void PoseWatch::Note(const Transform& t) {
  depth_ = 0;
  std::size_t n = 0;
  for (const Transform* at = &t; at; at = at->Parent(), ++n) {
    if (n == kMaxDepth) return;
    chain_[n] = at;
    versions_[n] = at->Version();
  }
  depth_ = n;
}

bool PoseWatch::Holds(const Transform& t) const {
  for (std::size_t n = 0; n < depth_; ++n)
    if (chain_[n] == &t) return true;
  return false;
}

}  // namespace engine
