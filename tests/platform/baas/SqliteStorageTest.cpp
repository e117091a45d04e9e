#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "BackendFixture.hpp"

namespace baas::test {
namespace {

std::unique_ptr<SqliteStorage> Open(const std::string& path) {
  std::string error;
  auto s = SqliteStorage::Open(SqliteStorageDef{path, {}}, error);
  EXPECT_TRUE(s) << error;
  return s;
}

TEST(SqliteStorage, ConcurrentWritesOfOneVersionLetExactlyOneThrough) {
  TempDir dir;
  auto s = Open(dir.File("s.sqlite"));
  Entity first;
  ASSERT_EQ(s->WriteSingletonEntity("p1", "playerSave", "e1", R"({"n":0})", "{}", -1, 1, first),
            StoreStatus::Ok);
  ASSERT_EQ(first.version, 1);
  std::atomic<int> ok{0};
  std::atomic<int> conflicts{0};
  std::vector<std::thread> writers;
  for (int t = 0; t < 8; ++t) {
    writers.emplace_back([&, t] {
      Entity out;
      const StoreStatus st = s->WriteSingletonEntity("p1", "playerSave", "unused",
                                                     "{\"n\":" + std::to_string(t) + "}", "{}", 1, 2, out);
      (st == StoreStatus::Ok ? ok : conflicts)++;
      EXPECT_TRUE(st == StoreStatus::Ok || st == StoreStatus::Conflict) << ToString(st);
    });
  }
  for (auto& w : writers) w.join();
  EXPECT_EQ(ok.load(), 1);
  EXPECT_EQ(conflicts.load(), 7);
  EXPECT_EQ(s->ReadSingletonEntity("p1", "playerSave", 3)->version, 2);
}

TEST(SqliteStorage, WhatIsCommittedSurvivesReopeningAndExpiredEntitiesVanish) {
  TempDir dir;
  const std::string path = dir.File("s.sqlite");
  {
    auto s = Open(path);
    Entity g{"g1", "",  "globalConfig", "Production_globalConfig", 1, R"({"other":1})", R"({"x":"1"})", 1000,
             5000, 5000};
    ASSERT_EQ(s->CreateGlobalEntity(g), StoreStatus::Ok);
    EXPECT_EQ(s->CreateGlobalEntity(
                  Entity{"g2", "", "globalConfig", "Production_globalConfig", 1, "{}", "{}", 0, 1, 1}),
              StoreStatus::Duplicate);
    std::map<std::string, std::int64_t> after;
    ASSERT_EQ(s->ApplyStatistics("p", {{"a", "SET", 4}, {"a", "INC", 1}}, after), StoreStatus::Ok);
    EXPECT_EQ(after["a"], 5);
  }
  auto s = Open(path);
  EXPECT_EQ(s->ReadStatistics("p")["a"], 5);
  EXPECT_EQ(s->ListGlobalEntitiesByIndexedId("Production_globalConfig", 10, 5999).size(), 1u);
  EXPECT_EQ(s->ListGlobalEntitiesByIndexedId("Production_globalConfig", 10, 6000).size(), 0u);
  EXPECT_FALSE(s->GetEntity("g1", 6000));
}

TEST(SqliteStorage, ExpiredGlobalEntityDoesNotBlockANewOneUnderItsIndexedId) {
  TempDir dir;
  auto s = Open(dir.File("s.sqlite"));
  ASSERT_EQ(
      s->CreateGlobalEntity(Entity{"g1", "", "event", "Production_event", 1, "{}", "{}", 1000, 5000, 5000}),
      StoreStatus::Ok);
  EXPECT_EQ(
      s->CreateGlobalEntity(Entity{"g2", "", "event", "Production_event", 1, "{}", "{}", 0, 5999, 5999}),
      StoreStatus::Duplicate);
  ASSERT_EQ(
      s->CreateGlobalEntity(Entity{"g3", "", "event", "Production_event", 1, "{}", "{}", 0, 6000, 6000}),
      StoreStatus::Ok);
  const auto list = s->ListGlobalEntitiesByIndexedId("Production_event", 10, 7000);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].entityId, "g3");
}

TEST(SqliteStorage, OutsideTextIsDataNeverSql) {
  TempDir dir;
  auto s = Open(dir.File("s.sqlite"));
  const std::string evil = "x'); DROP TABLE entities; --";
  Entity out;
  ASSERT_EQ(s->WriteSingletonEntity(evil, evil, "e1", R"({"v":1})", "{}", -1, 1, out), StoreStatus::Ok);
  ASSERT_TRUE(s->ReadSingletonEntity(evil, evil, 2));
  EXPECT_FALSE(s->ReadSingletonEntity("x", evil, 2));
  EXPECT_TRUE(s->FindIdentity(IdentityKind::Email, "' OR '1'='1") == std::nullopt);
}

}  // namespace
}  // namespace baas::test
