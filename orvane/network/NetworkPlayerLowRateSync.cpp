/*
 * Packs the local player's pose into one fixed-size byte record and, on the receiving side,
 * unpacks such a record onto the character whose owner's actor number it carries. Write and Read
 * share one set of offsets, so a change of layout has to be made in both. A received pose is set
 * at once, without easing.
 */
#include "orvane/network/NetworkPlayerLowRateSync.hpp"

#include "engine/core/Transform.hpp"
#include "log/Log.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/LittleEndian.hpp"
#include "orvane/network/NetworkDataCompression.hpp"
#include "orvane/network/NetworkPlayerActivator.hpp"
#include "rooms/Stream.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkPlayerLowRateSync);
ENGINE_TYPE(NetworkPlayerLowRateSync);

namespace {
using Spatial = NetworkDataCompression::Spatial;
// Bytes 0 to 3 hold the actor number, the position starts at 4 and the rotation follows it; the
// assert ties the end of the rotation to kRecordSize.
constexpr std::size_t kPositionAt = 4;
constexpr std::size_t kRotationAt = kPositionAt + Spatial::kPositionSize;
static_assert(kRotationAt + Spatial::kRotationSize == NetworkPlayerLowRateSync::kRecordSize);
}  // namespace

void NetworkPlayerLowRateSync::OnNetworkSerialize(rooms::Stream& stream) {
  if (stream.IsWriting())
    Write(stream);
  else
    Read(stream);
}

void NetworkPlayerLowRateSync::Write(rooms::Stream& stream) {
  common::CharacterCache* player = localPlayer_.Get();
  // Requested before the null check, so the stream gets a byte entry even without a local player;
  // Read takes an empty one as nothing to apply.
  rooms::Bytes& bytes = stream.WriteBytes();
  if (!player) return;
  bytes.assign(kRecordSize, 0);
  const engine::Transform& transform = player->GetTransform();
  LittleEndian::Put<std::int32_t>(bytes, 0, CharacterIdLookup::GetOwnerActorNumber(player));
  Spatial::CompressPosition(transform.Position(), bytes, kPositionAt);
  Spatial::CompressRotation(transform.Rotation(), bytes, kRotationAt);
}

void NetworkPlayerLowRateSync::Read(rooms::Stream& stream) {
  const rooms::Value& value = stream.Read();
  const rooms::Bytes* bytes = value.As<rooms::Bytes>();
  if (bytes && bytes->empty()) return;
  if (!bytes || bytes->size() != kRecordSize) {
    logging::Warn("network", "NetworkPlayerLowRateSync: a position record of kind {} and {} bytes; dropped",
                  rooms::ValueKindName(value.Kind()), bytes ? bytes->size() : 0);
    return;
  }
  const auto actor = LittleEndian::Get<std::int32_t>(*bytes, 0);
  const std::optional<glm::vec3> position = Spatial::DecompressPosition(*bytes, kPositionAt);
  const std::optional<glm::quat> rotation = Spatial::DecompressRotation(*bytes, kRotationAt);
  common::CharacterCache* character = CharacterIdLookup::FindByActorNumber(actor);
  if (!character || !position || !rotation) return;
  const auto* activator = character->GetCachedComponent<NetworkPlayerActivator>();
  // A character that is on is left alone, as this coarse pose would compete with the one its
  // snapshots give it.
  if (activator && activator->isActive()) return;
  character->GetTransform().SetPosition(*position);
  character->GetTransform().SetRotation(*rotation);
}

}  // namespace orvane::network
