#include "rooms/NetworkView.hpp"

#include <algorithm>

#include "log/Log.hpp"
#include "rooms/RoomClient.hpp"

namespace rooms {

NetworkView::~NetworkView() {
  if (client_) client_->UnregisterView(*this);
}

void NetworkView::SetViewId(int id) {
  if (id == viewId_) return;
  const int old = viewId_;
  viewId_ = id;
  if (client_) client_->MoveView(*this, old, id);
}

void NetworkView::SetOwner(int actor) {
  const int previous = owner_;
  if (previous == actor) return;
  owner_ = actor;
  if (!client_ || !client_->InRoom() || client_->OfflineMode() || viewId_ <= 0) return;
  const int local = client_->LocalActor();
  // Only the sides of a change tell the server: everyone else who mirrors
  // the same decision would only repeat it, and a mirror that is behind
  // would undo a newer change.
  if (previous == local || actor == local) client_->SendViewOwner(viewId_, actor);
}

int NetworkView::CreatorActor() const { return viewId_ / protocol::kViewIdsPerActor; }

bool NetworkView::IsRoomObject() const { return viewId_ > 0 && viewId_ < protocol::kViewIdsPerActor; }

bool NetworkView::IsMine() const {
  if (!client_) return false;
  if (owner_ > 0) return owner_ == client_->LocalActor();
  if (owner_ == 0) return client_->IsMasterClient();
  return false;
}

void NetworkView::AddObserved(Serializable* s) {
  if (s && std::find(observed_.begin(), observed_.end(), s) == observed_.end()) observed_.push_back(s);
}

void NetworkView::RemoveObserved(Serializable* s) {
  observed_.erase(std::remove(observed_.begin(), observed_.end(), s), observed_.end());
}

void NetworkView::AddRpc(std::string method, RpcHandler handler) {
  rpcs_[std::move(method)] = std::move(handler);
}

void NetworkView::RemoveRpc(std::string_view method) {
  auto it = rpcs_.find(method);
  if (it != rpcs_.end()) rpcs_.erase(it);
}

void NetworkView::SetSynchronization(ViewSynchronization s) {
  sync_ = s;
  // A view sent on change keeps the state it sent last. Room for a usual one
  // is made as the view is set up, most often as its object loads, so its
  // first send (for a pooled character, in play when it is first lent out)
  // allocates nothing.
  constexpr std::size_t kUsualStateBytes = 64;
  if (s == ViewSynchronization::UnreliableOnChange) lastSent_.reserve(kUsualStateBytes);
}

bool NetworkView::Rpc(std::string_view method, RpcTarget target, const Value::Array& args,
                      const RpcOptions& options) {
  if (!client_) {
    logging::Warn("rooms", "remote call {} on a view without a client", method);
    return false;
  }
  return client_->Rpc(*this, method, target, args, options);
}

bool NetworkView::Rpc(std::string_view method, RpcTarget target, std::initializer_list<Value> args,
                      const RpcOptions& options) {
  if (!client_) {
    logging::Warn("rooms", "remote call {} on a view without a client", method);
    return false;
  }
  // Lent out for the call, as a handler run here may call again.
  Value::Array list = std::move(argsScratch_);
  list.assign(args.begin(), args.end());
  const bool sent = client_->Rpc(*this, method, target, list, options);
  list.clear();
  argsScratch_ = std::move(list);
  return sent;
}

bool NetworkView::Invoke(std::string_view method, const Value::Array& args, const MessageInfo& info) {
  auto it = rpcs_.find(method);
  if (it == rpcs_.end()) return false;
  // Copy: the handler may remove itself.
  const RpcHandler handler = it->second;
  handler(args, info);
  return true;
}

void NetworkView::RequestOwnership() {
  if (client_ && !IsMine()) client_->SendRequestOwnership(viewId_);
}

void NetworkView::TransferOwnership(int actor) {
  if (!client_) return;
  if (client_->OfflineMode() || !client_->InRoom()) {
    owner_ = actor;
    return;
  }
  // The change is the server's to make; the view follows its answer.
  client_->SendViewOwner(viewId_, actor);
}

}  // namespace rooms
