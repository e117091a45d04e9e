#pragma once
#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/NodeShelf.hpp"
#include "rooms/ClientListener.hpp"
#include "rooms/ConnectionState.hpp"
#include "rooms/CustomTypes.hpp"
#include "rooms/LogBudget.hpp"
#include "rooms/Protocol.hpp"
#include "rooms/Regions.hpp"
#include "rooms/Room.hpp"
#include "rooms/RoomOptions.hpp"
#include "rooms/RpcArgsShelf.hpp"
#include "rooms/SettingsStore.hpp"
#include "rooms/Stream.hpp"
#include "rooms/Transport.hpp"
#include "rooms/ValueCodec.hpp"
#include "rooms/messages/Messages.hpp"

namespace engine {
class World;
}

namespace rooms {

class NetworkView;

// Everything a client is made from; each member has a usable default.
struct ClientDef {
  std::string userId;  // empty: the server names the user
  std::string nickname = "player";
  std::vector<RegionAddress> regions;
  ClientConnector connector;          // opens transports to region addresses
  std::function<double()> clock;      // seconds; default: the steady clock
  SettingsStore* settings = nullptr;  // default: kept in memory
  std::string bestRegionKey = "rooms.bestRegion";
  double timeout = 10.0;        // no word from the server this long: connection failed
  double connectTimeout = 5.0;  // no answer to a connect this long: connect failed
  double pingInterval = 1.0;
  int probePings = 3;  // pings per region when measuring the best one
  double probeTimeout = 3.0;
  DecodeLimits decodeLimits;
  WireLimits wire;  // names, keys, filters, targets: the same as the server's
};

struct ClientStats {
  std::uint64_t packetsOut = 0;
  std::uint64_t bytesOut = 0;
  std::uint64_t packetsIn = 0;
  std::uint64_t bytesIn = 0;
  std::uint64_t malformed = 0;          // packets from the server that did not parse
  std::uint64_t unreliableDropped = 0;  // dropped by the unreliable-commands limit
  std::uint64_t unknownViews = 0;       // calls and updates for views not registered here
};

// The client the game talks to: connection and regions, lobbies, rooms and
// their properties, remote calls, raised events, views and their
// serialisation, interest groups and server time. Nothing happens behind the
// game's back: Service() (run by the world it is attached to, in the
// deliver-messages phase of a frame) receives, dispatches notifications and
// sends, all on the thread that calls it.
class RoomClient {
 public:
  explicit RoomClient(ClientDef def = {});
  ~RoomClient();
  RoomClient(const RoomClient&) = delete;
  RoomClient& operator=(const RoomClient&) = delete;

  // Runs Service in the world's deliver-messages phase. The world must
  // outlive the attachment; as a service of that world it does.
  void AttachToWorld(engine::World& world);
  void DetachFromWorld();
  // The client attached to that world (the current one by default), or null.
  static RoomClient* Find(engine::World& world);
  static RoomClient* Find();
  void Service();

  // ---- notifications
  void AddListener(ClientListener* listener);
  void RemoveListener(ClientListener* listener);
  bool HasListener(const ClientListener* listener) const;
  using EventHandler = std::function<void(std::uint8_t code, const Value& content, int sender)>;
  int AddEventHandler(EventHandler handler);
  void RemoveEventHandler(int id);

  // ---- connection
  // Measures the enabled regions (or takes the stored choice) and connects
  // to the best. False when a connection is already under way.
  bool ConnectToBestRegion(std::string_view gameVersion);
  bool ConnectToRegion(std::string_view region, std::string_view gameVersion);
  void Disconnect();
  ConnectionState State() const { return state_; }
  bool IsConnectedAndReady() const { return state_ == ConnectionState::ConnectedAndReady; }
  const std::string& CurrentRegion() const { return region_; }
  const std::string& UserId() const { return userId_; }
  const std::string& GameVersion() const { return version_; }
  void SetEnabledRegions(std::uint32_t mask) { enabledRegions_ = mask; }
  std::uint32_t EnabledRegions() const { return enabledRegions_; }
  std::optional<std::string> StoredBestRegion() const;
  void ClearStoredBestRegion();
  void SetSettingsStore(SettingsStore* store);

