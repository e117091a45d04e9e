/*
 * Turns the room's difficulty into four lists of animal types, one per tier, and carries those
 * lists between participants as bytes. On the master, Initialize looks up the preset's types,
 * sorts them by tier, trims them and marks the provider initialised. On another participant in the
 * room Initialize only picks up the difficulty; Deserialize then fills the lists from a received
 * block and marks the provider. The getters draw on both parts of the state: counts, ratios and
 * the id come from difficulty_, the type lists from npcsByTier_.
 */
#include "orvane/game/animals/GralGameDifficultyProvider.hpp"

#include <limits>

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/NPCCustomData.hpp"
#include "orvane/common/characters/SpecificCharacterDataProvider.hpp"
#include "orvane/common/characters/SpecificNPCData.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/animals/IRoomSession.hpp"
#include "orvane/game/animals/NPCPresetHolder.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralGameDifficultyProvider);

namespace {
constexpr const char* kDifficultyTag = "animals";
}

// Without a difficulty both player counts fall back to 1, while the id, the champion ratio and the
// tier shares fall back to 0.
int GralGameDifficultyProvider::GetPlayersMaxProbabilityTier3() const {
  return difficulty_ ? difficulty_->playersWhenMaxProbabilityTier3 : 1;
}

int GralGameDifficultyProvider::GetPlayersMaxProbabilityTier2() const {
  return difficulty_ ? difficulty_->playersWhenMaxProbabilityTier2 : 1;
}

int GralGameDifficultyProvider::GetID() const { return difficulty_ ? difficulty_->id : 0; }

float GralGameDifficultyProvider::GetChampionRatio() const {
  return difficulty_ ? difficulty_->championProbability : 0.0f;
}

// The first entry for the tier wins; a tier the difficulty does not list has the share 0.
float GralGameDifficultyProvider::GetProportionsOnTier(int tier) const {
  if (!difficulty_) return 0.0f;
  for (const TierSpawnProbability& p : difficulty_->tierSpawnProbabilities)
    if (p.tier == tier) return p.spawnProbability;
  return 0.0f;
}

std::vector<std::string> GralGameDifficultyProvider::GetActiveNpcs() const {
  std::vector<std::string> all;
  for (const auto& tier : npcsByTier_) all.insert(all.end(), tier.begin(), tier.end());
  return all;
}

const std::vector<std::string>& GralGameDifficultyProvider::GetNpcsByTier(int tier) const {
  // The range is checked before the cast, since a negative tier would turn into a huge index.
  if (tier < 0 || tier >= kTiers) return kNone;
  return npcsByTier_[static_cast<std::size_t>(tier)];
}

NPCPresetHolder* GralGameDifficultyProvider::PresetHolder() {
  // Looked up again on each call until a holder is found, then kept.
  if (!presetHolder_)
    if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance())
      presetHolder_ = holder->GetConfig<NPCPresetHolder>();
  return presetHolder_;
}

void GralGameDifficultyProvider::ClearTiers() {
  for (auto& tier : npcsByTier_) tier.clear();
}

void GralGameDifficultyProvider::Initialize() {
  const IRoomSession* room = IRoomSession::Current();
  if (!room || !room->InRoom()) return;
  // Taken before the master check, because the block carries only the type lists: every
  // participant reads ratios and shares from its own difficulty_.
  difficulty_ = room->GetRoomDifficulty();
  // Others leave without being marked initialised; Deserialize does that when the block arrives.
  if (!room->IsMasterClient()) return;
  // The loop below appends, so a second Initialize would otherwise list the types twice.
  ClearTiers();
  // A master without a usable difficulty or preset still initialises, with
  // no animals: spawning and the pool would otherwise wait for ever.
  if (!difficulty_) {
    logging::Error(kDifficultyTag, "The room has no known room difficulty; it gets no animals.");
    MarkInitialized();
    return;
  }
  NPCPresetHolder* presets = PresetHolder();
  // A missing preset holder gives nullopt too, and so ends in the same error as an unknown preset
  // name.
  const auto types = presets ? presets->GetPresetNpcTypes(difficulty_->npcPreset) : std::nullopt;
  if (!types) {
    logging::Error(kDifficultyTag,
                   "Room difficulty {} names the unknown animal preset \"{}\"; the room gets no animals.",
                   difficulty_->id, difficulty_->npcPreset);
    MarkInitialized();
    return;
  }
  common::SpecificCharacterDataProvider* provider = common::SpecificCharacterDataProvider::Instance();
  for (const std::string& type : *types) {
    auto data = std::dynamic_pointer_cast<common::SpecificNPCData>(provider->GetNpcData(type));
    // A type without data or custom data has no tier to go to and is skipped without a log line.
    if (!data || !data->CustomData()) continue;
    const int tier = data->CustomData()->Tier();
    if (tier < 0 || tier >= kTiers) {
      logging::Warn(kDifficultyTag, "Animal type \"{}\" has the tier {} outside 0 to 3; it is left out.",
                    type, tier);
      continue;
    }
    npcsByTier_[static_cast<std::size_t>(tier)].push_back(type);
  }
  // Trimmed before the provider is marked, so whoever waits for that finds the final lists.
  TrimToTypesLimit();
  MarkInitialized();
}

