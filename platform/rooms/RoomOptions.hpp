#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/PropertyTable.hpp"
#include "rooms/Protocol.hpp"

namespace rooms {

using protocol::LobbyType;
using protocol::Matchmaking;
using protocol::Receivers;
using protocol::RpcTarget;

struct LobbyRef {
  std::string name;  // empty: the default lobby
  LobbyType type = LobbyType::Default;
};

// The room a CreateRoom asks for.
struct RoomOptions {
  int maxPlayers = 0;  // 0: the server's limit
  bool isOpen = true;
  bool isVisible = true;
  double playerTtl = -1;  // seconds a dropped player may come back; < 0 the server's default
  PropertyTable customProperties;
  std::vector<std::string> lobbyProperties;  // keys of customProperties the lobby lists and filters on
};

struct JoinRandomDef {
  LobbyRef lobby;
  std::string sqlFilter;  // empty: any room
  int expectedMaxPlayers = 0;
  Matchmaking matchmaking = Matchmaking::FillRoom;
};

struct RaiseOptions {
  Receivers receivers = Receivers::Others;
  std::vector<int> targetActors;   // with Receivers::Actors
  std::uint8_t interestGroup = 0;  // 0: everyone
};

struct RpcOptions {
  int targetActor = 0;        // with RpcTarget::Player
  bool ignoreGroups = false;  // reach players outside the view's interest group
};

}  // namespace rooms
