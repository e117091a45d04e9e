#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "orvane/game/animals/GameDifficultyProvider.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"

namespace orvane::gralmok {

class NPCPresetHolder;

// The room's population in the game: the types of the room difficulty's
// preset sorted into four tiers and cut down to the difficulty's type limit.
// The room's master computes it when created in a room; every other
// participant receives the master's bytes (Deserialize). Outside a room it
// computes nothing.
class GralGameDifficultyProvider : public GameDifficultyProvider {
 public:
  static constexpr int kTiers = 4;

  int GetPlayersMaxProbabilityTier3() const override;
  std::vector<std::string> GetActiveNpcs() const override;
  // An empty list for a tier outside 0..3.
  const std::vector<std::string>& GetNpcsByTier(int tier) const override;
  float GetChampionRatio() const override;
  float GetProportionsOnTier(int tier) const override;
  int NpcTiers() const override { return kTiers; }
  int GetPlayersMaxProbabilityTier2() const override;
  int GetID() const override;
  void Initialize() override;

  // Writes exactly Size() bytes at offset; the caller sizes the buffer.
  void Serialize(std::span<std::uint8_t> buffer, std::size_t offset) const;
  // Takes another participant's block. A block that is short, has other than
  // four tiers or counts past its end is logged and gives four empty tiers;
  // the provider is initialised either way.
  void Deserialize(std::span<const std::uint8_t> buffer, std::size_t offset);
  std::size_t Size() const;
  // The length of the well-formed block at offset (four tiers, each count
  // inside the buffer), or nothing; reads the bytes only.
  static std::optional<std::size_t> SizeOf(std::span<const std::uint8_t> buffer, std::size_t offset);

  NPCPresetHolder* PresetHolder();
  const RoomDifficulty* GetRoomDifficulty() const { return difficulty_; }
  // Tests and tools set the tiers directly.
  void SetNpcsByTier(const std::array<std::vector<std::string>, kTiers>& tiers) { npcsByTier_ = tiers; }
  void SetRoomDifficulty(const RoomDifficulty* population) { difficulty_ = population; }
  void TrimToTypesLimit();

  void OnCreate() override { Initialize(); }

 private:
  void ClearTiers();

  const RoomDifficulty* difficulty_ = nullptr;
  std::array<std::vector<std::string>, kTiers> npcsByTier_;
  NPCPresetHolder* presetHolder_ = nullptr;
};

}  // namespace orvane::gralmok
