#pragma once
#include <string_view>

#include "rooms/Player.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

// Reads and writes one custom property of a participant. Reads never convert:
// a value of another kind reads as the default.
template <class T>
class PlayerPropertyAccess {
 public:
  static T GetProperty(const rooms::Player* participant, std::string_view key, T defaultValue) {
    return participant ? participant->properties.Get<T>(key, defaultValue) : defaultValue;
  }

  // Asked of the room client of the current world, without an expected-value
  // check. Does nothing for an absent participant or outside a room.
  static void SetProperty(const rooms::Player* participant, std::string_view key, T value) {
    rooms::RoomClient* client = rooms::RoomClient::Find();
    if (!participant || !client) return;
    rooms::PropertyTable props;
    props.Set(key, rooms::Value(value));
    client->SetPlayerProperties(participant->actorNumber, props);
  }
};

}  // namespace orvane::network
