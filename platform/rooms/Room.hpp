#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rooms/Player.hpp"
#include "rooms/PropertyTable.hpp"

namespace rooms {

// The room this client is in, as the server last reported it.
struct Room {
  std::string name;
  int maxPlayers = 0;
  bool isOpen = false;
  bool isVisible = false;
  int masterActor = 0;
  PropertyTable properties;
  std::vector<std::string> lobbyKeys;
  // Active players, in ascending actor number. Boxed so a Player& handed to
  // a listener stays valid while others enter.
  std::vector<std::unique_ptr<Player>> players;

  const Player* FindPlayer(int actor) const {
    for (const auto& p : players)
      if (p->actorNumber == actor) return p.get();
    return nullptr;
  }
  Player* FindPlayer(int actor) {
    for (auto& p : players)
      if (p->actorNumber == actor) return p.get();
    return nullptr;
  }
  int PlayerCount() const { return static_cast<int>(players.size()); }
};

// A room as a lobby lists it.
struct RoomInfo {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool isOpen = false;
  PropertyTable lobbyProperties;
};

}  // namespace rooms
