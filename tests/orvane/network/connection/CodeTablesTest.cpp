/*
 * Checks the tables that turn skill ids and NPC type names into one-byte network codes and back. A
 * code is the entry's index in the list that was set, and 255 stands for an entry without a code.
 * The tables belong to the engine world in scope, so each test opens a world before it touches
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/network/connection/NetworkCodesInit.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"
#include "orvane/network/connection/SkillCodeTable.hpp"

namespace orvane::network {
namespace {

TEST(CodeTables, LookUpByIdAndByCodeWithTheirFallbacks) {
  engine::World world;
  engine::World::Scope scope(world);
  // "A" sits at 0 and 2: looking it up by id gives the first, 0, yet code 2 still reads back as
  // "A". "a" is an entry of its own, since case counts.
  SkillCodeTable::SetSkillIds({"A", "B", "A", "a"});
  struct Case {
    const char* id;
    std::uint8_t code;
  };
  for (const Case& c : {Case{"A", 0}, Case{"B", 1}, Case{"a", 3}, Case{"C", 255}, Case{"", 255}})
    EXPECT_EQ(SkillCodeTable::GetSkillCode(c.id), c.code) << c.id;
  EXPECT_EQ(SkillCodeTable::GetSkillId(2), "A");
  EXPECT_EQ(SkillCodeTable::GetSkillId(4), "");
  EXPECT_EQ(SkillCodeTable::GetSkillId(255), "");

  // Before anything is loaded.
  EXPECT_EQ(NpcTypeCodeTable::GetNpcType(0), "null");
  EXPECT_EQ(NpcTypeCodeTable::GetNpcTypeCode("Wolf"), 255);
  NpcTypeCodeTable::SetNpcTypes({"Rabbit", "Wolf"});
  EXPECT_EQ(NpcTypeCodeTable::GetNpcTypeCode("Wolf"), 1);
  EXPECT_EQ(NpcTypeCodeTable::GetNpcTypeCode("wolf"), 255);
  EXPECT_EQ(NpcTypeCodeTable::GetNpcType(2), "null");
  EXPECT_EQ(NpcTypeCodeTable::GetNpcType(255), "null");
}

TEST(CodeTables, EntriesPastTheLastByteCodeNeverAliasAnother) {
  engine::World world;
  engine::World::Scope scope(world);
  std::vector<std::string> ids;
  // Indexes run from 0 to 257. Cut down to a byte, 256 would become 0 and pass for "s0". The last
  // usable code is 254, because 255 already means not found.
  for (int i = 0; i < 258; ++i) ids.push_back("s" + std::to_string(i));
  SkillCodeTable::SetSkillIds(ids);
  EXPECT_EQ(SkillCodeTable::GetSkillCode("s254"), 254);
  EXPECT_EQ(SkillCodeTable::GetSkillCode("s255"), 255);
  EXPECT_EQ(SkillCodeTable::GetSkillCode("s256"), 255);  // not 0
}

TEST(CodeTables, NetworkCodesInitFollowsTheShippedAnimalList) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object::Create("Codes")->AddComponent<NetworkCodesInit>();
  EXPECT_EQ(NpcTypeCodeTable::GetNpcType(0), "Rabbit");
  EXPECT_EQ(NpcTypeCodeTable::GetNpcTypeCode("Bear"), 3);
}

TEST(CodeTables, EachWorldHasItsOwn) {
  engine::World a, b;
  {
    engine::World::Scope scope(a);
    SkillCodeTable::SetSkillIds({"X"});
  }
  engine::World::Scope scope(b);
  EXPECT_EQ(SkillCodeTable::GetSkillCode("X"), 255);
}

}  // namespace
}  // namespace orvane::network
