/*
 * Gathers the values of this device's serialisables into one flat array, raises it as an event at
 * a steady pace, and deals arriving arrays out again by id. Sending runs from SendCor through Send
 * to BuildContent, receiving from OnEvent to Receive, and both meet in the table of ids. The two
 * directions call the same OnNetworkSerialize, each with its own stream, so a serialisable must
 * read exactly the values it writes, in the same order. OnCreate has to run before anything is
 * registered, unregistered or sent.
 */
#include "orvane/network/NetworkLowRateSyncManager.hpp"

#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/network/INetworkSerializable.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkLowRateSyncManager);
ENGINE_TYPE(NetworkLowRateSyncManager);

namespace {
constexpr const char* kLowRateSyncTag = "network";
constexpr const char* kNotInitialized = "NetworkLowRateSyncManager is not initialized yet.";
}  // namespace

void NetworkLowRateSyncManager::OnCreate() {
  // A missing entry still uses up its number, so the entries after it keep the ids they have on
  // the other devices. With three containers and the second empty, the table holds 0, a null at 1,
  // and 2, and nextId_ ends at 3.
  for (const INetworkSerializableContainer& container : registeredBehaviours) {
    if (!container.Result())
      logging::Error(kLowRateSyncTag,
                     "NetworkLowRateSyncManager: fixed serialisable {} is missing; its id stays empty",
                     nextId_);
    serializables_[nextId_++] = container.Result();
  }
  // A busy room's turn (every player's far state and the owned animals'),
  // with room to keep its arrays and bytes, made now rather than in play.
  constexpr std::size_t kTurnValues = 256;
  writeStream_.Reserve(kTurnValues);
  initialized_ = true;
}

bool NetworkLowRateSyncManager::RegisterSerializable(INetworkSerializable* serializable, int id) {
  if (!initialized_) {
    logging::Error(kLowRateSyncTag, kNotInitialized);
    return false;
  }
  // After three fixed entries nextId_ is 3, so a clash on id 2 is logged as an error and one on 40
  // as a warning.
  auto [it, added] = spareNodes_.Emplace(serializables_, id, serializable);
  if (added) return true;
  // A view id that meets a fixed serialisable's id would mix two streams.
  if (id < nextId_)
    logging::Error(kLowRateSyncTag, "NetworkLowRateSyncManager already contains serializable with id: {}",
                   id);
  else
    logging::Warn(kLowRateSyncTag, "NetworkLowRateSyncManager already contains serializable with id: {}", id);
  return false;
}

// The table holds plain pointers that later sends and receives call through, so an object has to
// be unregistered before it is destroyed.
void NetworkLowRateSyncManager::UnregisterSerializable(int id) {
  if (!initialized_) {
    logging::Error(kLowRateSyncTag, kNotInitialized);
    return;
  }
  auto it = serializables_.find(id);
  if (it == serializables_.end()) {
    logging::Warn(kLowRateSyncTag, "NetworkLowRateSyncManager does not contain serializable with id: {}", id);
    return;
  }
  spareNodes_.Erase(serializables_, it);
}

void NetworkLowRateSyncManager::OnEnable() {
  if (rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld()))
    eventHandler_ = client->AddEventHandler(
        [this](std::uint8_t code, const rooms::Value& content, int) { OnEvent(code, content); });
  // Another player's character has just been made here: that player has
  // come in, and what it learns only from this stream (the others' far
  // positions, damage shares, owned animals' state) goes to it at once,
  // not at the next period.
  playerAddedId_ =
      common::CharacterCaches::Instance()->OnPlayerCacheAdded.Add([this](common::CharacterCache* c) {
        // Only a flag is set here; SendCor sees it on its next check, so several characters
        // appearing together lead to one early send.
        if (c && !c->IsMine()) sendSoon_ = true;
      });
  StartRoutine(SendCor());
}

void NetworkLowRateSyncManager::OnDisable() {
  if (rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld()); client && eventHandler_)
    client->RemoveEventHandler(eventHandler_);
  eventHandler_ = 0;
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnPlayerCacheAdded.Remove(playerAddedId_);
  playerAddedId_ = 0;
  StopAllRoutines();
}

engine::Routine NetworkLowRateSyncManager::SendCor() {
  while (true) {
    const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
    const rooms::Room* room = client ? client->CurrentRoom() : nullptr;
    if (room && room->PlayerCount() > 1) Send();
    sendSoon_ = false;
    // The period counts from this pass, early or not: with a period of 1, a pass at 12.0 sets
    // 13.0, and an early one at 12.3 sets 13.3. The wait below comes before the test, so passes
    // stay a frame apart even with a period of 0.
    nextSend_ = GetWorld().GetTime().time + syncPeriod;
    do {
      co_await engine::WaitFrame{};
    } while (!SendDue());
  }
}

