#include "orvane/network/NPCPackSpawnRecord.hpp"

#include "log/Log.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"

namespace orvane::network {

namespace {
constexpr std::size_t kTypeAt = 1;
constexpr std::size_t kCountAt = 2;
}  // namespace

std::optional<NPCPackSpawnRecord> NPCPackSpawnRecord::FromSpawnArea(const gralmok::NPCSpawnArea& area) {
  const gralmok::VirtualNPCPack* pack = area.Pack();
  if (!pack || pack->Members().empty()) return std::nullopt;
  if (area.ID() < 0 || area.ID() > kMaxAreaId || pack->Members().size() > kMaxMembers) {
    logging::Error("network", "NPCPackSpawnRecord: spawn area {} with {} animals does not fit a record",
                   area.ID(), pack->Members().size());
    return std::nullopt;
  }
  NPCPackSpawnRecord record;
  record.AreaId = static_cast<std::uint8_t>(area.ID());
  record.TypeName = pack->Members().front()->NpcType;
  record.Members.reserve(pack->Members().size());
  for (const gralmok::VirtualNPCPtr& member : pack->Members()) {
    const auto* networked = dynamic_cast<const NetworkVirtualNPC*>(member.get());
    if (!networked) {
      logging::Error("network", "NPCPackSpawnRecord: spawn area {} holds an animal that is not networked",
                     area.ID());
      return std::nullopt;
    }
    record.Members.push_back(NPCPackMemberRecord::FromVirtualNPC(*networked));
  }
  return record;
}

void NPCPackSpawnRecord::Write(const NPCPackSpawnRecord& record, std::span<std::uint8_t> out,
                               std::size_t at) {
  out[at] = record.AreaId;
  out[at + kTypeAt] = NpcTypeCodeTable::GetNpcTypeCode(record.TypeName);
  out[at + kCountAt] = static_cast<std::uint8_t>(record.Members.size());
  std::size_t p = at + kHeaderSize;
  for (const NPCPackMemberRecord& member : record.Members) {
    NPCPackMemberRecord::Write(member, out, p);
    p += NPCPackMemberRecord::kSize;
  }
}

std::optional<NPCPackSpawnRecord> NPCPackSpawnRecord::Read(std::span<const std::uint8_t> in, std::size_t at) {
  if (at > in.size() || in.size() - at < kHeaderSize) return std::nullopt;
  const std::size_t count = in[at + kCountAt];
  if (in.size() - at - kHeaderSize < count * NPCPackMemberRecord::kSize) return std::nullopt;
  NPCPackSpawnRecord record;
  record.AreaId = in[at];
  record.TypeName = std::string(NpcTypeCodeTable::GetNpcType(in[at + kTypeAt]));
  record.Members.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    record.Members.push_back(
        NPCPackMemberRecord::Read(in, at + kHeaderSize + i * NPCPackMemberRecord::kSize));
  return record;
}

}  // namespace orvane::network
