#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/progression/PlayerInitRecord.hpp"
#include "orvane/network/NPCPackSpawnRecord.hpp"
#include "rooms/Player.hpp"
#include "rooms/Value.hpp"

namespace orvane::gralmok {

class GralGameDifficultyProvider;

// The init event: what the room's master client tells a player who has just
// joined (raised event 0, reliable, to that player alone). One byte array:
//
//   difficulty state (S bytes) | P (int16) | player records (P bytes)
//                              | Q (int16) | pack records (Q bytes)
//
// exactly S + P + Q + 4 bytes, little-endian, with no record counts: each
// section is walked record by record. A section that would reach 32,768
// bytes leaves its last records out (logged); a payload whose lengths do not
// add up, or whose records do not fill their sections exactly, is dropped
// whole with one log line before anything is applied.
//
// A joiner that waited for it in vain asks again with raised event 4
// (reliable, to the master client, no content); the master answers with
// another init event to that player.
//
// Records are kept between events, so building and reading one allocates
// nothing but the payload once the storage has grown.
class InitEventHandler : public common::SingletonBehaviour<InitEventHandler> {
 public:
  static constexpr std::uint8_t kInitEventCode = 0;
  static constexpr std::uint8_t kInitRequestEventCode = 4;
  static constexpr std::size_t kMaxSectionBytes = 32767;

  InitEventHandler() = default;
  InitEventHandler(const InitEventHandler& o) : SingletonBehaviour(o) {}
  InitEventHandler& operator=(const InitEventHandler&) { return *this; }

  // Builds the event and raises it to that player only (master client).
  void Send(const rooms::Player& player);
  // Asks the room's master client for the init event again (joiner).
  void Request();
  // Byte arrays go to Process(bytes); any other content is ignored.
  void Process(const rooms::Value& content);
  // Parses, then applies: the master's difficulty state, every player
  // character (PlayerInitManager::InitializeOtherPlayer, which skips ones
  // already here) and every pack (NetworkNPCSpawnManager::Spawn).
  void Process(std::span<const std::uint8_t> data);

  // The records of the players in the room that have a character, in the
  // room's order; valid until the next call.
  std::span<const PlayerInitRecord> CollectPlayerRecords();
  // The packs of the spawn areas, in their order, whose pack has a living
  // member; valid until the next call.
  std::span<const network::NPCPackSpawnRecord> CollectPackRecords();

  // Collects and writes the whole payload into `out` (resized to fit).
  void Build(rooms::Bytes& out);
  // Writes given records; sections are cut to kMaxSectionBytes.
  static void Write(const GralGameDifficultyProvider* difficulty, std::span<const PlayerInitRecord> players,
                    std::span<const network::NPCPackSpawnRecord> packs, rooms::Bytes& out);
  // Reads a payload into this handler's storage without applying it. False,
  // with one log line, when it is not well formed; nothing is kept then.
  bool Parse(std::span<const std::uint8_t> data);
  std::size_t ParsedDifficultySize() const { return parsedDifficultySize_; }
  std::span<const PlayerInitRecord> ParsedPlayers() const { return {players_.data(), playerCount_}; }
  std::span<const network::NPCPackSpawnRecord> ParsedPacks() const { return {packs_.data(), packCount_}; }

  ENGINE_FIELDS(InitEventHandler)

 private:
  static GralGameDifficultyProvider* Difficulty();
  PlayerInitRecord& NextPlayer(std::size_t& count);
  network::NPCPackSpawnRecord& NextPack(std::size_t& count);

  std::vector<PlayerInitRecord> players_;
  std::size_t playerCount_ = 0;
  std::vector<network::NPCPackSpawnRecord> packs_;
  std::size_t packCount_ = 0;
  std::size_t parsedDifficultySize_ = 0;
};

}  // namespace orvane::gralmok
