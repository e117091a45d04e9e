/*
 * Uploads global and split-test configurations through CloudConfigSender and reads the result back
 * from the service's storage, not from the client. Most tests log in as the administrator first,
 * because the backend refuses other players. An upload lists the entities under an indexed id and
 * then creates or updates one, so the tests check both the reported result and what is stored
 * under that id. ListAnswer falsifies the listing step to show that an unclear answer leads to no
 * write.
 */
#include "AccountsFixture.hpp"
#include "baas/InProcessTransport.hpp"
#include "baas/Protocol.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"
#include "orvane/cloud/upload/CloudBackendABTestConfigSender.hpp"
#include "orvane/cloud/upload/CloudBackendGlobalConfigSender.hpp"
#include "orvane/cloud/upload/CloudConfigSender.hpp"

namespace orvane::cloud::test {
namespace {

using Type = CloudResult::CloudResultType;

// Adds the senders to the fixture's cloud object. The two for the single kinds of configuration
// come before CloudConfigSender, through which the tests send, and one frame passes before a test
// begins.
class ConfigUploadTest : public AccountsTest {
 protected:
  ConfigUploadTest() {
    cloud_->AddComponent<CloudBackendGlobalConfigSender>();
    cloud_->AddComponent<CloudBackendABTestConfigSender>();
    sender_ = cloud_->AddComponent<CloudConfigSender>();
    Frames(1);
  }
  // A fatal assertion leaves only the function it stands in. If the login fails, the test is
  // marked as failed but still runs on after this call.
  void LoginAsAdministrator() { ASSERT_TRUE(Login(kAdminEmail, kAdminPassword).Succeeded()); }

  // Starts a request and steps until it has reported.
  template <class Start>
  Reported Send(Start start) {
    // The callbacks share ownership of the report, so one that fires after Send has returned still
    // has a valid object to write to. The caller receives a copy.
    auto r = std::make_shared<Reported>();
    start(Ok(r), Err(r));
    Wait(*r);
    return *r;
  }
  Reported SendGlobal(const std::string& document, const std::string& platform) {
    return Send([&](auto ok, auto err) { sender_->CloudSendGlobalConfig(document, ok, err, platform); });
  }
  Reported SendBoth(const std::string& global, const std::string& abTest, const std::string& platform) {
    return Send([&](auto ok, auto err) {
      sender_->CloudSendGlobalAndABTestConfig(global, abTest, ok, err, platform);
    });
  }
  // The stored entities under an indexed id.
  std::vector<baas::Entity> Stored(const std::string& indexedId) {
    return service_->GetStorage().ListGlobalEntitiesByIndexedId(indexedId, 10, 0);
  }

  CloudConfigSender* sender_ = nullptr;
};

TEST_F(ConfigUploadTest, FirstUploadCreatesTheNextUpdatesUnderTheIdTheGameReads) {
  LoginAsAdministrator();
  const std::string id = CloudEntityNames::GlobalConfigEntityId(*config_, "");
  // An empty platform name gives an id for the platform the game runs on here. The last 8
  // characters are compared because "_android" has 8.
  ASSERT_EQ(id.substr(id.size() - 8), "_android");
  ASSERT_TRUE(SendGlobal(R"({"v":1})", "").Succeeded());
  ASSERT_EQ(Stored(id).size(), 1u);
  // Remembered to prove that the second upload changes this very entity. A second entity under the
  // same indexed id would leave the game without a clear choice.
  const std::string entityId = Stored(id)[0].entityId;
  EXPECT_EQ(Stored(id)[0].entityType, "globalConfig");
  EXPECT_EQ(Stored(id)[0].aclText, config_->globalConfigEntityACL);

  ASSERT_TRUE(SendGlobal(R"({"v":2})", "").Succeeded());
  const std::vector<baas::Entity> after = Stored(id);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].entityId, entityId);
  EXPECT_EQ(after[0].dataText, R"({"v":2})");
  // The first upload creates the entity and the second raises it to version 2, so the update went
  // through once.
  EXPECT_EQ(after[0].version, 2);
  EXPECT_FALSE(sender_->SendInProgress());
}

TEST_F(ConfigUploadTest, UniversalPlatformStoresBothWithoutVersionOrPlatform) {
  LoginAsAdministrator();
  // The ids for "universal" are built from the mode and the kind alone, for example
  // "Production_globalConfig". The id with the version and platform has to stay empty, so a
  // universal upload does not also write the platform's own configuration.
  const Reported r = SendBoth(R"({"g":1})", R"({"t":1})", "universal");
  EXPECT_TRUE(r.Succeeded());
  const std::string mode = config_->mode == CloudMode::Production ? "Production" : "Development";
  ASSERT_EQ(Stored(mode + "_globalConfig").size(), 1u);
  ASSERT_EQ(Stored(mode + "_abtestConfig").size(), 1u);
  EXPECT_EQ(Stored(mode + "_abtestConfig")[0].dataText, R"({"t":1})");
  EXPECT_TRUE(Stored(CloudEntityNames::GlobalConfigEntityId(*config_, "")).empty());
}

