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
// objects add and remove the same entries over and over: removed entries are
// kept for reuse, and a member function is held without a std::function, so
// that, once the list has grown, adding allocates nothing (a lambda still
// does when its captures exceed std::function's small buffer).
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
    Entry& e = NewEntry();
    e.fn = std::move(fn);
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
    for (auto& e : entries_) {
      if (e->id == id && !e->removed) {
        Drop(*e);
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
      // Entries are boxed and only freed when no invoke runs, so the callback
      // stays in place even if it adds to or clears the list.
      Entry& e = *entries_[i];
      if (e.removed) continue;
      if (e.owner.Expired()) {
        Drop(e);
        continue;
      }
      if (e.member.call)
        e.member.call(e.member, args...);
      else
        e.fn(args...);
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
    alignas(std::max_align_t) unsigned char method[2 * sizeof(void*)] = {};
  };
  struct Entry {
    CallbackId id = 0;
    Fn fn;
    Member member;
    Ref<const Trackable> owner;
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
    std::unique_ptr<Entry> box;
    if (spare_.empty()) {
      box = std::make_unique<Entry>();
    } else {
      box = std::move(spare_.back());
      spare_.pop_back();
    }
    box->id = nextId_++;
    entries_.push_back(std::move(box));
    return *entries_.back();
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
    for (auto& e : entries_)
      if (!e->removed && pred(*e)) Drop(*e);
    if (--depth_ == 0 && removed_ > 0) Compact();
  }
  void Compact() {
    std::size_t w = 0;
    for (std::size_t r = 0; r < entries_.size(); ++r) {
      if (!entries_[r]->removed) {
        if (w != r) entries_[w] = std::move(entries_[r]);
        ++w;
        continue;
      }
      // Emptied now, so what it held (captures, the owner) goes at once.
      Entry& e = *entries_[r];
      e.fn = nullptr;
      e.member = Member{};
      e.owner = Ref<const Trackable>();
      e.removed = false;
      spare_.push_back(std::move(entries_[r]));
    }
    entries_.resize(w);
    removed_ = 0;
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> spare_;
  CallbackId nextId_ = 1;
  std::size_t removed_ = 0;
  int depth_ = 0;
};

}  // namespace engine
