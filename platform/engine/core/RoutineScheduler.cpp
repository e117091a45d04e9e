/*
 * Runs coroutines as timed routines, and delayed or repeating method calls, in reused slots. A
 * started routine runs at once until a wait parks its task in a list or timed queue; the frame,
 * fixed-step and end-of-frame runs drain these and resume it. Nested steps pass control to each
 * other directly and share one task, whose leaf is the step to resume. Ending a run moves its
 * slot's generation on, so entries and handles with the old number are dropped when met. A task on
 * the stack is only marked stopped, and released once it gives control back.
 */
#include "engine/core/RoutineScheduler.hpp"

#include <algorithm>
#include <exception>
#include <new>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SlotStorage.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"

namespace engine {
namespace {

constexpr const char* kTag = "engine";
// Frame times add up float deltas; a wait due within this much counts as due,
// so 0.1 s at 50 frames per second takes 5 frames, not 6.
constexpr double kDueSlack = 1e-5;

// A frame wait's test (WaitFrameUntil); one that throws counts as due, so the
// routine goes on rather than waiting for ever.
bool Due(bool (*due)(const void*), const void* context) {
  try {
    return due(context);
  } catch (const std::exception& ex) {
    logging::Error(kTag, "a routine's frame test threw: {}", ex.what());
  } catch (...) {
    logging::Error(kTag, "a routine's frame test threw");
  }
  return true;
}

// The run a parked wait was made in, if it is still on and not stopped.
RoutineTask* Current(const Parked& e) {
  // Tasks live in chunks that stay put, so the pointer of a stale entry still reads a task,
  // perhaps one in a later run; the generation tells the two apart.
  RoutineTask* t = e.task;
  return t->live && t->generation == e.generation && !t->stopped ? t : nullptr;
}

// The outermost-to-innermost chain of steps shares one task.
void SetChainTask(Routine::Handle leaf, RoutineTask* task) {
  for (Routine::Handle h = leaf; h; h = h.promise().parent) h.promise().task = task;
}

}  // namespace

// ---------------------------------------------------------------------------
// Routine

Routine::Routine(Handle h) : h_(h) {
  if (h_) ++h_.promise().refs;
}
Routine::Routine(const Routine& o) : h_(o.h_) {
  if (h_) ++h_.promise().refs;
}
Routine& Routine::operator=(const Routine& o) {
  // Retaining before dropping keeps the frame alive when a routine is assigned to itself.
  if (o.h_) ++o.h_.promise().refs;
  Drop();
  h_ = o.h_;
  return *this;
}
Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    Drop();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}
Routine::~Routine() { Drop(); }

void Routine::Drop() {
  // Destroying a frame also destroys the awaiters suspended in it, and with them their hold on the
  // steps they were waiting for.
  if (h_ && --h_.promise().refs == 0) h_.destroy();
  h_ = nullptr;
}

bool Routine::Done() const { return h_ && h_.promise().done; }
bool Routine::Running() const {
  // A step shares the task of its run, so it reads as running too.
  return h_ && h_.promise().task && h_.promise().task->live && !h_.promise().task->stopped;
}

// Ends one step. With a parent waiting, the leaf moves up and the parent is resumed directly, in
// the same frame; for the outermost routine the task is marked finished and control falls back to
// Resume, which releases it.
std::coroutine_handle<> Routine::promise_type::Final::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  p.done = true;
  RoutineTask* t = p.task;
  p.task = nullptr;
  if (Handle parent = p.parent) {
    p.parent = nullptr;
    if (t) t->leaf = parent;
    return parent;
  }
  if (t) t->finished = true;
  return std::noop_coroutine();
}

// The exception goes no further than the log. The routine then reaches its final suspend as if it
// had returned, so a parent awaiting it carries on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    logging::Error(kTag, "a routine threw and ends: {}", e.what());
  } catch (...) {
    logging::Error(kTag, "a routine threw and ends");
  }
}

