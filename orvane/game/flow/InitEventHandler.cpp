/*
 * Carries the state of a running game to another player as one byte payload and applies it on
 * arrival. On the sending side, the difficulty state, player records and pack records are
 * collected, written in that order and raised to a single actor. On the receiving side the payload
 * is parsed in full before its parts go to the difficulty provider, the player initialiser and the
 * spawn manager. Both directions fill the same two record buffers, so collected or parsed records
 * hold only until the next collection or parse.
 */
#include "orvane/game/flow/InitEventHandler.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/GralGameDifficultyProvider.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "orvane/game/input/PlayerInitManager.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/LittleEndian.hpp"
#include "orvane/network/NetworkNPCSpawnManager.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(InitEventHandler);
ENGINE_TYPE(InitEventHandler);

namespace {
constexpr const char* kInitTag = "flow";
// Width of the length in front of each section. It has to match the std::int16_t that Write puts
// and Parse gets.
constexpr std::size_t kLengthSize = 2;
// Four empty tiers: what a sender without a difficulty provider writes, so
// the payload keeps its form.
constexpr std::uint8_t kNoDifficulty[] = {GralGameDifficultyProvider::kTiers, 0, 0, 0, 0};

using network::LittleEndian;
using network::NPCPackSpawnRecord;

// How many of the records, from the first, fit one section; logs the rest.
template <class Record>
std::size_t FittingCount(std::span<const Record> records, const char* what, std::size_t& bytes) {
  // Counting stops at the first record that does not fit, even if a later, smaller one would, so
  // the kept records are a prefix that first() can cut. With a limit of 100 and sizes 40, 50 and
  // 30, bytes ends at 90, the result is 2 and the third record is logged as left out.
  bytes = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::size_t size = records[i].Size();
    if (bytes + size > InitEventHandler::kMaxSectionBytes) {
      logging::Error(kInitTag, "InitEventHandler: {} of {} {} do not fit the init event and are left out",
                     records.size() - i, records.size(), what);
      return i;
    }
    bytes += size;
  }
  return records.size();
}

// One member above zero health is enough; a pack without members counts as not living.
bool HasLivingMember(const VirtualNPCPack& pack) {
  return std::any_of(pack.Members().begin(), pack.Members().end(),
                     [](const VirtualNPCPtr& m) { return m->HealthPercent() > 0.0f; });
}
}  // namespace

// Null both when no provider exists and when the existing one is of another type. Callers have to
// handle null: Build then sends empty tiers, and Process logs and carries on with players and
// packs.
GralGameDifficultyProvider* InitEventHandler::Difficulty() {
  if (!GameDifficultyProvider::hasInstance()) return nullptr;
  return dynamic_cast<GralGameDifficultyProvider*>(GameDifficultyProvider::Instance());
}

// Hands out the next slot and grows the vector only when all slots are taken, so earlier records
// are reused and may still hold old values. The count, not the vector's size, says how many are
// valid. Growth can move the records, so a returned reference must not be kept across another
// call.
PlayerInitRecord& InitEventHandler::NextPlayer(std::size_t& count) {
  if (count == players_.size()) players_.emplace_back();
  return players_[count++];
}

network::NPCPackSpawnRecord& InitEventHandler::NextPack(std::size_t& count) {
  if (count == packs_.size()) packs_.emplace_back();
  return packs_[count++];
}

std::span<const PlayerInitRecord> InitEventHandler::CollectPlayerRecords() {
  playerCount_ = 0;
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  const rooms::Room* room = client ? client->CurrentRoom() : nullptr;
  if (room)
    for (const auto& player : room->players) {
      common::CharacterCache* character = network::CharacterIdLookup::FindByActorNumber(player->actorNumber);
      if (!character) continue;
      // The slot is counted before the record is filled; a failed fill takes the count back, and
      // the next player overwrites that slot.
      if (!PlayerInitRecord::FromCharacter(character, NextPlayer(playerCount_))) --playerCount_;
    }
  return {players_.data(), playerCount_};
}

