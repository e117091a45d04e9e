/*
 * Builds init event payloads with InitEventHandler::Write, parses them back and checks the byte
 * layout, the size limits and the refusal of damaged input. A payload is the difficulty block, a
 * 16-bit length P with the player records, then a 16-bit length Q with the packs. Payload and Full
 * make valid bytes, which the failure tests shorten or patch. The handler keeps the result of its
 * last parse, so the tests read players and packs from it after each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/animals/GralGameDifficultyProvider.hpp"
#include "orvane/game/flow/InitEventHandler.hpp"
#include "orvane/network/LittleEndian.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"

namespace orvane::gralmok {
namespace {

using network::LittleEndian;
using network::NPCPackSpawnRecord;

PlayerInitRecord Player(int owner, std::string name, std::string skin = "", glm::vec3 at = {}) {
  PlayerInitRecord r;
  r.ownerId = owner;
  r.viewId = owner * 1000 + 1;
  r.position = at;
  r.gender = owner % 2;
  r.name = std::move(name);
  r.skin = std::move(skin);
  return r;
}

class InitEventBytesTest : public ::testing::Test {
 protected:
  InitEventBytesTest() {
    // A type's position in this list is its code in the payload, so Wolf travels as 1.
    network::NpcTypeCodeTable::SetNpcTypes({"Rabbit", "Wolf", "Boar", "Bear"});
    difficulty_ = engine::Object::Create("Difficulty")->AddComponent<GralGameDifficultyProvider>();
    // Tier 2 is empty and still costs its count byte.
    difficulty_->SetNpcsByTier({{{"Rabbit"}, {"Wolf", "Rabbit"}, {}, {"Bear"}}});
    handler_ = InitEventHandler::Instance();
  }
  rooms::Bytes Payload(std::span<const PlayerInitRecord> players, std::span<const NPCPackSpawnRecord> packs) {
    rooms::Bytes out;
    InitEventHandler::Write(difficulty_, players, packs, out);
    return out;
  }
  // Two players and two packs, the second player's name of several bytes a character.
  rooms::Bytes Full() {
    const PlayerInitRecord players[] = {Player(1, "Ann", "BasicSkin", {1, 0, -2}), Player(2, "Łoś")};
    const NPCPackSpawnRecord packs[] = {{0, "Wolf", {{120, 0.5f, true}}},
                                        {3, "Rabbit", {{130, 0.25f, false}, {131, 1.0f, false}}}};
    return Payload(players, packs);
  }

  engine::World world_;
  // The scope refers to world_ and must be declared after it. Both exist before the constructor
  // body runs, which creates objects without naming a world.
  engine::World::Scope scope_{world_};
  GralGameDifficultyProvider* difficulty_ = nullptr;
  InitEventHandler* handler_ = nullptr;
};

TEST_F(InitEventBytesTest, AMasterAloneSendsItsDifficultyItsRecordAndNoPacks) {
  const PlayerInitRecord master = Player(1, "Ann", "Fur");
  const rooms::Bytes payload = Payload({&master, 1}, {});
  const std::size_t s = difficulty_->Size();
  ASSERT_EQ(s, 1u + 2 + 3 + 1 + 2);
  // The 4 extra bytes are the two 16-bit section lengths; Q is written as 0 when there are no
  // packs. Here that gives 9 + 24 + 4 = 37.
  ASSERT_EQ(payload.size(), s + master.Size() + 4);
  EXPECT_EQ(LittleEndian::Get<std::int16_t>(payload, s), static_cast<std::int16_t>(master.Size()));
  EXPECT_EQ(LittleEndian::Get<std::int16_t>(payload, s + 2 + master.Size()), 0);
  EXPECT_EQ(payload[0], 4) << "four tiers";
  EXPECT_EQ(payload[3], 2) << "tier 1 holds two types";
  EXPECT_EQ(payload[4], 1) << "Wolf's code first";

  ASSERT_TRUE(handler_->Parse(payload));
  EXPECT_EQ(handler_->ParsedDifficultySize(), s);
  ASSERT_EQ(handler_->ParsedPlayers().size(), 1u);
  EXPECT_EQ(handler_->ParsedPlayers()[0].name, "Ann");
  EXPECT_EQ(handler_->ParsedPlayers()[0].skin, "Fur");
  EXPECT_EQ(handler_->ParsedPlayers()[0].viewId, 1001);
  EXPECT_TRUE(handler_->ParsedPacks().empty());
}

TEST_F(InitEventBytesTest, ThePlayerRecordCountsBytesAndCarriesPositionsToTheHundredth) {
  const PlayerInitRecord empty = Player(3, "");
  std::vector<std::uint8_t> bytes(empty.Size());
  // The fixed part of a record: two 32-bit ids, three 16-bit coordinates from byte 8, sign bits in
  // byte 14 and the name's length at byte 16 among them.
  ASSERT_EQ(bytes.size(), 18u);
  ASSERT_TRUE(empty.Write(bytes, 0));
  EXPECT_EQ(bytes[16], 0);
  EXPECT_EQ(bytes[17], 0);
  EXPECT_EQ(LittleEndian::Get<std::int32_t>(bytes, 0), 3);
  EXPECT_EQ(LittleEndian::Get<std::int32_t>(bytes, 4), 3001);

  const PlayerInitRecord moose = Player(2, "Łoś", "", {-12.346f, 0.0f, 655.35f});
  EXPECT_EQ(moose.Size(), 18u + 5u) << "Ł and ś are two bytes each";
  bytes.assign(moose.Size(), 0);
  ASSERT_TRUE(moose.Write(bytes, 0));
  EXPECT_EQ(bytes[16], 5);
  // Coordinates travel as unsigned hundredths, rounded: 12.346 becomes 1235. The sign is kept
  // apart in byte 14, with bit 0 for x.
  EXPECT_EQ(LittleEndian::Get<std::uint16_t>(bytes, 8), 1235);
  EXPECT_EQ(bytes[14] & 1, 1) << "x negative";
  EXPECT_EQ(bytes[14] & 6, 0);
  const auto back = PlayerInitRecord::Read(bytes, 0);
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ(back->position.x, -12.35f);
  EXPECT_FLOAT_EQ(back->position.z, 655.35f);
  EXPECT_EQ(back->name, "Łoś");
}

TEST_F(InitEventBytesTest, CoordinatesBeyondTheRangeArriveAtItsBoundInsteadOfWrapping) {
  // The largest 16-bit value is 65535, or 655.35. Without the bound, 655.36 would become 65536 and
  // wrap to 0. The y value shows that the sign survives.
  const PlayerInitRecord far = Player(1, "Far", "", {700.0f, -1000.0f, 655.36f});
  std::vector<std::uint8_t> bytes(far.Size());
  logging::Capture capture;
  ASSERT_TRUE(far.Write(bytes, 0));
  EXPECT_TRUE(capture.Contains(logging::Level::Warn, "beyond"));
  const auto back = PlayerInitRecord::Read(bytes, 0);
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ(back->position.x, 655.35f);
  EXPECT_FLOAT_EQ(back->position.y, -655.35f);
  EXPECT_FLOAT_EQ(back->position.z, 655.35f);
}

TEST_F(InitEventBytesTest, AThreeHundredByteNameIsCutAtACharacterAndTheNextRecordStillReads) {
  // The two-byte é sits on bytes 254 and 255: the cut leaves it out whole.
  const PlayerInitRecord players[] = {Player(1, std::string(254, 'a') + "é" + std::string(44, 'b'), "Skin"),
                                      Player(2, std::string(300, 'c'))};
  // A length byte holds at most 255. A plain cut there would keep half of é, so the name shrinks
  // to 254, while the skin behind it stays whole.
  EXPECT_EQ(players[0].Size(), 18u + 254u + 4u);
  EXPECT_EQ(players[1].Size(), 18u + 255u);
  ASSERT_TRUE(handler_->Parse(Payload(players, {})));
  ASSERT_EQ(handler_->ParsedPlayers().size(), 2u);
  EXPECT_EQ(handler_->ParsedPlayers()[0].name, std::string(254, 'a'));
  EXPECT_EQ(handler_->ParsedPlayers()[0].skin, "Skin");
  EXPECT_EQ(handler_->ParsedPlayers()[1].name, std::string(255, 'c'));
}

TEST_F(InitEventBytesTest, ASectionIsCutBeforeItsLengthWouldOverflow) {
  std::vector<PlayerInitRecord> crowd(200, Player(1, std::string(255, 'n')));
  logging::Capture capture;
  const rooms::Bytes payload = Payload(crowd, {});
  const std::size_t s = difficulty_->Size();
  // A record takes 18 + 255 = 273 bytes. 120 of them make 32760; one more would make 33033, past
  // the 32767 a signed 16-bit length can hold.
  EXPECT_EQ(LittleEndian::Get<std::int16_t>(payload, s), 120 * 273) << "as many whole records as fit";
  EXPECT_EQ(capture.Count(logging::Level::Error, "80 of 200 player records"), 1u);
  ASSERT_TRUE(handler_->Parse(payload));
  EXPECT_EQ(handler_->ParsedPlayers().size(), 120u);
}

TEST_F(InitEventBytesTest, APayloadCutAtAnyByteIsDroppedWholeWithOneLine) {
  const rooms::Bytes payload = Full();
  ASSERT_TRUE(handler_->Parse(payload));
  ASSERT_EQ(handler_->ParsedPlayers().size(), 2u);
  ASSERT_EQ(handler_->ParsedPacks().size(), 2u);
  EXPECT_EQ(handler_->ParsedPacks()[1].TypeName, "Rabbit");
  const std::vector<std::string> before = difficulty_->GetNpcsByTier(1);
  // The provider gets other tiers after the payload was built, so a partly applied payload would
  // show as Wolf and Rabbit in tier 1.
  difficulty_->SetNpcsByTier({{{"Boar"}, {"Boar"}, {}, {}}});
  // Runs from the empty payload to one byte short of the full one. The successful parse above left
  // two players and two packs, so the empty lists also prove that a failed call clears the earlier
  // result.
  for (std::size_t n = 0; n < payload.size(); ++n) {
    logging::Capture capture;
    handler_->Process(std::span<const std::uint8_t>(payload).first(n));
    EXPECT_EQ(capture.Count("InitEventHandler"), 1u) << n;
    EXPECT_TRUE(handler_->ParsedPlayers().empty()) << n;
    EXPECT_TRUE(handler_->ParsedPacks().empty()) << n;
    EXPECT_EQ(difficulty_->GetNpcsByTier(1), std::vector<std::string>{"Boar"}) << n << ": nothing applied";
  }
}

TEST_F(InitEventBytesTest, LengthsThatDoNotAddUpDropEverything) {
  const rooms::Bytes good = Full();
  const std::size_t s = difficulty_->Size();
  // In Full the players take 30 + 23 = 53 bytes, which puts Q's length at byte 9 + 2 + 53 = 64.
  const auto p = static_cast<std::size_t>(LittleEndian::Get<std::int16_t>(good, s));
  const std::size_t qAt = s + 2 + p;
  const auto q = LittleEndian::Get<std::int16_t>(good, qAt);
  struct Case {
    const char* what;
    std::size_t at;
    std::int16_t value;
  };
  const Case cases[] = {
      {"P negative", s, -1},
      {"P one short", s, static_cast<std::int16_t>(p - 1)},
      {"P one over", s, static_cast<std::int16_t>(p + 1)},
      {"P past the end", s, 0x7fff},
      {"P splitting the first record", s, 10},
      {"Q negative", qAt, -2},
      {"Q one short", qAt, static_cast<std::int16_t>(q - 1)},
      {"Q one over", qAt, static_cast<std::int16_t>(q + 1)},
  };
  for (const Case& c : cases) {
    rooms::Bytes bad = good;
    LittleEndian::Put<std::int16_t>(bad, c.at, c.value);
    EXPECT_FALSE(handler_->Parse(bad)) << c.what;
    EXPECT_TRUE(handler_->ParsedPlayers().empty()) << c.what;
  }
  rooms::Bytes longer = good;
  longer.push_back(0);
  EXPECT_FALSE(handler_->Parse(longer)) << "a byte after the packs";
  rooms::Bytes tiers = good;
  tiers[0] = 3;
  EXPECT_FALSE(handler_->Parse(tiers)) << "three tiers";
  rooms::Bytes nameLength = good;
  nameLength[s + 2 + 16] = 200;  // Ann's name claims 200 bytes
  EXPECT_FALSE(handler_->Parse(nameLength)) << "a name running past its section";
}

TEST_F(InitEventBytesTest, ContentThatIsNoByteArrayIsIgnored) {
  logging::Capture capture;
  handler_->Process(rooms::Value(std::int32_t{7}));
  handler_->Process(rooms::Value());
  // Damaged bytes log one line, but a value of another type is passed over silently and the tiers
  // stay as the constructor set them.
  EXPECT_EQ(capture.Count("InitEventHandler"), 0u);
  EXPECT_EQ(difficulty_->GetNpcsByTier(3), std::vector<std::string>{"Bear"});
}

}  // namespace
}  // namespace orvane::gralmok