// Frames come from the slot storage: freed ones are reused, and the frames of
// routines started together sit together.
void* Routine::promise_type::operator new(std::size_t size) {
  return slot_storage::Allocate(slot_storage::Use::RoutineFrames, size);
}
void Routine::promise_type::operator delete(void* p, std::size_t size) {
  slot_storage::Free(slot_storage::Use::RoutineFrames, p, size);
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) {
  RoutineTask* t = parent.promise().task;
  promise_type& cp = child.h_.promise();
  if (!t) return parent;  // not run by a scheduler: nothing to wait in
  if (cp.task || cp.parent) {
    // Already running on its own: wait for it to end.
    Routine keep = child;
    detail::Park(parent, WaitKind::While, [keep] { return keep.Running() && !keep.Done(); });
    return std::noop_coroutine();
  }
  // A child that was stopped earlier goes on at its innermost step, not at its own frame, which is
  // itself suspended waiting for that step.
  Handle start = cp.resumeAt ? cp.resumeAt : child.h_;
  cp.resumeAt = nullptr;
  cp.parent = parent;
  SetChainTask(start, t);
  t->leaf = start;
  return start;
}

void detail::Park(Routine::Handle h, WaitKind kind, double seconds) {
  RoutineTask* t = h.promise().task;
  if (!t) return;
  // The wait may be made by a nested step, so the leaf is set to the coroutine that has to be
  // resumed.
  t->leaf = h;
  t->scheduler->Park(*t, kind, seconds);
}

void detail::ParkFrame(Routine::Handle h) {
  RoutineTask* t = h.promise().task;
  if (!t) return;
  t->leaf = h;
  t->scheduler->ParkFrame(*t);
}

void detail::Park(Routine::Handle h, WaitKind kind, std::function<bool()> predicate) {
  RoutineTask* t = h.promise().task;
  if (!t) return;
  t->leaf = h;
  t->scheduler->Park(*t, kind, std::move(predicate));
}

void detail::ParkFrameUntil(Routine::Handle h, bool (*due)(const void*), const void* context) {
  RoutineTask* t = h.promise().task;
  if (!t) return;
  t->leaf = h;
  t->scheduler->ParkFrameUntil(*t, due, context);
}

void WaitRoutine::await_suspend(Routine::Handle h) const {
  RoutineTask* t = h.promise().task;
  if (!t) return;
  RoutineScheduler* s = t->scheduler;
  // Captured by value: once the awaited run ends or is stopped its generation no longer matches,
  // IsRunning turns false and the wait is over, even if the slot has been taken by another
  // routine.
  const RoutineHandle awaited = handle;
  detail::Park(h, WaitKind::While, [s, awaited] { return s->IsRunning(awaited); });
}

// ---------------------------------------------------------------------------
// Scheduler

RoutineScheduler::RoutineScheduler(World& world) : world_(&world) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

std::uint64_t RoutineScheduler::Frame() const { return world_->GetTime().frameCount; }

RoutineTask* RoutineScheduler::Valid(std::uint32_t slot, std::uint32_t generation) const {
  // Also turns away the default handle, whose slot is 0xffffffff.
  if (slot >= taskCount_) return nullptr;
  RoutineTask* t = &Task(slot);
  return t->live && t->generation == generation && !t->stopped ? t : nullptr;
}