// Types go one at a time from the tier that has lost the smallest share of
// its types so far, counting the removal about to be made, so every tier
// keeps about the same share. A tier whose share would reach the whole is
// never chosen; when none is left to choose, tier 0 takes the turn, losing a
// type only while it has one, so the limit may stay unreached.
void GralGameDifficultyProvider::TrimToTypesLimit() {
  if (!difficulty_) return;
  // The sizes before any removal; they stay fixed, so each type taken from a tier weighs the same
  // share throughout.
  std::array<int, kTiers> count{};
  std::array<float, kTiers> removed{};
  int total = 0;
  for (int i = 0; i < kTiers; ++i) {
    count[i] = static_cast<int>(npcsByTier_[i].size());
    total += count[i];
  }
  engine::Random& random = engine::World::Get().GetRandom();
  // With sizes 4, 2, 0, 0 and a limit of 3 there are three turns. The first compares 0.25 with 0.5
  // and takes from tier 0. The second is a tie at 0.5, which the strict comparison leaves with the
  // lower tier, 0 again. The third compares 0.75 with 0.5 and takes from tier 1, leaving 2 and 1.
  for (int excess = total - difficulty_->typesLimit; excess > 0; --excess) {
    int best = 0;
    float bestValue = 1.0f;
    for (int i = 0; i < kTiers; ++i) {
      // An empty tier divides by zero: +infinity, never chosen.
      const float candidate = removed[i] + 1.0f / static_cast<float>(count[i]);
      if (candidate < bestValue) {
        best = i;
        bestValue = candidate;
      }
    }
    std::vector<std::string>& tier = npcsByTier_[best];
    if (!tier.empty()) {
      // The last type of a list goes only when it is the only one.
      const int index = random.Range(0, static_cast<int>(tier.size()) - 1);
      tier.erase(tier.begin() + index);
    }
    removed[best] += 1.0f / static_cast<float>(count[best]);
  }
}

// One byte for the tier count, then for each tier a count byte and one byte per type. Tiers of 3,
// 2, 0 and 1 types need 1 + 4 + 3 + 1 + 2 = 11 bytes. Serialize, SizeOf and Deserialize must keep
// to the same layout.
std::size_t GralGameDifficultyProvider::Size() const {
  std::size_t size = 1;
  for (const auto& tier : npcsByTier_) size += 1 + tier.size();
  return size;
}

std::optional<std::size_t> GralGameDifficultyProvider::SizeOf(std::span<const std::uint8_t> buffer,
                                                              std::size_t offset) {
  if (offset >= buffer.size() || buffer[offset] != kTiers) return std::nullopt;
  std::size_t at = offset + 1;
  for (int tier = 0; tier < kTiers; ++tier) {
    if (at >= buffer.size()) return std::nullopt;
    const std::size_t n = buffer[at++];
    // Compared with the bytes left rather than by adding to the position; at is never past the end
    // here, so the subtraction cannot wrap.
    if (n > buffer.size() - at) return std::nullopt;
    at += n;
  }
  return at - offset;
}

void GralGameDifficultyProvider::Serialize(std::span<std::uint8_t> buffer, std::size_t offset) const {
  // Checked before the first write, so a buffer that is too small is left untouched instead of
  // holding half a block.
  if (offset + Size() > buffer.size()) {
    logging::Error(kDifficultyTag, "The population block needs {} bytes at {}; the buffer holds {}.", Size(),
                   offset, buffer.size());
    return;
  }
  std::size_t at = offset;
  buffer[at++] = static_cast<std::uint8_t>(kTiers);
  for (const auto& tier : npcsByTier_) {
    buffer[at++] = static_cast<std::uint8_t>(tier.size());
    for (const std::string& type : tier) buffer[at++] = network::NpcTypeCodeTable::GetNpcTypeCode(type);
  }
}

void GralGameDifficultyProvider::Deserialize(std::span<const std::uint8_t> buffer, std::size_t offset) {
  ClearTiers();
  // Empties the tiers again, since those read before the fault are already filled, and still marks
  // the provider.
  auto fail = [&](const char* why) {
    logging::Error(kDifficultyTag, "Population block at {} of {} bytes rejected: {}.", offset, buffer.size(),
                   why);
    ClearTiers();
    MarkInitialized();
  };
  if (offset >= buffer.size()) return fail("it is empty");
  std::size_t at = offset;
  if (buffer[at++] != kTiers) return fail("the tier count is not 4");
  for (auto& tier : npcsByTier_) {
    if (at >= buffer.size()) return fail("it ends before a tier's count");
    const std::size_t n = buffer[at++];
    if (n > buffer.size() - at) return fail("a tier counts past its end");
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint8_t code = buffer[at++];
      tier.emplace_back(network::NpcTypeCodeTable::GetNpcType(code));
    }
  }
  MarkInitialized();
}

}  // namespace orvane::gralmok
