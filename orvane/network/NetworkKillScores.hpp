#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/fighting/IKillScores.hpp"
#include "rooms/Value.hpp"

namespace rooms {
class RoomClient;
}

namespace orvane::network {

// Keeps the room's kill scores. The room lets only the master client write
// another participant's "S", and a kill is settled on the victim's phone: so
// the credit travels to the master client (raised event KILL_CREDIT_EVENT,
// the killer's actor number), which adds the point. The master client counts
// on from the scores it wrote itself, so kills credited faster than the
// property's round trip are all kept.
class NetworkKillScores : public engine::Component, public gralmok::IKillScores {
 public:
  static constexpr std::uint8_t KILL_CREDIT_EVENT = 3;

  NetworkKillScores() = default;
  NetworkKillScores(const NetworkKillScores& o) : Component(o) {}
  NetworkKillScores& operator=(const NetworkKillScores&) { return *this; }

  void CreditKill(common::CharacterCache& killer) override;

  void OnEnable() override;
  void OnDisable() override;
  // Until the room client is attached to the world, looks for it each frame.
  void OnFrame() override;

 private:
  void Listen();
  void OnEvent(std::uint8_t code, const rooms::Value& content, int sender);
  void AddPoint(rooms::RoomClient& client, int actor);

  rooms::RoomClient* client_ = nullptr;
  int handlerId_ = 0;
  std::unordered_map<int, std::int32_t> written_;  // by actor: the last score this client set

  ENGINE_FIELDS(NetworkKillScores)
};

}  // namespace orvane::network