  void SetSendRate(int perSecond);
  int SendRate() const { return sendRate_; }
  void SetSerializationRate(int perSecond);
  int SerializationRate() const { return serializationRate_; }
  void SetUnreliableCommandsLimit(int limit) { unreliableLimit_ = limit < 1 ? 1 : limit; }
  int UnreliableCommandsLimit() const { return unreliableLimit_; }

  // Offline: rooms are local, nothing is sent. Only while disconnected.
  bool SetOfflineMode(bool offline);
  bool OfflineMode() const { return offline_; }
  // While off, received messages wait, in order, and are dispatched once it
  // is switched on again.
  void SetMessageQueueRunning(bool running) { queueRunning_ = running; }
  bool IsMessageQueueRunning() const { return queueRunning_; }

  // Synchronised with the server (seconds); ping in milliseconds.
  double ServerTime() const;
  int Ping() const { return pingMs_; }

  // ---- lobby
  bool JoinLobby(const LobbyRef& lobby);
  bool LeaveLobby();
  bool InLobby() const { return inLobby_; }
  const std::vector<RoomInfo>& RoomList() const { return roomList_; }

  // ---- rooms
  bool CreateRoom(std::string_view name, const RoomOptions& options, const LobbyRef& lobby = {});
  bool JoinRoom(std::string_view name);
  // Joins a room this user was in; the server gives back the actor number
  // and the properties it had.
  bool RejoinRoom(std::string_view name);
  bool JoinRandomRoom(const JoinRandomDef& def);
  bool LeaveRoom(bool willComeBack = false);
  bool InRoom() const { return room_ != nullptr; }
  const Room* CurrentRoom() const { return room_.get(); }
  const std::string& LastRoomName() const { return lastRoomName_; }
  int LocalActor() const { return localActor_; }
  bool IsMasterClient() const { return room_ && room_->masterActor == localActor_; }
  // The local player: in a room its entry there, outside one a stand-in
  // holding the properties that go with the next join.
  const Player* LocalPlayer() const;
  const Player* MasterClient() const;
  const Player* FindPlayer(int actor) const;

  bool SetRoomProperties(const PropertyTable& props, const PropertyTable* expected = nullptr);
  bool SetPlayerProperties(int actor, const PropertyTable& props, const PropertyTable* expected = nullptr);
  void ClearLocalPlayerProperties();
  // The local player's name from now on: in the room it is in (the others
  // see it change) and in the rooms it joins later. False when the name is
  // longer than a name may be.
  bool SetNickname(std::string_view nickname);
  bool SetRoomOpen(bool open);
  bool SetRoomVisible(bool visible);

  // ---- messages
  bool Rpc(NetworkView& view, std::string_view method, RpcTarget target, const Value::Array& args,
           const RpcOptions& options = {});
  bool RaiseEvent(std::uint8_t code, const Value& content, const RaiseOptions& options, bool reliable);

  // ---- interest groups (group 0 is always received)
  void SetInterestGroups(const std::vector<std::uint8_t>& remove, const std::vector<std::uint8_t>& add);
  bool IsReceivingGroup(std::uint8_t group) const { return groups_.test(group); }

  // ---- views
  void RegisterView(NetworkView& view);
  void UnregisterView(NetworkView& view);
  NetworkView* FindView(int viewId) const;
  // A free id in the local player's range (actor × 1000 + 1..999), 0 outside a room.
  int AllocateViewId();
  void ReleaseViewId(int viewId);

  CustomTypes& Types() { return types_; }
  const ClientStats& Stats() const { return stats_; }
  double Now() const { return clock_(); }

 private:
  friend class NetworkView;
  using Msg = protocol::Msg;
  struct Probe;
  enum class Pending : std::uint8_t { None, Create, Join, JoinRandom };

