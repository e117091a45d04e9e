#pragma once
#include <cassert>
#include <cstddef>
#include <vector>

namespace orvane::network {

// A first-in first-out queue of samples on a ring that keeps its room, so a
// stream in steady state allocates nothing.
template <class T>
class SnapshotQueue {
 public:
  explicit SnapshotQueue(std::size_t capacity = 8) : ring_(capacity) {}

  std::size_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  void Clear() {
    head_ = 0;
    count_ = 0;
  }
  const T& Front() const {
    assert(count_ > 0);
    return ring_[head_];
  }
  // Oldest first.
  const T& At(std::size_t k) const {
    assert(k < count_);
    return ring_[(head_ + k) % ring_.size()];
  }
  void Push(const T& value) {
    if (count_ == ring_.size()) Grow();
    ring_[(head_ + count_) % ring_.size()] = value;
    ++count_;
  }
  T Pop() {
    assert(count_ > 0);
    T value = ring_[head_];
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return value;
  }

 private:
  void Grow() {
    std::vector<T> bigger(ring_.size() * 2);
    for (std::size_t k = 0; k < count_; ++k) bigger[k] = At(k);
    ring_.swap(bigger);
    head_ = 0;
  }
  std::vector<T> ring_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace orvane::network
