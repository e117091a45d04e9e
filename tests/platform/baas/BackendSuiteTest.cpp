// The backend's behaviour as the game sees it through its client, run once
// against the in-process service and once against the HTTP server.
#include <fstream>
#include <sstream>

#include "BackendFixture.hpp"

namespace baas::test {
namespace {

using nlohmann::json;

// Each test gets its own backend on an empty directory and runs once per Mode. Tests act through
// players made by the backend and judge the Outcome of each call; time moves only when a test
// changes now_.
class BackendSuite : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    backend_ = std::make_unique<Backend>(GetParam(), dir_.File("backend.sqlite"), Clock());
  }
  // The returned function reads now_ at each call, so a backend that is already running sees a
  // later change. It holds this and must not outlive the fixture.
  std::function<std::int64_t()> Clock() {
    return [this] { return now_.load(); };
  }
  // The login does not create an account, so the administrator must already exist in the backend.
  // The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
  std::unique_ptr<Player> Admin() {
    auto admin = backend_->NewPlayer();
    EXPECT_TRUE(admin->Email(kAdminEmail, kAdminPassword, false).ok);
    return admin;
  }

  // The order of these members matters. They are destroyed from last to first, so the backend goes
  // while its clock and the directory with its database still exist.
  TempDir dir_;
  // Milliseconds. It is atomic so that the clock can be read from a thread other than the test's.
  std::atomic<std::int64_t> now_{1'700'000'000'000};
  std::unique_ptr<Backend> backend_;
};

TEST_P(BackendSuite, AuthenticationAnswersThePlayerStateFields) {
  auto p = backend_->NewPlayer();
  Outcome first = p->Anonymous();
  ASSERT_TRUE(first.ok) << first.text;
  // Counts the callbacks, so a call that reported twice, or both success and failure, would be
  // noticed.
  EXPECT_EQ(first.calls, 1);
  const json d = first.Data();
  for (const char* key :
       {"server_time", "createdAt", "lastLogin", "previousLogin", "timeZoneOffset", "experienceLevel",
        "abTestingId", "profileId", "newUser", "playerName", "loginCount", "emailAddress", "languageCode",
        "sessionId", "amountSpent", "id", "experiencePoints"}) {
    EXPECT_TRUE(d.contains(key)) << key;
  }
  // Exact comparison works because the clock stands still until the test moves it.
  EXPECT_EQ(d["server_time"], now_.load());
  EXPECT_EQ(d["createdAt"], now_.load());
  EXPECT_EQ(d["newUser"], true);
  EXPECT_EQ(d["loginCount"], 1);
  // The client must have kept the identity by itself: the second login below passes no ids and
  // relies on the stored ones.
  EXPECT_EQ(p->C().GetStoredProfileId(), d["profileId"]);
  EXPECT_FALSE(p->C().GetStoredAnonymousId().empty());
  EXPECT_EQ(p->C().GetStoredAuthenticationType(), "anonymous");

  // Five seconds on, the two logins can be told apart: the second must answer 1,700,000,000,000 as
  // the previous login and 1,700,000,005,000 as the last.
  now_ += 5000;
  Outcome second = p->Anonymous();
  ASSERT_TRUE(second.ok) << second.text;
  const json d2 = second.Data();
  EXPECT_EQ(d2["profileId"], d["profileId"]);
  EXPECT_EQ(d2["newUser"], false);
  EXPECT_EQ(d2["loginCount"], 2);
  EXPECT_EQ(d2["previousLogin"], d["lastLogin"]);
  EXPECT_EQ(d2["lastLogin"], now_.load());
  // A login on the same profile still opens a new session.
  EXPECT_NE(d2["sessionId"], d["sessionId"]);

  Outcome time = p->Run([&](auto ok, auto fail) { p->C().ReadServerTime(ok, fail); });
  ASSERT_TRUE(time.ok);
  EXPECT_EQ(time.Data()["server_time"], now_.load());
}