std::span<const NPCPackSpawnRecord> InitEventHandler::CollectPackRecords() {
  packCount_ = 0;
  if (NPCSpawnAreaList::hasInstance())
    for (NPCSpawnArea* area : NPCSpawnAreaList::Instance()->GetSpawnAreas()) {
      // An all-dead pack waits for its respawn: rebuilt on the joiner from
      // the record alone it would stand there alive.
      if (!area || !area->Pack() || !HasLivingMember(*area->Pack())) continue;
      if (!NPCPackSpawnRecord::FromSpawnArea(*area, NextPack(packCount_))) --packCount_;
    }
  return {packs_.data(), packCount_};
}

void InitEventHandler::Write(const GralGameDifficultyProvider* difficulty,
                             std::span<const PlayerInitRecord> players,
                             std::span<const NPCPackSpawnRecord> packs, rooms::Bytes& out) {
  std::size_t p = 0;
  std::size_t q = 0;
  players = players.first(FittingCount(players, "player records", p));
  packs = packs.first(FittingCount(packs, "pack records", q));
  const std::size_t s = difficulty ? difficulty->Size() : sizeof(kNoDifficulty);
  // The buffer gets its final size first, because everything after this writes at offsets into it.
  // With no provider (5 bytes), 30 bytes of players and 20 of packs it is 59 bytes: player length
  // at 5, players from 7, pack length at 37, packs from 39.
  out.resize(s + p + q + 2 * kLengthSize);
  if (difficulty)
    difficulty->Serialize(out, 0);
  else
    std::copy(std::begin(kNoDifficulty), std::end(kNoDifficulty), out.begin());
  std::size_t at = s;
  // The length counts bytes, not records. kMaxSectionBytes must stay within 32767: a length of
  // 40000 would turn into -25536 here, which Parse refuses.
  LittleEndian::Put<std::int16_t>(out, at, static_cast<std::int16_t>(p));
  at += kLengthSize;
  for (const PlayerInitRecord& record : players) {
    record.Write(out, at);
    at += record.Size();
  }
  LittleEndian::Put<std::int16_t>(out, at, static_cast<std::int16_t>(q));
  at += kLengthSize;
  for (const NPCPackSpawnRecord& record : packs) {
    NPCPackSpawnRecord::Write(record, out, at);
    at += record.Size();
  }
}

void InitEventHandler::Build(rooms::Bytes& out) {
  const GralGameDifficultyProvider* difficulty = Difficulty();
  if (!difficulty)
    logging::Error(kInitTag, "InitEventHandler: no difficulty provider; four empty tiers are sent");
  // The two spans point into separate buffers, so collecting packs leaves the player span valid.
  const auto players = CollectPlayerRecords();
  const auto packs = CollectPackRecords();
  Write(difficulty, players, packs, out);
}

void InitEventHandler::Send(const rooms::Player& player) {
  logging::Info(kInitTag, "Sending network init event to: {}", player.actorNumber);
  rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  if (!client) return;
  rooms::Bytes payload;
  Build(payload);
  rooms::RaiseOptions options;
  options.receivers = rooms::Receivers::Actors;
  options.targetActors.assign(1, player.actorNumber);
  if (!client->RaiseEvent(kInitEventCode, rooms::Value(std::move(payload)), options, true))
    logging::Error(kInitTag, "InitEventHandler: the init event to {} could not be sent", player.actorNumber);
}

// The event code alone carries the request; its content is an empty value, and it goes to the
// master client only.
void InitEventHandler::Request() {
  rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  if (!client) return;
  rooms::RaiseOptions options;
  options.receivers = rooms::Receivers::MasterClient;
  if (!client->RaiseEvent(kInitRequestEventCode, rooms::Value(), options, true))
    logging::Error(kInitTag, "InitEventHandler: the request for the init event could not be sent");
}

