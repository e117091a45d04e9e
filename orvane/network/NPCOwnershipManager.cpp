/*
 * Keeps one room property per animal with the actor number of its owner, and moves ownership
 * between phones through it. Requests go out as check-and-set against the owner this phone last
 * adopted, so SetUpRoom has to create the keys before a claim can succeed. An animal's local owner
 * is set here only by AdoptRoomOwner, which reads it back from the room. That happens when room
 * properties change and also in the Refresh routine, which visits the active animals one by one
 * and lets DecideOwnership choose between claiming, handing over and doing nothing.
 */
#include "orvane/network/NPCOwnershipManager.hpp"

#include <charconv>

#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/game/animals/NPCInstanceActivator.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/NPCOwnershipState.hpp"
#include "orvane/network/NetworkTime.hpp"
#include "orvane/network/NetworkVNPCList.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NPCOwnershipManager);
ENGINE_TYPE(NPCOwnershipManager);
ENGINE_METHOD(NPCOwnershipManager, Refresh);

namespace {
constexpr const char* kTag = "network";
constexpr const char* kRefreshRoutine = "Refresh";

// A client that is not in a room counts as none, so callers go straight to CurrentRoom() once they
// have a result.
rooms::RoomClient* RoomOf(engine::World& world) {
  rooms::RoomClient* client = rooms::RoomClient::Find(world);
  return client && client->InRoom() ? client : nullptr;
}
}  // namespace

std::string NPCOwnershipManager::OwnerPropertyKey(int id) {
  std::array<char, 8> buffer{};
  return std::string(OwnerPropertyKey(id, buffer));
}

// Id 12 gives "v12". The result points into the caller's buffer, so it holds only until the buffer
// is reused or goes away. After the letter there is room for seven characters; an id that needs
// more gives just "v".
std::string_view NPCOwnershipManager::OwnerPropertyKey(int id, std::array<char, 8>& buffer) {
  buffer[0] = 'v';
  const auto [end, ec] = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(), id);
  if (ec != std::errc()) return std::string_view(buffer.data(), 1);
  return std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

// "v12" gives 12, and a key with another first letter gives nothing. A key that starts with v but
// has no complete number in the 16-bit range, such as "v1a" or "v40000", gives 0 and so still
// counts as an owner key.
std::optional<std::int16_t> NPCOwnershipManager::ParseOwnerPropertyKey(std::string_view key) {
  if (key.empty() || key.front() != 'v') return std::nullopt;
  std::int16_t id = 0;
  const std::string_view digits = key.substr(1);
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::int16_t{0};
  return id;
}

bool NPCOwnershipManager::HasOwnerProperty(int id) const {
  const rooms::RoomClient* client = RoomOf(GetWorld());
  if (!client) return false;
  std::array<char, 8> buffer{};
  return client->CurrentRoom()->properties.Contains(OwnerPropertyKey(id, buffer));
}

// A missing key and an animal without an owner both read as kNoOwner; HasOwnerProperty tells them
// apart.
std::int16_t NPCOwnershipManager::ReadOwner(const NetworkVirtualNPC& npc) const {
  const rooms::RoomClient* client = RoomOf(GetWorld());
  if (!client) return NetworkVirtualNPC::kNoOwner;
  std::array<char, 8> buffer{};
  return client->CurrentRoom()->properties.Get<std::int16_t>(OwnerPropertyKey(npc.NetworkId(), buffer),
                                                             NetworkVirtualNPC::kNoOwner);
}

// The owner must be set before the request, because RequestOwner sends npc.Owner() as the expected
// value. An animal that is owned here but has no instance is given up straight away.
void NPCOwnershipManager::AdoptRoomOwner(NetworkVirtualNPC& npc) {
  npc.SetOwner(ReadOwner(npc));
  if (npc.IsMine() && !npc.GetInstance()) RequestOwner(npc, NetworkVirtualNPC::kNoOwner);
}

