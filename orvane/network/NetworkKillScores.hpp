#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/fighting/IKillScores.hpp"
#include "rooms/ClientListener.hpp"
#include "rooms/Value.hpp"

namespace rooms {
class RoomClient;
}

namespace orvane::network {

// Keeps the room's scores. The room lets only the master client write
// another participant's "S", and a kill is settled on the victim's phone: so
// the credit travels to the master client (raised event KILL_CREDIT_EVENT,
// the killer's actor number), which adds the point. A phone adds the points
// its own player earns itself.
//
// Every write is a check-and-set against the value this phone last saw, one
// in flight per participant; points that arrive meanwhile wait for it. When
// another writer got there first the write is refused, and the points go out
// again on top of the new value, so simultaneous kills and rewards all count.
class NetworkKillScores : public engine::Component,
                          public gralmok::IKillScores,
                          private rooms::ClientListener {
 public:
  static constexpr std::uint8_t KILL_CREDIT_EVENT = 3;

  NetworkKillScores() = default;
  NetworkKillScores(const NetworkKillScores& o) : Component(o) {}
  NetworkKillScores& operator=(const NetworkKillScores&) { return *this; }

  void CreditKill(common::CharacterCache& killer) override;
  void AddToLocalScore(int points) override;

  void OnEnable() override;
  void OnDisable() override;
  // Until the room client is attached to the world, looks for it each frame.
  void OnFrame() override;

 private:
  // Points owed to one participant's "S".
  struct Pending {
    std::int32_t owed = 0;
    bool inFlight = false;
    std::int32_t sending = 0;  // the points of the write in flight
    std::int32_t sent = 0;     // the value it sets
  };

  void Listen();
  void OnEvent(std::uint8_t code, const rooms::Value& content, int sender);
  void Add(int actor, std::int32_t points);
  void Send(int actor);
  void OnPlayerPropertiesChanged(const rooms::Player& player, const rooms::PropertyTable& changed) override;
  void OnPlayerLeft(const rooms::Player& player) override { pending_.erase(player.actorNumber); }
  void OnLeftRoom() override { pending_.clear(); }
  // A phone that is no longer the master client may write only its own score.
  void OnMasterClientSwitched(const rooms::Player& newMaster) override;

  rooms::RoomClient* client_ = nullptr;
  int handlerId_ = 0;
  std::unordered_map<int, Pending> pending_;  // by actor

  ENGINE_FIELDS(NetworkKillScores)
};

}  // namespace orvane::network