void NetworkLowRateSyncManager::Send() {
  if (!initialized_) {
    logging::Error(kLowRateSyncTag, kNotInitialized);
    return;
  }
  rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  if (!client) return;
  BuildContent();
  // The stream's own values go out and come back, their room with them.
  rooms::Value content = writeStream_.ShipValues();
  client->RaiseEvent(kEventCode, content, rooms::RaiseOptions{}, false);
  writeStream_.TakeBack(content);
}

// Lengths are known only after each contribution has written, so zeros hold their places first. If
// id 0 writes three values and id 7 two, the array is [2, 0, 3, a, b, c, 7, 2, d, e] with length
// slots 2 and 7; the first length is (7 - 1) - 2 - 1 = 3, the last 10 - 7 - 1 = 2. The returned
// reference shows the stream's own array, which the next build overwrites.
const rooms::Value::Array& NetworkLowRateSyncManager::BuildContent() {
  writeStream_.Reset();
  writeStream_.Write(std::int32_t{0});  // N, filled in below
  lengthSlots_.clear();
  for (auto& [id, serializable] : serializables_) {
    if (!serializable || !serializable->SendEnabled()) continue;
    writeStream_.Write(std::int32_t{id});
    const std::size_t slot = writeStream_.Count();
    writeStream_.Write(std::int32_t{0});  // L, filled in below
    serializable->OnNetworkSerialize(writeStream_);
    lengthSlots_.push_back(slot);
  }
  rooms::Value::Array& values = writeStream_.MutableValues();
  values[0] = static_cast<std::int32_t>(lengthSlots_.size());
  for (std::size_t k = 0; k < lengthSlots_.size(); ++k) {
    const std::size_t end = k + 1 < lengthSlots_.size() ? lengthSlots_[k + 1] - 1 : values.size();
    values[lengthSlots_[k]] = static_cast<std::int32_t>(end - lengthSlots_[k] - 1);
  }
  return values;
}

void NetworkLowRateSyncManager::OnEvent(std::uint8_t code, const rooms::Value& content) {
  if (code == kEventCode) Receive(content);
}

void NetworkLowRateSyncManager::Receive(const rooms::Value& content) {
  const rooms::Value::Array* values = content.As<rooms::Value::Array>();
  if (!values) {
    logging::Warn(kLowRateSyncTag, "low-rate event: content is {}, not an array; dropped",
                  rooms::ValueKindName(content.Kind()));
    return;
  }
  const std::int32_t* n = values->empty() ? nullptr : (*values)[0].As<std::int32_t>();
  if (!n) {
    logging::Warn(kLowRateSyncTag, "low-rate event: no count; dropped");
    return;
  }
  std::size_t at = 1;
  for (std::int32_t k = 0; k < *n; ++k) {
    const std::int32_t* id = at + 1 < values->size() ? (*values)[at].As<std::int32_t>() : nullptr;
    const std::int32_t* length = id ? (*values)[at + 1].As<std::int32_t>() : nullptr;
    const std::size_t start = at + 2;
    // A null length also covers a missing id, and is tested first because start may then lie past
    // the end and the subtraction would wrap. With 10 values and start 8, a length of 2 passes and
    // 3 does not. Contributions applied before the bad one stay applied.
    if (!length || *length < 0 || static_cast<std::size_t>(*length) > values->size() - start) {
      logging::Warn(kLowRateSyncTag,
                    "low-rate event: contribution {} of {} has no valid id and length; the rest is dropped",
                    k + 1, *n);
      return;
    }
    // Moved on before the lookup, so an unknown id skips just its own values.
    at = start + static_cast<std::size_t>(*length);
    auto it = serializables_.find(*id);
    if (it == serializables_.end() || !it->second) {
      logging::Info(kLowRateSyncTag, "Serializable with id: {} not found. Unloading data on dummy.", *id);
      continue;
    }
    // Each contribution reads from its own values only: a reader out of step
    // with its sender cannot shift the contributions after it.
    rooms::Value::Array slice = std::move(readStream_.MutableValues());
    slice.assign(values->begin() + static_cast<std::ptrdiff_t>(start),
                 values->begin() + static_cast<std::ptrdiff_t>(at));
    readStream_.SetReadValues(std::move(slice));
    it->second->OnNetworkSerialize(readStream_);
    if (readStream_.ReadPosition() != static_cast<std::size_t>(*length))
      logging::Warn(kLowRateSyncTag, "low-rate event: serializable {} read {} of its {} values", *id,
                    readStream_.ReadPosition(), *length);
  }
}

}  // namespace orvane::network
