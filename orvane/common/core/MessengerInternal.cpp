#include "orvane/common/core/MessengerInternal.hpp"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/World.hpp"
#include "log/Log.hpp"

namespace orvane::common {

namespace detail {
std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}
}  // namespace detail

MessengerInternal& MessengerInternal::Current() { return engine::World::Get().Service<MessengerInternal>(); }

MessengerStatus MessengerInternal::Fail(MessengerError error, std::string message) {
  logging::Error("messenger", "{}", message);
  MessengerStatus status;
  status.error = error;
  status.message = std::move(message);
  return status;
}

MessengerInternal::HandlerList& MessengerInternal::Writable(Entry& entry) {
  if (!entry.handlers) {
    entry.handlers = std::make_shared<HandlerList>();
  } else if (entry.handlers.use_count() > 1) {
    // A broadcast is walking this list: leave it its snapshot.
    entry.handlers = std::make_shared<HandlerList>(*entry.handlers);
  }
  return *entry.handlers;
}

MessengerStatus MessengerInternal::AddListener(std::string_view eventType,
                                               const MessengerSignature& signature, HandlerKey key,
                                               std::shared_ptr<const void> call, engine::Trackable* owner) {
  auto it = table_.find(eventType);
  if (it != table_.end() && it->second.signature != &signature) {
    return Fail(
        MessengerError::ListenerException,
        fmt::format("Attempting to add listener with inconsistent signature for event type {}. Current "
                    "listeners have type {} and listener being added has type {}",
                    eventType, it->second.signature->name, signature.name));
  }
  if (it == table_.end()) it = table_.emplace(std::string(eventType), Entry{&signature, nullptr}).first;
  const ListenerId id = nextId_++;
  if (key.byId) key = HandlerKey::OfId(id);
  Handler handler{key, id, std::move(call)};
  if (owner) {
    handler.owner = engine::Ref<engine::Trackable>(owner);
    handler.watchesOwner = true;
  }
  Writable(it->second).push_back(std::move(handler));
  MessengerStatus status;
  status.id = id;
  return status;
}

MessengerStatus MessengerInternal::RemoveListener(std::string_view eventType,
                                                  const MessengerSignature& signature,
                                                  const HandlerKey& key) {
  auto it = table_.find(eventType);
  if (it == table_.end()) {
    return Fail(MessengerError::ListenerException,
                fmt::format("Attempting to remove listener for type {} but Messenger doesn't know about this "
                            "event type.",
                            eventType));
  }
  Entry& entry = it->second;
  if (!entry.handlers || entry.handlers->empty()) {
    return Fail(
        MessengerError::ListenerException,
        fmt::format("Attempting to remove listener with for event type {} but current listener is null.",
                    eventType));
  }
  if (entry.signature != &signature) {
    return Fail(
        MessengerError::ListenerException,
        fmt::format("Attempting to remove listener with inconsistent signature for event type {}. Current "
                    "listeners have type {} and listener being removed has type {}",
                    eventType, entry.signature->name, signature.name));
  }
  const HandlerList& current = *entry.handlers;
  for (std::size_t i = current.size(); i-- > 0;) {
    if (current[i].key == key) {
      HandlerList& list = Writable(entry);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  if (entry.handlers->empty()) table_.erase(it);  // frees the name's signature
  return {};
}

MessengerStatus MessengerInternal::RemoveListener(std::string_view eventType, ListenerId id) {
  auto it = table_.find(eventType);
  if (it == table_.end()) {
    return Fail(MessengerError::ListenerException,
                fmt::format("Attempting to remove listener for type {} but Messenger doesn't know about this "
                            "event type.",
                            eventType));
  }
  const MessengerSignature& signature = *it->second.signature;
  return RemoveListener(eventType, signature, HandlerKey::OfId(id));
}

MessengerInternal::Snapshot MessengerInternal::GetInvocationList(std::string_view eventType,
                                                                 const MessengerSignature& signature,
                                                                 MessengerMode mode,
                                                                 MessengerStatus& status) const {
  auto it = table_.find(eventType);
  if (it == table_.end()) {
    if (mode == MessengerMode::REQUIRE_LISTENER) {
      status = Fail(MessengerError::BroadcastException,
                    fmt::format("Broadcasting message {} but no listener found.", eventType));
    }
    return nullptr;
  }
  if (it->second.signature != &signature || !it->second.handlers) {
    status = Fail(MessengerError::BroadcastException,
                  fmt::format("Broadcasting message {} but listeners have a different signature than the "
                              "broadcaster.",
                              eventType));
    return nullptr;
  }
  return it->second.handlers;
}

std::size_t MessengerInternal::ListenerCount(std::string_view eventType) const {
  auto it = table_.find(eventType);
  return (it == table_.end() || !it->second.handlers) ? 0 : it->second.handlers->size();
}

}  // namespace orvane::common
