#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.hpp"
#include "orvane/game/animals/VirtualNPC.hpp"

namespace orvane::network {

class NetworkVNPCList;

// An animal record every participant of the room can address: the network
// id names it the same on every phone (101 to 999 while in play, -1 before
// it has one), the owner is the actor who runs it (-1: nobody).
class NetworkVirtualNPC : public gralmok::VirtualNPC {
 public:
  static constexpr std::int16_t kNoId = -1;
  static constexpr std::int16_t kNoOwner = -1;
  static constexpr std::int16_t kFirstId = 101;
  static constexpr std::int16_t kLastId = 999;

  NetworkVirtualNPC() = default;
  NetworkVirtualNPC(std::string type, bool champion, float levelRoll, std::int16_t networkId);
  ~NetworkVirtualNPC() override;
  NetworkVirtualNPC(const NetworkVirtualNPC&) = delete;
  NetworkVirtualNPC& operator=(const NetworkVirtualNPC&) = delete;

  static bool IsAnimalId(int id) { return id >= kFirstId && id <= kLastId; }

  // A pooled record comes back with nobody as its owner.
  void Reinitialize(std::string type, bool champion, float levelRoll) override;
  bool IsUnowned() const override { return owner_ < 1; }

  std::int16_t NetworkId() const { return networkId_; }
  std::int16_t Owner() const { return owner_; }
  // Whether the local participant of the room runs the animal.
  bool IsMine() const;
  // The bound instance's view follows, so its movement is sent by the owner.
  void SetOwner(std::int16_t owner);
  // Leaves the registry under the old id and enters it under the new one.
  void SetNetworkId(std::int16_t id);
  // Drops the id without taking another: a released record names nothing.
  void ClearNetworkId();
  void Register();
  // Removes the registry entry only where it is this record.
  void Unregister();

  // Damage shares in the last state record written or read for the animal.
  std::int16_t ShareCount = 0;

 private:
  std::int16_t networkId_ = kNoId;
  std::int16_t owner_ = kNoOwner;
  engine::Ref<NetworkVNPCList> registry_;
};

using NetworkVirtualNPCPtr = std::shared_ptr<NetworkVirtualNPC>;

}  // namespace orvane::network
