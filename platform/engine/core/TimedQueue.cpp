/*
 * Holds waiting entries in lanes, one per wait length, beside a heap, and hands out the earliest
 * among all their fronts. Push appends to a lane only while that keeps the lane sorted and
 * otherwise falls back on PutBack. Both lower earliestDue_, which is a bound that PopDue tests
 * first; PopEarliest makes it exact again when it finds nothing due.
 */
#include "engine/core/TimedQueue.hpp"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Entries taken from a lane's front are dropped from its storage once they
// are this many and at least half of it.
constexpr std::size_t kDropTakenAfter = 256;

}  // namespace

TimedQueue::Lane* TimedQueue::LaneFor(double length) {
  const auto bits = std::bit_cast<std::uint64_t>(length);
  Lane* free = nullptr;
  for (Lane& lane : lanes_) {
    if (std::bit_cast<std::uint64_t>(lane.length) == bits) {
      free = &lane;
      break;
    }
    // An empty lane is only remembered here: a later one may already hold this very length, and
    // two lanes of one length would waste one.
    if (!free && lane.Empty()) free = &lane;
  }
  if (!free) {
    if (lanes_.size() == kMostLanes) return nullptr;
    lanes_.reserve(kMostLanes);
    free = &lanes_.emplace_back();
  }
  free->length = length;
  return free;
}

void TimedQueue::Push(const Entry& e, double length) {
  // A few waits are cheapest in the heap alone; lanes pay once there are many.
  Lane* lane = inLanes_ == 0 && heap_.size() < kHeapAlone ? nullptr : LaneFor(length);
  // With the lane's newest entry due at 10.0, one due at 9.5 goes to the heap, since PopEarliest
  // looks at lane fronts only.
  if (lane && (lane->Empty() || !Before(e, lane->entries.back()))) {
    earliestDue_ = std::min(earliestDue_, e.due);
    lane->entries.push_back(e);
    ++inLanes_;
    return;
  }
  PutBack(e);
}

void TimedQueue::PutBack(const Entry& e) {
  earliestDue_ = std::min(earliestDue_, e.due);
  heap_.push_back(e);
  std::push_heap(heap_.begin(), heap_.end(), LaterFirst{});
}

void TimedQueue::PopFront(Lane& lane) {
  --inLanes_;
  if (++lane.head == lane.entries.size()) {
    lane.entries.clear();
    lane.head = 0;
  } else if (lane.head >= kDropTakenAfter && lane.head * 2 >= lane.entries.size()) {
    lane.entries.erase(lane.entries.begin(), lane.entries.begin() + static_cast<std::ptrdiff_t>(lane.head));
    lane.head = 0;
  }
}

bool TimedQueue::PopEarliest(double now, Entry& out) {
  Lane* from = nullptr;
  const Entry* earliest = heap_.empty() ? nullptr : &heap_.front();
  for (Lane& lane : lanes_) {
    if (lane.Empty()) continue;
    const Entry& front = lane.entries[lane.head];
    if (!earliest || Before(front, *earliest)) {
      earliest = &front;
      from = &lane;
    }
  }
  if (!earliest || !(earliest->due <= now)) {
    // Exact again: the frames until then cost a compare.
    earliestDue_ = earliest ? earliest->due : kNever;
    return false;
  }
  // earliestDue_ stays as it is after a pop. It may now be too low but not too high, so the next
  // PopDue looks again instead of missing an entry.
  out = *earliest;
  if (from) {
    PopFront(*from);
  } else {
    std::pop_heap(heap_.begin(), heap_.end(), LaterFirst{});
    heap_.pop_back();
  }
  return true;
}

bool TimedQueue::Empty() const {
  if (!heap_.empty()) return false;
  for (const Lane& lane : lanes_)
    if (!lane.Empty()) return false;
  return true;
}

void TimedQueue::Clear() {
  earliestDue_ = kNever;
  inLanes_ = 0;
  heap_.clear();
  for (Lane& lane : lanes_) {
    lane.entries.clear();
    lane.head = 0;
  }
}

}  // namespace engine
