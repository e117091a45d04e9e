#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rooms/RoomOptions.hpp"
#include "rooms/Serializable.hpp"
#include "rooms/Value.hpp"

namespace rooms {

class RoomClient;

enum class OwnershipOption : std::uint8_t {
  Fixed,     // requests are ignored; only the owner or the master gives it away
  Takeover,  // a request is granted at once
  Request    // the owner is asked (OnOwnershipRequest) and decides
};

enum class ViewSynchronization : std::uint8_t { Off, Reliable, Unreliable, UnreliableOnChange };

// A networked view: an id unique in the room, an owner, the interest group
// its traffic goes in, the observed components written to and read from its
// serialisation stream, and the remote calls it answers by method name.
// A view is a plain object owned by the game; registering it with a client
// enters it in the client's registry under its id. Destroying it removes it.
class NetworkView {
 public:
  using RpcHandler = std::function<void(const Value::Array& args, const MessageInfo& info)>;

  NetworkView() = default;
  ~NetworkView();
  NetworkView(const NetworkView&) = delete;
  NetworkView& operator=(const NetworkView&) = delete;

  // 0 while unbound. Changing it moves the view in its client's registry.
  int ViewId() const { return viewId_; }
  void SetViewId(int id);
  // The actor that sends this view's serialisation; 0 is the room (the
  // master client acts for it), -1 nobody.
  int OwnerActor() const { return owner_; }
  // Sets the owner directly. Where this client gives the view away or takes
  // it, the server is told, so the new owner's updates are accepted.
  void SetOwner(int actor);
  // The player whose range the id is in (0 for a room object).
  int CreatorActor() const;
  bool IsMine() const;
  bool IsRoomObject() const;

  std::uint8_t Group() const { return group_; }
  void SetGroup(std::uint8_t group) { group_ = group; }
  OwnershipOption Ownership() const { return ownership_; }
  void SetOwnership(OwnershipOption o) { ownership_ = o; }
  ViewSynchronization Synchronization() const { return sync_; }
  void SetSynchronization(ViewSynchronization s);

  // Observed components; the view does not own them, and a component
  // removes itself before it goes away.
  void AddObserved(Serializable* s);
  void RemoveObserved(Serializable* s);
  const std::vector<Serializable*>& Observed() const { return observed_; }

  void AddRpc(std::string method, RpcHandler handler);
  void RemoveRpc(std::string_view method);
  bool HasRpc(std::string_view method) const { return rpcs_.find(method) != rpcs_.end(); }
  // False (and a log line) when there is no room or the call could not be encoded.
  bool Rpc(std::string_view method, RpcTarget target, const Value::Array& args = {},
           const RpcOptions& options = {});
  // The same with the arguments listed in place; they go through an array
  // the view keeps, so a call in a steady game allocates nothing for them.
  bool Rpc(std::string_view method, RpcTarget target, std::initializer_list<Value> args,
           const RpcOptions& options = {});

  void RequestOwnership();
  void TransferOwnership(int actor);

  RoomClient* Client() const { return client_; }

 private:
  friend class RoomClient;
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  bool Invoke(std::string_view method, const Value::Array& args, const MessageInfo& info);

  RoomClient* client_ = nullptr;
  int viewId_ = 0;
  int owner_ = 0;
  std::uint8_t group_ = 0;
  OwnershipOption ownership_ = OwnershipOption::Fixed;
  ViewSynchronization sync_ = ViewSynchronization::Unreliable;
  std::vector<Serializable*> observed_;
  std::unordered_map<std::string, RpcHandler, Hash, std::equal_to<>> rpcs_;
  Value::Array argsScratch_;
  // For UnreliableOnChange: the state last sent, and how it is sent again
  // while it stands (see RoomClient::SerializeViews).
  std::vector<std::uint8_t> lastSent_;
  int repeatsLeft_ = 0;
  double nextRepeat_ = 0;
};

}  // namespace rooms
