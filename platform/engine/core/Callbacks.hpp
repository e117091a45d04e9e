#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.hpp"

namespace engine {

// Id of one entry of a callback list; 0 is never handed out.
using CallbackId = std::uint64_t;

// A list of callbacks invoked in the order they were added. Adding or removing
// while it invokes is safe: a callback added during an invoke first runs on the
// next one, a removed one does not run again. Copying a list gives an empty one:
// a copied component does not inherit who listens to the original.
//
// Components subscribe on enable and unsubscribe on disable, so pooled
// objects add and remove the same entries over and over. The entries sit side
// by side in one vector (an invoke reads them in a row instead of chasing a
// box each), removed ones stay in its storage behind the live ones for reuse,
// with a lambda's box, and a member function is held without a std::function,
// so that, once the list has grown, adding and removing allocate nothing (a
// lambda still does when its captures exceed std::function's small buffer).
template <class... Args>
class Callbacks {
 public:
  using Fn = std::function<void(Args...)>;

  Callbacks() = default;
  Callbacks(const Callbacks&) {}
  Callbacks& operator=(const Callbacks&) { return *this; }
  Callbacks(Callbacks&& o) noexcept
      : entries_(std::move(o.entries_)),
        live_(std::exchange(o.live_, 0)),
        nextId_(o.nextId_),
        removed_(std::exchange(o.removed_, 0)),
        depth_(o.depth_) {}
  Callbacks& operator=(Callbacks&& o) noexcept {
    entries_ = std::move(o.entries_);
    live_ = std::exchange(o.live_, 0);
    nextId_ = o.nextId_;
    removed_ = std::exchange(o.removed_, 0);
    depth_ = o.depth_;
    return *this;
  }

  CallbackId Add(Fn fn) {
    if (!fn) return 0;
    Entry& e = NewEntry();
    if (e.fn)
      *e.fn = std::move(fn);
    else
      e.fn = std::make_unique<Fn>(std::move(fn));
    return e.id;
  }

  // A member function of an object or component: skipped, and dropped, once
  // the owner is destroyed, so a forgotten Remove never calls into freed memory.
  template <class Owner, class R, class... P>
  CallbackId Add(Owner* owner, R (Owner::*method)(P...)) {
    if (!owner) return 0;
    return AddMember<Owner>(owner, method);
  }

  template <class Owner, class R, class... P>
  CallbackId Add(const Owner* owner, R (Owner::*method)(P...) const) {
    if (!owner) return 0;
    return AddMember<const Owner>(owner, method);
  }

  // Removing an id that is not in the list does nothing.
  void Remove(CallbackId id) {
    for (std::size_t i = 0; i < live_; ++i) {
      Entry& e = entries_[i];
      if (e.id == id && !e.removed) {
        Drop(e);
        return;
      }
    }
  }

  // Removes every member-function entry of this owner.
  void RemoveOwner(const Trackable* owner) {
    if (!owner) return;
    DropWhere([owner](const Entry& e) { return e.owner.Get() == owner; });
  }

  void Clear() {
    DropWhere([](const Entry&) { return true; });
  }

  void Invoke(Args... args) {
    const std::size_t n = live_;
    ++depth_;
    for (std::size_t i = 0; i < n; ++i) {
      // Looked up by index each time: a callback that adds to the list may
      // move the entries. Compacting waits until no invoke runs.
      Entry& e = entries_[i];
      if (e.removed) continue;
      if (e.owner.Expired()) {
        Drop(e);
        continue;
      }
      if (e.member.call) {
        // A copy, since the entry may move while the member runs.
        const Member m = e.member;
        m.call(m, args...);
      } else {
        // Boxed, so the function stays in place even if it adds to or
        // clears the list.
        Fn& fn = *e.fn;
        fn(args...);
      }
    }
    if (--depth_ == 0 && removed_ > 0) Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  // Room for `n` entries at once, made now, each with a box for a lambda: a
  // list that will be listened to in play takes its listeners without
  // allocating.
  void Reserve(std::size_t n) {
    entries_.reserve(n);
    while (entries_.size() < n) entries_.emplace_back().fn = std::make_unique<Fn>();
  }

  bool Empty() const { return Count() == 0; }
  std::size_t Count() const { return live_ - removed_; }

 private:
  // A member function and its object, called through a function made for
  // that owner type.
  struct Member {
    void (*call)(const Member&, Args...) = nullptr;
    const void* object = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
  };
  struct Entry {
    CallbackId id = 0;
    Member member;
    Ref<const Trackable> owner;
    std::unique_ptr<Fn> fn;
    bool removed = false;
  };

  template <class Owner, class Method>
  CallbackId AddMember(Owner* owner, Method method) {
    static_assert(sizeof(Method) <= sizeof(Member::method), "member function pointer too large");
    Entry& e = NewEntry();
    e.member.object = owner;
    std::memcpy(e.member.method, &method, sizeof method);
    e.member.call = [](const Member& m, Args... a) {
      Method held;
      std::memcpy(&held, m.method, sizeof held);
      (static_cast<Owner*>(const_cast<void*>(m.object))->*held)(std::forward<Args>(a)...);
    };
    if constexpr (std::is_base_of_v<Trackable, std::remove_const_t<Owner>>)
      e.owner = Ref<const Trackable>(owner);
    return e.id;
  }
  // Slots past `live_` are emptied ones, kept for reuse.
  Entry& NewEntry() {
    if (live_ == entries_.size()) entries_.emplace_back();
    Entry& e = entries_[live_++];
    e.id = nextId_++;
    return e;
  }
  void Drop(Entry& e) {
    e.removed = true;
    ++removed_;
    if (depth_ == 0) Compact();
  }
  // Drops many entries in one walk; compacting waits until the walk is over,
  // as it moves the entries the walk is reading.
  template <class Pred>
  void DropWhere(Pred pred) {
    ++depth_;
    for (std::size_t i = 0; i < live_; ++i)
      if (Entry& e = entries_[i]; !e.removed && pred(e)) Drop(e);
    if (--depth_ == 0 && removed_ > 0) Compact();
  }
  // Moves the live entries to the front in their order, swapping the
  // removed ones behind them; nothing is allocated or freed.
  void Compact() {
    std::size_t w = 0;
    for (std::size_t r = 0; r < live_; ++r) {
      if (entries_[r].removed) continue;
      if (w != r) std::swap(entries_[w], entries_[r]);
      ++w;
    }
    for (std::size_t i = w; i < live_; ++i) {
      // Emptied now, so what it held (captures, the owner) goes at once;
      // a lambda's box waits in its slot for the next one.
      Entry& e = entries_[i];
      if (e.fn) *e.fn = nullptr;
      e.member = Member{};
      e.owner = Ref<const Trackable>();
      e.removed = false;
    }
    live_ = w;
    removed_ = 0;
  }

  // Live entries (some maybe removed during an invoke) in [0, live_).
  std::vector<Entry> entries_;
  std::size_t live_ = 0;
  CallbackId nextId_ = 1;
  std::size_t removed_ = 0;
  int depth_ = 0;
};

}  // namespace engine
