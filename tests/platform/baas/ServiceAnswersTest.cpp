// What the service answers when it is closed for maintenance, when the client
// is too old, and when the account has logged in on another device.
#include <fstream>

#include "BackendFixture.hpp"
#include "baas/ServiceSettings.hpp"

namespace baas::test {
namespace {

using nlohmann::json;

// Gives access to fields of the error that Outcome has no member for. Text that is no JSON becomes
// a discarded value here, not an exception.
json ErrorDocument(const Outcome& o) { return json::parse(o.text, nullptr, false); }

TEST(ServiceAnswers, MaintenanceRefusesEverythingAndSaysWhy) {
  struct Case {
    const char* message;
    json disabledReason;
  };
  for (const Case& c :
       {Case{"Back at 14:00 UTC", json{{"message", "Back at 14:00 UTC"}}}, Case{"", json::object()}}) {
    TempDir dir;
    Backend backend(Mode::InProcess, dir.File("b.sqlite"), {}, [&](ServiceDef& d) {
      d.maintenance = true;
      d.maintenanceMessage = c.message;
    });
    auto player = backend.NewPlayer();
    for (const Outcome& o : {player->Anonymous(), player->Email("ann@example.com", "secret-1")}) {
      EXPECT_FALSE(o.ok);
      EXPECT_EQ(o.calls, 1);
      EXPECT_EQ(o.status, status::kUnavailable);
      EXPECT_EQ(o.reasonCode, reason::kServerMaintenance);
      // The default is null, which differs from an empty object. With no message set,
      // disabledReason must therefore still be present and empty, not left out.
      EXPECT_EQ(ErrorDocument(o).value("disabledReason", json()), c.disabledReason) << o.text;
    }
  }
}

TEST(ServiceAnswers, TooOldClientIsToldWhichVersionToGet) {
  for (const std::string upgrade : {"1.4.0", ""}) {
    TempDir dir;
    Backend backend(Mode::InProcess, dir.File("b.sqlite"), {}, [&](ServiceDef& d) {
      d.minimumAppVersion = "0.1.0";
      d.upgradeAppId = upgrade;
    });
    const Outcome o = backend.NewPlayer()->Anonymous();  // the client says 0.0.1
    EXPECT_EQ(o.reasonCode, reason::kAppVersionUnsupported);
    const json doc = ErrorDocument(o);
    // An empty setting means that the field is missing from the answer, not that it is sent empty.
    // The next line reads both cases alike through its default.
    EXPECT_EQ(doc.contains("upgradeAppId"), !upgrade.empty()) << o.text;
    EXPECT_EQ(doc.value("upgradeAppId", std::string()), upgrade);
  }
}

TEST(ServiceAnswers, LoginOnAnotherDeviceEndsTheFirstSession) {
  // The backend reads this variable through the lambda, so adding to it moves the clock. The step
  // between the sign-ins gives them different times and makes clear which one is later.
  std::int64_t now = 1'000'000;
  TempDir dir;
  Backend backend(
      Mode::InProcess, dir.File("b.sqlite"), [&] { return now; },
      [](ServiceDef& d) { d.singleSessionPerProfile = true; });
  auto phone = backend.NewPlayer();
  auto tablet = backend.NewPlayer();
  ASSERT_TRUE(phone->Email("ann@example.com", "secret-1").ok);
  ASSERT_TRUE(phone->WriteSave(R"({"level":3})").ok);
  now += 1000;
  ASSERT_TRUE(tablet->Email("ann@example.com", "secret-1").ok);

  // The refused save says level 1 and the tablet must still read 3, so the write was stopped
  // before it reached storage. The reason differs from a plain expired session, and the client
  // drops its session on receiving it.
  const Outcome refused = phone->WriteSave(R"({"level":1})");
  EXPECT_EQ(refused.reasonCode, reason::kMultipleLogins);
  EXPECT_FALSE(phone->C().IsAuthenticated());
  EXPECT_EQ(tablet->ReadSave().Data()["data"]["level"], 3);
  // Signing in again takes the account back; now the tablet is the one refused.
  now += 1000;
  ASSERT_TRUE(phone->Email("ann@example.com", "secret-1").ok);
  EXPECT_EQ(tablet->ReadSave().reasonCode, reason::kMultipleLogins);
  EXPECT_TRUE(phone->ReadSave().ok);
}

// The same two sign-ins as above with the setting at its default: the phone's session has to
// survive, which ties the refusal to singleSessionPerProfile.
TEST(ServiceAnswers, WithoutTheSettingAnAccountMayBeOpenOnTwoDevices) {
  std::int64_t now = 1'000'000;
  TempDir dir;
  Backend backend(Mode::InProcess, dir.File("b.sqlite"), [&] { return now; });
  auto phone = backend.NewPlayer();
  auto tablet = backend.NewPlayer();
  ASSERT_TRUE(phone->Email("ann@example.com", "secret-1").ok);
  now += 1000;
  ASSERT_TRUE(tablet->Email("ann@example.com", "secret-1").ok);
  EXPECT_TRUE(phone->ReadSave().ok);
}

TEST(ServiceAnswers, SettingsFileSetsTheThree) {
  TempDir dir;
  const std::string path = dir.File("settings.json");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // when it is read. The second write below opens it anew and thereby empties it first.
  std::ofstream(path) << R"({"maintenance": true, "maintenanceMessage": "soon", "upgradeAppId": "2.0",
                             "singleSessionPerProfile": true})";
  ServiceDef def;
  std::string error;
  ASSERT_TRUE(ReadServiceSettings(path, def, error)) << error;
  EXPECT_TRUE(def.maintenance);
  EXPECT_EQ(def.maintenanceMessage, "soon");
  EXPECT_EQ(def.upgradeAppId, "2.0");
  EXPECT_TRUE(def.singleSessionPerProfile);
  std::ofstream(path) << R"({"maintenance": "yes"})";
  EXPECT_FALSE(ReadServiceSettings(path, def, error));
  // The error has to name the setting at fault, so that it can be found in the file.
  EXPECT_NE(error.find("maintenance"), std::string::npos);
}

}  // namespace
}  // namespace baas::test
