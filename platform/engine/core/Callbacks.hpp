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
// box each), removed ones leave their room for reuse, and a member function
// is held without a std::function, so that, once the list has grown, adding
// allocates nothing (a lambda still does when its captures exceed
// std::function's small buffer).
template <class... Args>
class Callbacks {
 public:
  using Fn = std::function<void(Args...)>;

  Callbacks() = default;
  Callbacks(const Callbacks&) {}
  Callbacks& operator=(const Callbacks&) { return *this; }
  Callbacks(Callbacks&&) noexcept = default;
  Callbacks& operator=(Callbacks&&) noexcept = default;

  CallbackId Add(Fn fn) {
    if (!fn) return 0;
    std::unique_ptr<Fn> box;
    if (spareFns_.empty()) {
      box = std::make_unique<Fn>(std::move(fn));
    } else {
      box = std::move(spareFns_.back());
      spareFns_.pop_back();
      *box = std::move(fn);
    }
    Entry& e = NewEntry();
    e.fn = std::move(box);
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
    for (Entry& e : entries_) {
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
    const std::size_t n = entries_.size();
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

  bool Empty() const { return Count() == 0; }
  std::size_t Count() const { return entries_.size() - removed_; }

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
  Entry& NewEntry() {
    Entry& e = entries_.emplace_back();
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
    for (Entry& e : entries_)
      if (!e.removed && pred(e)) Drop(e);
    if (--depth_ == 0 && removed_ > 0) Compact();
  }
  void Compact() {
    std::size_t w = 0;
    for (std::size_t r = 0; r < entries_.size(); ++r) {
      Entry& e = entries_[r];
      if (e.removed) {
        // Emptied now, so what it held (captures, the owner) goes at once;
        // the box waits for the next lambda.
        if (e.fn) {
          *e.fn = nullptr;
          spareFns_.push_back(std::move(e.fn));
        }
        e.owner = Ref<const Trackable>();
        continue;
      }
      if (w != r) entries_[w] = std::move(e);
      ++w;
    }
    entries_.resize(w);
    removed_ = 0;
  }

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Fn>> spareFns_;
  CallbackId nextId_ = 1;
  std::size_t removed_ = 0;
  int depth_ = 0;
};

}  // namespace engine