  template <class F>
  void Notify(F&& f);
  void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

  // Connection, regions and time (RoomClientConnection.cpp).
  // False, with a log line saying why, unless a connection may start now.
  bool MayConnect() const;
  bool StartConnect(const std::string& region);
  void FailConnect(DisconnectCause cause);
  void ServiceProbes(double now);
  void FinishProbes();
  void OnTransportDisconnected(bool timedOut);
  bool OnWelcome(ByteReader& r);
  bool OnPong(ByteReader& r);
  bool OnRefused(ByteReader& r);

  // Receiving (RoomClient.cpp).
  void PollTransport(double now);
  void OnPacket(const std::vector<std::uint8_t>& data);
  // False when the message is malformed.
  bool Dispatch(Msg kind, ByteReader& r);
  // Dispatches; a malformed message is counted and dropped.
  void DispatchOrDrop(Msg kind, ByteReader& r);
  template <class M>
  bool Read(ByteReader& r, M& m) {
    return msg::Read(r, m, codec_);
  }

  // Lobbies and matchmaking (RoomClientLobbies.cpp).
  bool OnLobbyJoined(ByteReader& r);
  bool OnLobbyLeft(ByteReader& r);
  bool OnRoomList(ByteReader& r);

  // Rooms: entering, leaving, who is in them (RoomClientRooms.cpp).
  bool ReadyForOp(const char* what) const;
  bool OnOpFailed(ByteReader& r);
  // Ends the pending create or join with the listener's failure for it.
  void FailPendingJoin(std::int16_t code, const std::string& message);
  bool OnJoinedRoom(ByteReader& r);
  bool OnPlayerEntered(ByteReader& r);
  bool OnPlayerLeft(ByteReader& r);
  bool OnMasterChanged(ByteReader& r);
  bool OnRoomFlagsChanged(ByteReader& r);
  bool OnNicknameChanged(ByteReader& r);
  bool OnLeftRoom(ByteReader& r);
  void ClearRoom();
  void LeaveRoomLocally();

  // Properties (RoomClientProperties.cpp).
  // The player's properties when `actor` is given, else the room's.
  bool SendPropsUpdate(const int* actor, const PropertyTable& props, const PropertyTable* expected,
                       const char* operation);
  void ApplyLocalProps(int actor, const PropertyTable& props);
  bool OnRoomPropsChanged(ByteReader& r);
  bool OnPlayerPropsChanged(ByteReader& r);

  // Remote calls and raised events (RoomClientRelay.cpp).
  bool OnRpcCall(ByteReader& r);
  // Runs every event handler registered when it starts.
  void DispatchEvent(std::uint8_t code, const Value& content, int sender);
  bool OnEvent(ByteReader& r);

  // Views, their serialisation and ownership (RoomClientViews.cpp).
  void SerializeViews();
  // For a view synchronised on change: whether `state` goes out this turn.
  bool RepeatOnChange(NetworkView& view, const std::vector<std::uint8_t>& state);
  void SendViewOwner(int viewId, int owner);
  void SendRequestOwnership(int viewId);
  void MoveView(NetworkView& view, int oldId, int newId);
  void OwnerOfLeavingPlayer(int actor, bool inactive);
  bool OnSerializeData(ByteReader& r);
  bool OnOwnerChanged(ByteReader& r);
  bool OnOwnershipRequested(ByteReader& r);

  // Sending: messages are batched until the next send (RoomClient.cpp).
  // False (and nothing queued) when the message cannot be encoded.
  template <class M>
  bool Send(Channel channel, const M& m);
  // Books the unreliable message that starts at `start`; over the limit
  // the oldest give way.
  void KeepUnreliable(std::size_t start);
  void Flush();
  void SendPacket(Channel channel, const std::uint8_t* data, std::size_t size);

  ClientDef def_;
  std::function<double()> clock_;
  MemorySettingsStore memorySettings_;
  SettingsStore* settings_;
  engine::World* world_ = nullptr;
  std::uint64_t hookId_ = 0;

