#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "orvane/network/NPCPackMemberRecord.hpp"

namespace orvane::gralmok {
class NPCSpawnArea;
}

namespace orvane::network {

// A pack as the master client spawned it, for the others to rebuild: the
// spawn area's id, the animal type (by its one-byte code) and the members,
// 3 + 7 per member bytes.
struct NPCPackSpawnRecord {
  static constexpr std::size_t kHeaderSize = 3;
  static constexpr std::size_t kMaxMembers = 255;
  static constexpr std::int32_t kMaxAreaId = 255;

  std::uint8_t AreaId = 0;
  std::string TypeName;
  std::vector<NPCPackMemberRecord> Members;

  // Into an existing record, reusing its storage. False for an area without
  // a pack, with an empty pack, with an id that does not fit a byte or with
  // more members than a byte counts (logged).
  static bool FromSpawnArea(const gralmok::NPCSpawnArea& area, NPCPackSpawnRecord& into);
  std::size_t Size() const { return kHeaderSize + NPCPackMemberRecord::kSize * Members.size(); }
  // The caller has sized the buffer: Size() bytes from the offset.
  static void Write(const NPCPackSpawnRecord& record, std::span<std::uint8_t> out, std::size_t at);
  // Nothing when the header or the members it counts run past the end.
  static std::optional<NPCPackSpawnRecord> Read(std::span<const std::uint8_t> in, std::size_t at);
  static bool Read(std::span<const std::uint8_t> in, std::size_t at, NPCPackSpawnRecord& into);
};

}  // namespace orvane::network