TEST_P(BackendSuite, AnonymousThenEmailAttachThenLoginFromSecondDevice) {
  auto device1 = backend_->NewPlayer();
  ASSERT_TRUE(device1->Anonymous().ok);
  const std::string profile = device1->C().ProfileId();
  ASSERT_TRUE(device1->WriteSave(R"({"level":"3"})").ok);
  Outcome attach = device1->Run([&](auto ok, auto fail) {
    // The address is attached in mixed case and later used in lower case, so this also covers that
    // case does not matter and that the answer carries the lower-case form.
    device1->C().AttachEmailIdentity("Mira@Example.com", "secret-12", ok, fail);
  });
  ASSERT_TRUE(attach.ok) << attach.text;

  // Second device: starts anonymous on a new profile, then logs in by merging.
  auto device2 = backend_->NewPlayer();
  ASSERT_TRUE(device2->Anonymous().ok);
  // The second device must really be on another profile first, or the merge would have nothing to
  // switch.
  EXPECT_NE(device2->C().ProfileId(), profile);
  Outcome merge = device2->Run([&](auto ok, auto fail) {
    device2->C().MergeEmailIdentity("mira@example.com", "secret-12", ok, fail);
  });
  ASSERT_TRUE(merge.ok) << merge.text;
  EXPECT_EQ(merge.Data()["profileId"], profile);
  EXPECT_EQ(merge.Data()["emailAddress"], "mira@example.com");
  // The merge has to change what the client stores as well, since the next start logs in from the
  // stored ids.
  EXPECT_EQ(device2->C().GetStoredProfileId(), profile);
  EXPECT_EQ(device2->C().GetStoredAuthenticationType(), "email");
  Outcome save = device2->ReadSave();
  ASSERT_TRUE(save.ok);
  EXPECT_EQ(save.Data()["data"]["level"], "3");

  // The next anonymous start of the second device lands on the same profile.
  Outcome again = device2->Anonymous();
  ASSERT_TRUE(again.ok) << again.text;
  EXPECT_EQ(again.Data()["profileId"], profile);

  // And a third device reaches it by e-mail directly, without creating anything.
  auto device3 = backend_->NewPlayer();
  Outcome email = device3->Email("mira@example.com", "secret-12", false);
  ASSERT_TRUE(email.ok) << email.text;
  EXPECT_EQ(email.Data()["profileId"], profile);
  EXPECT_EQ(email.Data()["newUser"], false);
}

TEST_P(BackendSuite, AccountFailuresCarryTheirReasonCodes) {
  auto owner = backend_->NewPlayer();
  // This account is the target of the wrong-password and taken-address cases in the table.
  ASSERT_TRUE(owner->Email("owner@example.com", "right-pass").ok);
  auto other = backend_->NewPlayer();
  ASSERT_TRUE(other->Anonymous().ok);

  // One call with the status and reason it must fail with. The calls run one after another on the
  // same session, so a new case must not change that session if it succeeds or fails.
  struct Case {
    const char* name;
    std::function<void(Client&, SuccessCallback, FailureCallback)> call;
    int status;
    int reasonCode;
  };
  const Case cases[] = {
      {"wrong password",
       [](Client& c, auto ok, auto fail) {
         c.AuthenticateEmailPassword("owner@example.com", "wrong-pass", true, ok, fail);
       },
       403, reason::kWrongPassword},
      {"unknown account without create",
       [](Client& c, auto ok, auto fail) {
         c.AuthenticateEmailPassword("nobody@example.com", "whatever1", false, ok, fail);
       },
       403, reason::kUnknownAccount},
      {"merge with wrong password",
       [](Client& c, auto ok, auto fail) {
         c.MergeEmailIdentity("owner@example.com", "wrong-pass", ok, fail);
       },
       403, reason::kWrongPassword},
      {"merge with unknown e-mail",
       [](Client& c, auto ok, auto fail) {
         c.MergeEmailIdentity("nobody@example.com", "whatever1", ok, fail);
       },
       403, reason::kUnknownAccount},
      {"attach a taken e-mail",
       [](Client& c, auto ok, auto fail) {
         // The capitals show that the check for a taken address ignores case too.
         c.AttachEmailIdentity("OWNER@example.com", "another-1", ok, fail);
       },
       409, reason::kDuplicateIdentity},
      {"attach a short password",
       [](Client& c, auto ok, auto fail) { c.AttachEmailIdentity("new@example.com", "five5", ok, fail); },
       400, reason::kWeakPassword},
      {"reset for unknown e-mail",
       [](Client& c, auto ok, auto fail) { c.ResetEmailPassword("nobody@example.com", ok, fail); }, 403,
       reason::kUnknownAccount},
  };
  for (const Case& c : cases) {
    Outcome o = other->Run([&](auto ok, auto fail) { c.call(other->C(), ok, fail); });
    EXPECT_FALSE(o.ok) << c.name;
    EXPECT_EQ(o.calls, 1) << c.name;
    EXPECT_EQ(o.status, c.status) << c.name << ": " << o.text;
    EXPECT_EQ(o.reasonCode, c.reasonCode) << c.name << ": " << o.text;
    // The reason arrives twice, as a callback argument and inside the error text, and both must
    // agree.
    EXPECT_EQ(ReadResponseParts(o.text).reasonCode, c.reasonCode) << c.name;
  }
  // The failed merges left the session on its own profile.
  Outcome save = other->WriteSave(R"({"mine":"yes"})");
  EXPECT_TRUE(save.ok);
  // The owner still has no save, shown as a JSON null, so the write above went to the other
  // player's profile.
  EXPECT_EQ(owner->ReadSave().Data(), nullptr);
}

