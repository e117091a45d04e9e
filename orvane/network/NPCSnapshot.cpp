/*
 * Gives the animal snapshot its wire form through the shared MovementSnapshotCodec, and hands
 * RegisterType to NetworkCustomTypes during static initialisation, so no other code has to call it
 * for that.
 */
#include "orvane/network/NPCSnapshot.hpp"

#include "orvane/network/MovementSnapshotCodec.hpp"
#include "orvane/network/connection/NetworkCustomTypeForms.hpp"
#include "orvane/network/connection/NetworkCustomTypes.hpp"

namespace orvane::network {

// Room servers check the type's values by this size and code.
static_assert(NPCSnapshot::kSize == NetworkCustomTypeForms::kNPCSnapshotSize);
static_assert(NPCSnapshot::kTypeCode == NetworkCustomTypeForms::kNPCSnapshotCode);

namespace {
// Exists for the call that initialises it; nothing reads the value, hence the attribute.
[[maybe_unused]] const bool kRegistered =
    NetworkCustomTypes::SetRegistration(NetworkCustomTypes::kNPCSnapshotCode, &NPCSnapshot::RegisterType);
}  // namespace

std::array<std::uint8_t, NPCSnapshot::kSize> NPCSnapshot::Encode(const NPCSnapshot& s) {
  std::array<std::uint8_t, kSize> out{};
  MovementSnapshotCodec::Write(s, out);
  return out;
}

std::optional<NPCSnapshot> NPCSnapshot::Decode(std::span<const std::uint8_t> bytes) {
  NPCSnapshot s;
  // The length is tested first, so the codec sees exactly 25 bytes: 24 or 26 give nothing, as does
  // a block the codec refuses.
  if (bytes.size() != kSize || !MovementSnapshotCodec::Read(bytes, s)) return std::nullopt;
  return s;
}

bool NPCSnapshot::RegisterType(rooms::CustomTypes& types, std::uint8_t code) {
  return MovementSnapshotCodec::RegisterType<NPCSnapshot>(types, code, "an animal snapshot");
}

}  // namespace orvane::network