  std::vector<ClientListener*> listeners_;
  std::vector<ClientListener*> notifyScratch_;  // see Notify
  std::vector<std::pair<int, EventHandler>> eventHandlers_;
  std::vector<std::pair<int, EventHandler>> dispatchScratch_;  // see DispatchEvent
  int nextHandlerId_ = 1;
  std::vector<std::function<void()>> deferred_;

  ConnectionState state_ = ConnectionState::Disconnected;
  std::unique_ptr<ClientTransport> transport_;
  std::unique_ptr<ClientTransport> retired_;
  std::vector<Probe> probes_;
  double probeStarted_ = 0;
  bool disconnectRequested_ = false;
  DisconnectCause refusedCause_ = DisconnectCause::None;
  bool everConnected_ = false;
  double disconnectStarted_ = 0;
  std::string region_;
  std::string version_;
  std::string userId_;
  // Given with the last welcome: a reconnect shows it to take over its
  // stale connection, which the server may not have noticed is gone.
  std::string resumeKey_;
  std::uint32_t enabledRegions_ = Regions::kAllEnabled;
  bool offline_ = false;
  bool queueRunning_ = true;
  std::deque<std::pair<Msg, std::vector<std::uint8_t>>> held_;

  int sendRate_ = 20;
  int serializationRate_ = 10;
  int unreliableLimit_ = 20;
  double nextSend_ = 0;
  double nextSerialize_ = 0;
  double nextPing_ = 0;
  double lastHeard_ = 0;
  bool awaitingFirstPong_ = false;
  struct TimeSample {
    double rtt;
    double offset;
  };
  std::vector<TimeSample> timeSamples_;
  double timeOffset_ = 0;
  int pingMs_ = 0;

  bool inLobby_ = false;
  std::vector<RoomInfo> roomList_;
  std::unique_ptr<Room> room_;
  std::string lastRoomName_;
  std::string rejoinToken_;  // lets the server tell our rejoin from someone using our user id
  int localActor_ = 0;
  Pending pending_ = Pending::None;
  PropertyTable localProps_;  // properties of the local player outside a room
  mutable Player outsidePlayer_;
  std::bitset<256> groups_;

  using Views = std::unordered_map<int, NetworkView*>;
  Views views_;
  engine::NodeShelf<Views> spareViewNodes_;  // views of pooled characters come and go
  std::vector<NetworkView*> attached_;
  std::vector<int> allocatedIds_;

  CustomTypes types_;
  msg::Codec codec_{def_.wire, &types_, def_.decodeLimits};
  std::vector<std::uint8_t> outReliable_;
  std::vector<std::uint8_t> outUnreliable_;
  std::vector<std::size_t> unreliableStarts_;  // where each unreliable message begins
  Stream writeStream_{true};
  Stream readStream_{false};
  std::vector<std::uint8_t> entryScratch_;
  std::vector<std::uint8_t> eventBuffer_;    // PollTransport's, between calls
  PropertyTable changesScratch_;             // property changes are read into it
  RpcArgsShelf rpcArgs_;                     // and remote calls' arguments
  Value eventContent_;                       // and events' contents
  std::vector<std::uint8_t> encodeScratch_;  // a value encoded before it goes into a message
  msg::SerializeData serializeIn_;           // kept so its list keeps its room
  // One channel's view updates on their way into Serialize messages. The
  // updates' bytes sit one after another in `bytes`; they are pointed at
  // only when the message is written, as `bytes` may move while it grows.
  // Kept from turn to turn, so that serialising allocates nothing.
  struct ViewBatch {
    Channel channel = Channel::Unreliable;
    msg::SerializeViews message;
    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> sizes;
    std::size_t body = 0;  // the message body so far
  };
  ViewBatch viewBatches_[2];  // reliable, unreliable
  ClientStats stats_;
  std::bitset<256> malformedLogged_;   // message kinds already logged as unreadable
  LogBudget unknownViewLog_{5, 60.0};  // lines about calls for views that are not here
};

}  // namespace rooms