TEST_P(BackendSuite, StoredIdentityThatDoesNotFitAsksForAResetThenWorks) {
  auto p = backend_->NewPlayer();
  ASSERT_TRUE(p->Anonymous().ok);
  // The anonymous id stays as it was while the profile id changes, so the two no longer belong
  // together.
  p->C().SetStoredProfileId("not-my-profile");
  Outcome o = p->Anonymous();
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.status, status::kRetryWithReset);
  EXPECT_EQ(o.reasonCode, reason::kSwitchingProfiles);
  // Both ids are dropped, so the retry arrives as an unknown device and gets a new profile instead
  // of the old one.
  p->C().ResetStoredAnonymousId();
  p->C().ResetStoredProfileId();
  Outcome retry = p->Anonymous();
  ASSERT_TRUE(retry.ok) << retry.text;
  EXPECT_EQ(retry.Data()["newUser"], true);
}

TEST_P(BackendSuite, PlayerCannotReadOrWriteAnotherPlayersEntity) {
  auto a = backend_->NewPlayer();
  auto b = backend_->NewPlayer();
  ASSERT_TRUE(a->Anonymous().ok);
  ASSERT_TRUE(b->Anonymous().ok);
  Outcome written = a->WriteSave(R"({"gold":"100"})");
  ASSERT_TRUE(written.ok);
  // B is given the real id, so the refusals below have to come from ownership and not from an id
  // that cannot be found.
  const std::string entityId = written.Data()["entityId"];

  Outcome read = b->Run([&](auto ok, auto fail) { b->C().ReadEntity(entityId, ok, fail); });
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reasonCode, reason::kForbidden);
  // The refusal must not carry the value it protects.
  EXPECT_EQ(read.text.find("100"), std::string::npos);
  Outcome write =
      b->Run([&](auto ok, auto fail) { b->C().UpdateEntity(entityId, -1, R"({"gold":"0"})", ok, fail); });
  EXPECT_FALSE(write.ok);
  EXPECT_EQ(write.reasonCode, reason::kForbidden);

  // B's own single entity is its own, not A's.
  EXPECT_EQ(b->ReadSave().Data(), nullptr);
  ASSERT_TRUE(b->WriteSave(R"({"gold":"5"})").ok);
  Outcome mine = a->ReadSave();
  // B has by now tried to write 0 here and has written 5 to its own save; neither may show in A's.
  EXPECT_EQ(mine.Data()["data"]["gold"], "100");
  EXPECT_EQ(mine.Data()["entityId"], entityId);
  Outcome statsB = b->Run([&](auto ok, auto fail) {
    b->C().UpdatePlayerStatistics({{"kills", "SET#9"}}, ok, fail);
  });
  ASSERT_TRUE(statsB.ok);
  Outcome statsA = a->Run([&](auto ok, auto fail) { a->C().ReadPlayerStatistics(ok, fail); });
  // A's statistics are an empty object, not null, and B's value of 9 is not among them.
  EXPECT_EQ(statsA.Data()["statistics"], json::object());
}

TEST_P(BackendSuite, OnlyTheAdministratorWritesGlobalEntities) {
  auto player = backend_->NewPlayer();
  ASSERT_TRUE(player->Anonymous().ok);
  // The player asks for the very id that the administrator creates next.
  Outcome create = player->Run([&](auto ok, auto fail) {
    player->C().CreateGlobalEntityWithIndexedId("globalConfig", "Development_globalConfig_700_android", 0,
                                                R"({"other":1})", R"({"x":"1"})", ok, fail);
  });
  EXPECT_FALSE(create.ok);
  EXPECT_EQ(create.status, 403);
  EXPECT_EQ(create.reasonCode, reason::kForbidden);

  auto admin = Admin();
  // An id that is taken is refused as a duplicate, so this success also shows that the player's
  // refused attempt left nothing behind.
  Outcome made = admin->Run([&](auto ok, auto fail) {
    admin->C().CreateGlobalEntityWithIndexedId("globalConfig", "Development_globalConfig_700_android", 0,
                                               R"({"other":1})", R"({"x":"1"})", ok, fail);
  });
  ASSERT_TRUE(made.ok) << made.text;
  const std::string id = made.Data()["entityId"];
  // With other set to 0 the entity is hidden from players; with 1, as above, they may read it but
  // still not change it.
  Outcome hidden = admin->Run([&](auto ok, auto fail) {
    admin->C().CreateGlobalEntityWithIndexedId("secret", "Development_secret", 0, R"({"other":0})",
                                               R"({"k":"v"})", ok, fail);
  });
  ASSERT_TRUE(hidden.ok);

  Outcome update = player->Run(
      [&](auto ok, auto fail) { player->C().UpdateGlobalEntity(id, -1, R"({"x":"2"})", ok, fail); });
  EXPECT_EQ(update.reasonCode, reason::kForbidden);
  // The same entity is tried through the call for ordinary entities, which must not be a way round
  // the administrator check.
  Outcome byId =
      player->Run([&](auto ok, auto fail) { player->C().UpdateEntity(id, -1, R"({"x":"2"})", ok, fail); });
  EXPECT_EQ(byId.reasonCode, reason::kForbidden);
  // Logging in anonymously on the administrator's device gives no administrator session.
  admin->C().ResetStoredProfileId();
  Outcome anon = admin->Anonymous();
  ASSERT_TRUE(anon.ok);
  // The client object is the one that made the entity, so what counts is the session it holds now
  // and not what it was before.
  Outcome viaAnon = admin->Run(
      [&](auto ok, auto fail) { admin->C().UpdateGlobalEntity(id, -1, R"({"x":"3"})", ok, fail); });
  EXPECT_EQ(viaAnon.reasonCode, reason::kForbidden);

  Outcome list = player->Run([&](auto ok, auto fail) {
    player->C().ListGlobalEntitiesByIndexedId("Development_globalConfig_700_android", 1, ok, fail);
  });
  ASSERT_TRUE(list.ok);
  const json entities = list.Data()["entityList"];
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_EQ(entities[0]["entityId"], id);
  // Still the first value, so none of the three refused updates was applied.
  EXPECT_EQ(entities[0]["data"]["x"], "1");
  Outcome secret = player->Run([&](auto ok, auto fail) {
    player->C().ListGlobalEntitiesByIndexedId("Development_secret", 1, ok, fail);
  });
  // A hidden entity is left out and the list is empty. The raw text is searched as well, in case
  // its content appears elsewhere in the answer.
  EXPECT_EQ(secret.Data()["entityList"].size(), 0u);
  EXPECT_EQ(secret.text.find("\"k\""), std::string::npos);
}