TEST_F(ConfigUploadTest, OnlyTheAdministratorMayUpload) {
  // The player is connected, so the refusal concerns rights and not the connection. Nothing may be
  // stored despite the attempt.
  ASSERT_TRUE(Connect().Succeeded());  // an anonymous player
  const Reported r = SendGlobal(R"({"v":1})", "");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.successes, 0);
  EXPECT_EQ(r.errors[0].type, Type::PermissionDenied);
  EXPECT_TRUE(Stored(CloudEntityNames::GlobalConfigEntityId(*config_, "")).empty());
}

TEST_F(ConfigUploadTest, ConnectsFirstWhenNotConnected) {
  // The stored login of an administrator's tool.
  ASSERT_TRUE(Login(kAdminEmail, kAdminPassword).Succeeded());
  // The new client has no session, and the test does not call Connect. The upload has to connect
  // by itself with the stored login, and only an administrator's login lets it through.
  NewClient();
  ASSERT_TRUE(SendGlobal(R"({"v":1})", "").Succeeded());
  EXPECT_EQ(Stored(CloudEntityNames::GlobalConfigEntityId(*config_, "")).size(), 1u);
}

TEST_F(ConfigUploadTest, OnlyTheFirstFailureIsReportedAndALaterSuccessChangesNothing) {
  LoginAsAdministrator();
  // The split-test upload is refused before it is sent; the global one succeeds afterwards.
  const Reported r = SendBoth(R"({"g":1})", "not a document", "");
  ASSERT_EQ(r.errors.size(), 1u);
  // A combined upload succeeds only if both halves do. One refused half gives one error for the
  // pair, and the success of the other is not reported.
  EXPECT_EQ(r.successes, 0);
  EXPECT_FALSE(sender_->SendInProgress());
}

// Replaces the answer to every entity list with a given text.
struct ListAnswer final : baas::Transport {
  ListAnswer(std::shared_ptr<baas::Service> s, std::string text) : inner(s), answer(std::move(text)) {}
  baas::ExchangeResult Exchange(const baas::Packet& packet, std::chrono::milliseconds timeout) override {
    baas::ExchangeResult r = inner.Exchange(packet, timeout);
    // Only the list answers are replaced. The login has to pass through unchanged, because the
    // test logs in as administrator over this same transport.
    for (std::size_t i = 0; i < packet.messages.size() && r.delivered; ++i)
      if (packet.messages[i].operation == baas::op::kListGlobalEntitiesByIndexedId) r.responses[i] = answer;
    return r;
  }
  bool Blocking() const override { return false; }
  baas::InProcessTransport inner;
  std::string answer;
};

TEST_F(ConfigUploadTest, AListOfUnexpectedShapeStoresNothingAndSaysInvalidData) {
  // In order: no list at all, two entities where one is expected, an entity without its id, an
  // object in place of the array, and JSON that breaks off. None of them may be taken for an empty
  // list, which means that nothing is stored yet and makes the upload create an entity.
  const char* answers[] = {
      R"({"status":200,"data":{}})",
      R"({"status":200,"data":{"entityList":[{"entityId":"a","data":{}},{"entityId":"b","data":{}}]}})",
      R"({"status":200,"data":{"entityList":[{"data":{}}]}})",
      R"({"status":200,"data":{"entityList":{}}})",
      R"({"status":200,"data":)",
  };
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    NewClient(std::make_shared<ListAnswer>(service_, answer));
    LoginAsAdministrator();
    const Reported r = SendGlobal(R"({"v":1})", "");
    ASSERT_EQ(r.errors.size(), 1u);
    // All five shapes give the same text, code and type, so the caller sees one kind of failure.
    // The details belong in the log, which is checked after the loop.
    EXPECT_EQ(r.errors[0].message, "Invalid data response: ");
    EXPECT_EQ(r.errors[0].code, 6600001);
    EXPECT_EQ(r.errors[0].type, Type::Orvane);
    EXPECT_TRUE(Stored(CloudEntityNames::GlobalConfigEntityId(*config_, "")).empty());
  }
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Invalid BlobalConfig entity list sending JSON: "));
}

}  // namespace
}  // namespace orvane::cloud::test
