#include "engine/physics/SphereOverlapMemo.hpp"

#include <algorithm>
#include <bit>

namespace engine {

namespace {
// Bounds of what one world's memo holds; past them it starts afresh rather
// than grow without end in a world that keeps asking new questions.
constexpr std::size_t kFirstSlots = 1024;
constexpr std::size_t kMaxSlots = std::size_t{1} << 15;
constexpr std::size_t kMaxBodies = std::size_t{1} << 18;

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
}  // namespace

// Bit for bit: a question asked again is the very same one.
bool SphereOverlapMemo::Same(const Question& a, const Question& b) {
  return Bits(a.centre.x) == Bits(b.centre.x) && Bits(a.centre.y) == Bits(b.centre.y) &&
         Bits(a.centre.z) == Bits(b.centre.z) && Bits(a.radius) == Bits(b.radius) && a.mask == b.mask &&
         a.hitTriggers == b.hitTriggers;
}

std::size_t SphereOverlapMemo::Hash(const Question& q) {
  std::uint64_t h = 0x9e3779b97f4a7c15ull;
  for (const std::uint32_t word : {Bits(q.centre.x), Bits(q.centre.y), Bits(q.centre.z), Bits(q.radius),
                                   q.mask, static_cast<std::uint32_t>(q.hitTriggers)})
    h = (h ^ word) * 0xff51afd7ed558ccdull;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

std::size_t SphereOverlapMemo::Slot(const Question& q) const {
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t i = Hash(q) & mask;; i = (i + 1) & mask) {
    const Entry& e = entries_[i];
    if (e.epoch != epoch_ || Same(e.q, q)) return i;
  }
}

bool SphereOverlapMemo::Find(const Question& q, std::size_t cap, std::span<const BodyId>& bodies) const {
  if (used_ == 0) return false;
  const Entry& e = entries_[Slot(q)];
  if (e.epoch != epoch_) return false;
  // An answer that filled its cap says nothing of the bodies past it.
  if (!e.complete && cap > e.count) return false;
  bodies = std::span<const BodyId>(bodies_.data() + e.start, std::min<std::size_t>(cap, e.count));
  return true;
}

void SphereOverlapMemo::Keep(const Question& q, std::size_t cap, std::span<const BodyId> bodies) {
  if (bodies_.size() + bodies.size() > kMaxBodies) Clear();
  if (entries_.empty() || 4 * (used_ + 1) > 3 * entries_.size()) Grow();
  Entry& e = entries_[Slot(q)];
  if (e.epoch != epoch_) ++used_;
  e.q = q;
  e.epoch = epoch_;
  e.start = static_cast<std::uint32_t>(bodies_.size());
  e.count = static_cast<std::uint32_t>(bodies.size());
  e.complete = bodies.size() < cap;
  bodies_.insert(bodies_.end(), bodies.begin(), bodies.end());
}

void SphereOverlapMemo::Clear() {
  if (used_ == 0 && bodies_.empty()) return;
  used_ = 0;
  bodies_.clear();
  if (++epoch_ == 0) {
    // After four billion clears the old marks could read as current.
    for (Entry& e : entries_) e.epoch = 0;
    epoch_ = 1;
  }
}

void SphereOverlapMemo::Grow() {
  if (entries_.size() >= kMaxSlots) {
    Clear();
    return;
  }
  std::vector<Entry> old;
  old.swap(entries_);
  entries_.resize(old.empty() ? kFirstSlots : 2 * old.size());
  const std::uint32_t epoch = epoch_;
  for (const Entry& e : old)
    if (e.epoch == epoch) entries_[Slot(e.q)] = e;
}

}  // namespace engine
