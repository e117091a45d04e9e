/*
 * Exercises the SQLite store directly, without the service above it. Writes carry the version the
 * writer last saw and are refused as a conflict when the stored one differs; -1 stands for a
 * writer that knows none. Time is passed in as a number on most calls, so expiry can be tested to
 * the exact tick without waiting. Several tests close a store and open it again on the same path
 * to see what was really committed. Every test that needs files works in a directory of its own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "BackendFixture.hpp"

namespace baas::test {
namespace {

std::unique_ptr<SqliteStorage> Open(const std::string& path) {
  std::string error;
  // The empty second member leaves out the hook that a store can run just before a commit.
  auto s = SqliteStorage::Open(SqliteStorageDef{path, {}}, error);
  EXPECT_TRUE(s) << error;
  return s;
}

TEST(SqliteStorage, ConcurrentWritesOfOneVersionLetExactlyOneThrough) {
  TempDir dir;
  auto s = Open(dir.File("s.sqlite"));
  Entity first;
  // With -1 and nothing stored yet, the write creates the entity at version 1, which is the
  // version all the writers below claim to have seen.
  ASSERT_EQ(s->WriteSingletonEntity("p1", "playerSave", "e1", R"({"n":0})", "{}", -1, 1, first),
            StoreStatus::Ok);
  ASSERT_EQ(first.version, 1);
  std::atomic<int> ok{0};
  std::atomic<int> conflicts{0};
  std::vector<std::thread> writers;
  for (int t = 0; t < 8; ++t) {
    writers.emplace_back([&, t] {
      Entity out;
      // Whoever comes first raises the version to 2, and the other seven then no longer match the
      // 1 they pass. The check and the write must be one step, or two writers could both find
      // version 1.
      const StoreStatus st = s->WriteSingletonEntity("p1", "playerSave", "unused",
                                                     "{\"n\":" + std::to_string(t) + "}", "{}", 1, 2, out);
      (st == StoreStatus::Ok ? ok : conflicts)++;
      // The counter above takes anything but Ok for a conflict, so this line is what tells a busy
      // or failed database apart from a real one.
      EXPECT_TRUE(st == StoreStatus::Ok || st == StoreStatus::Conflict) << ToString(st);
    });
  }
  for (auto& w : writers) w.join();
  EXPECT_EQ(ok.load(), 1);
  EXPECT_EQ(conflicts.load(), 7);
  EXPECT_EQ(s->ReadSingletonEntity("p1", "playerSave", 3)->version, 2);
  // A writer that knows no version has seen none of them.
  Entity unknown;
  EXPECT_EQ(s->WriteSingletonEntity("p1", "playerSave", "unused", "{}", "{}", -1, 4, unknown),
            StoreStatus::Conflict);
  EXPECT_EQ(s->ReadSingletonEntity("p1", "playerSave", 5)->version, 2);
}

// A save is replaced without its old document being read; the answer leaves
// the document out, and the next read (on whichever connection) has the new one.
TEST(SqliteStorage, ASaveWrittenOverIsReadBackWhole) {
  TempDir dir;
  auto s = Open(dir.File("s.sqlite"));
  Entity out;
  ASSERT_EQ(s->WriteSingletonEntity("p1", "playerSave", "e1", R"({"n":0})", R"({"other":0})", -1, 1, out),
            StoreStatus::Ok);
  EXPECT_EQ(out.entityId, "e1");
  EXPECT_EQ(out.version, 1);
  // At 20 KiB the document is larger than a page of SQLite's default size, so it has to be put
  // together again from several pages when read.
  const std::string big = "{\"s\":\"" + std::string(20 * 1024, 'x') + "\"}";
  ASSERT_EQ(s->WriteSingletonEntity("p1", "playerSave", "e2", big, R"({"other":1})", 1, 5, out),
            StoreStatus::Ok);
  EXPECT_EQ(out.entityId, "e1") << "the stored entity keeps its id";
  EXPECT_EQ(out.version, 2);
  EXPECT_EQ(out.createdAt, 1);
  EXPECT_EQ(out.updatedAt, 5);
  EXPECT_EQ(out.aclText, R"({"other":1})");
  EXPECT_TRUE(out.dataText.empty());
  // The stored version is 2 by now, so a writer still at 1 is refused, and the reads below must
  // find the big document untouched.
  EXPECT_EQ(s->WriteSingletonEntity("p1", "playerSave", "e3", "{}", "{}", 1, 6, out), StoreStatus::Conflict);
  for (int i = 0; i < 3; ++i) {
    const auto read = s->ReadSingletonEntity("p1", "playerSave", 7);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->dataText, big);
    EXPECT_EQ(read->aclText, R"({"other":1})");
    EXPECT_EQ(read->version, 2);
  }
}

TEST(SqliteStorage, WhatIsCommittedSurvivesReopeningAndExpiredEntitiesVanish) {
  TempDir dir;
  const std::string path = dir.File("s.sqlite");
  {
    auto s = Open(path);
    // A lifetime of 1000 from creation at 5000 ends at 6000. The entity is still listed at 5999
    // and gone at 6000, so the last tick is not included.
    Entity g{"g1", "",  "globalConfig", "Production_globalConfig", 1, R"({"other":1})", R"({"x":"1"})", 1000,
             5000, 5000};
    ASSERT_EQ(s->CreateGlobalEntity(g), StoreStatus::Ok);
    EXPECT_EQ(s->CreateGlobalEntity(
                  Entity{"g2", "", "globalConfig", "Production_globalConfig", 1, "{}", "{}", 0, 1, 1}),
              StoreStatus::Duplicate);
    std::map<std::string, std::int64_t> after;
    // Changes to one statistic apply in the order given: SET makes it 4, then INC makes it 5.
    ASSERT_EQ(s->ApplyStatistics("p", {{"a", "SET", 4}, {"a", "INC", 1}}, after), StoreStatus::Ok);
    EXPECT_EQ(after["a"], 5);
  }
  // The first store was closed at the end of the block, so what is read from here on comes from
  // the file and not from anything it remembered.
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
  // g1 ran out at 6000, the moment g3 was created, while g2 came one tick too early and was never
  // stored. g3 has lifetime 0 and is still there 1000 later, so 0 means that it does not expire.
  const auto list = s->ListGlobalEntitiesByIndexedId("Production_event", 10, 7000);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].entityId, "g3");
}

// Reads go on while a write transaction is open: the write below is held
// just before its commit until the reads have come back, and they see the
// state before it.
TEST(SqliteStorage, ReadsRunBesideAnOpenWrite) {
  TempDir dir;
  std::promise<void> readsDone;
  std::shared_future<void> released = readsDone.get_future().share();
  std::promise<void> inWrite;
  // The hook runs on the preparing writes too, so it does nothing until this is set. It may then
  // pass just once, because setting the promise a second time would throw.
  std::atomic<bool> hold{false};
  std::string error;
  SqliteStorageDef def{dir.File("s.sqlite"), [&] {
                         if (!hold) return;
                         inWrite.set_value();
                         // The limit keeps the test from hanging if reads should wait for the
                         // write. They would then come back after the commit with the new
                         // document, and the comparison below would fail.
                         released.wait_for(std::chrono::seconds(10));
                       }};
  auto s = SqliteStorage::Open(def, error);
  ASSERT_TRUE(s) << error;
  Entity e;
  ASSERT_EQ(s->WriteSingletonEntity("p1", "playerSave", "e1", R"({"n":0})", "{}", -1, 1, e), StoreStatus::Ok);
  ASSERT_EQ(s->CreateSession(Session{"t1", "p1", false, 1, 1000}), StoreStatus::Ok);
  hold = true;
  std::thread writer([&] { s->WriteSingletonEntity("p1", "playerSave", "e1", R"({"n":1})", "{}", 1, 2, e); });
  inWrite.get_future().wait();
  const auto during = s->ReadSingletonEntity("p1", "playerSave", 3);
  const auto session = s->FindSession("t1");
  // Has to come before the join, since the writer waits for it inside its commit.
  readsDone.set_value();
  writer.join();
  // Checked after the join on purpose: a failed ASSERT returns from the test, and destroying a
  // thread that has not been joined ends the whole program.
  ASSERT_TRUE(during);
  EXPECT_EQ(during->dataText, R"({"n":0})");
  EXPECT_TRUE(session);
  EXPECT_EQ(s->ReadSingletonEntity("p1", "playerSave", 3)->dataText, R"({"n":1})");
}

// Sessions are answered from memory once read; every change reaches it.
TEST(SqliteStorage, SessionChangesReachTheRememberedSessions) {
  TempDir dir;
  // Run on a file and in memory, because a SQLite database in memory belongs to its connection and
  // cannot be reached from a second one in the ordinary way.
  for (const std::string& path : {dir.File("s.sqlite"), std::string(":memory:")}) {
    auto s = Open(path);
    ASSERT_EQ(s->CreateSession(Session{"a", "p1", false, 1, 100}), StoreStatus::Ok);
    ASSERT_EQ(s->CreateSession(Session{"b", "p1", false, 1, 200}), StoreStatus::Ok);
    ASSERT_EQ(s->CreateSession(Session{"c", "p2", false, 1, 300}), StoreStatus::Ok);
    // Reading all three first brings them into memory, so a later change that reached the database
    // alone would show up as a stale answer.
    for (const char* t : {"a", "b", "c"}) EXPECT_TRUE(s->FindSession(t)) << t;
    ASSERT_EQ(s->ExtendSession("a", 150), StoreStatus::Ok);
    EXPECT_EQ(s->FindSession("a")->expiresAt, 150);
    // A session ending at 150 counts as expired at 150. That removes a and leaves b, which runs to
    // 200, so deleting the sessions of p1 afterwards finds one and not two.
    ASSERT_EQ(s->DeleteExpiredSessions(150), StoreStatus::Ok);
    EXPECT_FALSE(s->FindSession("a")) << path;
    EXPECT_EQ(s->DeleteSessionsOf("p1"), 1);
    EXPECT_FALSE(s->FindSession("b")) << path;
    ASSERT_EQ(s->DeleteSession("c"), StoreStatus::Ok);
    EXPECT_FALSE(s->FindSession("c")) << path;
  }
}

TEST(SqliteStorage, OutsideTextIsDataNeverSql) {
  TempDir dir;
  auto s = Open(dir.File("s.sqlite"));
  // Pasted into a statement, the quote would end the text after x and the rest would run as SQL.
  // The read under plain "x" below checks that the name was not cut there.
  const std::string evil = "x'); DROP TABLE entities; --";
  Entity out;
  ASSERT_EQ(s->WriteSingletonEntity(evil, evil, "e1", R"({"v":1})", "{}", -1, 1, out), StoreStatus::Ok);
  ASSERT_TRUE(s->ReadSingletonEntity(evil, evil, 2));
  EXPECT_FALSE(s->ReadSingletonEntity("x", evil, 2));
  EXPECT_TRUE(s->FindIdentity(IdentityKind::Email, "' OR '1'='1") == std::nullopt);
}

// A recorded packet's changes and its answers are kept together: a refused
// write inside it undoes only itself, a failed run keeps nothing, and the
// record outlives the store being opened again.
TEST(SqliteStorage, RecordedPacketKeepsItsChangesWithItsAnswers) {
  TempDir dir;
  const std::string path = dir.File("s.sqlite");
  std::vector<std::string> answers;
  {
    auto s = Open(path);
    Entity save;
    ASSERT_EQ(s->WriteSingletonEntity("p1", "playerSave", "e1", R"({"n":1})", "{}", -1, 1, save),
              StoreStatus::Ok);
    const PacketOutcome ran =
        s->RunRecordedPacket("session", 5, 32, answers, [&](std::vector<std::string>& a) {
          std::map<std::string, std::int64_t> after;
          Entity out;
          // The elements of a braced list are evaluated from left to right, so the three calls run
          // in this order. The middle one claims version 7 where 1 is stored and is refused, yet
          // the count before it stays and the read after it sees the old save.
          a = {ToString(s->ApplyStatistics("p1", {{"games", "INC", 1}}, after)),
               ToString(s->WriteSingletonEntity("p1", "playerSave", "unused", R"({"n":2})", "{}", 7, 2, out)),
               s->ReadSingletonEntity("p1", "playerSave", 2)->dataText};
          return true;
        });
    ASSERT_EQ(ran, PacketOutcome::Ran);
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "version conflict", R"({"n":1})"}));
    // The increment by 100 has already been made when the exception leaves the run. It must be
    // undone with the packet, so the count read after reopening is 1 and not 101.
    EXPECT_THROW(s->RunRecordedPacket("session", 6, 32, answers,
                                      [&](std::vector<std::string>&) -> bool {
                                        std::map<std::string, std::int64_t> after;
                                        s->ApplyStatistics("p1", {{"games", "INC", 100}}, after);
                                        throw std::runtime_error("fault in the run");
                                      }),
                 std::runtime_error);
  }
  auto s = Open(path);
  EXPECT_EQ(s->ReadStatistics("p1")["games"], 1);
  int runs = 0;
  std::vector<std::string> again;
  const auto run = [&](std::vector<std::string>& a) {
    ++runs;
    a = {"ran"};
    return true;
  };
  // The stored answers come back without the run being called, even though the store was closed in
  // between.
  EXPECT_EQ(s->RunRecordedPacket("session", 5, 32, again, run), PacketOutcome::Answered);
  EXPECT_EQ(again, answers);
  EXPECT_EQ(s->RunRecordedPacket("session", 6, 32, again, run), PacketOutcome::Ran)
      << "the failed run left no record";
  EXPECT_EQ(s->RunRecordedPacket("session", 40, 32, again, run), PacketOutcome::Ran);
  // Packet 6 ran a moment ago, but with 40 as the newest and a window of 32 it now lies 34 behind.
  // It is refused, neither answered nor run again.
  EXPECT_EQ(s->RunRecordedPacket("session", 6, 32, again, run), PacketOutcome::TooOld);
  EXPECT_EQ(s->RunRecordedPacket("other", 6, 32, again, run), PacketOutcome::Ran);
  // Packets 6 and 40 of the first session and packet 6 of the other, whose ids are counted
  // separately. The repeat and the refusal did not call the run.
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace baas::test
