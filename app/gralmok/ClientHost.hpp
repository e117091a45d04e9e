#pragma once
#include <memory>
#include <optional>
#include <string>

#include "rooms/RoomClient.hpp"

namespace baas {
class Service;
}

namespace gralmok {

// What a host that runs several clients in one process (the multiplayer
// tests) hands one of them in place of what the command line gives: a room
// service of the host's and the player's choices in customisation.
struct ClientHost {
  std::optional<rooms::ClientDef> rooms;  // else the embedded service, or the --rooms server
  std::string nickname;                   // typed in customisation; the driver's own when empty
  int typeSteps = 1;                      // presses of the next-type button before Play
  bool roomDoings = true;                 // in the room: the skill screen visit and a chat line
  // The split-test number the embedded backend gives the new account (0 to
  // 99); drawn at random when empty, so each run may play other variants.
  std::optional<int> abTestingId;
  // An embedded backend of the host's, which several of its clients share
  // (one account played on two devices); else each opens its own.
  std::shared_ptr<baas::Service> backend;
};

}  // namespace gralmok
