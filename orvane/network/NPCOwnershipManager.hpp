#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "rooms/PropertyTable.hpp"

namespace orvane::gralmok {
class VirtualNPC;
}

namespace orvane::network {

class NetworkVirtualNPC;

// Who runs each animal. The room property "v" + network id holds the owner's
// actor number (-1: nobody) and changes only by check-and-set, so of two
// phones claiming one animal in the same moment only the first wins. This
// phone claims the active animals nobody (present) runs, takes those whose
// owner stopped updating, gives up those it no longer has an instance of, and
// hands an animal to the phone of the player it chases.
class NPCOwnershipManager : public common::SingletonBehaviour<NPCOwnershipManager> {
 public:
  NPCOwnershipManager() = default;
  NPCOwnershipManager(const NPCOwnershipManager& o)
      : SingletonBehaviour(o), refreshDelay(o.refreshDelay), forceOwnershipTime(o.forceOwnershipTime) {}
  NPCOwnershipManager& operator=(const NPCOwnershipManager& o) {
    refreshDelay = o.refreshDelay;
    forceOwnershipTime = o.forceOwnershipTime;
    return *this;
  }

  static std::string OwnerPropertyKey(int id);
  // The key written into `buffer`, without touching the heap.
  static std::string_view OwnerPropertyKey(int id, std::array<char, 8>& buffer);
  // The id a room-property key names: nothing unless it starts with "v";
  // 0 when the rest is not a 16-bit number.
  static std::optional<std::int16_t> ParseOwnerPropertyKey(std::string_view key);

  bool HasOwnerProperty(int id) const;
  std::int16_t ReadOwner(const NetworkVirtualNPC& npc) const;
  void AdoptRoomOwner(NetworkVirtualNPC& npc);
  void RequestOwner(const NetworkVirtualNPC& npc, std::int16_t owner);
  void TakeOwnership(const NetworkVirtualNPC& npc);
  void RefreshOwnership(NetworkVirtualNPC* npc);
  // Ownership requests sent since creation (the benchmark's figure).
  std::uint64_t RequestCount() const { return requests_; }
  // The refresh routine, started by name.
  engine::Routine Refresh();

  void OnCreate() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  float refreshDelay = 2.0f;
  float forceOwnershipTime = 5.0f;

  ENGINE_FIELDS(NPCOwnershipManager, refreshDelay, forceOwnershipTime)

 private:
  void SetUpRoom();
  void OnVNPCDeactivated(gralmok::VirtualNPC* npc);
  void OnRoomPropertiesChanged(const rooms::PropertyTable& changed);
  void OnLeftRoom();

  engine::CallbackId deactivatedId_ = 0;
  engine::CallbackId roomPropsId_ = 0;
  engine::CallbackId leftRoomId_ = 0;
  engine::CallbackId joinedRoomId_ = 0;
  std::uint64_t requests_ = 0;
  // The tables of an owner request, kept so that a request builds nothing;
  // a request made from inside another (a listener told of the change at
  // once, offline) builds its own.
  rooms::PropertyTable requestProps_;
  rooms::PropertyTable requestExpected_;
  bool requesting_ = false;
};

}  // namespace orvane::network
