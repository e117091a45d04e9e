/*
 * Turns a spawn area's pack into one byte block whose header carries the member count, and turns
 * such a block back into a record. FromSpawnArea gathers the live animals, Write lays them out
 * behind the header, and Read checks the lengths before it changes the caller's record.
 */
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

bool NPCPackSpawnRecord::FromSpawnArea(const gralmok::NPCSpawnArea& area, NPCPackSpawnRecord& into) {
  const gralmok::VirtualNPCPack* pack = area.Pack();
  if (!pack || pack->Members().empty()) return false;
  if (area.ID() < 0 || area.ID() > kMaxAreaId || pack->Members().size() > kMaxMembers) {
    logging::Error("network", "NPCPackSpawnRecord: spawn area {} with {} animals does not fit a record",
                   area.ID(), pack->Members().size());
    return false;
  }
  into.AreaId = static_cast<std::uint8_t>(area.ID());
  // The first member's type stands for the whole pack; there is a first one, because an empty pack
  // has returned above.
  into.TypeName.assign(pack->Members().front()->NpcType);
  into.Members.clear();
  for (const gralmok::VirtualNPCPtr& member : pack->Members()) {
    const auto* networked = dynamic_cast<const NetworkVirtualNPC*>(member.get());
    if (!networked) {
      logging::Error("network", "NPCPackSpawnRecord: spawn area {} holds an animal that is not networked",
                     area.ID());
      // By now `into` already holds the new area, the type and the members before this one, so its
      // content means nothing after false.
      return false;
    }
    into.Members.push_back(NPCPackMemberRecord::FromVirtualNPC(*networked));
  }
  return true;
}

void NPCPackSpawnRecord::Write(const NPCPackSpawnRecord& record, std::span<std::uint8_t> out,
                               std::size_t at) {
  out[at] = record.AreaId;
  out[at + kTypeAt] = NpcTypeCodeTable::GetNpcTypeCode(record.TypeName);
  // FromSpawnArea's limit of 255 members keeps the count within this byte.
  out[at + kCountAt] = static_cast<std::uint8_t>(record.Members.size());
  std::size_t p = at + kHeaderSize;
  for (const NPCPackMemberRecord& member : record.Members) {
    NPCPackMemberRecord::Write(member, out, p);
    p += NPCPackMemberRecord::kSize;
  }
}

bool NPCPackSpawnRecord::Read(std::span<const std::uint8_t> in, std::size_t at, NPCPackSpawnRecord& into) {
  // The order matters: the subtraction is unsigned, so with `at` past the end it would wrap to a
  // huge size and pass.
  if (at > in.size() || in.size() - at < kHeaderSize) return false;
  const std::size_t count = in[at + kCountAt];
  // Two members need 14 bytes after the header: 16 bytes from `at` leave 13 and fail, 17 pass.
  // Bytes beyond the last member are ignored.
  if (in.size() - at - kHeaderSize < count * NPCPackMemberRecord::kSize) return false;
  into.AreaId = in[at];
  into.TypeName.assign(NpcTypeCodeTable::GetNpcType(in[at + kTypeAt]));
  into.Members.clear();
  for (std::size_t i = 0; i < count; ++i)
    into.Members.push_back(NPCPackMemberRecord::Read(in, at + kHeaderSize + i * NPCPackMemberRecord::kSize));
  return true;
}

std::optional<NPCPackSpawnRecord> NPCPackSpawnRecord::Read(std::span<const std::uint8_t> in, std::size_t at) {
  NPCPackSpawnRecord record;
  if (!Read(in, at, record)) return std::nullopt;
  return record;
}

}  // namespace orvane::network
