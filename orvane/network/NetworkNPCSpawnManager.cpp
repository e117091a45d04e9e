/*
 * Copies the animal packs that the master client spawns to the other participants. On the master,
 * the spawn manager's OnPackSpawned leads to SendPackSpawn, which turns the area into a byte
 * record and calls the spawn RPC; on the others, SpawnRPC reads the record back and Spawn puts the
 * pack into the same area. OnFrame also hands respawning over when the master role changes. The
 * spawn manager and pack factory are looked up until found, so their order in the scene does not
 * matter.
 */
#include "orvane/network/NetworkNPCSpawnManager.hpp"

#include <algorithm>

#include "log/Log.hpp"
#include "orvane/game/animals/IRoomSession.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "orvane/game/animals/NPCSpawnManager.hpp"
#include "orvane/network/NetworkNPCPackFactory.hpp"
#include "orvane/network/NetworkVNPCFactory.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkNPCSpawnManager);

namespace {
constexpr const char* kTag = "network";
constexpr std::uint8_t kUnknownType = 255;

// True for a record without members as well.
bool AllAnimalIds(const NPCPackSpawnRecord& record) {
  return std::all_of(record.Members.begin(), record.Members.end(),
                     [](const NPCPackMemberRecord& m) { return NetworkVirtualNPC::IsAnimalId(m.NetworkId); });
}

}  // namespace

void NetworkNPCSpawnManager::OnCreate() {
  view_ = GetComponent<rooms::NetworkViewComponent>();
  if (rooms::NetworkViewComponent* view = view_.Get())
    view->View().AddRpc(
        kSpawnRPC, [this](const rooms::Value::Array& args, const rooms::MessageInfo&) { SpawnRPC(args); });
  else
    logging::Error(kTag, "NetworkNPCSpawnManager on {} has no view; spawns are neither sent nor received",
                   Name());
}

void NetworkNPCSpawnManager::OnDestroy() {
  // The registered handler captures this object, so it must not outlive it.
  if (rooms::NetworkViewComponent* view = view_.Get()) view->View().RemoveRpc(kSpawnRPC);
}

void NetworkNPCSpawnManager::OnEnable() { Listen(); }

void NetworkNPCSpawnManager::OnDisable() {
  if (gralmok::NPCSpawnManager* manager = spawnManager_.Get()) manager->OnPackSpawned.Remove(spawnedId_);
  listening_ = false;
}

// The spawn manager may come later in the scene; it is never made here.
void NetworkNPCSpawnManager::Listen() {
  // OnFrame calls this each frame; without the flag every call would add another handler and each
  // pack would be sent several times.
  if (listening_) return;
  gralmok::NPCSpawnManager* manager = SpawnManager();
  if (!manager) return;
  spawnedId_ = manager->OnPackSpawned.Add(this, &NetworkNPCSpawnManager::SendPackSpawn);
  listening_ = true;
}

gralmok::NPCSpawnManager* NetworkNPCSpawnManager::SpawnManager() {
  if (!spawnManager_.Get() && gralmok::NPCSpawnManager::hasInstance())
    spawnManager_ = gralmok::NPCSpawnManager::Instance();
  return spawnManager_.Get();
}

NetworkNPCPackFactory* NetworkNPCSpawnManager::PackFactory() {
  if (!packFactory_.Get() && gralmok::NPCPackFactory::hasInstance())
    packFactory_ = dynamic_cast<NetworkNPCPackFactory*>(gralmok::NPCPackFactory::Instance());
  return packFactory_.Get();
}

void NetworkNPCSpawnManager::OnFrame() {
  Listen();
  gralmok::NPCSpawnManager* manager = SpawnManager();
  // Until the areas know their tiers there is nothing to respawn or fill;
  // the hand-over waits for them.
  if (!manager || !manager->Initialized()) return;
  // In a room its master fills; out of one the game's room session decides,
  // so an offline room (whose only phone is its master) fills its areas too.
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  const gralmok::IRoomSession* session = gralmok::IRoomSession::Current();
  // The client answers only while it is in a room. With no client, or one outside a room, the
  // session answers, and without a session this phone does not count as master.
  const bool master =
      client && client->InRoom() ? client->IsMasterClient() : session && session->IsMasterClient();
  if (master == wasMaster_) return;
  // Recorded only once the manager is initialised, so a change of role before that is still seen
  // as a change on the first frame it is ready.
  wasMaster_ = master;
  manager->SetRespawnEnabled(master);
  if (master) manager->SpawnMissingPacks();
}

