#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;

// A routine's place in one of its scheduler's lists of waits: the run it
// belongs to (stale once the run's generation moves on) and the first frame
// it may resume in.
struct Parked {
  RoutineTask* task = nullptr;
  std::uint32_t generation = 0;
  std::uint64_t readyFrame = 0;
};

// The scheduler's list of parked waits. Growing is out of line, so a park,
// made at every resume of a routine that waits a frame, is a store and a
// count.
class ParkedList {
 public:
  void Push(const Parked& p) {
    if (size_ == capacity_) [[unlikely]]
      return GrowAndPush(p);  // a tail call: the fast path keeps nothing across it
    items_[size_++] = p;
  }
  const Parked* begin() const { return items_.get(); }
  const Parked* end() const { return items_.get() + size_; }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }
  void swap(ParkedList& o) noexcept {
    std::swap(items_, o.items_);
    std::swap(size_, o.size_);
    std::swap(capacity_, o.capacity_);
  }

 private:
  [[gnu::noinline]] void GrowAndPush(Parked p) {
    const std::size_t capacity = capacity_ ? capacity_ * 2 : 64;
    auto items = std::make_unique<Parked[]>(capacity);
    std::copy(items_.get(), items_.get() + size_, items.get());
    items_ = std::move(items);
    capacity_ = capacity;
    items_[size_++] = p;
  }
  std::unique_ptr<Parked[]> items_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace engine
