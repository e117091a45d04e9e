#pragma once
#include <span>
#include <string>

#include "engine/core/Ref.hpp"
#include "orvane/game/animals/NPCPackFactory.hpp"
#include "orvane/network/NPCPackMemberRecord.hpp"

namespace orvane::network {

class NetworkVNPCFactory;

// The pack factory of a networked room: besides the master client's packs
// it rebuilds a pack another participant sent, member for member, with the
// sender's network ids.
class NetworkNPCPackFactory : public gralmok::NPCPackFactory {
 public:
  void OnCreate() override;

  // Null, with a log line, when the scene has no networked record factory.
  gralmok::VirtualNPCPackPtr Acquire(const std::string& type, std::span<const NPCPackMemberRecord> members);
  NetworkVNPCFactory* Factory();

 private:
  engine::Ref<NetworkVNPCFactory> factory_;
};

}  // namespace orvane::network