TEST_P(BackendSuite, AdministratorLoginByMergeKeepsTheDeviceIdentityOff) {
  auto device = backend_->NewPlayer();
  ASSERT_TRUE(device->Anonymous().ok);
  Outcome merge = device->Run(
      [&](auto ok, auto fail) { device->C().MergeEmailIdentity(kAdminEmail, kAdminPassword, ok, fail); });
  ASSERT_TRUE(merge.ok) << merge.text;
  // Creating a global entity needs administrator rights, so success shows that the merge did
  // switch the session.
  Outcome made = device->Run([&](auto ok, auto fail) {
    device->C().CreateGlobalEntityWithIndexedId("abtestConfig", "Development_abtestConfig", 0,
                                                R"({"other":1})", R"({"tests":[]})", ok, fail);
  });
  EXPECT_TRUE(made.ok) << made.text;
  // The anonymous id did not move to the administrator: it still opens the player's own profile.
  device->C().ResetStoredProfileId();
  // The merge leaves the administrator's profile id stored, while the anonymous id belongs to the
  // player. Without the reset above, this pair would not fit and the login would be refused.
  Outcome anon = device->Anonymous();
  ASSERT_TRUE(anon.ok);
  EXPECT_NE(anon.Data()["profileId"], merge.Data()["profileId"]);
}

TEST_P(BackendSuite, EntityVersionConflictIsRefused) {
  auto p = backend_->NewPlayer();
  ASSERT_TRUE(p->Anonymous().ok);
  // Version 0 is accepted where no save exists yet, and the save starts at 1.
  Outcome v1 = p->WriteSave(R"({"n":"1"})", 0);
  ASSERT_TRUE(v1.ok) << v1.text;
  EXPECT_EQ(v1.Data()["version"], 1);
  // A writer names the version it last saw; 1 matches the stored one, which then becomes 2.
  Outcome v2 = p->WriteSave(R"({"n":"2"})", 1);
  ASSERT_TRUE(v2.ok);
  EXPECT_EQ(v2.Data()["version"], 2);
  // Naming 1 again is stale, because the stored version is now 2.
  Outcome stale = p->WriteSave(R"({"n":"stale"})", 1);
  EXPECT_FALSE(stale.ok);
  EXPECT_EQ(stale.status, 409);
  EXPECT_EQ(stale.reasonCode, reason::kVersionConflict);
  EXPECT_EQ(p->ReadSave().Data()["data"]["n"], "2");
  // A writer that knows no version has not seen the save there: it is
  // refused as a stale one is, and only an account without a save takes it.
  Outcome unknown = p->WriteSave(R"({"n":"unknown"})", -1);
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.status, 409);
  EXPECT_EQ(unknown.reasonCode, reason::kVersionConflict);
  EXPECT_EQ(p->ReadSave().Data()["data"]["n"], "2");
  // Version 2 still matches, so the two refused writes did not raise the number.
  Outcome v3 = p->WriteSave(R"({"n":"3"})", 2);
  ASSERT_TRUE(v3.ok);
  EXPECT_EQ(v3.Data()["version"], 3);
  auto fresh = backend_->NewPlayer();
  ASSERT_TRUE(fresh->Anonymous().ok);
  // Without a save there is nothing to overwrite, so the unknown version is accepted here and
  // gives version 1.
  Outcome first = fresh->WriteSave(R"({"n":"first"})", -1);
  ASSERT_TRUE(first.ok) << first.text;
  EXPECT_EQ(first.Data()["version"], 1);

  auto admin = Admin();
  // Global entities follow the same rule: created at 1, the first update naming 1 passes and the
  // second one fails.
  Outcome g = admin->Run([&](auto ok, auto fail) {
    admin->C().CreateGlobalEntityWithIndexedId("globalConfig", "G", 0, R"({"other":1})", R"({"v":"1"})", ok,
                                               fail);
  });
  ASSERT_TRUE(g.ok);
  const std::string id = g.Data()["entityId"];
  EXPECT_TRUE(
      admin->Run([&](auto ok, auto fail) { admin->C().UpdateGlobalEntity(id, 1, R"({"v":"2"})", ok, fail); })
          .ok);
  Outcome conflict =
      admin->Run([&](auto ok, auto fail) { admin->C().UpdateGlobalEntity(id, 1, R"({"v":"x"})", ok, fail); });
  EXPECT_EQ(conflict.reasonCode, reason::kVersionConflict);
  // The indexed id is already in use, which is a reason of its own and not a version conflict.
  Outcome dup = admin->Run([&](auto ok, auto fail) {
    admin->C().CreateGlobalEntityWithIndexedId("globalConfig", "G", 0, R"({"other":1})", R"({"v":"1"})", ok,
                                               fail);
  });
  EXPECT_EQ(dup.reasonCode, reason::kDuplicateEntity);
  Outcome missing = admin->Run(
      [&](auto ok, auto fail) { admin->C().UpdateGlobalEntity("no-such-id", -1, "{}", ok, fail); });
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.reasonCode, reason::kNotFound);
}

