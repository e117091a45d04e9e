#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineTask;

// Names a running routine without owning it. Reads as not running once the
// routine ends or is stopped.
struct RoutineHandle {
  std::uint32_t slot = 0xffffffffu;
  std::uint32_t generation = 0;
  explicit operator bool() const { return slot != 0xffffffffu; }
  bool operator==(const RoutineHandle&) const = default;
};

// A resumable timed routine: a function returning Routine that uses co_await
// on the waits below, on another Routine (runs it as a step and continues when
// it ends), or co_return to end early. Calling the function only makes the
// routine; Component::StartRoutine runs it (at once, up to its first wait).
// Copies share one routine; it lives while a copy or its scheduler holds it,
// so a stopped routine can be started again and goes on where it stopped.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(const Routine& o);
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(const Routine& o);
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  bool Valid() const { return static_cast<bool>(h_); }
  // It ran to its end.
  bool Done() const;
  // It is being run by a scheduler (started and neither stopped nor ended).
  bool Running() const;

  struct Awaiter;
  Awaiter operator co_await() const;

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h);
  void Drop();
  Handle h_ = nullptr;
};

struct Routine::promise_type {
  std::uint32_t refs = 0;
  RoutineTask* task = nullptr;  // the run this step belongs to, if any
  Handle parent = nullptr;      // the routine awaiting this one as a step
  Handle resumeAt = nullptr;    // on a stopped outermost routine: its innermost step
  bool done = false;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct Final {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };
  Final final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
  // Frames come from the slot storage, so starting routines in steady state
  // does not reach the general allocator.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);
};

struct Routine::Awaiter {
  Routine child;
  bool await_ready() const { return !child.Valid() || child.Done(); }
  std::coroutine_handle<> await_suspend(Handle parent);
  void await_resume() const {}
};

inline Routine::Awaiter Routine::operator co_await() const { return Awaiter{*this}; }

enum class WaitKind : std::uint8_t {
  None,
  Frame,
  FrameUntil,
  Seconds,
  SecondsRealtime,
  EndOfFrame,
  FixedStep,
  Until,
  While
};

namespace detail {
void Park(Routine::Handle h, WaitKind kind, double seconds);
void ParkFrame(Routine::Handle h);
void Park(Routine::Handle h, WaitKind kind, std::function<bool()> predicate);
void ParkFrameUntil(Routine::Handle h, bool (*due)(const void*), const void* context);
}  // namespace detail

// Resumes on the next frame, after the frame hooks.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::ParkFrame(h); }
  void await_resume() const noexcept {}
};
// Resumes on the first frame, from the next one on, where due(context)
// holds. It is asked exactly where and when a WaitFrame would resume, so
// routines resume in the same order as if they looked for themselves every
// frame, but a frame with nothing due costs one call instead of a resume:
// for a routine that looks every frame and seldom has anything to do. The
// test must be cheap and change nothing; it is only asked while the routine
// runs, so it may read the routine's owner. `Of` makes one from a const
// member function of the owner.
struct WaitFrameUntil {
  bool (*due)(const void* context) = nullptr;
  const void* context = nullptr;

  template <auto Test, class Owner>
  static WaitFrameUntil Of(const Owner* owner) {
    return {[](const void* o) { return (static_cast<const Owner*>(o)->*Test)(); }, owner};
  }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::ParkFrameUntil(h, due, context); }
  void await_resume() const noexcept {}
};
// Resumes on the first frame at least this much game time later (never the
// same frame, even for zero).
struct WaitSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::Park(h, WaitKind::Seconds, seconds); }
  void await_resume() const noexcept {}
};
// The same in real time, unaffected by the time scale.
struct WaitSecondsRealtime {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::Park(h, WaitKind::SecondsRealtime, seconds); }
  void await_resume() const noexcept {}
};
// Resumes at the end of this frame (or of the next, when already past it).
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::Park(h, WaitKind::EndOfFrame, 0.0); }
  void await_resume() const noexcept {}
};
// Resumes after the next fixed step.
struct WaitFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::Park(h, WaitKind::FixedStep, 0.0); }
  void await_resume() const noexcept {}
};
// Checked once per frame from the next one on; resumes when it holds.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::Park(h, WaitKind::Until, std::move(predicate)); }
  void await_resume() const noexcept {}
};
// Checked once per frame from the next one on; resumes when it stops holding.
struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::Park(h, WaitKind::While, std::move(predicate)); }
  void await_resume() const noexcept {}
};
// Waits for a routine started on its own to end (or be stopped).
struct WaitRoutine {
  RoutineHandle handle;
  bool await_ready() const noexcept { return !handle; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// One run of a routine by a scheduler. Internal to the engine. One cache
// line: a frame resuming many routines reads one line of each.
struct alignas(64) RoutineTask {
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  Routine root;
  Routine::Handle leaf = nullptr;  // the innermost step, where it resumes
  const std::string* name = nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  std::uint32_t prevInOwner = 0xffffffffu;
  std::uint32_t nextInOwner = 0xffffffffu;
  WaitKind wait = WaitKind::None;
  bool live = false;
  bool executing = false;
  bool finished = false;
  bool stopped = false;
};

}  // namespace engine
