#pragma once
#include <cstdint>

namespace orvane::network {

// How one participant sees the ownership of one animal, and what its
// refresh step does about it. Plain values in, a decision out: the manager
// gathers the facts from the room and the animal.
enum class NPCOwnershipState : std::uint8_t {
  Unowned,                // the room says -1
  OwnerGone,              // the room names an actor no longer in it
  OwnedByOtherFresh,      // a present owner whose state is recent
  OwnedByOtherStale,      // a present owner that stopped updating
  OwnedHereWithInstance,  // ours, and running here
  OwnedHereNoInstance,    // ours, but nothing runs it here
};

enum class NPCOwnershipAction : std::uint8_t {
  None,
  Claim,     // ask for it under the local actor number
  GiveUp,    // ask for -1
  HandOver,  // ask for the owner of the chased character
};

struct NPCOwnershipFacts {
  std::int16_t owner = -1;  // the room's (and so the local) belief
  int localActor = 0;
  bool ownerInRoom = false;
  bool hasInstance = false;
  double stateAge = 0.0;  // server time minus the animal's state time
  float forceOwnershipTime = 5.0f;
  // The owner of the character the animal chases, -1 without a target; and
  // whether that character is controlled here.
  int chasedOwner = -1;
  bool chasedIsLocal = true;
  // No participant of the room has that actor number: the character is one
  // its player left behind (a departed player's views fall to the room, 0).
  bool chasedOwnerGone = false;
};

constexpr NPCOwnershipState ClassifyOwnership(const NPCOwnershipFacts& f) {
  if (f.owner >= 0 && f.owner == f.localActor)
    return f.hasInstance ? NPCOwnershipState::OwnedHereWithInstance : NPCOwnershipState::OwnedHereNoInstance;
  if (f.owner < 0) return NPCOwnershipState::Unowned;
  if (!f.ownerInRoom) return NPCOwnershipState::OwnerGone;
  return f.stateAge > f.forceOwnershipTime ? NPCOwnershipState::OwnedByOtherStale
                                           : NPCOwnershipState::OwnedByOtherFresh;
}

// The refresh step only runs for animals that are active here, so "claims
// it if it is active here" is a plain claim.
constexpr NPCOwnershipAction DecideOwnership(const NPCOwnershipFacts& f) {
  switch (ClassifyOwnership(f)) {
    case NPCOwnershipState::Unowned:
    case NPCOwnershipState::OwnerGone:
    case NPCOwnershipState::OwnedByOtherStale:
      return NPCOwnershipAction::Claim;
    case NPCOwnershipState::OwnedByOtherFresh:
      return NPCOwnershipAction::None;
    case NPCOwnershipState::OwnedHereNoInstance:
      return NPCOwnershipAction::GiveUp;
    case NPCOwnershipState::OwnedHereWithInstance:
      // Handed to nobody in the room, the animal would be claimed back at
      // once by whoever has it active, and handed on again.
      return f.chasedOwner >= 0 && !f.chasedIsLocal && !f.chasedOwnerGone && f.chasedOwner != f.localActor
                 ? NPCOwnershipAction::HandOver
                 : NPCOwnershipAction::None;
  }
  return NPCOwnershipAction::None;
}

}  // namespace orvane::network
