#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Trackable.hpp"
#include "orvane/common/core/MessengerMode.hpp"

namespace orvane::common {

using ListenerId = std::uint64_t;

// The two ways the bus refuses a call. They are reported as values (and an
// error log line under "messenger"), never thrown, so a mistake in one
// component's wiring cannot unwind through another's frame.
enum class MessengerError : std::uint8_t {
  None = 0,
  ListenerException,   // add/remove with a wrong signature or unknown name
  BroadcastException,  // required listener missing, or signature mismatch
};

struct MessengerStatus {
  MessengerError error = MessengerError::None;
  std::string message;  // empty on success, so success never allocates
  ListenerId id = 0;    // of the listener added by AddListener

  bool Ok() const { return error == MessengerError::None; }
  explicit operator bool() const { return Ok(); }
};

// The handler type of an event name: argument types and return type.
struct MessengerSignature {
  std::string name;  // readable, for the error messages
};

namespace detail {
std::string DemangledTypeName(const std::type_info& type);
}  // namespace detail

template <class Sig>
const MessengerSignature& SignatureOf() {
  static const MessengerSignature signature{detail::DemangledTypeName(typeid(Sig))};
  return signature;
}

// What identifies a handler for removal: a free function pointer, an
// (object, member function) pair, or the id handed out for a callable.
struct HandlerKey {
  static constexpr std::size_t kFnBytes = 2 * sizeof(void*);
  const void* owner = nullptr;
  std::array<unsigned char, kFnBytes> fn{};
  bool byId = false;

  bool operator==(const HandlerKey&) const = default;

  template <class Fn>
  static HandlerKey Of(const void* owner, Fn fnPointer) {
    static_assert(sizeof(Fn) <= kFnBytes, "function pointer larger than expected");
    HandlerKey key;
    key.owner = owner;
    std::memcpy(key.fn.data(), &fnPointer, sizeof(Fn));
    return key;
  }
  static HandlerKey OfId(ListenerId id) {
    HandlerKey key = Of(nullptr, id);
    key.byId = true;
    return key;
  }
};

// The per-world table behind the Messenger front ends: event name -> the
// ordered handlers of one signature. A broadcast works on a snapshot of the
// list (a shared, copy-on-write vector), so handlers added or removed while it
// runs take effect from the next broadcast on, without copying anything when
// nobody changes the list.
class MessengerInternal {
 public:
  struct Handler {
    HandlerKey key;
    ListenerId id = 0;
    std::shared_ptr<const void> call;  // a std::function of the entry's signature
    // For a member handler of an engine object or component: its owner. A
    // handler whose owner was destroyed without removing it is skipped
    // instead of being called on freed memory.
    engine::Ref<engine::Trackable> owner;
    bool watchesOwner = false;

    bool Callable() const { return !watchesOwner || owner.Get() != nullptr; }
  };
  using HandlerList = std::vector<Handler>;
  using Snapshot = std::shared_ptr<const HandlerList>;

  // The table of the current engine::World.
  static MessengerInternal& Current();

  MessengerMode DefaultMode() const { return defaultMode_; }
  void SetDefaultMode(MessengerMode mode) { defaultMode_ = mode; }

  MessengerStatus AddListener(std::string_view eventType, const MessengerSignature& signature, HandlerKey key,
                              std::shared_ptr<const void> call, engine::Trackable* owner = nullptr);
  MessengerStatus RemoveListener(std::string_view eventType, const MessengerSignature& signature,
                                 const HandlerKey& key);
  // Removes the listener with this id whatever its signature.
  MessengerStatus RemoveListener(std::string_view eventType, ListenerId id);

  // Steps 1 and 2 of a broadcast: the mode check, then the snapshot of
  // handlers (empty when nobody listens). On failure `status` is set.
  Snapshot GetInvocationList(std::string_view eventType, const MessengerSignature& signature,
                             MessengerMode mode, MessengerStatus& status) const;

  bool HasListeners(std::string_view eventType) const { return table_.find(eventType) != table_.end(); }
  std::size_t ListenerCount(std::string_view eventType) const;

 private:
  struct Entry {
    const MessengerSignature* signature = nullptr;
    std::shared_ptr<HandlerList> handlers;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Makes the entry's list safe to change while a broadcast holds a snapshot.
  static HandlerList& Writable(Entry& entry);
  static MessengerStatus Fail(MessengerError error, std::string message);

  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> table_;
  MessengerMode defaultMode_ = MessengerMode::DONT_REQUIRE_LISTENER;
  ListenerId nextId_ = 1;
};

}  // namespace orvane::common