// With owner 3 known here and 5 wanted, the request sets 5 on condition that the room still holds
// 3, so when two phones claim at once the later one no longer finds the value it expects. The
// animal itself is left unchanged.
void NPCOwnershipManager::RequestOwner(const NetworkVirtualNPC& npc, std::int16_t owner) {
  rooms::RoomClient* client = RoomOf(GetWorld());
  if (!client) return;
  std::array<char, 8> buffer{};
  const std::string_view key = OwnerPropertyKey(npc.NetworkId(), buffer);
  // If SetRoomProperties raises the change event before it returns, AdoptRoomOwner can lead back
  // into this method. The inner call then uses its own tables, since clearing the shared ones
  // would alter the request still in progress.
  rooms::PropertyTable nestedProps, nestedExpected;
  const bool nested = requesting_;
  rooms::PropertyTable& props = nested ? nestedProps : requestProps_;
  rooms::PropertyTable& expected = nested ? nestedExpected : requestExpected_;
  props.Clear();
  props.Set(key, rooms::Value(owner));
  expected.Clear();
  expected.Set(key, rooms::Value(npc.Owner()));
  requesting_ = true;
  client->SetRoomProperties(props, &expected);
  // Restoring the value from entry, rather than writing false, keeps the flag set for an outer
  // call that has not finished.
  requesting_ = nested;
  ++requests_;
}

void NPCOwnershipManager::TakeOwnership(const NetworkVirtualNPC& npc) {
  if (const rooms::RoomClient* client = RoomOf(GetWorld()))
    RequestOwner(npc, static_cast<std::int16_t>(client->LocalActor()));
}

void NPCOwnershipManager::RefreshOwnership(NetworkVirtualNPC* npc) {
  // Null also stands for an active animal that is not a NetworkVirtualNPC, because Refresh casts
  // each entry.
  if (!npc) {
    logging::Error(kTag, "VNPC is null in activeVNPCs list. Something is wrong!");
    return;
  }
  // Comes first so that the facts below describe the room's present owner and not the one adopted
  // earlier.
  AdoptRoomOwner(*npc);
  const rooms::RoomClient* client = RoomOf(GetWorld());
  if (!client) return;
  NPCOwnershipFacts facts;
  facts.owner = npc->Owner();
  facts.localActor = client->LocalActor();
  facts.ownerInRoom = facts.owner >= 0 && client->CurrentRoom()->FindPlayer(facts.owner) != nullptr;
  facts.hasInstance = npc->GetInstance() != nullptr;
  facts.stateAge = NetworkTime::ServerTime(GetWorld()) - npc->StateTime;
  facts.forceOwnershipTime = forceOwnershipTime;
  if (common::CharacterCache* instance = npc->GetInstance())
    if (auto* agent = instance->GetCachedComponent<common::NavMeshAgentController>())
      if (common::CharacterCache* target = agent->LockedTarget()) {
        // The chase facts keep their defaults unless the instance has an agent locked on a target.
        // A target that is not networked gives -1 here.
        facts.chasedOwner = CharacterIdLookup::GetOwnerActorNumber(target);
        facts.chasedIsLocal = target->IsMine();
        facts.chasedOwnerGone = client->CurrentRoom()->FindPlayer(facts.chasedOwner) == nullptr;
      }
  switch (DecideOwnership(facts)) {
    case NPCOwnershipAction::Claim:
      TakeOwnership(*npc);
      break;
    case NPCOwnershipAction::HandOver:
      // ReadOwner asks for std::int16_t, so owners are written in that type too.
      RequestOwner(*npc, static_cast<std::int16_t>(facts.chasedOwner));
      break;
    case NPCOwnershipAction::GiveUp:  // AdoptRoomOwner has asked already
    case NPCOwnershipAction::None:
      break;
  }
}

// A manager made before the room is joined (a scene loaded offline first)
// sets the room up when it gets there.
void NPCOwnershipManager::OnCreate() {
  if (RoomOf(GetWorld())) {
    SetUpRoom();
    return;
  }
  if (NetworkCallbacks::hasInstance())
    joinedRoomId_ = NetworkCallbacks::Instance()->JoinedRoom.Add([this] { SetUpRoom(); });
}

void NPCOwnershipManager::OnDestroy() {
  if (NetworkCallbacks::hasInstance()) NetworkCallbacks::Instance()->JoinedRoom.Remove(joinedRoomId_);
}

// Check-and-set needs the keys to exist, so the room's first master client
// writes all of them before anybody claims; a later one finds them there.
void NPCOwnershipManager::SetUpRoom() {
  rooms::RoomClient* client = RoomOf(GetWorld());
  // The first key stands for all of them, as they are written in one call. Writing them again
  // would wipe the owners already recorded.
  if (!client || !client->IsMasterClient() || HasOwnerProperty(NetworkVirtualNPC::kFirstId)) return;
  rooms::PropertyTable props;
  std::array<char, 8> buffer{};
  for (int id = NetworkVirtualNPC::kFirstId; id <= NetworkVirtualNPC::kLastId; ++id)
    props.Set(OwnerPropertyKey(id, buffer), rooms::Value(NetworkVirtualNPC::kNoOwner));
  // No expected values are passed, because the keys do not exist yet.
  client->SetRoomProperties(props);
}

