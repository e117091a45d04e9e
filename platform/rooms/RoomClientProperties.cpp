// Room and player properties: setting them (with check-and-set) and the
// changes the server relays.
#include "log/Log.hpp"
#include "rooms/RoomClientInternal.hpp"

namespace rooms {

using clientdetail::kTag;

namespace {
// Whether every expected entry stands in `table` with that value (a null
// one: whether the key is absent).
bool HoldsAll(const PropertyTable& table, const PropertyTable& expected) {
  for (const auto& e : expected) {
    const Value* v = table.Find(e.key);
    if (e.value.IsNull() ? v != nullptr : (!v || !(*v == e.value))) return false;
  }
  return true;
}
}  // namespace

void RoomClient::ApplyLocalProps(int actor, const PropertyTable& props) {
  Player* p = room_ ? room_->FindPlayer(actor) : nullptr;
  if (!p) return;
  p->properties.Merge(props);
  if (actor == localActor_) localProps_ = p->properties;
  const Player& ref = *p;
  Notify([&](ClientListener& l) { l.OnPlayerPropertiesChanged(ref, props); });
}

bool RoomClient::SetRoomProperties(const PropertyTable& props, const PropertyTable* expected) {
  if (!room_) {
    logging::Warn(kTag, "SetRoomProperties outside a room ignored");
    return false;
  }
  if (offline_) {
    if (expected && !HoldsAll(room_->properties, *expected)) return false;
    room_->properties.Merge(props);
    Notify([&](ClientListener& l) { l.OnRoomPropertiesChanged(props); });
    return true;
  }
  return SendPropsUpdate(nullptr, props, expected, "SetRoomProperties");
}

bool RoomClient::SendPropsUpdate(const int* actor, const PropertyTable& props, const PropertyTable* expected,
                                 const char* operation) {
  msg::PropsUpdate u;
  u.props = wire::TableField::Of(props);
  u.hasExpected = expected != nullptr;
  if (expected) u.expected = wire::TableField::Of(*expected);
  const bool sent = actor ? Send(Channel::Reliable, msg::SetPlayerProps{*actor, std::move(u)})
                          : Send(Channel::Reliable, msg::SetRoomProps{std::move(u)});
  if (!sent) logging::Error(kTag, "{}: a value could not be encoded", operation);
  return sent;
}

bool RoomClient::SetPlayerProperties(int actor, const PropertyTable& props, const PropertyTable* expected) {
  if (!room_) {
    if (actor == localActor_ || actor == 0) {
      localProps_.Merge(props);
      return true;
    }
    return false;
  }
  if (offline_) {
    if (expected) {
      const Player* p = room_->FindPlayer(actor);
      if (!p || !HoldsAll(p->properties, *expected)) return false;
    }
    ApplyLocalProps(actor, props);
    return true;
  }
  return SendPropsUpdate(&actor, props, expected, "SetPlayerProperties");
}

void RoomClient::ClearLocalPlayerProperties() {
  if (room_) {
    if (const Player* me = room_->FindPlayer(localActor_)) {
      PropertyTable nulls;
      for (const auto& e : me->properties) nulls.Set(e.key, Value());
      if (!nulls.Empty()) SetPlayerProperties(localActor_, nulls);
    }
  }
  localProps_.Clear();
}

namespace {
// Lends a kept table to a message that is read into it and takes it back
// afterwards, so that reading the changes allocates nothing once the table
// has its room; a listener that reads another message meanwhile only gets
// a table of its own.
class LentTable {
 public:
  LentTable(PropertyTable& kept, wire::TableField& field) : kept_(kept), field_(field) {
    field_.Own() = std::move(kept_);
  }
  ~LentTable() { kept_ = std::move(field_.Own()); }
  LentTable(const LentTable&) = delete;
  LentTable& operator=(const LentTable&) = delete;

 private:
  PropertyTable& kept_;
  wire::TableField& field_;
};
}  // namespace

bool RoomClient::OnRoomPropsChanged(ByteReader& r) {
  msg::RoomPropsChanged m;
  LentTable lent(changesScratch_, m.changed);
  if (!Read(r, m)) return false;
  if (!room_) return true;
  const PropertyTable& changed = m.changed.Get();
  room_->properties.Merge(changed);
  Notify([&](ClientListener& l) { l.OnRoomPropertiesChanged(changed); });
  return true;
}

bool RoomClient::OnPlayerPropsChanged(ByteReader& r) {
  msg::PlayerPropsChanged m;
  LentTable lent(changesScratch_, m.changed);
  if (!Read(r, m)) return false;
  if (!room_) return true;
  Player* p = room_->FindPlayer(m.target);
  if (!p) return true;
  const PropertyTable& changed = m.changed.Get();
  p->properties.Merge(changed);
  const Player& ref = *p;
  Notify([&](ClientListener& l) { l.OnPlayerPropertiesChanged(ref, changed); });
  return true;
}

}  // namespace rooms
