#pragma once
#include <cstddef>
#include <cstdint>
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
    const CallbackId id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(fn), {}, false}));
    return id;
  }

  // A member function of an object or component: skipped, and dropped, once
  // the owner is destroyed, so a forgotten Remove never calls into freed memory.
  template <class Owner, class R, class... P>
  CallbackId Add(Owner* owner, R (Owner::*method)(P...)) {
    if (!owner) return 0;
    const CallbackId id = Add([owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); });
    if constexpr (std::is_base_of_v<Trackable, Owner>) entries_.back()->owner = Ref<const Trackable>(owner);
    return id;
  }

  template <class Owner, class R, class... P>
  CallbackId Add(const Owner* owner, R (Owner::*method)(P...) const) {
    if (!owner) return 0;
    const CallbackId id = Add([owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); });
    if constexpr (std::is_base_of_v<Trackable, Owner>) entries_.back()->owner = Ref<const Trackable>(owner);
    return id;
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
      e.fn(args...);
    }
    if (--depth_ == 0 && removed_ > 0) Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  bool Empty() const { return Count() == 0; }
  std::size_t Count() const { return entries_.size() - removed_; }

 private:
  struct Entry {
    CallbackId id;
    Fn fn;
    Ref<const Trackable> owner;
    bool removed;
  };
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
    for (std::size_t r = 0; r < entries_.size(); ++r)
      if (!entries_[r]->removed) {
        if (w != r) entries_[w] = std::move(entries_[r]);
        ++w;
      }
    entries_.resize(w);
    removed_ = 0;
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  CallbackId nextId_ = 1;
  std::size_t removed_ = 0;
  int depth_ = 0;
};

}  // namespace engine
