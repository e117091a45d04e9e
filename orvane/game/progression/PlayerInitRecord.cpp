/*
 * Packs a character's ids, position, gender, name and skin into a compact byte record and reads it
 * back. FromCharacter fills the record, Size tells the room it needs, and Write and Read follow
 * the same layout: a fixed part, with the two texts woven into its end, each behind a length byte.
 * A change to one side must be made on the other too.
 */
#include "orvane/game/progression/PlayerInitRecord.hpp"

#include <algorithm>
#include <cmath>

#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSetup.hpp"
#include "orvane/network/LittleEndian.hpp"
#include "orvane/network/NetworkDataCompression.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "text/Utf8Edit.hpp"

namespace orvane::gralmok {

namespace {
using network::LittleEndian;
using Spatial = network::NetworkDataCompression::Spatial;

// The fixed part ends with gender, name length and skin length, one byte each. A non-empty name
// pushes the skin length further back, so only the first two have fixed places.
constexpr std::size_t kGenderAt = PlayerInitRecord::kFixedSize - 3;
constexpr std::size_t kNameLengthAt = PlayerInitRecord::kFixedSize - 2;

// Size and Write both cut texts through here; otherwise the room checked could differ from the
// bytes written.
std::string_view Carried(const std::string& text) {
  return text::Utf8CutToBytes(text, PlayerInitRecord::kMaxTextBytes);
}

// The compressed form keeps 16 bits of hundredths per axis; beyond that a
// coordinate would wrap to a point far from the character.
glm::vec3 Clamped(const glm::vec3& p) {
  const float m = Spatial::kMaxPosition;
  glm::vec3 c = glm::clamp(p, glm::vec3(-m), glm::vec3(m));
  // NaN fails ordered comparisons, so clamping cannot be relied on to remove it.
  for (int axis = 0; axis < 3; ++axis)
    if (std::isnan(c[axis])) c[axis] = 0.0f;
  return c;
}
}  // namespace

bool PlayerInitRecord::FromCharacter(common::CharacterCache* character, PlayerInitRecord& into) {
  if (!character) return false;
  const auto* view = character->GetCachedComponent<rooms::NetworkViewComponent>();
  into.ownerId = view ? view->OwnerActorNr() : 0;
  into.viewId = view ? view->ViewID() : 0;
  into.position = character->GetTransform().Position();
  const auto* info = character->GetCachedComponent<PlayerInfo>();
  // Without a bound controller playerSetup logs an error and gives null; the record then carries
  // gender 0 and empty texts.
  const PlayerSetup* setup = info ? info->playerSetup() : nullptr;
  into.gender = setup ? setup->Gender() : 0;
  into.name.assign(setup ? setup->Name() : std::string_view{});
  into.skin.assign(setup ? setup->SelectedSkin() : std::string_view{});
  return true;
}

std::optional<PlayerInitRecord> PlayerInitRecord::FromCharacter(common::CharacterCache* character) {
  PlayerInitRecord record;
  if (!FromCharacter(character, record)) return std::nullopt;
  return record;
}

std::size_t PlayerInitRecord::Size() const {
  return kFixedSize + Carried(name).size() + Carried(skin).size();
}

bool PlayerInitRecord::Write(std::span<std::uint8_t> bytes, std::size_t offset) const {
  // Testing the offset first keeps the unsigned subtraction from wrapping round to a huge size.
  if (offset > bytes.size() || bytes.size() - offset < Size()) return false;
  LittleEndian::Put<std::int32_t>(bytes, offset, ownerId);
  LittleEndian::Put<std::int32_t>(bytes, offset + 4, viewId);
  const glm::vec3 carried = Clamped(position);
  if (carried != position)
    logging::Warn("network", "PlayerInitRecord: view {} at ({}, {}, {}) lies beyond ±{}; sent at the bound",
                  viewId, position.x, position.y, position.z, Spatial::kMaxPosition);
  Spatial::CompressPosition(carried, bytes, offset + kPositionAt);
  // One byte carries the gender, so only 0 to 255 come back unchanged.
  bytes[offset + kGenderAt] = static_cast<std::uint8_t>(gender);
  std::size_t at = offset + kNameLengthAt;
  for (const std::string* text : {&name, &skin}) {
    const std::string_view part = Carried(*text);
    // The length must fit one byte, so kMaxTextBytes may not exceed 255. With a 3-byte name and a
    // 4-byte skin, the record takes kFixedSize + 7 bytes.
    bytes[at++] = static_cast<std::uint8_t>(part.size());
    std::copy(part.begin(), part.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    at += part.size();
  }
  return true;
}

bool PlayerInitRecord::Read(std::span<const std::uint8_t> bytes, std::size_t offset, PlayerInitRecord& into) {
  if (offset > bytes.size() || bytes.size() - offset < kFixedSize) return false;
  into.ownerId = LittleEndian::Get<std::int32_t>(bytes, offset);
  into.viewId = LittleEndian::Get<std::int32_t>(bytes, offset + 4);
  // Dereferenced without a test, so it depends on the size check above.
  into.position = *Spatial::DecompressPosition(bytes, offset + kPositionAt);
  into.gender = bytes[offset + kGenderAt];
  std::size_t at = offset + kNameLengthAt;
  for (std::string* text : {&into.name, &into.skin}) {
    // The name may have used up the bytes that the fixed-size check counted for the skin length,
    // so the end is tested again.
    if (at >= bytes.size()) return false;
    const std::size_t n = bytes[at++];
    // A failure here leaves the record partly filled; the caller must discard it, as the overload
    // below does.
    if (bytes.size() - at < n) return false;
    text->assign(reinterpret_cast<const char*>(bytes.data() + at), n);
    at += n;
  }
  return true;
}

std::optional<PlayerInitRecord> PlayerInitRecord::Read(std::span<const std::uint8_t> bytes,
                                                       std::size_t offset) {
  PlayerInitRecord record;
  if (Read(bytes, offset, record)) return record;
  logging::Warn("network", "PlayerInitRecord: the record at {} of {} bytes is cut short; dropped", offset,
                bytes.size());
  return std::nullopt;
}

}  // namespace orvane::gralmok