TEST_P(BackendSuite, MalformedAndOversizedRequestsGetAClearError) {
  struct Case {
    const char* name;
    std::string body;
    int httpStatus;
    int reasonCode;
  };
  // The padding alone is as long as the limit, so the JSON around it takes the body over, whatever
  // the limit is.
  const std::string huge = "{\"messages\":[{\"operation\":\"time.read\",\"data\":{\"pad\":\"" +
                           std::string(limit::kMaxRequestBytes, 'x') + "\"}}]}";
  std::string tooMany = "{\"messages\":[";
  // The loop includes the limit itself and so makes one message too many: a limit of 3 would give
  // 4. The comma goes before every message but the first.
  for (std::size_t i = 0; i <= limit::kMaxMessagesPerPacket; ++i)
    tooMany += std::string(i ? "," : "") + "{\"operation\":\"time.read\"}";
  tooMany += "]}";
  const Case cases[] = {
      {"not JSON", "{{{ nope", 400, reason::kBadRequest},
      {"not an object", "[1,2,3]", 400, reason::kBadRequest},
      {"no messages", R"({"sessionId":""})", 400, reason::kBadRequest},
      {"message without operation", R"({"messages":[{"data":{}}]})", 400, reason::kBadRequest},
      {"data not an object", R"({"messages":[{"operation":"time.read","data":"x"}]})", 400,
       reason::kBadRequest},
      {"session id of wrong type", R"({"sessionId":5,"messages":[{"operation":"time.read"}]})", 400,
       reason::kBadRequest},
      {"too many messages", tooMany, 400, reason::kBadRequest},
      {"larger than allowed", huge, 413, reason::kRequestTooLarge},
  };
  for (const Case& c : cases) {
    // Raw sends the text as it is, without the client, which would not build such packets.
    auto [httpStatus, body] = backend_->Raw(c.body);
    EXPECT_EQ(httpStatus, c.httpStatus) << c.name << ": " << body.substr(0, 200);
    // Even a request that cannot be parsed must get an error the client can read, with a reason
    // and a message. The printed body is cut to 200 characters to keep a failure readable.
    const ResponseParts parts = ReadResponseParts(body);
    EXPECT_EQ(parts.reasonCode, c.reasonCode) << c.name << ": " << body.substr(0, 200);
    EXPECT_FALSE(parts.message.empty()) << c.name;
  }

  // Well-formed packets with bad arguments: each message gets its own answer.
  auto p = backend_->NewPlayer();
  // The argument cases share this session and none may leave a save behind; the last line of the
  // test checks that.
  ASSERT_TRUE(p->Anonymous().ok);
  struct ArgCase {
    const char* name;
    std::function<void(Client&, SuccessCallback, FailureCallback)> call;
    int reasonCode;
  };
  const ArgCase args[] = {
      {"entity type with quotes",
       [](Client& c, auto ok, auto fail) { c.ReadPlayerEntity("x' OR '1'='1", ok, fail); },
       reason::kBadRequest},
      {"entity type too long",
       [](Client& c, auto ok, auto fail) { c.ReadPlayerEntity(std::string(65, 'a'), ok, fail); },
       reason::kFieldTooLong},
      {"data not JSON",
       [](Client& c, auto ok, auto fail) { c.UpdatePlayerEntity("playerSave", "{oops", "{}", -1, ok, fail); },
       reason::kBadRequest},
      {"data too large",
       [](Client& c, auto ok, auto fail) {
         // The value alone fills the limit and the JSON around it exceeds it. The reason expected
         // here differs from the one for the raw packet below, because the client refuses the data
         // itself.
         c.UpdatePlayerEntity("playerSave",
                              "{\"a\":\"" + std::string(limit::kMaxEntityDataBytes, 'z') + "\"}", "{}", -1,
                              ok, fail);
       },
       reason::kBadRequest},
      {"name too long",
       [](Client& c, auto ok, auto fail) { c.UpdatePlayerName(std::string(65, 'n'), ok, fail); },
       reason::kFieldTooLong},
      {"statistic not a number",
       [](Client& c, auto ok, auto fail) {
         // Digits at the start are not enough; the whole text after the # must be a number.
         c.UpdatePlayerStatistics({{"xp", "SET#12abc"}}, ok, fail);
       },
       reason::kBadRequest},
      {"statistic unknown operation",
       [](Client& c, auto ok, auto fail) {
         c.UpdatePlayerStatistics({{"xp", "DROP#1"}}, ok, fail);
       },
       reason::kBadRequest},
      {"list of too many",
       [](Client& c, auto ok, auto fail) { c.ListGlobalEntitiesByIndexedId("x", 1000, ok, fail); },
       reason::kBadRequest},
  };
  for (const ArgCase& c : args) {
    Outcome o = p->Run([&](auto ok, auto fail) { c.call(p->C(), ok, fail); });
    EXPECT_FALSE(o.ok) << c.name;
    EXPECT_EQ(o.calls, 1) << c.name;
    EXPECT_EQ(o.reasonCode, c.reasonCode) << c.name << ": " << o.text;
  }
  // Oversized data that reaches the service is refused there too.
  json big = {
      {"operation", "entity.updateSingleton"},
      {"data",
       {{"entityType", "playerSave"}, {"data", {{"a", std::string(limit::kMaxEntityDataBytes, 'q')}}}}}};
  // The login goes first in the same packet, so the oversized write after it runs in the session
  // just opened and needs no session id.
  json auth = {{"operation", "authenticate.anonymous"},
               {"data", {{"appId", "gralmok"}, {"anonymousId", "raw-device"}}}};
  auto [st, body] = backend_->Raw(json{{"messages", json::array({auth, big})}}.dump());
  // The packet itself is well formed, so the HTTP status is 200 and the refusal stands in the
  // answer to the second message.
  EXPECT_EQ(st, 200);
  EXPECT_NE(body.find(std::to_string(reason::kRequestTooLarge)), std::string::npos) << body.substr(0, 200);
  // The session still works and the store holds nothing from the refused writes.
  EXPECT_EQ(p->ReadSave().Data(), nullptr);
}