// Accepts the payload as a whole or not at all. A rejection sets both counts back to zero so that
// half-read records are not used, and parsedDifficultySize_ is set only on success.
bool InitEventHandler::Parse(std::span<const std::uint8_t> data) {
  playerCount_ = 0;
  packCount_ = 0;
  parsedDifficultySize_ = 0;
  auto reject = [&](const char* why) {
    playerCount_ = 0;
    packCount_ = 0;
    logging::Warn(kInitTag, "InitEventHandler: an init event of {} bytes is dropped: {}", data.size(), why);
    return false;
  };
  const std::optional<std::size_t> s = GralGameDifficultyProvider::SizeOf(data, 0);
  if (!s) return reject("its difficulty state is malformed");
  // Reads one section's length at `at` and walks its records; `at` ends after it.
  auto section = [&](std::size_t& at, auto&& readOne) -> bool {
    // The unsigned subtraction relies on `at` not lying past the end of the data.
    if (data.size() - at < kLengthSize) return false;
    const std::int16_t length = LittleEndian::Get<std::int16_t>(data, at);
    at += kLengthSize;
    if (length < 0 || static_cast<std::size_t>(length) > data.size() - at) return false;
    // The view starts at the beginning of the data, so offsets stay absolute, but ends with the
    // section, so a reader given it sees no bytes of the next one. With 30 bytes of players from
    // offset 7 it covers the first 37.
    const std::span<const std::uint8_t> bytes = data.first(at + static_cast<std::size_t>(length));
    while (at < bytes.size())
      if (!readOne(bytes, at)) return false;
    return true;
  };
  std::size_t at = *s;
  const bool playersFit = section(at, [&](std::span<const std::uint8_t> bytes, std::size_t& p) {
    PlayerInitRecord& record = NextPlayer(playerCount_);
    if (!PlayerInitRecord::Read(bytes, p, record)) return false;
    p += record.Size();
    return true;
  });
  if (!playersFit) return reject("its player section does not add up");
  const bool packsFit = section(at, [&](std::span<const std::uint8_t> bytes, std::size_t& p) {
    NPCPackSpawnRecord& record = NextPack(packCount_);
    if (!NPCPackSpawnRecord::Read(bytes, p, record)) return false;
    p += record.Size();
    return true;
  });
  if (!packsFit) return reject("its pack section does not add up");
  if (at != data.size()) return reject("bytes follow its pack section");
  parsedDifficultySize_ = *s;
  return true;
}

void InitEventHandler::Process(const rooms::Value& content) {
  // Content of any other type is ignored without a log line.
  if (const auto* bytes = content.As<rooms::Bytes>()) Process(std::span<const std::uint8_t>(*bytes));
}

void InitEventHandler::Process(std::span<const std::uint8_t> data) {
  // Nothing in the game is touched before the whole payload has parsed, so a malformed event
  // leaves no partial state.
  if (!Parse(data)) return;
  if (GralGameDifficultyProvider* difficulty = Difficulty())
    difficulty->Deserialize(data, 0);
  else
    logging::Error(kInitTag, "InitEventHandler: no difficulty provider takes the master's difficulty state");
  PlayerInitManager* players = engine::FindFirst<PlayerInitManager>();
  if (!players && playerCount_ > 0)
    logging::Error(kInitTag, "InitEventHandler: no player initialiser; {} players are not made",
                   playerCount_);
  if (players)
    for (const PlayerInitRecord& record : ParsedPlayers()) players->InitializeOtherPlayer(record);
  if (!network::NetworkNPCSpawnManager::hasInstance()) {
    if (packCount_ > 0)
      logging::Error(kInitTag, "InitEventHandler: no network spawn manager; {} packs are not made",
                     packCount_);
    return;
  }
  network::NetworkNPCSpawnManager* spawner = network::NetworkNPCSpawnManager::Instance();
  for (const NPCPackSpawnRecord& record : ParsedPacks()) spawner->Spawn(record);
}

}  // namespace orvane::gralmok
