#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

// Timed waits and calls, handed out earliest due first and, among those due
// at the same time, first pushed first. Waits of one length pushed as time
// goes on fall due in the order they were pushed, so each length keeps a
// first-in first-out lane of its own, and the earliest entry is the earliest
// of a few lane fronts: a pop costs a look at each lane instead of a walk
// down a heap of every wait. What does not keep its lane's order (a clock
// going back, an entry put back) or finds no lane free goes to a heap that
// takes part in the same choice, so the order handed out is the same as one
// heap of everything would give. A few hundred waits are cheapest in the heap
// alone, so lanes are only taken once there are more.
class TimedQueue {
 public:
  struct Entry {
    double due = 0.0;
    std::uint64_t seq = 0;  // unique and rising: the order of pushes
    std::uint64_t readyFrame = 0;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
  };

  // length: how long after its start the entry is due; entries of one length
  // share a lane.
  void Push(const Entry& e, double length);
  // An entry taken too early goes back (to the heap: it is older than its
  // lane's newest).
  void PutBack(const Entry& e);
  // Takes the earliest entry if it is due by now. Asked every frame of
  // every queue, mostly with nothing due: that answer is a compare here.
  bool PopDue(double now, Entry& out) { return !(now < earliestDue_) && PopEarliest(now, out); }
  bool Empty() const;
  void Clear();

 private:
  struct Lane {
    double length = 0.0;
    std::vector<Entry> entries;  // from head on, in order
    std::size_t head = 0;
    bool Empty() const { return head == entries.size(); }
  };
  static constexpr std::size_t kMostLanes = 8;
  static constexpr std::size_t kHeapAlone = 256;  // lanes are taken from this many waits on
  static bool Before(const Entry& a, const Entry& b) {
    return a.due < b.due || (a.due == b.due && a.seq < b.seq);
  }
  struct LaterFirst {  // the heap's order: the earliest on top
    bool operator()(const Entry& a, const Entry& b) const { return Before(b, a); }
  };
  Lane* LaneFor(double length);
  // PopDue once something may be due.
  bool PopEarliest(double now, Entry& out);
  void PopFront(Lane& lane);

  std::vector<Lane> lanes_;
  std::vector<Entry> heap_;
  // Nothing is due before this: a frame with nothing due costs a compare.
  double earliestDue_ = kNever;
  std::size_t inLanes_ = 0;  // entries in lanes
  static constexpr double kNever = std::numeric_limits<double>::infinity();
};

}  // namespace engine
