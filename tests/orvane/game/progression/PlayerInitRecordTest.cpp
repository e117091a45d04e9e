/*
 * Checks the byte form of the record that announces a player: what is written can be read back,
 * and input that is too short is refused. Strings count in UTF-8 bytes, and a long name is
 * shortened without splitting a character.
 */
#include <gtest/gtest.h>

#include <vector>

#include "orvane/game/progression/PlayerInitRecord.hpp"

namespace orvane::gralmok {
namespace {

TEST(PlayerInitRecord, RoundTripsAndDropsTruncatedAnnouncements) {
  PlayerInitRecord record;
  record.ownerId = 7;
  record.viewId = 7001;
  record.position = {12.5f, -3.25f, -400.0f};
  record.gender = 1;
  record.name = "Wölfin";
  record.skin = "BasicSkin";
  // 18 bytes are fixed. The name has six letters but takes 7 bytes, as ö needs two, and the skin
  // takes 9, which makes 34.
  ASSERT_EQ(record.Size(), 18u + 7u + 9u);
  std::vector<std::uint8_t> bytes(record.Size() + 2);
  // The buffer holds 36 bytes, so 34 fit exactly at offset 2 and no longer at offset 3.
  ASSERT_TRUE(record.Write(bytes, 2));
  EXPECT_FALSE(record.Write(bytes, 3)) << "does not fit";

  const auto read = PlayerInitRecord::Read(bytes, 2);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ownerId, 7);
  EXPECT_EQ(read->viewId, 7001);
  EXPECT_NEAR(read->position.x, 12.5f, 0.01f);
  EXPECT_NEAR(read->position.y, -3.25f, 0.01f);
  EXPECT_NEAR(read->position.z, -400.0f, 0.01f);
  EXPECT_EQ(read->gender, 1);
  EXPECT_EQ(read->name, "Wölfin");
  EXPECT_EQ(read->skin, "BasicSkin");

  // The cuts end before the offset, inside the fixed part, 16 bytes after the offset, and one byte
  // before the end.
  for (std::size_t cut : {std::size_t{0}, std::size_t{10}, std::size_t{18}, bytes.size() - 1})
    EXPECT_FALSE(PlayerInitRecord::Read(std::span(bytes).first(cut), 2)) << cut;
  EXPECT_FALSE(PlayerInitRecord::Read(bytes, bytes.size() + 5));
}

TEST(PlayerInitRecord, ALongNameIsCutAtACharacterBoundary) {
  PlayerInitRecord record;
  record.name = std::string(254, 'a') + "é" + "tail";  // the two-byte é straddles byte 255
  std::vector<std::uint8_t> bytes(record.Size());
  ASSERT_TRUE(record.Write(bytes, 0));
  const auto read = PlayerInitRecord::Read(bytes, 0);
  ASSERT_TRUE(read);
  // A plain cut at 255 bytes would keep half of the é, so the whole character goes and 254 bytes
  // remain.
  EXPECT_EQ(read->name, std::string(254, 'a'));
  EXPECT_EQ(read->skin, "");
}

}  // namespace
}  // namespace orvane::gralmok