// Takes a slot, links the run to its owner and resumes it at once, up to its first wait. A routine
// that was stopped goes on from the step it stood at.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const std::string* name) {
  if (!routine.Valid() || routine.Done()) return {};
  Routine::promise_type& rp = routine.h_.promise();
  if (rp.task) {
    logging::Warn(kTag, "routine on '{}' is already running; not started twice", owner.Name());
    // For a routine running as a step of another, this handle names the whole run it is part of.
    return rp.task->live ? RoutineHandle{rp.task->slot, rp.task->generation} : RoutineHandle{};
  }
  std::uint32_t slot;
  if (!freeTasks_.empty()) {
    slot = freeTasks_.back();
    freeTasks_.pop_back();
  } else {
    slot = taskCount_;
    // New slots are numbered in sequence, so a multiple of the chunk size means the chunks are
    // full. Adding a chunk leaves the existing tasks where they are, which the task pointers in
    // promises and parked waits rely on.
    if (slot % kTaskChunk == 0) {
      // A chunk's worth of routines at once: their predicates, frame tests and
      // places in the free list are made with it, so nothing grows before the next.
      taskChunks_.push_back(std::make_unique<RoutineTask[]>(kTaskChunk));
      predicates_.resize(predicates_.size() + kTaskChunk);
      gates_.resize(gates_.size() + kTaskChunk);
      freeTasks_.reserve(taskChunks_.size() * kTaskChunk);
    }
    ++taskCount_;
    Task(slot).slot = slot;
  }
  RoutineTask& t = Task(slot);
  t.scheduler = this;
  t.owner = &owner;
  t.name = name;
  t.live = true;
  t.finished = t.stopped = t.executing = false;
  t.wait = WaitKind::None;
  t.leaf = rp.resumeAt ? rp.resumeAt : routine.h_;
  rp.resumeAt = nullptr;
  t.root = std::move(routine);
  SetChainTask(t.leaf, &t);
  // Linked first in its owner's list.
  t.prevInOwner = kNone;
  t.nextInOwner = owner.firstTask_;
  if (owner.firstTask_ != kNone) Task(owner.firstTask_).prevInOwner = slot;
  owner.firstTask_ = slot;
  ++running_;
  // Taken before the resume, since a routine that ends before its first wait is released inside it
  // and the generation moves on. The check after it then gives the caller an empty handle.
  const RoutineHandle handle{slot, t.generation};
  Resume(t);
  return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(RoutineTask& t) {
  t.executing = true;
  t.wait = WaitKind::None;
  t.leaf.resume();
  t.executing = false;
  // A routine that stopped itself ran on to its next suspension; only now, with its coroutine
  // suspended, may its frame be destroyed. Any wait it parked on the way goes stale with the
  // release.
  if (t.finished || t.stopped) Release(t);
}

void RoutineScheduler::Unlink(RoutineTask& t) {
  // A null owner means already unlinked: StopTask unlinks first, and Release comes through here
  // again.
  if (!t.owner) return;
  if (t.prevInOwner != kNone)
    Task(t.prevInOwner).nextInOwner = t.nextInOwner;
  else
    t.owner->firstTask_ = t.nextInOwner;
  if (t.nextInOwner != kNone) Task(t.nextInOwner).prevInOwner = t.prevInOwner;
  t.prevInOwner = t.nextInOwner = kNone;
  t.owner = nullptr;
}

// Leaves the owner's list at once, but keeps the frame while the task is executing, because
// destroying a coroutine that is running is undefined. Whoever set executing releases it
// afterwards.
void RoutineScheduler::StopTask(RoutineTask& t) {
  if (!t.live || t.stopped) return;
  t.stopped = true;
  Unlink(t);
  if (!t.executing) Release(t);
}

// Ends the run and frees its slot. The steps lose their task, so the routine can be started again
// if a copy is still held elsewhere.
void RoutineScheduler::Release(RoutineTask& t) {
  Unlink(t);
  if (t.root.Valid()) {
    Routine::promise_type& rp = t.root.h_.promise();
    // Remember where it stood, so starting it again goes on from there.
    rp.resumeAt = t.finished ? nullptr : t.leaf;
    SetChainTask(t.leaf, nullptr);
    if (rp.refs == 1) {
      // Nobody can start it again: unhook the steps so their frames go with it.
      for (Routine::Handle h = t.leaf; h && h != t.root.h_;) {
        // A step may outlive the root through a copy held elsewhere, and its parent handle would
        // then point into a destroyed frame.
        Routine::Handle up = h.promise().parent;
        h.promise().parent = nullptr;
        h = up;
      }
      rp.resumeAt = nullptr;
    }
  }
  t.live = false;
  // Makes every handle, parked wait and timed entry of this run stale at once, so none has to be
  // looked for in the queues.
  ++t.generation;
  t.leaf = nullptr;
  t.name = nullptr;
  predicates_[t.slot] = nullptr;
  --running_;
  freeTasks_.push_back(t.slot);
  Routine dropped = std::move(t.root);  // frames may go here; t is already free
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (RoutineTask* t = Valid(handle.slot, handle.generation)) StopTask(*t);
}