void NetworkNPCSpawnManager::SendPackSpawn(gralmok::NPCSpawnArea* area) {
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  // The master check also keeps a phone that is not the master from sending on a pack it made from
  // a received record.
  if (!area || !client || !client->IsMasterClient()) return;
  rooms::NetworkViewComponent* view = view_.Get();
  if (!view) return;
  // Room for the largest pack from the first one, which the master sends
  // as the room fills.
  sent_.Members.reserve(NPCPackSpawnRecord::kMaxMembers);
  if (!NPCPackSpawnRecord::FromSpawnArea(*area, sent_)) return;
  // The record is written over the last one's bytes, in an argument list
  // kept for it, so a respawn's call allocates nothing for it.
  if (spawnArgs_.size() != 1) spawnArgs_.resize(1);
  rooms::Bytes& bytes = spawnArgs_[0].BytesInPlace();
  bytes.reserve(NPCPackSpawnRecord::kHeaderSize +
                NPCPackMemberRecord::kSize * NPCPackSpawnRecord::kMaxMembers);
  // The buffer must have its final size before Write fills it. The exact size matters to the
  // receiver too, which reports any bytes beyond the record.
  bytes.resize(sent_.Size());
  NPCPackSpawnRecord::Write(sent_, bytes, 0);
  view->View().Rpc(kSpawnRPC, rooms::RpcTarget::Others, spawnArgs_);
}

void NetworkNPCSpawnManager::SpawnRPC(const rooms::Value::Array& args) {
  // The count is tested before the first argument is touched, so an empty list ends in the warning
  // below.
  const rooms::Bytes* bytes = args.size() == 1 ? args[0].As<rooms::Bytes>() : nullptr;
  if (!bytes) {
    logging::Warn(kTag, "{}: {} arguments of the wrong kinds; dropped", kSpawnRPC, args.size());
    return;
  }
  std::optional<NPCPackSpawnRecord> record = NPCPackSpawnRecord::Read(*bytes, 0);
  if (!record) {
    logging::Warn(kTag, "{}: a record of {} bytes is cut short; dropped", kSpawnRPC, bytes->size());
    return;
  }
  // Surplus bytes are only reported; the record itself was read whole and is still used.
  if (record->Size() != bytes->size())
    logging::Warn(kTag, "{}: {} bytes after the record of spawn area {} are ignored", kSpawnRPC,
                  bytes->size() - record->Size(), record->AreaId);
  Spawn(*record);
}

// Members claim their ids when the factory acquires them. When no pack is made here, this claims
// them instead, because the sender's pack is using those ids; without a networked factory nothing
// is claimed.
void NetworkNPCSpawnManager::ClaimIds(const NPCPackSpawnRecord& record) {
  NetworkNPCPackFactory* packs = PackFactory();
  NetworkVNPCFactory* factory = packs ? packs->Factory() : nullptr;
  if (!factory) return;
  for (const NPCPackMemberRecord& member : record.Members) factory->ClaimId(member.NetworkId);
}

// Returns null when the pack is refused. Otherwise the result is a plain pointer that gives the
// caller no ownership: the local shared pointer ends with this call.
gralmok::VirtualNPCPack* NetworkNPCSpawnManager::Spawn(const NPCPackSpawnRecord& record) {
  gralmok::NPCSpawnArea* area = gralmok::NPCSpawnAreaList::hasInstance()
                                    ? gralmok::NPCSpawnAreaList::Instance()->GetSpawnArea(record.AreaId)
                                    : nullptr;
  const bool knownType = NpcTypeCodeTable::GetNpcTypeCode(record.TypeName) != kUnknownType;
  gralmok::NPCSpawnManager* manager = SpawnManager();
  NetworkNPCPackFactory* packs = PackFactory();
  // All of this is checked before the old pack is released, so a record refused here leaves the
  // area's present pack in place.
  if (!area || !knownType || !AllAnimalIds(record) || !manager || !packs) {
    logging::Warn(
        kTag, "A pack of {} '{}' for spawn area {} cannot be made here (area {}, type {}, ids {}); dropped",
        record.Members.size(), record.TypeName, record.AreaId, area ? "known" : "unknown",
        knownType ? "known" : "unknown", AllAnimalIds(record) ? "valid" : "invalid");
    ClaimIds(record);
    return nullptr;
  }
  // The old pack's ids are free before the new members claim theirs.
  if (area->Pack()) manager->ReleasePack(area);
  gralmok::VirtualNPCPackPtr pack = packs->Acquire(record.TypeName, record.Members);
  if (!pack) {
    ClaimIds(record);
    return nullptr;
  }
  manager->Spawn(area, pack);
  return pack.get();
}

}  // namespace orvane::network
