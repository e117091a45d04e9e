#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ParkedList.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/TimedQueue.hpp"

namespace engine {

class World;
class Component;
struct MethodEntry;

// Runs the routines and timed invocations of one world's components. Timed
// waits sit in queues ordered by due time, so a frame costs little more than
// the routines that are actually due. Stale entries (stopped routines, cancelled
// calls) are recognised by a generation and skipped.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs routine at once up to its first wait. An invalid handle when the
  // routine has ended (also when it ends in that first run).
  RoutineHandle Start(Component& owner, Routine routine, const std::string* name = nullptr);
  void Stop(RoutineHandle handle);
  void Stop(Component& owner, RoutineHandle handle);
  void Stop(Component& owner, std::string_view name);  // every run of that name
  void Stop(Component& owner, const Routine& routine);
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const { return running_; }

  // Timed invocation of a registered method. rate > 0 repeats; a rate of zero
  // or less repeats once per frame.
  bool Invoke(Component& owner, const MethodEntry& method, float delay, bool repeating, float rate);
  void CancelInvoke(Component& owner, std::string_view name);
  void CancelInvokes(Component& owner);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  bool IsInvoking(const Component& owner) const;
  std::size_t PendingInvokeCount() const { return invokesPending_; }

  void RunFixedStep();
  void RunFrame();
  void RunEndOfFrame();
  // Ends every routine and drops every call.
  void Clear();

  // For the waits.
  void Park(RoutineTask& task, WaitKind kind, double seconds);
  // The wait of a routine that looks every frame: the one parked most often.
  void ParkFrame(RoutineTask& task);
  // A wait on a condition, checked once per frame.
  void Park(RoutineTask& task, WaitKind kind, std::function<bool()> predicate);
  // A frame wait that resumes only once due(context) holds (WaitFrameUntil).
  void ParkFrameUntil(RoutineTask& task, bool (*due)(const void*), const void* context);

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  using Timed = TimedQueue::Entry;
  struct FrameGate {
    bool (*due)(const void*) = nullptr;
    const void* context = nullptr;
  };
  struct Call {
    Component* owner = nullptr;
    const MethodEntry* method = nullptr;
    double rate = 0.0;
    std::uint32_t generation = 0;
    std::uint32_t nextInOwner = kNone;
    bool repeating = false;
    bool live = false;
  };

  RoutineTask* Valid(std::uint32_t slot, std::uint32_t generation) const;
  void Resume(RoutineTask& t);
  void Release(RoutineTask& t);
  void StopTask(RoutineTask& t);
  void Unlink(RoutineTask& t);
  void RunTimed(TimedQueue& queue, double now);
  void RunParked(ParkedList& list, ParkedList& spare, bool checkReady);
  void RunInvokes();
  void KillCall(std::uint32_t slot);
  std::uint64_t Frame() const;

  World* world_;
  // Tasks sit in chunks: their addresses stay put (promises point at their
  // task) and the resumes of a frame walk them in memory order.
  static constexpr std::uint32_t kTaskChunk = 256;
  RoutineTask& Task(std::uint32_t slot) const { return taskChunks_[slot / kTaskChunk][slot % kTaskChunk]; }
  std::vector<std::unique_ptr<RoutineTask[]>> taskChunks_;
  std::uint32_t taskCount_ = 0;
  // By task slot, while waiting on a condition. A deque: a condition being
  // checked stays put when it starts another routine.
  std::deque<std::function<bool()>> predicates_;
  // By task slot, while waiting on a frame that is due (set at every park).
  std::vector<FrameGate> gates_;
  std::vector<std::uint32_t> freeTasks_;
  std::size_t running_ = 0;
  TimedQueue seconds_, realtime_, invokes_;
  std::vector<Timed> deferred_, repeats_;
  ParkedList frame_, frameSpare_, predicate_, predicateSpare_, endOfFrame_, endSpare_, fixed_, fixedSpare_;
  std::vector<Call> calls_;
  std::vector<std::uint32_t> freeCalls_;
  std::size_t invokesPending_ = 0;
  std::uint64_t seq_ = 0;
};

}  // namespace engine
