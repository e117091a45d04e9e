#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "orvane/common/core/MessengerInternal.hpp"
#include "orvane/common/core/MessengerMode.hpp"

namespace orvane::common {

// The string-keyed message bus of the current world, with zero to three typed
// arguments: Messenger<>::Broadcast("GameplayInitialized"),
// Messenger<CharacterCache*>::AddListener("OnCharacterDeath", this, &Me::OnDeath).
//
// Handlers run at once, in the order they were added. A handler returning a
// value (a function handler) is only called by the reply form of Broadcast,
// which hands each result to the reply callback before the next handler runs.
// Listeners are removed by the same function pointer, the same (object,
// member function) pair, or the id returned when a callable was added.
// Owners remove their handlers themselves (mediators do it on disable); a
// member handler of an engine object or component that was destroyed first
// is skipped rather than called. A lambda capturing an owner is the owner's
// to remove.
template <class... Args>
class Messenger {
  static_assert(sizeof...(Args) <= 3, "the bus carries at most three arguments");

 public:
  // Procedure or function handler, by its return type R.
  template <class R>
  static MessengerStatus AddListener(std::string_view eventType, R (*handler)(Args...)) {
    if (!handler) return {};
    return Table().AddListener(eventType, SignatureOf<R(Args...)>(), HandlerKey::Of(nullptr, handler),
                               Wrap<R>(handler));
  }
  template <class Owner, class R>
  static MessengerStatus AddListener(std::string_view eventType, Owner* owner, R (Owner::*handler)(Args...)) {
    engine::Trackable* tracked = nullptr;
    if constexpr (std::is_base_of_v<engine::Trackable, Owner>) tracked = owner;
    return Table().AddListener(eventType, SignatureOf<R(Args...)>(), HandlerKey::Of(owner, handler),
                               Wrap<R>([owner, handler](Args... args) -> R {
                                 return (owner->*handler)(std::forward<Args>(args)...);
                               }),
                               tracked);
  }
  // Any other callable (a lambda): remove it by the returned id.
  template <class F>
  requires(std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>>) static MessengerStatus
      AddListener(std::string_view eventType, F&& handler) {
    using R = std::invoke_result_t<F&, Args...>;
    HandlerKey key;
    key.byId = true;
    return Table().AddListener(eventType, SignatureOf<R(Args...)>(), key, Wrap<R>(std::forward<F>(handler)));
  }

  template <class R>
  static MessengerStatus RemoveListener(std::string_view eventType, R (*handler)(Args...)) {
    return Table().RemoveListener(eventType, SignatureOf<R(Args...)>(), HandlerKey::Of(nullptr, handler));
  }
  template <class Owner, class R>
  static MessengerStatus RemoveListener(std::string_view eventType, Owner* owner,
                                        R (Owner::*handler)(Args...)) {
    return Table().RemoveListener(eventType, SignatureOf<R(Args...)>(), HandlerKey::Of(owner, handler));
  }
  static MessengerStatus RemoveListener(std::string_view eventType, ListenerId id) {
    return Table().RemoveListener(eventType, id);
  }

  // Calls every procedure handler of the name.
  static MessengerStatus Broadcast(std::string_view eventType, Args... args) {
    MessengerInternal& table = Table();
    return BroadcastIn(table, eventType, table.DefaultMode(), args...);
  }
  static MessengerStatus Broadcast(std::string_view eventType, Args... args, MessengerMode mode) {
    return BroadcastIn(Table(), eventType, mode, args...);
  }

  // Calls every function handler of the name; each result goes to returnCall.
  template <class R, class ReturnCall>
  requires std::is_invocable_v<ReturnCall&, R>
  static MessengerStatus Broadcast(std::string_view eventType, Args... args, ReturnCall&& returnCall) {
    MessengerInternal& table = Table();
    return BroadcastReplyIn<R>(table, eventType, table.DefaultMode(), returnCall, args...);
  }
  template <class R, class ReturnCall>
  requires std::is_invocable_v<ReturnCall&, R>
  static MessengerStatus Broadcast(std::string_view eventType, Args... args, ReturnCall&& returnCall,
                                   MessengerMode mode) {
    return BroadcastReplyIn<R>(Table(), eventType, mode, returnCall, args...);
  }

 private:
  static MessengerInternal& Table() { return MessengerInternal::Current(); }

  template <class R, class F>
  static std::shared_ptr<const void> Wrap(F&& f) {
    return std::make_shared<const std::function<R(Args...)>>(std::forward<F>(f));
  }

  static MessengerStatus BroadcastIn(MessengerInternal& table, std::string_view eventType, MessengerMode mode,
                                     Args&... args) {
    MessengerStatus status;
    const MessengerInternal::Snapshot snapshot =
        table.GetInvocationList(eventType, SignatureOf<void(Args...)>(), mode, status);
    if (!snapshot) return status;
    for (const MessengerInternal::Handler& h : *snapshot) {
      if (h.Callable()) (*static_cast<const std::function<void(Args...)>*>(h.call.get()))(args...);
    }
    return status;
  }

  template <class R, class ReturnCall>
  static MessengerStatus BroadcastReplyIn(MessengerInternal& table, std::string_view eventType,
                                          MessengerMode mode, ReturnCall& returnCall, Args&... args) {
    MessengerStatus status;
    const MessengerInternal::Snapshot snapshot =
        table.GetInvocationList(eventType, SignatureOf<R(Args...)>(), mode, status);
    if (!snapshot) return status;
    for (const MessengerInternal::Handler& h : *snapshot) {
      if (h.Callable()) returnCall((*static_cast<const std::function<R(Args...)>*>(h.call.get()))(args...));
    }
    return status;
  }
};

}  // namespace orvane::common
