/*
 * Pins the bytes that numbers, health, rotations, positions and velocities compress to, and what
 * they read back as. Most expectations are written out as fixed words or bytes, because a mistake
 * made alike in writer and reader would survive a plain round trip. The tests go from single
 * 16-bit words to the spatial layouts and on to the player and animal snapshots, which are built
 * from them. No world or room is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "orvane/network/Mathd.hpp"
#include "orvane/network/NPCSnapshot.hpp"
#include "orvane/network/NetworkDataCompression.hpp"
#include "orvane/network/PlayerSnapshot.hpp"

namespace orvane::network {
namespace {

using Fixed = NetworkDataCompression::Fixed;
using Special = NetworkDataCompression::Special;
using Spatial = NetworkDataCompression::Spatial;
using Bytes = std::vector<std::uint8_t>;

// Makes the fixed-size arrays comparable with a Bytes list written out in a test.
template <std::size_t N>
Bytes ToVector(const std::array<std::uint8_t, N>& a) {
  return Bytes(a.begin(), a.end());
}

TEST(CompressionTest, FixedPointTakesTheCeilingAndKeepsSixteenBits) {
  struct Case {
    float value;
    int precision;
    bool isUnsigned;
    std::int16_t wire;
    float readBack;
  };
  // The ceiling goes toward zero for negatives: 1.234 gives 123.4 and so 124, but -1.239 gives
  // -123.9 and so -123. Unsigned words come back in a signed type, which is why 65535 is listed as
  // -1.
  const Case cases[] = {
      {1.234f, 2, false, 124, 1.24f},
      {-1.239f, 2, false, -123, -1.23f},
      {-5.0f, 4, true, 0, 0.0f},
      {0.5f, 4, true, 5000, 0.5f},
      {6.5535f, 4, true, -1, 6.5535f},
      {6.5536f, 4, true, -1, 6.5535f},
      {0.33333f, 4, true, 3334, 0.3334f},
      {1.0f, 4, true, 10000, 1.0f},
      // Out of range: the nearest end of the range, never wrapped round.
      {327.68f, 2, false, 32767, 327.67f},
      {-327.69f, 2, false, -32768, -327.68f},
      {1e30f, 2, false, 32767, 327.67f},
      {-1e30f, 2, false, -32768, -327.68f},
      {1e30f, 4, true, -1, 6.5535f},
      {NAN, 2, false, 0, 0.0f},
  };
  for (const Case& c : cases) {
    const std::int16_t wire = c.isUnsigned ? Fixed::Compress16Unsigned(c.value, c.precision)
                                           : Fixed::Compress16(c.value, c.precision);
    EXPECT_EQ(wire, c.wire) << c.value;
    const float back = c.isUnsigned ? Fixed::Decompress16Unsigned(wire, c.precision)
                                    : Fixed::Decompress16(wire, c.precision);
    EXPECT_FLOAT_EQ(back, c.readBack) << c.value;
  }
}

TEST(CompressionTest, HealthIsExactToTheShortRangeThenInTens) {
  struct Case {
    float health;
    std::uint16_t wire;
    float readBack;
  };
  // Up to 32767 the word is the health rounded up to a whole number. Above that the top bit is set
  // and the other 15 count tens, also rounded up: 50001 / 10 = 5000.1 becomes 5001 and reads
  // 50010. The largest word therefore reads 32767 * 10 = 327670.
  const Case cases[] = {{100.2f, 101, 101},
                        {32767, 32767, 32767},
                        {50000, 0x8000 + 5000, 50000},
                        {50001, 0x8000 + 5001, 50010},
                        {40000, 0x8000 + 4000, 40000},
                        {39995, 0x8000 + 4000, 40000},
                        {327670, 0xFFFF, 327670},
                        {400000, 0xFFFF, 327670},
                        {-3, 0, 0}};
  for (const Case& c : cases) {
    const std::int16_t wire = Special::CompressHealth(c.health);
    EXPECT_EQ(static_cast<std::uint16_t>(wire), c.wire) << c.health;
    EXPECT_FLOAT_EQ(Special::DecompressHealth(wire), c.readBack) << c.health;
  }
}

// A value read back and sent on (an animal handed to a new owner writes back
// the health it was sent) must go out as the word it came in as, or values
// would climb a step at every hand-over.
TEST(CompressionTest, EveryWordReadBackCompressesToItself) {
  // The ceiling makes this delicate: if 124 read back as 1.24 and scaled up to a hair above 124, a
  // bare ceiling would give 125. So every word is tried at each precision, and misses are counted
  // to keep a failure to one line.
  for (int precision : {-1, 0, 1, 2, 3, 4}) {
    int signedMoved = 0, unsignedMoved = 0;
    for (int w = 0; w < 65536; ++w) {
      const auto word = static_cast<std::int16_t>(static_cast<std::uint16_t>(w));
      signedMoved += Fixed::Compress16(Fixed::Decompress16(word, precision), precision) != word;
      unsignedMoved +=
          Fixed::Compress16Unsigned(Fixed::Decompress16Unsigned(word, precision), precision) != word;
    }
    EXPECT_EQ(signedMoved, 0) << "signed words moved at precision " << precision;
    EXPECT_EQ(unsignedMoved, 0) << "unsigned words moved at precision " << precision;
  }
  // Health has two spellings of the tens below 32768 (0x8001 and 10 both read
  // 10); every word keeps its value, and a canonical word keeps its bits.
  int healthMoved = 0;
  for (int w = 0; w < 65536; ++w) {
    const auto word = static_cast<std::int16_t>(static_cast<std::uint16_t>(w));
    const float health = Special::DecompressHealth(word);
    const std::int16_t again = Special::CompressHealth(health);
    healthMoved += Special::DecompressHealth(again) != health;
    // Words below 0x8000 and tens above the short range must keep their bits. 0x8000 + 3277 reads
    // 32770 and must return as itself, while 0x8001 reads 10 and may return as plain 10.
    if (w < 0x8000 || health > 32767.0f) healthMoved += again != word;
  }
  EXPECT_EQ(healthMoved, 0);
}

TEST(CompressionTest, SpatialLayouts) {
  // glm::quat takes w first, so this is the identity; on the wire w comes last, with 0 sent as 120
  // and 1 as 240.
  EXPECT_EQ(ToVector(Spatial::CompressRotation(glm::quat(1, 0, 0, 0))), (Bytes{120, 120, 120, 240}));

  // -100.5 rounds to the even -100; 700 m keeps only the low 16 bits.
  const Bytes position = ToVector(Spatial::CompressPosition({-1.005f, 0.0f, 700.0f}));
  // 700 m is 70000 hundredths, and 70000 - 65536 leaves 4464, hence the 44.64 read back.
  // Magnitudes use all 16 bits, so signs go in the seventh byte, where bit 0 marks the negative x.
  EXPECT_EQ(position, (Bytes{100, 0, 0, 0, 4464 & 0xFF, 4464 >> 8, 0b001}));
  const glm::vec3 p = *Spatial::DecompressPosition(position, 0);
  EXPECT_FLOAT_EQ(p.x, -1.0f);
  EXPECT_FLOAT_EQ(p.y, 0.0f);
  EXPECT_FALSE(std::signbit(p.y));
  EXPECT_FLOAT_EQ(p.z, 44.64f);

  const Bytes velocity = ToVector(Spatial::CompressVelocity({0.0f, -0.004f, 300.0f}));
  // Here the sign is the top bit of each word, low byte first, which leaves 15 bits for
  // hundredths: 300 becomes 30000, below the limit of 32767.
  EXPECT_EQ(velocity, (Bytes{0, 0, 0, 0x80, 30000 & 0xFF, 30000 >> 8}));
  const glm::vec3 v = *Spatial::DecompressVelocity(velocity, 0);
  EXPECT_TRUE(std::signbit(v.y)) << "the sign survives a magnitude of 0";
  EXPECT_FLOAT_EQ(v.z, 300.0f);
}

TEST(CompressionTest, ReadersRefuseBytesPastTheEnd) {
  const Bytes six(6, 0);
  // A position needs 7 bytes, a velocity 6 and a rotation 4. The offset of 100 matters because an
  // unsigned size minus offset would wrap to a huge number and seem to leave room.
  EXPECT_FALSE(Spatial::DecompressPosition(six, 0));
  EXPECT_TRUE(Spatial::DecompressVelocity(six, 0));
  EXPECT_FALSE(Spatial::DecompressVelocity(six, 1));
  EXPECT_FALSE(Spatial::DecompressRotation(six, 3));
  EXPECT_FALSE(Spatial::DecompressRotation(six, 100));
}

TEST(CompressionTest, PlayerSnapshotIsTwentySevenBytesWithABigEndianTurn) {
  PlayerSnapshot s;
  s.Timestamp = 1.0;
  s.position = {1, 2, 3};
  // In order: 8 bytes of time, 7 of position (100, 200 and 300 hundredths, then signs), 4 of
  // rotation, 6 of velocity and 2 of turn.
  EXPECT_EQ(ToVector(PlayerSnapshot::Encode(s)),
            (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 0x64, 0x00, 0xC8, 0x00, 0x2C, 0x01,
                   0x00, 0x78, 0x78, 0x78, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));

  struct Turn {
    float value;
    std::uint8_t high, low;
    float readBack;
  };
  // The turn has its high byte first, unlike the words before it, and takes the ceiling as well:
  // -0.015 gives -1.5, so -1, which is 0xFFFF.
  for (const Turn& c : {Turn{1.234f, 0x00, 0x7C, 1.24f}, Turn{-0.015f, 0xFF, 0xFF, -0.01f}}) {
    s.movementRotation = c.value;
    const auto bytes = PlayerSnapshot::Encode(s);
    EXPECT_EQ(bytes[25], c.high);
    EXPECT_EQ(bytes[26], c.low);
    EXPECT_FLOAT_EQ(PlayerSnapshot::Decode(bytes)->movementRotation, c.readBack);
  }
  const auto bytes = PlayerSnapshot::Encode(s);
  EXPECT_FALSE(PlayerSnapshot::Decode(std::span(bytes).first(26))) << "a truncated sample is refused";
}

TEST(CompressionTest, AnimalSnapshotRoundTripsTwentyFiveBytes) {
  NPCSnapshot s;
  s.Timestamp = 12345.678;
  // These are whole hundredths, and 600 m is 60000, still within 16 bits, so position and velocity
  // come back almost exactly.
  s.position = {-10.25f, 1.5f, 600.0f};
  s.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  s.velocity = {2.5f, 0.0f, -3.75f};
  const auto bytes = NPCSnapshot::Encode(s);
  ASSERT_EQ(bytes.size(), 25u);
  const NPCSnapshot back = *NPCSnapshot::Decode(bytes);
  EXPECT_DOUBLE_EQ(back.Timestamp, s.Timestamp);
  EXPECT_NEAR(glm::length(back.position - s.position), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(back.velocity - s.velocity), 0.0f, 1e-4f);
  // The absolute value is taken because q and -q are the same rotation; the tolerance is wide
  // because each component has just one byte.
  EXPECT_NEAR(std::fabs(glm::dot(back.rotation, s.rotation)), 1.0f, 1e-2f);
  EXPECT_FALSE(NPCSnapshot::Decode(std::span(bytes).first(24)));
}

TEST(CompressionTest, MathdClampsTheFraction) {
  EXPECT_DOUBLE_EQ(Mathd::Lerp(2, 4, 0.5), 3);
  // A fraction of 7 counts as 1 and gives the end, 4, where an open line would reach 2 + 2 * 7 =
  // 16.
  EXPECT_DOUBLE_EQ(Mathd::Lerp(2, 4, 7), 4);
  EXPECT_DOUBLE_EQ(Mathd::Lerp(2, 4, -1), 2);
  EXPECT_DOUBLE_EQ(Mathd::Clamp(0, 0.9, 0.6), 0.6);
}

}  // namespace
}  // namespace orvane::network
