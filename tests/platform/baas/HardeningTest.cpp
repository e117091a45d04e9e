// The backend as an attacker or a crowd of players meets it, over HTTP on
// loopback: copies of a packet, stale rights and sessions, fields of the
// wrong kind or range, and what the database keeps.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "BackendFixture.hpp"
#include "Wire.hpp"

namespace baas::test {
namespace {

using nlohmann::json;

// A reply that is no object, or one without the field, reads as 0, a value no test here expects,
// so an answer that was lost or could not be parsed fails the comparison instead of throwing.
int StatusOf(const json& r) { return r.is_object() ? r.value("status", 0) : 0; }
int ReasonOf(const json& r) { return r.is_object() ? r.value("reason_code", 0) : 0; }

class Hardening : public ::testing::Test {
 protected:
  // The order of these three matters: db_ is built from dir_ and backend_ from db_. Destruction
  // runs the other way, so the backend is gone before the directory object that holds its database
  // file.
  TempDir dir_;
  std::string db_ = dir_.File("backend.sqlite");
  // Held by pointer so that a test can end the backend and start another over the same database.
  // Wire objects are given this pointer and stay in use after such an exchange.
  std::unique_ptr<Backend> backend_ = std::make_unique<Backend>(Mode::Http, db_);
};

TEST_F(Hardening, CopiesOfAPacketSentAtOnceAreAppliedOnceAndAnsweredAlike) {
  // Whether the copies really meet depends on how the threads are scheduled, hence several trials.
  // Each signs in under its own anonymous id, so the counter starts from nothing every time.
  for (int trial = 0; trial < 12; ++trial) {
    Wire w{backend_};
    ASSERT_EQ(StatusOf(w.Anonymous("copies-" + std::to_string(trial))), 200);
    // One text, built once, is what all four threads post: same session, same packet id 1, same
    // bytes. Building it per thread with a fresh id would make four packets that each deserve to
    // be applied.
    const std::string body = Wire::Body(
        w.session, 1,
        json::array({{{"operation", "statistics.update"}, {"data", {{"statistics", {{"n", 1}}}}}}}));
    std::vector<std::string> answers(4);
    std::atomic<int> ready{0};
    std::vector<std::thread> copies;
    for (int i = 0; i < 4; ++i) {
      copies.emplace_back([&, i] {
        httplib::Client c(backend_->Def().serviceUrl);
        // A starting line: each thread has its client ready before it counts itself in, then spins
        // until all four have done so. Without it the first post could be over before the last
        // thread exists.
        ready++;
        while (ready.load() < 4) std::this_thread::yield();
        // Each thread writes its own element of a vector that is already at full size, so no lock
        // is needed, and the joins below make the results visible here. A post that fails leaves
        // its string empty.
        if (auto res = c.Post(std::string(kDispatchPath), body, "application/json")) answers[i] = res->body;
      });
    }
    for (auto& t : copies) t.join();
    // Makes the check below go out as packet 2, a new packet and not one more copy of packet 1.
    w.nextId = 2;
    EXPECT_EQ(w.Statistic("n"), 1) << "trial " << trial;
    for (const auto& a : answers) EXPECT_EQ(a, answers[0]);
  }
}

TEST_F(Hardening, OlderPacketIdsAreRefusedAndRecentOnesAnsweredFromMemory) {
  Wire w{backend_};
  ASSERT_EQ(StatusOf(w.Anonymous("window")), 200);
  const json inc =
      json::array({{{"operation", "statistics.update"}, {"data", {{"statistics", {{"n", 1}}}}}}});
  json recent;
  // The increments go out as packets 2 to 41: i = 0 is packet 2, so i = 37 is packet 39, whose
  // answer is kept for the comparison below.
  for (int i = 0; i < 40; ++i) {
    const json r = w.Send(inc);
    if (i == 37) recent = r;
  }
  ASSERT_EQ(w.Statistic("n"), 40);
  // Packet 2 lies 39 behind the last increment and packet 39 just two behind it. The first is past
  // what is remembered and gets a refusal, the second gets its recorded answer.
  const json old = w.SendAs(2, inc);
  ASSERT_EQ(old.size(), 1u);
  EXPECT_EQ(ReasonOf(old[0]), reason::kBadRequest) << old;
  EXPECT_EQ(w.SendAs(39, inc), recent);  // packet 39 was the 38th increment
  // Neither resend may count again: had one of them been run, this would read 41, and with both
  // 42.
  EXPECT_EQ(w.Statistic("n"), 40);
}

TEST_F(Hardening, AdministratorRightsFollowTheCurrentSettings) {
  Wire formerAdmin{backend_};
  ASSERT_EQ(StatusOf(formerAdmin.Email(kAdminEmail, kAdminPassword, false)), 200);
  Wire other{backend_};
  ASSERT_EQ(StatusOf(other.Email("next-admin@example.com", "next-secret-1")), 200);
  const json create = {{"entityType", "news"}, {"entityIndexedId", "n1"}, {"data", {{"a", 1}}}};
  // Shows that the rights were there to begin with, so the refusals after the restart can be put
  // down to the changed settings.
  ASSERT_EQ(StatusOf(formerAdmin.One("globalEntity.create", create)), 200);

  // The old backend has to be gone first. A plain assignment would build the new one while the old
  // one still had the same database open, because the right side is evaluated before the pointer
  // lets go of its object.
  backend_.reset();
  backend_ = std::make_unique<Backend>(Mode::Http, db_, nullptr, [](ServiceDef& d) {
    d.adminEmail = "next-admin@example.com";
    d.adminPassword = "next-secret-1";
  });
  // The session opened while it was the administrator, and a new one.
  const json create2 = {{"entityType", "news"}, {"entityIndexedId", "n2"}, {"data", {{"a", 2}}}};
  // The old session is still known after the restart, or the reason would be an expired session;
  // what it has lost is the right. The entity is named n2 because n1 is already taken, which would
  // be a refusal of another kind.
  EXPECT_EQ(ReasonOf(formerAdmin.One("globalEntity.create", create2)), reason::kForbidden);
  ASSERT_EQ(StatusOf(formerAdmin.Email(kAdminEmail, kAdminPassword, false)), 200);
  EXPECT_EQ(ReasonOf(formerAdmin.One("globalEntity.create", create2)), reason::kForbidden);
  // This account was opened as an ordinary one before the restart. Its success with the same
  // document also proves that the two refusals above were not caused by the document.
  ASSERT_EQ(StatusOf(other.Email("next-admin@example.com", "next-secret-1", false)), 200);
  EXPECT_EQ(StatusOf(other.One("globalEntity.create", create2)), 200);
}

TEST_F(Hardening, PasswordResetEndsEverySessionOfTheAccount) {
  Wire first{backend_};
  Wire second{backend_};
  ASSERT_EQ(StatusOf(first.Email("reset@example.com", "old-pass-1")), 200);
  ASSERT_EQ(StatusOf(second.Email("reset@example.com", "old-pass-1", false)), 200);
  Wire stranger{backend_};
  ASSERT_EQ(StatusOf(stranger.One("identity.resetEmailPassword", {{"email", "reset@example.com"}})), 200);
  const auto mails = backend_->MailsTo("reset@example.com");
  ASSERT_EQ(mails.size(), 1u);
  // The code is the last word of the mail: a body ending in "code 12ab" gives "12ab". With no
  // space at all, rfind returns npos, adding 1 wraps to 0, and the whole body is taken.
  const std::string code = mails[0].body.substr(mails[0].body.rfind(' ') + 1);
  const json done =
      stranger.One("identity.resetEmailPasswordWithToken",
                   {{"email", "reset@example.com"}, {"token", code}, {"newPassword", "new-pass-1"}});
  ASSERT_EQ(StatusOf(done), 200) << done;
  // The two sessions are those of first and second. The stranger asked for the reset without
  // signing in, so it has none to be counted.
  EXPECT_EQ(done["data"]["sessionsEnded"], 2);
  for (Wire* w : {&first, &second})
    EXPECT_EQ(ReasonOf(w->One("time.read", json::object())), reason::kSessionExpired);
}

TEST_F(Hardening, MergedAwayProfileTakesNoMoreWritesFromItsOtherSessions) {
  Wire account{backend_};
  ASSERT_EQ(StatusOf(account.Email("merge@example.com", "merge-pass-1")), 200);
  Wire device{backend_};
  // The same anonymous id on two Wires gives two sessions on one profile, which is the state the
  // merge must deal with.
  Wire sameDevice{backend_};
  ASSERT_EQ(StatusOf(device.Anonymous("merging-device")), 200);
  ASSERT_EQ(StatusOf(sameDevice.Anonymous("merging-device")), 200);
  const json merged =
      device.One("identity.mergeEmail", {{"email", "merge@example.com"}, {"password", "merge-pass-1"}});
  ASSERT_EQ(StatusOf(merged), 200) << merged;
  // The merge answers with a new session, and device has to go on with that one. sameDevice keeps
  // its old session, which belongs to the profile merged away, and must be refused below.
  device.session = merged["data"]["sessionId"];
  EXPECT_EQ(ReasonOf(sameDevice.One("statistics.update", {{"statistics", {{"n", 1}}}})),
            reason::kSessionExpired);
  EXPECT_EQ(StatusOf(device.One("statistics.update", {{"statistics", {{"n", 1}}}})), 200);
}

TEST_F(Hardening, FieldsOfTheWrongKindGetTheirMessagesReasonAndNothingLeaks) {
  Wire w{backend_};
  ASSERT_EQ(StatusOf(w.Anonymous("kinds")), 200);
  const json inc = {{"operation", "statistics.update"}, {"data", {{"statistics", {{"n", 1}}}}}};
  // Each message has one field of the wrong kind, such as a text or a number for a flag, a quoted
  // number for a number, or a number for a name.
  const std::vector<json> bad = {
      {{"operation", "authenticate.anonymous"},
       {"data", {{"appId", "gralmok"}, {"anonymousId", "kinds-2"}, {"forceCreate", "yes"}}}},
      {{"operation", "authenticate.email"},
       {"data",
        {{"appId", "gralmok"}, {"email", "k@example.com"}, {"password", "pass-word-1"}, {"forceCreate", 1}}}},
      {{"operation", "authenticate.anonymous"},
       {"data", {{"appId", "gralmok"}, {"anonymousId", "kinds-3"}, {"timeZoneOffset", "+2"}}}},
      {{"operation", "globalEntity.listByIndexedId"},
       {"data", {{"entityIndexedId", "x"}, {"maxReturn", "3"}}}},
      {{"operation", "entity.updateSingleton"},
       {"data", {{"entityType", "t"}, {"version", "1"}, {"data", json::object()}}}},
      {{"operation", "player.updateName"}, {"data", {{"playerName", 5}}}},
  };
  for (const json& m : bad) {
    httplib::Client c(backend_->Def().serviceUrl);
    // Posted directly because HTTP status and headers are examined too. The valid increment goes
    // first, so its success shows that a bad neighbour does not spoil the packet, and the fresh id
    // keeps the packet from being answered as a repeat.
    auto res = c.Post(std::string(kDispatchPath), Wire::Body(w.session, w.nextId++, json::array({inc, m})),
                      "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << m;
    // An exception that escapes a handler can be reported by httplib in a header named
    // EXCEPTION_WHAT, and the JSON library's messages carry "json.exception". Finding either would
    // mean that the service had not caught the bad field itself.
    for (const auto& [name, value] : res->headers) {
      EXPECT_EQ(value.find("json.exception"), std::string::npos) << name << ": " << value;
      EXPECT_EQ(name.find("EXCEPTION"), std::string::npos) << name;
    }
    const json r = json::parse(res->body, nullptr, false);
    ASSERT_TRUE(r.contains("responses")) << res->body;
    EXPECT_EQ(StatusOf(r["responses"][0]), 200) << m;
    EXPECT_EQ(ReasonOf(r["responses"][1]), reason::kBadRequest) << m;
  }
  // One increment from each of the six packets.
  EXPECT_EQ(w.Statistic("n"), static_cast<std::int64_t>(bad.size()));
}

TEST_F(Hardening, RefusedSignUpCreatesNoAccount) {
  Wire w{backend_};
  for (const char* field : {"languageCode", "countryCode"}) {
    const json r = w.SignIn("authenticate.email", {{"email", std::string(field) + "@example.com"},
                                                   {"password", "first-pass-1"},
                                                   {field, std::string(40, 'x')}});
    EXPECT_EQ(ReasonOf(r), reason::kFieldTooLong) << r;
    // Signing up under the same address with another password must succeed. Had the refused
    // attempt left an account behind, this would fail as a wrong password.
    EXPECT_EQ(StatusOf(w.Email(std::string(field) + "@example.com", "second-pass-1")), 200);
  }
  const json anon =
      w.SignIn("authenticate.anonymous", {{"anonymousId", "refused"}, {"languageCode", "e\nn"}});
  EXPECT_EQ(ReasonOf(anon), reason::kBadRequest);
  // Storage is asked directly, since signing in with this id could itself create the identity that
  // must be absent.
  EXPECT_FALSE(backend_->Svc().GetStorage().FindIdentity(IdentityKind::Anonymous, "refused"));
}

TEST_F(Hardening, IntegersBeyondTheirRangeAreRefusedNotWrapped) {
  Wire w{backend_};
  ASSERT_EQ(StatusOf(w.Anonymous("ranges")), 200);
  ASSERT_EQ(StatusOf(w.One("entity.updateSingleton", {{"entityType", "save"}, {"data", {{"v", 1}}}})), 200);
  // As a signed 64-bit number this value would turn into -1. The acl case works alike for 32 bits:
  // 1 << 32 | 1 is 4294967297, whose low 32 bits are 1, an acceptable acl value.
  const auto big = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    const char* operation;
    json data;
  } cases[] = {
      {"entity.updateSingleton", {{"entityType", "save"}, {"version", big}, {"data", {{"v", 2}}}}},
      {"statistics.update", {{"statistics", {{"n", big}}}}},
      {"entity.updateSingleton",
       {{"entityType", "other"}, {"acl", {{"other", std::uint64_t{1} << 32 | 1}}}, {"data", {{"v", 3}}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReasonOf(w.One(c.operation, c.data)), reason::kBadRequest) << c.data;
  EXPECT_EQ(w.Statistic("n"), 0);
  const json save = w.One("entity.readSingleton", {{"entityType", "save"}});
  EXPECT_EQ(save["data"]["version"], 1);
  EXPECT_TRUE(w.One("entity.readSingleton", {{"entityType", "other"}})["data"].is_null());
}

TEST_F(Hardening, EntityDocumentsFollowTheRulesOfEveryJsonReader) {
  Wire w{backend_};
  ASSERT_EQ(StatusOf(w.Anonymous("documents")), 200);
  // The packet is put together as text because a json value could not carry these documents: the
  // library refuses a lone surrogate or 1e999 while parsing.
  auto write = [&](const std::string& doc) {
    const std::string body =
        R"({"sessionId":")" + w.session + R"(","packetId":)" + std::to_string(w.nextId++) +
        R"(,"messages":[{"operation":"entity.updateSingleton","data":{"entityType":"d","data":)" + doc +
        "}}]}";
    const auto [status, text] = backend_->Raw(body);
    const json r = json::parse(text, nullptr, false);
    if (r.contains("responses")) return r["responses"][0];
    return r;  // the packet as a whole was refused
  };
  for (const char* bad : {R"({"s":"\ud800"})", R"({"s":"\udc00x"})", R"({"s":"\ud800\u0041"})",
                          R"({"n":1e999})", R"({"n":-1E+400})"}) {
    EXPECT_EQ(ReasonOf(write(bad)), reason::kBadRequest) << bad;
  }
  // The counterpart to the refusals: a high surrogate followed by its low one is a complete
  // character, and 1e300 still fits a double, which ends near 1.8e308.
  EXPECT_EQ(StatusOf(write(R"({"s":"\ud83d\ude00","n":1e300})")), 200);

  // Raw objects handed over in the process without the client's check are checked by the service.
  Packet p;
  p.sessionId = w.session;
  // Taken from the same count as the packets sent as text, so that the service sees a new packet
  // in this session.
  p.packetId = w.nextId++;
  p.messages.push_back(Message{std::string(op::kUpdateSingletonEntity),
                               {{"entityType", "d"}, {"version", -1}},
                               {{"data", R"({"s":"\ud800"})"}}});
  EXPECT_EQ(ReadResponseParts(backend_->Svc().Handle(p)[0]).reasonCode, reason::kBadRequest);
}

TEST_F(Hardening, ResetCodesAreNotKeptInClear) {
  Wire w{backend_};
  ASSERT_EQ(StatusOf(w.Email("clear@example.com", "clear-pass-1")), 200);
  ASSERT_EQ(StatusOf(w.One("identity.resetEmailPassword", {{"email", "clear@example.com"}})), 200);
  const auto mails = backend_->MailsTo("clear@example.com");
  ASSERT_EQ(mails.size(), 1u);
  const std::string code = mails[0].body.substr(mails[0].body.rfind(' ') + 1);
  // Guards the search below: a code cut wrongly from the mail would be found in no file, and the
  // test would pass without having looked for anything real.
  ASSERT_EQ(code.size(), 32u);
  backend_.reset();
  // The whole directory is read, not just the database, because SQLite can keep a journal or log
  // file beside it. The backend is closed before that, so its writes are finished.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str().find(code), std::string::npos) << entry.path();
  }
}

TEST_F(Hardening, FailedSignInsAreLimitedPerAccountAndPerAddress) {
  Wire w{backend_};
  ASSERT_EQ(StatusOf(w.Email("guess@example.com", "right-pass-1")), 200);
  for (int i = 0; i < 10; ++i)
    ASSERT_EQ(ReasonOf(w.Email("guess@example.com", "wrong-pass-" + std::to_string(i), false)),
              reason::kWrongPassword);
  // Even the right password waits until the window has passed.
  EXPECT_EQ(ReasonOf(w.Email("guess@example.com", "right-pass-1", false)), reason::kTooManyAttempts);

  // Guessing a few times at each of many accounts from one address is stopped as well.
  for (int i = 0; i < 6; ++i) {
    const std::string email = "a" + std::to_string(i) + "@example.com";
    // Opening an account must still work here, even for the sixth, when 50 wrong passwords (10 + 5
    // * 8) have already come from this address.
    ASSERT_EQ(StatusOf(w.Email(email, "pass-word-1")), 200);
    for (int k = 0; k < 8; ++k) w.Email(email, "bad-pass-1", false);
  }
  // This account has seen at most 8 wrong passwords, fewer than the 10 the first one was allowed,
  // so its own limit cannot be the cause. What stops it is the total from one address, 58 attempts
  // by now.
  EXPECT_EQ(ReasonOf(w.Email("a5@example.com", "pass-word-1", false)), reason::kTooManyAttempts);
}

}  // namespace
}  // namespace baas::test