void RoutineScheduler::Stop(Component& owner, RoutineHandle handle) {
  RoutineTask* t = Valid(handle.slot, handle.generation);
  if (t && t->owner == &owner) StopTask(*t);
}

void RoutineScheduler::Stop(Component& owner, std::string_view name) {
  for (std::uint32_t s = owner.firstTask_; s != kNone;) {
    RoutineTask& t = Task(s);
    // Read before stopping, because unlinking resets the task's own links.
    s = t.nextInOwner;
    if (t.name && *t.name == name) StopTask(t);
  }
}

void RoutineScheduler::Stop(Component& owner, const Routine& routine) {
  if (!routine.Valid()) return;
  RoutineTask* t = routine.h_.promise().task;
  // The task of any step in the chain is the run's task.
  if (t && t->owner == &owner) StopTask(*t);
}

void RoutineScheduler::StopAll(Component& owner) {
  for (std::uint32_t s = owner.firstTask_; s != kNone;) {
    RoutineTask& t = Task(s);
    s = t.nextInOwner;
    StopTask(t);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const RoutineTask* t = Valid(handle.slot, handle.generation);
  return t && !t->finished;
}

// The ready frame is the next one: a routine resumed by a timed wait in frame 10 may park here
// before the frame list is run, and must then wait for frame 11.
void RoutineScheduler::ParkFrame(RoutineTask& t) {
  // Routines that run every frame park here at every resume: straight to
  // the list, reading no clock.
  t.wait = WaitKind::Frame;
  frame_.Push({&t, t.generation, Frame() + 1});
}

void RoutineScheduler::Park(RoutineTask& t, WaitKind kind, double seconds) {
  if (kind == WaitKind::Frame) {
    ParkFrame(t);
    return;
  }
  t.wait = kind;
  const std::uint64_t ready = Frame() + 1;
  const Time& time = world_->GetTime();
  switch (kind) {
    case WaitKind::Seconds: {
      // A negative wait counts as zero. Even a zero wait, due at once, is held back by its ready
      // frame until the next frame.
      const double length = std::max(0.0, seconds);
      seconds_.Push({time.time + length, seq_++, ready, t.slot, t.generation}, length);
      break;
    }
    case WaitKind::SecondsRealtime: {
      const double length = std::max(0.0, seconds);
      realtime_.Push({time.realtimeSinceStartup + length, seq_++, ready, t.slot, t.generation}, length);
      break;
    }
    case WaitKind::EndOfFrame:
      // The ready frame is 0 because the fixed-step and end-of-frame runs do not check it; a wait
      // parked during such a run lands in the emptied list and is met by the next one.
      endOfFrame_.Push({&t, t.generation, 0});
      break;
    case WaitKind::FixedStep:
      fixed_.Push({&t, t.generation, 0});
      break;
    case WaitKind::Until:
    case WaitKind::While:
      predicate_.Push({&t, t.generation, ready});
      break;
    case WaitKind::Frame:  // parked above
    case WaitKind::FrameUntil:
    case WaitKind::None:
      break;
  }
}

void RoutineScheduler::Park(RoutineTask& t, WaitKind kind, std::function<bool()> predicate) {
  // A suspended routine has one wait at a time, so one predicate for each slot is enough.
  predicates_[t.slot] = std::move(predicate);
  Park(t, kind, 0.0);
}

void RoutineScheduler::ParkFrameUntil(RoutineTask& t, bool (*due)(const void*), const void* context) {
  gates_[t.slot] = {due, context};
  t.wait = WaitKind::FrameUntil;
  // Among the every-frame waits: asked in the order those resume.
  frame_.Push({&t, t.generation, Frame() + 1});
}

// Resumes what is due by now. Entries of runs that ended or were stopped are still in the queue
// and are skipped here.
void RoutineScheduler::RunTimed(TimedQueue& queue, double now) {
  const std::uint64_t frame = Frame();
  deferred_.clear();
  Timed e;
  while (queue.PopDue(now, e)) {
    RoutineTask* t = Valid(e.slot, e.generation);
    if (!t) continue;
    if (e.readyFrame > frame) {
      // Set aside until the loop is over: put back now, it would still be due and be popped again
      // without end.
      deferred_.push_back(e);  // parked this very frame
      continue;
    }
    Resume(*t);
  }
  for (const Timed& d : deferred_) queue.PutBack(d);
  deferred_.clear();
}

// Goes through the waits parked so far, in order, resuming those that are due and parking the rest
// again. With checkReady, a wait made in this same frame is kept for the next.
void RoutineScheduler::RunParked(ParkedList& list, ParkedList& spare, bool checkReady) {
  if (list.empty()) return;
  const std::uint64_t frame = Frame();
  spare.clear();
  spare.swap(list);  // waits parked while these run land in list, for next time
  for (const Parked& e : spare) {
    RoutineTask* t = Current(e);
    if (!t) continue;
    if (checkReady && e.readyFrame > frame) {
      list.Push(e);
      continue;
    }
    switch (t->wait) {
      case WaitKind::FrameUntil: {
        const FrameGate& gate = gates_[t->slot];
        // Parked again at its turn in the order, just where a routine that woke, looked and waited
        // another frame would land.
        if (gate.due && !Due(gate.due, gate.context)) {
          list.Push(e);
          continue;
        }
        // A test that broke its promise and ended its own routine.
        if (!Current(e)) continue;
        break;
      }
      case WaitKind::Until:
      case WaitKind::While: {
        bool holds = true;
        // While the predicate runs, a stop from inside it only marks the task; releasing it would
        // destroy the function being called. The release follows below.
        t->executing = true;
        try {
          std::function<bool()>& predicate = predicates_[t->slot];
          holds = !predicate || predicate();
        } catch (const std::exception& ex) {
          logging::Error(kTag, "a routine's wait condition threw: {}", ex.what());
        }
        t->executing = false;
        if (t->stopped) {
          Release(*t);
          continue;
        }
        const bool resume = t->wait == WaitKind::Until ? holds : !holds;
        if (!resume) {
          list.Push(e);
          continue;
        }
        // Cleared before the resume, as the routine may park on a new predicate in this slot
        // straight away.
        predicates_[t->slot] = nullptr;
        break;
      }
      default:  // a frame, a fixed step, the end of the frame: due now
        break;
    }
    Resume(*t);
  }
  spare.clear();
}

void RoutineScheduler::RunFixedStep() { RunParked(fixed_, fixedSpare_, false); }

// The order is part of the behaviour: game-time waits, real-time waits, frame waits, predicates,
// then invoked methods. A routine resumed by an earlier group does not run again in a later one,
// since what it parks is ready only next frame.
void RoutineScheduler::RunFrame() {
  const Time& time = world_->GetTime();
  RunTimed(seconds_, time.time + kDueSlack);
  RunTimed(realtime_, time.realtimeSinceStartup + kDueSlack);
  RunParked(frame_, frameSpare_, true);
  RunParked(predicate_, predicateSpare_, true);
  RunInvokes();
}

void RoutineScheduler::RunEndOfFrame() { RunParked(endOfFrame_, endSpare_, false); }

void RoutineScheduler::Clear() {
  // By index: ending a routine may start another.
  for (std::uint32_t i = 0; i < taskCount_; ++i) {
    RoutineTask& t = Task(i);
    if (t.live) {
      t.stopped = true;
      // A task still on the stack is left marked, and is released when it returns control.
      if (!t.executing) Release(t);
    }
  }
  for (std::uint32_t i = 0; i < calls_.size(); ++i)
    if (calls_[i].live) KillCall(i);
  seconds_.Clear();
  realtime_.Clear();
  invokes_.Clear();
  frame_.clear();
  predicate_.clear();
  endOfFrame_.clear();
  fixed_.clear();
}

// ---------------------------------------------------------------------------
// Timed invocation

bool RoutineScheduler::Invoke(Component& owner, const MethodEntry& method, float delay, bool repeating,
                              float rate) {
  std::uint32_t slot;
  if (!freeCalls_.empty()) {
    slot = freeCalls_.back();
    freeCalls_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(calls_.size());
    calls_.emplace_back();
  }
  // The call keeps bare pointers to the owner and the method entry, so both must stay valid until
  // it has run or been cancelled.
  Call& c = calls_[slot];
  c.owner = &owner;
  c.method = &method;
  c.repeating = repeating;
  c.rate = rate;
  c.live = true;
  c.nextInOwner = owner.firstInvoke_;
  owner.firstInvoke_ = slot;
  ++invokesPending_;
  const double length = std::max(0.0f, delay);
  invokes_.Push({world_->GetTime().time + length, seq_++, Frame() + 1, slot, c.generation}, length);
  return true;
}

// The owner's list is singly linked, so the walk follows the links themselves, from the owner's
// head on, and patches whichever one leads to this slot. The entry left in the queue goes stale
// with the generation.
void RoutineScheduler::KillCall(std::uint32_t slot) {
  Call& c = calls_[slot];
  if (!c.live) return;
  // Unlink from the owner's list.
  if (c.owner) {
    std::uint32_t* link = &c.owner->firstInvoke_;
    while (*link != kNone && *link != slot) link = &calls_[*link].nextInOwner;
    if (*link == slot) *link = c.nextInOwner;
  }
  c.live = false;
  c.owner = nullptr;
  c.method = nullptr;
  c.nextInOwner = kNone;
  ++c.generation;
  --invokesPending_;
  freeCalls_.push_back(slot);
}

void RoutineScheduler::CancelInvoke(Component& owner, std::string_view name) {
  for (std::uint32_t s = owner.firstInvoke_; s != kNone;) {
    // Read first, because KillCall clears the link.
    const std::uint32_t next = calls_[s].nextInOwner;
    if (calls_[s].method->name == name) KillCall(s);
    s = next;
  }
}

void RoutineScheduler::CancelInvokes(Component& owner) {
  while (owner.firstInvoke_ != kNone) KillCall(owner.firstInvoke_);
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
  for (std::uint32_t s = owner.firstInvoke_; s != kNone; s = calls_[s].nextInOwner)
    if (calls_[s].method->name == name) return true;
  return false;
}

bool RoutineScheduler::IsInvoking(const Component& owner) const { return owner.firstInvoke_ != kNone; }

// Calls the methods that are due, one-shot and repeating. Both deferred and repeating entries
// return to the queue only after the loop, which keeps each call to one run per frame.
void RoutineScheduler::RunInvokes() {
  const double now = world_->GetTime().time + kDueSlack;
  const std::uint64_t frame = Frame();
  deferred_.clear();
  repeats_.clear();
  const auto live = [this](const Timed& t) {
    return t.slot < calls_.size() && calls_[t.slot].live && calls_[t.slot].generation == t.generation;
  };
  Timed e;
  while (invokes_.PopDue(now, e)) {
    if (!live(e)) continue;
    if (e.readyFrame > frame) {
      deferred_.push_back(e);
      continue;
    }
    Call& c = calls_[e.slot];
    // Copied out because KillCall clears both fields, and because the method may add calls and so
    // move the storage that c refers to.
    Component* owner = c.owner;
    const MethodEntry* method = c.method;
    if (!c.repeating) {
      // Freed before the method runs, so the method finds itself no longer pending and may invoke
      // itself anew.
      KillCall(e.slot);
    } else {
      // Next due time counted from this one, at most once per frame.
      e.due = c.rate > 0.0 ? e.due + c.rate : now;
      // With a rate of 0.1, a call due at 2.0 but run at 2.35 is next due at 2.1, not 2.45. It is
      // already late, so it runs in the next frame, and missed calls are made up one per frame.
      e.readyFrame = frame + 1;
      e.seq = seq_++;
      repeats_.push_back(e);
    }
    owner->CallEntry(*method, Arg{});
  }
  // Checked again, since a method called in the loop may have cancelled these; a repeating call
  // can end itself this way.
  for (const Timed& d : deferred_)
    if (live(d)) invokes_.PutBack(d);
  for (const Timed& r : repeats_)
    if (live(r)) invokes_.Push(r, std::max(0.0, calls_[r.slot].rate));
  deferred_.clear();
  repeats_.clear();
}

}  // namespace engine
