// Views: their registry and ids, their serialisation, and who owns them.
#include <algorithm>

#include "log/Log.hpp"
#include "rooms/NetworkView.hpp"
#include "rooms/RoomClientInternal.hpp"

namespace rooms {

using clientdetail::kTag;

// Keeps a client's views findable by id, exchanges their state with the room and tracks who owns
// them. A registered view is listed in attached_, while views_ maps a nonzero id to the one view
// that holds it. SerializeViews encodes the views that are IsMine into a reliable and an
// unreliable batch. OnSerializeData goes the other way, finding each view by id and feeding its
// observed components, and it skips views that are IsMine. Ownership messages look views up in the
// same map and change or question owner_.
void RoomClient::RegisterView(NetworkView& view) {
  if (view.client_ && view.client_ != this) view.client_->UnregisterView(view);
  if (view.client_ != this) {
    view.client_ = this;
    attached_.push_back(&view);
  }
  // Old id 0 means there is no entry to remove. Registering the same view again is harmless: it is
  // not attached twice, and finding itself under its id gives no warning.
  MoveView(view, 0, view.viewId_);
}

void RoomClient::UnregisterView(NetworkView& view) {
  if (view.client_ != this) return;
  auto it = views_.find(view.viewId_);
  // The id may belong to another view that claimed it first, so the entry goes only if it points
  // to this one.
  if (it != views_.end() && it->second == &view) spareViewNodes_.Erase(views_, it);
  attached_.erase(std::remove(attached_.begin(), attached_.end(), &view), attached_.end());
  view.client_ = nullptr;
}

void RoomClient::MoveView(NetworkView& view, int oldId, int newId) {
  if (oldId != 0) {
    auto it = views_.find(oldId);
    if (it != views_.end() && it->second == &view) spareViewNodes_.Erase(views_, it);
  }
  // A view with id 0 stays attached but cannot be found by id.
  if (newId == 0) return;
  auto [it, inserted] = spareViewNodes_.Emplace(views_, newId, &view);
  if (!inserted && it->second != &view)
    logging::Warn(kTag, "view id {} is already taken here: the second view is not registered", newId);
}

NetworkView* RoomClient::FindView(int viewId) const {
  auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second;
}

// Returns 0 on failure, which is never a valid id here. Each actor has its own block of numbers,
// so clients can pick ids without asking one another: if kViewIdsPerActor were 1000, actor 3 would
// get 3001 to 3999.
int RoomClient::AllocateViewId() {
  if (!room_ || localActor_ <= 0) {
    logging::Error(kTag, "view ids are handed out only inside a room");
    return 0;
  }
  for (int n = 1; n < protocol::kViewIdsPerActor; ++n) {
    const int id = localActor_ * protocol::kViewIdsPerActor + n;
    // Both places count: an id may be handed out before its view registers, and a registered view
    // may use an id that was not allocated here.
    if (views_.count(id) || std::find(allocatedIds_.begin(), allocatedIds_.end(), id) != allocatedIds_.end())
      continue;
    allocatedIds_.push_back(id);
    return id;
  }
  logging::Error(kTag, "no free view id left for actor {}", localActor_);
  return 0;
}

void RoomClient::ReleaseViewId(int viewId) {
  allocatedIds_.erase(std::remove(allocatedIds_.begin(), allocatedIds_.end(), viewId), allocatedIds_.end());
}

void RoomClient::SendViewOwner(int viewId, int owner) {
  if (!room_ || offline_ || viewId <= 0) return;
  Send(Channel::Reliable, msg::SetViewOwner{viewId, owner});
}

void RoomClient::SendRequestOwnership(int viewId) {
  if (!room_ || offline_ || viewId <= 0) return;
  Send(Channel::Reliable, msg::RequestOwnership{viewId});
}

// Changes the local record only: it sends nothing and calls no listener.
void RoomClient::OwnerOfLeavingPlayer(int actor, bool inactive) {
  for (auto& [id, view] : views_) {
    if (view->owner_ != actor) continue;
    // The server hands a leaving player's views back to the room, except
    // the ones the player made while it may still come back.
    if (inactive && view->CreatorActor() == actor) continue;
    view->owner_ = 0;
  }
}

namespace {
constexpr std::size_t kBatchHeader = 8 + 3;  // sent time, count
constexpr std::size_t kMaxBatchBody = 0xF000;
// What an update adds to a batch at most, besides its values: the view,
// the group and the values' length.
constexpr std::size_t kUpdateHeader = 5 + 1 + 3;
}  // namespace

// Tells whether this turn should send the state. With ten turns a second, a change at 0.0 s goes
// out then and at 0.1, 0.2 and 0.3 s, pauses, and goes again at 1.0 s, because the quiet interval
// counts from the change and not from the last quick repeat.
bool RoomClient::RepeatOnChange(NetworkView& view, const std::vector<std::uint8_t>& state) {
  // Sent once, a change lost on the way would leave an observer behind for
  // as long as the view stands still. So the last state goes again on the
  // next few turns and then once a second, until a newer one replaces it.
  constexpr int kRepeats = 3;
  constexpr double kQuietInterval = 1.0;
  const double now = Now();
  if (view.lastSent_ != state) {
    view.lastSent_ = state;
    view.repeatsLeft_ = kRepeats;
    view.nextRepeat_ = now + kQuietInterval;
    return true;
  }
  if (view.repeatsLeft_ > 0) {
    --view.repeatsLeft_;
    return true;
  }
  if (now < view.nextRepeat_) return false;
  view.nextRepeat_ = now + kQuietInterval;
  return true;
}

void RoomClient::SerializeViews() {
  if (offline_) return;
  const double now = ServerTime();
  ViewBatch* batches = viewBatches_;
  for (int k = 0; k < 2; ++k) {
    batches[k].channel = k == 0 ? Channel::Reliable : Channel::Unreliable;
    batches[k].message.updates.clear();
    batches[k].bytes.clear();
    batches[k].sizes.clear();
    batches[k].body = kBatchHeader;
  }
  // The updates get their pointers into bytes only here, since the buffer may move while entries
  // are still being appended. Sending an empty batch does nothing.
  auto flush = [&](ViewBatch& b) {
    if (b.sizes.empty()) return;
    b.message.sentTime = now;
    std::size_t at = 0;
    for (std::size_t k = 0; k < b.sizes.size(); ++k) {
      b.message.updates[k].values = {b.bytes.data() + at, b.sizes[k]};
      at += b.sizes[k];
    }
    Send(b.channel, b.message);
    b.message.updates.clear();
    b.bytes.clear();
    b.sizes.clear();
    b.body = kBatchHeader;
  };
  for (auto& [id, view] : views_) {
    if (view->sync_ == ViewSynchronization::Off || view->observed_.empty() || !view->IsMine()) continue;
    writeStream_.Reset();
    writeStream_.SetWriting(true);
    MessageInfo info;
    info.sender = localActor_;
    info.sentServerTime = now;
    info.view = view;
    for (Serializable* s : view->observed_) s->OnSerializeView(writeStream_, info);
    // Components that wrote nothing cause no update, and the last sent state stays as it was.
    if (writeStream_.Count() == 0) continue;
    entryScratch_.clear();
    ByteWriter ew(entryScratch_);
    // Each view is encoded apart from the batch, so one that fails or exceeds 65535 bytes is left
    // out without harming the others.
    if (!ValueCodec::WriteArray(ew, writeStream_.Values(), &types_) || entryScratch_.size() > 0xFFFF) {
      logging::Error(kTag, "view {}: its serialisation could not be encoded", id);
      continue;
    }
    if (view->sync_ == ViewSynchronization::UnreliableOnChange && !RepeatOnChange(*view, entryScratch_))
      continue;
    const bool reliable = view->sync_ == ViewSynchronization::Reliable;
    ViewBatch& batch = reliable ? batches[0] : batches[1];
    // Two entries of 40000 bytes show the split: the first brings body to 11 + 9 + 40000 = 40020,
    // the second would make it 80029, above 61440, so the first is sent alone. An entry too large
    // for the limit still goes, in a batch of its own.
    if (!batch.sizes.empty() && batch.body + entryScratch_.size() + kUpdateHeader > kMaxBatchBody)
      flush(batch);
    batch.message.updates.push_back({id, view->group_, {}});
    batch.bytes.insert(batch.bytes.end(), entryScratch_.begin(), entryScratch_.end());
    batch.sizes.push_back(entryScratch_.size());
    batch.body += kUpdateHeader + entryScratch_.size();
  }
  flush(batches[1]);
  flush(batches[0]);
}

// False means the message or an entry's values could not be decoded. Updates ahead of the bad
// entry have already been applied by then.
bool RoomClient::OnSerializeData(ByteReader& r) {
  msg::SerializeData& m = serializeIn_;
  if (!Read(r, m)) return false;
  MessageInfo info;
  info.sender = m.sender;
  info.sentServerTime = m.sentTime;
  for (const msg::ViewUpdate& u : m.updates) {
    NetworkView* view = room_ ? FindView(u.view) : nullptr;
    if (!view) {
      stats_.unknownViews++;
      continue;
    }
    // An update that was under way while this client took the view over.
    if (view->IsMine()) continue;
    ByteReader sub(u.values.data, u.values.size);
    // The array is moved out and handed back below, so its storage can be used again for the next
    // update.
    Value::Array values = std::move(readStream_.MutableValues());
    if (!ValueCodec::ReadArray(sub, values, &types_, def_.decodeLimits) || !sub.AtEnd()) return false;
    readStream_.SetReadValues(std::move(values));
    info.view = view;
    // The observed components share one stream and read in the order they
    // wrote. Index loop: a component may remove itself while it reads.
    for (std::size_t k = 0; k < view->observed_.size(); ++k)
      view->observed_[k]->OnSerializeView(readStream_, info);
  }
  return true;
}

bool RoomClient::OnOwnerChanged(ByteReader& r) {
  msg::OwnerChanged m;
  if (!Read(r, m)) return false;
  const std::int32_t owner = m.owner;
  const std::int32_t previous = m.previous;
  NetworkView* view = FindView(m.view);
  // An unknown view or an unchanged owner is not an error, and listeners hear nothing of it.
  if (!view || view->owner_ == owner) return true;
  // Set before the listeners run, so they see the new owner on the view and get the former one as
  // an argument.
  view->owner_ = owner;
  Notify([&](ClientListener& l) { l.OnOwnershipTransferred(*view, previous); });
  return true;
}

bool RoomClient::OnOwnershipRequested(ByteReader& r) {
  msg::OwnershipRequested m;
  if (!Read(r, m)) return false;
  const std::int32_t requester = m.requester;
  NetworkView* view = FindView(m.view);
  // Only the owner answers, and only for a requester still in the room. Other requests are
  // dropped, yet count as handled.
  if (!view || !view->IsMine() || !room_) return true;
  const Player* p = room_->FindPlayer(requester);
  if (!p) return true;
  switch (view->ownership_) {
    case OwnershipOption::Fixed:
      break;
    case OwnershipOption::Takeover:
      view->TransferOwnership(requester);
      break;
    // Ownership does not change here: the decision is left to the listeners.
    case OwnershipOption::Request: {
      const Player& ref = *p;
      Notify([&](ClientListener& l) { l.OnOwnershipRequest(*view, ref); });
      break;
    }
  }
  return true;
}

}  // namespace rooms