TEST_P(BackendSuite, StatisticsUpdatesAreAllOrNothing) {
  auto p = backend_->NewPlayer();
  ASSERT_TRUE(p->Anonymous().ok);
  Outcome set = p->Run([&](auto ok, auto fail) {
    p->C().UpdatePlayerStatistics({{"total_kills", "SET#12"}, {"xpLevel", "SET#-3"}, {"IapCount", "SET#0"}},
                                  ok, fail);
  });
  ASSERT_TRUE(set.ok) << set.text;
  EXPECT_EQ(set.Data()["statistics"]["total_kills"], 12);
  EXPECT_EQ(set.Data()["statistics"]["xpLevel"], -3);
  // The first change is valid and the second is not. Had the first been kept, total_kills would be
  // 17 here and 22 after the next update.
  Outcome bad = p->Run([&](auto ok, auto fail) {
    p->C().UpdatePlayerStatistics({{"total_kills", "INC#5"}, {"xpLevel", "SET#x"}}, ok, fail);
  });
  EXPECT_FALSE(bad.ok);
  Outcome inc = p->Run([&](auto ok, auto fail) {
    // 12 + 5 gives 17. best did not exist before, so MAX#7 sets it to 7.
    p->C().UpdatePlayerStatistics({{"total_kills", "INC#5"}, {"best", "MAX#7"}}, ok, fail);
  });
  ASSERT_TRUE(inc.ok);
  Outcome read = p->Run([&](auto ok, auto fail) { p->C().ReadPlayerStatistics(ok, fail); });
  // The whole object is compared, so a name left over from the refused update would fail the test
  // too.
  EXPECT_EQ(read.Data()["statistics"],
            (json{{"total_kills", 17}, {"xpLevel", -3}, {"IapCount", 0}, {"best", 7}}));
}

