#pragma once
#include <cstdint>

namespace engine {

// Shared between a tracked thing and the references to it, so a reference can
// tell that its target is gone without touching the target's memory. Counted,
// not atomic: everything of a world runs on that world's thread.
struct LifeBlock {
  std::uint32_t refs = 0;
  bool alive = true;
};

namespace detail {
// Frees a block whose last reference went; out of line so that GCC's
// use-after-free check at -O3, which cannot see that a count above one keeps
// the block, does not flag several references dying in one function.
void FreeLife(LifeBlock* b);
inline void Retain(LifeBlock* b) {
  if (b) ++b->refs;
}
inline void Release(LifeBlock* b) {
  if (b && --b->refs == 0) FreeLife(b);
}
}  // namespace detail

// Base of objects and components: what Ref<T> watches.
class Trackable {
 public:
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  // False from the moment it is destroyed (its destruction hooks have run).
  bool Alive() const { return alive_; }
  // A number unique within the process for the life of the process.
  std::uint64_t InstanceId() const { return id_; }

  // The block references share; made on first use.
  LifeBlock* AcquireLife() const;

 protected:
  Trackable();
  ~Trackable();
  // Marks it destroyed: every Ref to it reads null from here on.
  void MarkDestroyed();

 private:
  mutable LifeBlock* life_ = nullptr;
  std::uint64_t id_;
  bool alive_ = true;
};

inline LifeBlock* AcquireLifeOf(const Trackable& t) { return t.AcquireLife(); }

}  // namespace engine