void NPCOwnershipManager::OnEnable() {
  // The scene puts the activator first; a manager without one (a room
  // without animals) has nothing to give up.
  if (gralmok::NPCInstanceActivator::hasInstance())
    deactivatedId_ = gralmok::NPCInstanceActivator::Instance()->VNPCDeactivated.Add(
        this, &NPCOwnershipManager::OnVNPCDeactivated);
  // The connection flow makes the callbacks before any room; a world
  // without them has no room to follow.
  if (NetworkCallbacks::hasInstance()) {
    NetworkCallbacks* callbacks = NetworkCallbacks::Instance();
    roomPropsId_ = callbacks->RoomPropertiesChanged.Add(this, &NPCOwnershipManager::OnRoomPropertiesChanged);
    leftRoomId_ = callbacks->LeftRoom.Add(this, &NPCOwnershipManager::OnLeftRoom);
  }
  StartRoutine(kRefreshRoutine);
}

// The activator or the callbacks may have gone before this component, so each is checked again
// before its listeners are removed.
void NPCOwnershipManager::OnDisable() {
  if (gralmok::NPCInstanceActivator::hasInstance())
    gralmok::NPCInstanceActivator::Instance()->VNPCDeactivated.Remove(deactivatedId_);
  if (NetworkCallbacks::hasInstance()) {
    NetworkCallbacks::Instance()->RoomPropertiesChanged.Remove(roomPropsId_);
    NetworkCallbacks::Instance()->LeftRoom.Remove(leftRoomId_);
  }
  StopAllRoutines();
}

void NPCOwnershipManager::OnVNPCDeactivated(gralmok::VirtualNPC* npc) {
  auto* networked = dynamic_cast<NetworkVirtualNPC*>(npc);
  if (networked && networked->IsMine()) RequestOwner(*networked, NetworkVirtualNPC::kNoOwner);
}

// The new value in the entry is not used: AdoptRoomOwner reads the room's own table, which must
// already hold the change when this event is raised.
void NPCOwnershipManager::OnRoomPropertiesChanged(const rooms::PropertyTable& changed) {
  NetworkVNPCList* list = NetworkVNPCList::Instance();
  for (const rooms::PropertyTable::Entry& entry : changed) {
    const std::optional<std::int16_t> id = ParseOwnerPropertyKey(entry.key);
    if (!id) continue;
    if (NetworkVirtualNPC* npc = list->GetVNPC(*id)) AdoptRoomOwner(*npc);
  }
}

// Ends the Refresh loop; OnEnable starts it again.
void NPCOwnershipManager::OnLeftRoom() { StopAllRoutines(); }

// Every active animal about once per refreshDelay, however many there are.
// The activator's list is read afresh at each step: it changes under the
// routine.
engine::Routine NPCOwnershipManager::Refresh() {
  for (;;) {
    for (std::size_t i = 0;; ++i) {
      if (!gralmok::NPCInstanceActivator::hasInstance()) break;
      const std::vector<gralmok::VirtualNPC*>& active =
          gralmok::NPCInstanceActivator::Instance()->GetActiveVNPCs();
      if (i >= active.size()) break;
      RefreshOwnership(dynamic_cast<NetworkVirtualNPC*>(active[i]));
      // Counted again because RefreshOwnership may have changed the list.
      const std::size_t count = gralmok::NPCInstanceActivator::hasInstance()
                                    ? gralmok::NPCInstanceActivator::Instance()->GetActiveVNPCs().size()
                                    : 0;
      // The delay is shared out: with a refreshDelay of 1 s and 4 active animals each step waits
      // 0.25 s, and a full pass takes about 1 s. `active` must not be used after this wait.
      co_await engine::WaitSeconds{count > 0 ? refreshDelay / static_cast<float>(count) : 0.0f};
    }
    // With no active animals the inner loop ends without waiting, and without this wait the outer
    // loop would spin and never give the frame back.
    co_await engine::WaitFrame{};
  }
}

}  // namespace orvane::network