TEST_P(BackendSuite, PasswordResetIsRecordedWithAToken) {
  auto p = backend_->NewPlayer();
  ASSERT_TRUE(p->Email("forgot@example.com", "old-pass-1").ok);
  // The reset is asked for by a client that has not logged in, as someone who forgot a password
  // would be.
  auto other = backend_->NewPlayer();
  Outcome reset =
      other->Run([&](auto ok, auto fail) { other->C().ResetEmailPassword("forgot@example.com", ok, fail); });
  ASSERT_TRUE(reset.ok) << reset.text;
  const auto mails = backend_->MailsTo("forgot@example.com");
  ASSERT_EQ(mails.size(), 1u);
  // Everything after the last space is taken, so the length check below also shows that nothing
  // follows the token in the mail.
  const std::string token = mails[0].body.substr(mails[0].body.rfind(' ') + 1);
  ASSERT_EQ(token.size(), 32u);

  // The guess has the right length but the wrong content. It must not use up the real token, which
  // is needed in the next step.
  Outcome wrong = other->Run([&](auto ok, auto fail) {
    other->C().ResetEmailPasswordWithToken("forgot@example.com", std::string(32, 'a'), "new-pass-1", ok,
                                           fail);
  });
  EXPECT_EQ(wrong.reasonCode, reason::kInvalidResetToken);
  Outcome done = other->Run([&](auto ok, auto fail) {
    other->C().ResetEmailPasswordWithToken("forgot@example.com", token, "new-pass-1", ok, fail);
  });
  ASSERT_TRUE(done.ok) << done.text;
  // A token works once. The last line, where new-pass-1 still logs in, shows that third-pass was
  // not set.
  Outcome reused = other->Run([&](auto ok, auto fail) {
    other->C().ResetEmailPasswordWithToken("forgot@example.com", token, "third-pass", ok, fail);
  });
  EXPECT_EQ(reused.reasonCode, reason::kInvalidResetToken);
  EXPECT_EQ(other->Email("forgot@example.com", "old-pass-1", false).reasonCode, reason::kWrongPassword);
  EXPECT_TRUE(other->Email("forgot@example.com", "new-pass-1", false).ok);
}

TEST_P(BackendSuite, PasswordsAndTokensAreNeverStoredInClear) {
  auto p = backend_->NewPlayer();
  Outcome auth = p->Email("clear@example.com", "Plain-Text-Pass-77");
  ASSERT_TRUE(auth.ok);
  const std::string session = auth.Data()["sessionId"];
  // A call that uses the session, so the service has handled the session id again before its files
  // are searched.
  ASSERT_TRUE(p->Run([&](auto ok, auto fail) { p->C().ReadServerTime(ok, fail); }).ok);
  EXPECT_EQ(auth.text.find("Plain-Text-Pass-77"), std::string::npos);
  // The backend stops before its files are read, so they do not change during the search.
  backend_->Stop();
  std::string bytes;
  // SQLite may keep recent changes in the write-ahead log and not yet in the main file, so both
  // are searched. A log that does not exist adds nothing.
  for (const char* suffix : {"", "-wal"}) {
    std::ifstream in(dir_.File(std::string("backend.sqlite") + suffix), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    bytes += ss.str();
  }
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find("Plain-Text-Pass-77"), std::string::npos);
  EXPECT_EQ(bytes.find(kAdminPassword), std::string::npos);
  EXPECT_EQ(bytes.find(session), std::string::npos);
  // The address is stored readable and must be found. This proves that the search sees the
  // account's data; without it, the missing password would prove little.
  EXPECT_NE(bytes.find("clear@example.com"), std::string::npos);
}

TEST_P(BackendSuite, ExpiredSessionAsksToAuthenticateAgain) {
  auto p = backend_->NewPlayer();
  ASSERT_TRUE(p->Anonymous().ok);
  ASSERT_TRUE(p->C().IsAuthenticated());
  // Two hours are 7,200,000 milliseconds, which is past the life of a session.
  now_ += 2 * 60 * 60 * 1000;
  Outcome o = p->Run([&](auto ok, auto fail) { p->C().ReadServerTime(ok, fail); });
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.reasonCode, reason::kSessionExpired);
  // The client has to drop its own session state when the service reports the expiry.
  EXPECT_FALSE(p->C().IsAuthenticated());
  // The stored identity outlives the session, so the same player can log in again without a reset.
  ASSERT_TRUE(p->Anonymous().ok);
  EXPECT_TRUE(p->Run([&](auto ok, auto fail) { p->C().ReadServerTime(ok, fail); }).ok);
  // A logged-out session is gone at once.
  ASSERT_TRUE(p->Run([&](auto ok, auto fail) { p->C().Logout(ok, fail); }).ok);
  EXPECT_EQ(p->Run([&](auto ok, auto fail) { p->C().ReadServerTime(ok, fail); }).reasonCode,
            reason::kSessionExpired);
}

