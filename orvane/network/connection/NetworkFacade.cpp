/*
 * Forwards the game's connection and room calls to two components on one manager object, which it
 * finds through a service of the current world. Object and components are made on demand, so even
 * a query such as IsRejoinPossible can create them. SetMessageQueueRunning is the exception: it
 * talks to the room client directly and needs no manager.
 */
#include "orvane/network/connection/NetworkFacade.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/network/connection/NetworkConnector.hpp"
#include "orvane/network/connection/RoomConnector.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

namespace {
struct Manager {
  engine::Ref<engine::Object> object;
};

// Looks for the component before adding it, so repeated calls share one instance and the state it
// holds, such as the chosen region or the last room.
template <class T>
T* GetOrAdd() {
  engine::Object* object = NetworkFacade::GetManagerObject();
  if (T* found = object->GetComponent<T>()) return found;
  return object->AddComponent<T>();
}
}  // namespace

engine::Object* NetworkFacade::GetManagerObject() {
  Manager& manager = engine::World::Get().Service<Manager>();
  // A null reference, as on the first call in a world, leads to a new object; otherwise the same
  // one is returned.
  if (engine::Object* existing = manager.object.Get()) return existing;
  engine::Object* object = engine::Object::Create("NetworkManager");
  object->KeepAcrossSceneLoads();
  manager.object = engine::Ref<engine::Object>(object);
  return object;
}

NetworkConnector* NetworkFacade::GetConnector() { return GetOrAdd<NetworkConnector>(); }
RoomConnector* NetworkFacade::GetRoomConnector() { return GetOrAdd<RoomConnector>(); }

void NetworkFacade::Connect() { GetConnector()->Connect(); }
void NetworkFacade::Connect(std::string_view region) { GetConnector()->Connect(region); }
void NetworkFacade::Disconnect() { GetConnector()->Disconnect(); }
void NetworkFacade::JoinRandomRoom(std::string_view sqlFilter) {
  GetRoomConnector()->ConnectToRandom(sqlFilter);
}
// This rejoins the last room by name; it is not NetworkConnector::Reconnect, which restores the
// connection to the master server.
void NetworkFacade::RejoinRoom() { GetRoomConnector()->Reconnect(); }
bool NetworkFacade::IsRejoinPossible() { return GetRoomConnector()->IsReconnectPossible(); }
void NetworkFacade::CreateRoom(const rooms::PropertyTable& properties,
                               const std::vector<std::string>& lobbyKeys) {
  GetRoomConnector()->Create(properties, lobbyKeys);
}
void NetworkFacade::SetRoomLocked(bool locked) { GetRoomConnector()->SetLocked(locked); }
void NetworkFacade::LeaveRoom() { GetRoomConnector()->Leave(); }
// A new connector answers Intentional; afterwards the last recorded reason stands, as joining a
// room does not reset it.
LeaveRoomReason NetworkFacade::GetLeaveRoomReason() { return GetRoomConnector()->leaveRoomReason(); }

void NetworkFacade::SetMessageQueueRunning(bool running) {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client) return;
  client->SetMessageQueueRunning(running);
  logging::Info("network", "Message queue {}", running ? "running" : "paused");
}

}  // namespace orvane::network
