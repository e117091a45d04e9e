#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/World.hpp"

namespace orvane::common {

// Vectors lent out empty and given back with their storage, so that many
// short-lived users (the target lists of running commands, the hits of one
// search) share a few grown buffers instead of each growing its own from
// nothing. A lent vector holds at least as much as the largest one given back
// before it, so a user grows it only when it needs more than anyone did.
// One pool per element type and world; main thread only.
template <class T>
class VectorPool {
 public:
  static VectorPool& Current() { return engine::World::Get().template Service<VectorPool>(); }

  // `into` becomes empty. Without storage of its own it takes a vector
  // given back earlier.
  void Lend(std::vector<T>& into) {
    into.clear();
    if (into.capacity() == 0 && !free_.empty()) {
      into.swap(free_.back());
      free_.pop_back();
    }
    // Allocates only while the pool is still finding its largest need.
    if (into.capacity() < largest_) into.reserve(largest_);
  }

  // Room for `count` more vectors of `capacity` each, made now: users that
  // will borrow in play (each running command holds its own) ask when they
  // are made, so that a new high of them at once allocates nothing.
  void Reserve(std::size_t count, std::size_t capacity) {
    reserved_ += count;
    free_.reserve(reserved_);
    for (std::size_t i = 0; i < count; ++i) {
      free_.emplace_back();
      free_.back().reserve(capacity);
    }
    if (capacity > largest_) largest_ = capacity;
  }

  // Takes `from`'s storage back; `from` is left empty and without storage.
  void GiveBack(std::vector<T>& from) {
    from.clear();
    if (from.capacity() == 0) return;
    if (from.capacity() > largest_) largest_ = from.capacity();
    free_.push_back(std::move(from));
    from = std::vector<T>();
  }

  // A vector lent for one scope; nested scopes get vectors of their own.
  class Lent {
   public:
    Lent() : pool_(Current()) { pool_.Lend(items_); }
    ~Lent() { pool_.GiveBack(items_); }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

    std::vector<T>& Items() { return items_; }

   private:
    VectorPool& pool_;
    std::vector<T> items_;
  };

  std::size_t FreeCount() const { return free_.size(); }

 private:
  std::vector<std::vector<T>> free_;
  std::size_t largest_ = 0;
  std::size_t reserved_ = 0;
};

}  // namespace orvane::common
