#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/physics/BodyDef.hpp"
#include "engine/physics/PhysicsLayers.hpp"

namespace engine {

// What every query answer of a physics world depends on: the stamps of its
// bodies (bumped by whatever a query can see of one) and the make-up of the
// broadphase trees, whose walk order decides which bodies a capped query
// keeps and in which order any query lists them. The trees are rebuilt only
// by inserts and removals (leaf counts), by moved bounds (update count) and
// by the optimising passes of a step (pass counters).
struct QueryWorldState {
  std::uint64_t stamp = 0;
  int leaves[2] = {0, 0};
  unsigned passes[2] = {0, 0};
  unsigned updates = 0;
  bool operator==(const QueryWorldState&) const = default;
};

// Sphere overlap answers remembered while the world stays as it was: in a
// still world (a lobby, a crowd standing in place) the same searches are
// made step after step. Each answer is the bodies a sphere met, in the
// order the walk met them, up to the cap it was asked with; a later ask
// with a cap no larger, or any cap once the sphere met fewer bodies than
// its cap, is answered from it. Any change of the world drops every answer.
class SphereOverlapMemo {
 public:
  struct Question {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    LayerMask mask = 0;
    bool hitTriggers = false;
  };

  // Drops every answer unless the world is as it was at the last call.
  void Follow(const QueryWorldState& state) {
    if (state == state_) return;
    state_ = state;
    Clear();
  }
  // The first `cap` bodies the sphere meets (fewer when it meets fewer), or
  // false when no answer held says.
  bool Find(const Question& q, std::size_t cap, std::span<const BodyId>& bodies) const;
  // Holds the answer to q asked with `cap`.
  void Keep(const Question& q, std::size_t cap, std::span<const BodyId> bodies);

 private:
  struct Entry {
    Question q;
    std::uint32_t epoch = 0;  // the entry is empty unless this is the memo's
    std::uint32_t start = 0;
    std::uint32_t count = 0;
    bool complete = false;  // met fewer bodies than its cap: all of them
  };
  static bool Same(const Question& a, const Question& b);
  static std::size_t Hash(const Question& q);
  void Clear();
  void Grow();
  // The entry holding q, or the empty one where q would go.
  std::size_t Slot(const Question& q) const;

  QueryWorldState state_;
  std::vector<Entry> entries_;  // open addressing, a power of two in size
  std::vector<BodyId> bodies_;
  std::size_t used_ = 0;
  std::uint32_t epoch_ = 1;
};

}  // namespace engine
