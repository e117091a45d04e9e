// Remote calls on views, raised events and interest groups.
#include <algorithm>

#include "log/Log.hpp"
#include "rooms/NetworkView.hpp"
#include "rooms/Printable.hpp"
#include "rooms/RoomClientInternal.hpp"

namespace rooms {

using clientdetail::kTag;

// True means the call was sent or, offline, dealt with here; it does not say that a method ran. A
// missing local method is only logged.
bool RoomClient::Rpc(NetworkView& view, std::string_view method, RpcTarget target, const Value::Array& args,
                     const RpcOptions& options) {
  if (!room_) {
    logging::Warn(kTag, "remote call {} outside a room ignored", method);
    return false;
  }
  if (view.ViewId() <= 0 || method.empty() || method.size() > def_.wire.maxName) {
    logging::Error(kTag, "remote call {} on view {}: bad view or method name", method, view.ViewId());
    return false;
  }
  MessageInfo info;
  info.sender = localActor_;
  info.sentServerTime = ServerTime();
  info.view = &view;
  // Online, only All runs here at once. AllViaServer waits for the server to send the call back
  // through OnRpcCall. Offline nobody would send it back, so AllViaServer, MasterClient and a
  // Player target that names us run here too.
  const bool local = target == RpcTarget::All || (offline_ && target == RpcTarget::AllViaServer) ||
                     (offline_ && target == RpcTarget::MasterClient) ||
                     (offline_ && target == RpcTarget::Player && options.targetActor == localActor_);
  if (offline_) {
    if (local && !view.Invoke(method, args, info)) logging::Warn(kTag, "view has no remote call {}", method);
    return true;
  }
  // m.args only points into encodeScratch_, so the buffer must stay untouched until Send has
  // written the message out.
  encodeScratch_.clear();
  ByteWriter w(encodeScratch_);
  if (!ValueCodec::WriteArray(w, args, &types_)) {
    logging::Error(kTag, "remote call {}: an argument could not be encoded", method);
    return false;
  }
  msg::Rpc m;
  m.view = view.ViewId();
  m.method = method;
  m.target = target;
  m.targetActor = options.targetActor;
  m.flags = options.ignoreGroups ? protocol::kRpcIgnoreGroups : 0;
  m.group = view.Group();
  m.args = {encodeScratch_.data(), encodeScratch_.size()};
  // Sending comes before the local call for two reasons: a call that cannot be sent does not run
  // here either, and the invoked method may itself call Rpc or RaiseEvent, which overwrite
  // encodeScratch_.
  if (!Send(Channel::Reliable, m)) return false;
  if (local && !view.Invoke(method, args, info)) logging::Warn(kTag, "view has no remote call {}", method);
  return true;
}

bool RoomClient::RaiseEvent(std::uint8_t code, const Value& content, const RaiseOptions& options,
                            bool reliable) {
  if (!room_) {
    logging::Warn(kTag, "event {} outside a room ignored", code);
    return false;
  }
  if (offline_) {
    // Offline the local player is the only one in the room and its master, so All and MasterClient
    // reach it, as does a target list with its number. Other receivers reach nobody, which still
    // counts as success.
    const bool self = options.receivers == Receivers::All || options.receivers == Receivers::MasterClient ||
                      (options.receivers == Receivers::Actors &&
                       std::find(options.targetActors.begin(), options.targetActors.end(), localActor_) !=
                           options.targetActors.end());
    if (self) DispatchEvent(code, content, localActor_);
    return true;
  }
  // Too many targets refuse the whole event; cutting the list would quietly leave some players
  // out.
  if (options.targetActors.size() > def_.wire.maxEventTargets) return false;
  encodeScratch_.clear();
  ByteWriter w(encodeScratch_);
  if (!ValueCodec::Write(w, content, &types_)) {
    logging::Error(kTag, "event {}: the content could not be encoded", code);
    return false;
  }
  msg::RaiseEvent m;
  m.code = code;
  m.receivers = options.receivers;
  m.group = options.interestGroup;
  m.targets.assign(options.targetActors.begin(), options.targetActors.end());
  m.content = {encodeScratch_.data(), encodeScratch_.size()};
  return Send(reliable ? Channel::Reliable : Channel::Unreliable, m);
}

void RoomClient::SetInterestGroups(const std::vector<std::uint8_t>& remove,
                                   const std::vector<std::uint8_t>& add) {
  // Removals go first, so a group named in both lists ends up set. Group 0 is set again afterwards
  // and so cannot be left.
  for (std::uint8_t g : remove) groups_.reset(g);
  for (std::uint8_t g : add) groups_.set(g);
  groups_.set(0);
  // Outside a room the change stays local, and OnJoinedRoom resets the groups to group 0 alone.
  if (!room_ || offline_) return;
  const std::size_t max = def_.wire.maxGroups;
  msg::ChangeGroups m;
  m.remove.assign(remove.begin(), remove.begin() + static_cast<std::ptrdiff_t>(std::min(remove.size(), max)));
  m.add.assign(add.begin(), add.begin() + static_cast<std::ptrdiff_t>(std::min(add.size(), max)));
  Send(Channel::Reliable, m);
}

// False stands for a message that could not be read. A call that was read but has no room, view or
// method to go to is dropped and returns true.
bool RoomClient::OnRpcCall(ByteReader& r) {
  msg::RpcCall m;
  if (!Read(r, m)) return false;
  MessageInfo info;
  info.sender = m.sender;
  info.sentServerTime = m.sentTime;
  const std::int32_t viewId = m.view;
  const std::string_view method = m.method;
  // The arguments are read into the method's kept array, handed back
  // afterwards, so a call allocates nothing for them once the array has its room.
  RpcArgsShelf::Lent lent = rpcArgs_.Take(method);
  Value::Array& args = lent.args;
  // Declared after lent, so it is destroyed first, while lent still exists. Being a destructor, it
  // hands the array back on every return, the failed reads included.
  struct GiveBack {
    RpcArgsShelf& shelf;
    RpcArgsShelf::Lent& lent;
    ~GiveBack() { shelf.GiveBack(lent); }
  } giveBack{rpcArgs_, lent};
  ByteReader body(m.args.data, m.args.size);
  // The arguments must fill their block exactly; bytes left over make the message unreadable. This
  // is checked even without a room, so bad data is told apart from a late call.
  if (!ValueCodec::ReadArray(body, args, &types_, def_.decodeLimits) || !body.AtEnd()) return false;
  if (!room_) return true;
  NetworkView* view = FindView(viewId);
  if (!view) {
    stats_.unknownViews++;
    // Calls for a view that is gone (or not yet here) can come many a
    // second; a few lines a minute say so, the count says how many.
    if (unknownViewLog_.Allow(Now())) {
      if (const std::uint64_t held = unknownViewLog_.TakeHeld())
        logging::Warn(kTag, "{} more remote calls for views that are not here were dropped", held);
      logging::Warn(kTag, "remote call {} for view {} that is not here: dropped", Printable{method}, viewId);
    }
    return true;
  }
  info.view = view;
  if (!view->Invoke(method, args, info))
    logging::Warn(kTag, "view {} has no remote call {}: dropped", viewId, Printable{method});
  return true;
}

// A handler removed during the turn still gets this event, as the copy is not checked again. A
// handler that causes another event finds dispatchScratch_ lent out, and that inner turn fills a
// list of its own.
void RoomClient::DispatchEvent(std::uint8_t code, const Value& content, int sender) {
  // The handlers as they stand now (one may remove itself or another), in
  // a kept list lent out for the turn, so an event allocates nothing for it.
  std::vector<std::pair<int, EventHandler>> handlers = std::move(dispatchScratch_);
  handlers = eventHandlers_;
  for (const auto& [id, fn] : handlers) fn(code, content, sender);
  handlers.clear();
  dispatchScratch_ = std::move(handlers);
}

bool RoomClient::OnEvent(ByteReader& r) {
  msg::Event m;
  if (!Read(r, m)) return false;
  // Read over the content of the last event, lent out for the turn: an
  // event of the same shape then allocates nothing.
  Value content = std::move(eventContent_);
  // Puts the value back on every return. Handlers get a reference to content, so it holds only
  // until they return; one that needs it longer must copy it.
  struct GiveBack {
    Value& content;
    Value& kept;
    ~GiveBack() { kept = std::move(content); }
  } giveBack{content, eventContent_};
  ByteReader body(m.content.data, m.content.size);
  if (!ValueCodec::Read(body, content, &types_, def_.decodeLimits) || !body.AtEnd()) return false;
  // Tested after reading, so that content that cannot be read returns false even when the room is
  // already gone.
  if (!room_) return true;
  DispatchEvent(m.code, content, m.sender);
  return true;
}

}  // namespace rooms
