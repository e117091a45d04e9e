#pragma once
#include <string>

#include "rooms/PropertyTable.hpp"

namespace rooms {

// A participant of the room as this client sees it.
struct Player {
  int actorNumber = 0;
  std::string userId;
  std::string nickname;
  PropertyTable properties;
  bool isLocal = false;
};

}  // namespace rooms