TEST_P(BackendSuite, QueuedCallsGoInOrderInOnePacketAndEachEndsOnce) {
  auto p = backend_->NewPlayer();
  std::vector<std::string> order;
  std::vector<std::shared_ptr<Outcome>> outs;
  // Wraps the usual callbacks so that each also notes its name in order. The success and failure
  // callbacks share one Outcome, so its count covers both.
  auto track = [&](const char* name) {
    auto o = std::make_shared<Outcome>();
    outs.push_back(o);
    auto ok = Player::Ok(o);
    auto fail = Player::Fail(o);
    return std::pair<SuccessCallback, FailureCallback>{
        [&order, name, ok](const std::string& t) {
          order.push_back(name);
          ok(t);
        },
        [&order, name, fail](int s, int r, const std::string& t) {
          order.push_back(name);
          fail(s, r, t);
        }};
  };
  auto [a1, a2] = track("auth");
  // None of the calls below waits for this login; they are queued behind it and depend on the
  // session it opens.
  p->C().AuthenticateAnonymous(true, a1, a2);
  auto [w1, w2] = track("write");
  p->C().UpdatePlayerEntity("playerSave", R"({"k":"1"})", "{}", -1, w1, w2);
  auto [r1, r2] = track("read");
  p->C().ReadPlayerEntity("playerSave", r1, r2);
  auto [n1, n2] = track("name");
  p->C().UpdatePlayerName("Player12345678", n1, n2);
  // Queued calls count as outstanding before anything has been sent.
  EXPECT_EQ(p->C().Outstanding(), 4u);
  p->C().SendQueued();
  EXPECT_TRUE(order.empty()) << "callbacks come from the frame, never from the call";
  p->StepUntilIdle();
  p->Wait(*outs.back());
  EXPECT_EQ(order, (std::vector<std::string>{"auth", "write", "read", "name"}));
  for (const auto& o : outs) {
    EXPECT_EQ(o->calls, 1);
    EXPECT_TRUE(o->ok) << o->text;
    // Callbacks must run on the test's thread, the one that steps the client, even if the transfer
    // runs elsewhere.
    EXPECT_EQ(o->thread, std::this_thread::get_id());
  }
  // outs follows the order of the track calls: 0 auth, 1 write, 2 read, 3 name. The read sees the
  // write that stands before it in the packet.
  EXPECT_EQ(outs[2]->Data()["data"]["k"], "1");
  EXPECT_EQ(outs[3]->Data()["playerName"], "Player12345678");
  // A new login answers the name, so it was stored and not merely echoed.
  EXPECT_EQ(p->Anonymous().Data()["playerName"], "Player12345678");
}

TEST_P(BackendSuite, ProductListAnswersTheStoreItems) {
  auto p = backend_->NewPlayer();
  ASSERT_TRUE(p->Anonymous().ok);
  Outcome o = p->Run([&](auto ok, auto fail) { p->C().ReadProducts(ok, fail); });
  ASSERT_TRUE(o.ok);
  // The item comes from the backend's own setup; the test writes no product.
  EXPECT_EQ(o.Data()["productInventory"][0]["itemId"], "gems_100");
}

TEST_P(BackendSuite, UnreachableServiceEndsEveryCallInAFailure) {
  auto p = backend_->NewPlayer();
  ASSERT_TRUE(p->Anonymous().ok);
  // The player is logged in before the backend stops, so the failures come from the connection and
  // not from a missing session.
  backend_->Stop();
  std::vector<std::shared_ptr<Outcome>> outs;
  // Three calls are queued together, and each has its own Outcome, so one failed transfer must be
  // reported to every one of them.
  for (int i = 0; i < 3; ++i) {
    outs.push_back(std::make_shared<Outcome>());
    p->C().ReadServerTime(Player::Ok(outs.back()), Player::Fail(outs.back()));
  }
  p->StepUntilIdle();
  for (const auto& o : outs) {
    p->Wait(*o);
    EXPECT_EQ(o->calls, 1);
    EXPECT_FALSE(o->ok);
    EXPECT_EQ(o->status, status::kClientNetworkError);
    EXPECT_EQ(o->reasonCode, reason::kNetworkTimeout);
    // The client writes its own error text in the service's form, so the game can read both in the
    // same way.
    EXPECT_EQ(ReadResponseParts(o->text).reasonCode, reason::kNetworkTimeout);
  }
}

TEST_P(BackendSuite, ShutdownFailsWhatIsOutstandingOnce) {
  auto p = backend_->NewPlayer();
  auto o = std::make_shared<Outcome>();
  // Queued but never sent: nothing steps the client before the shutdown.
  p->C().AuthenticateAnonymous(true, Player::Ok(o), Player::Fail(o));
  p->C().Shutdown();
  // Shutdown runs the failure callback itself, before it returns, so no step is needed here.
  EXPECT_EQ(o->calls, 1);
  EXPECT_EQ(o->reasonCode, reason::kClientShutDown);
  auto late = std::make_shared<Outcome>();
  p->C().ReadServerTime(Player::Ok(late), Player::Fail(late));
  // After the shutdown no frame will come to deliver a result, so the call fails at once, unlike
  // on a running client.
  EXPECT_EQ(late->calls, 1);
  EXPECT_EQ(late->reasonCode, reason::kClientShutDown);
}

// Runs every test above in both modes, with ModeName giving each run its name. A new TEST_P is
// covered in both without further work.
INSTANTIATE_TEST_SUITE_P(Both, BackendSuite, ::testing::Values(Mode::InProcess, Mode::Http), ModeName);

}  // namespace
}  // namespace baas::test
