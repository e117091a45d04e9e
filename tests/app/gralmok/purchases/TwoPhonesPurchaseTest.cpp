// One player's account on two phones of the shipped game, two worlds in one
// process sharing one backend, each phone with its own settings and its own
// store record. Both buy the first gem pack at the same time: the phone
// that saves second is refused as stale, keeps its payment owed, and at its
// next start takes the account's save and grants the owed payment into it.
// Two payments give two packs, on both phones, whatever order they start in,
// in the menu and in the game. The player plays; the autoplay bot, which
// plays the program's sessions, spends every gem on skill levels as soon
// as it plays, which is where a bot-played session's gems go.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Phone.hpp"
#include "app/gralmok/ClientApp.hpp"
#include "baas/Service.hpp"
#include "baas/StoredSettingsStore.hpp"
#include "engine/data/StoredSettings.hpp"
#include "orvane/cloud/backend/SavedProgressFlag.hpp"
#include "store/StoreClient.hpp"

namespace gralmok {
namespace {

using phone::Gems;
using phone::In;
using phone::kPackGems;
using phone::PhoneHome;
using phone::Records;

class TwoPhones : public ::testing::Test {
 protected:
  TwoPhones() {
    engine::World world;
    engine::World::Scope scope(world);
    std::string error;
    backend_ = ClientApp::OpenEmbeddedBackend(":memory:", 99, error);
    EXPECT_TRUE(backend_) << error;
  }

  // The phone's game started, with its own settings and store record.
  std::unique_ptr<ClientApp> Open(const std::string& name, bool bot = false) {
    ClientHost host = phone::QuietPlayer();
    host.backend = backend_;
    Options options = phone::PhoneOptions(name);
    options.autoplayBot = bot;
    auto app = std::make_unique<ClientApp>(options, std::move(host));
    In(*app, [&] {
      store::StoreDef def;
      def.dataFolder = home_.Path() / name / "store";
      app->World().EmplaceService<store::StoreClient>(def);
    });
    EXPECT_TRUE(app->Start()) << name;
    return app;
  }
  // Opened, then frames until its shop sells.
  std::unique_ptr<ClientApp> OpenShop(const std::string& name, bool bot = false) {
    auto app = Open(name, bot);
    EXPECT_TRUE(phone::StepUntil(
        *app, [&] { return phone::ShopOpen(*app); }, 90.0))
        << name;
    return app;
  }
  // `to` gets the account `from` plays on, as a phone restored from the
  // other's backup would: its backend ids and its progress marker.
  void SameAccount(const std::string& from, const std::string& to) {
    const auto settingsOf = [&](const std::string& name) {
      engine::StoredSettingsDef def;
      def.path = (home_.Path() / (name + ".db")).string();
      return def;
    };
    std::optional<std::string> ids[2];
    const char* keys[] = {"baas.anonymousId", "baas.profileId"};
    {
      engine::World world;
      engine::World::Scope scope(world);
      baas::StoredSettingsStore settings(world.EmplaceService<engine::StoredSettings>(settingsOf(from)));
      for (int i = 0; i < 2; ++i) ASSERT_TRUE(ids[i] = settings.Get(keys[i])) << keys[i];
    }
    engine::World world;
    engine::World::Scope scope(world);
    baas::StoredSettingsStore settings(world.EmplaceService<engine::StoredSettings>(settingsOf(to)));
    for (int i = 0; i < 2; ++i) settings.Set(keys[i], *ids[i]);
    orvane::cloud::SavedProgressFlag::Store(true);
  }
  // Frames until the phone's purchase has ended (its save answered).
  static bool PurchaseEnds(ClientApp& app) {
    return phone::StepUntil(
        app,
        [&] {
          return In(app, [] { return !orvane::gralmok::GralIAPMediator::Instance()->IsIAPProcessing(); });
        },
        30.0);
  }
  // A later start of the phone: the gems it has once it plays in a room, and
  // the purchases its save records.
  struct Start {
    int gemsInMenu = -1;
    int gemsInGame = -1;
    int purchases = -1;
    int gemsSpentOnSkills = 0;
  };
  Start StartAndPlay(const std::string& name, bool bot = false) {
    Start s;
    auto app = OpenShop(name, bot);
    In(*app, [&] {
      orvane::gralmok::PlayerSaveManager::Instance()->GetMainPlayerRPGController().OnSkillBought.Add(
          [&s](const std::string&, int, int price) { s.gemsSpentOnSkills += price; });
    });
    // Time for an owed payment, its save and the end of its flow.
    phone::StepSeconds(*app, 5.0);
    s.gemsInMenu = In(*app, [] { return Gems(); });
    EXPECT_TRUE(phone::StepUntil(
        *app, [&] { return phone::Playing(*app); }, 90.0))
        << name << " never played";
    phone::StepSeconds(*app, 5.0);
    In(*app, [&] {
      s.gemsInGame = Gems();
      s.purchases = Records().IapCount();
    });
    return s;
  }

  PhoneHome home_{"two-phones"};
  std::shared_ptr<baas::Service> backend_;
};

TEST_F(TwoPhones, TwoPaymentsAtOnceGiveTwoPacksOnBothPhonesInEveryOrderOfStarts) {
  int gemsBefore = -1;
  {
    // The tablet is open first; the phone, on the same account, opens later.
    auto tablet = OpenShop("tablet");
    SameAccount("tablet", "phone");
    auto phone = OpenShop("phone");
    gemsBefore = In(*phone, [] { return Gems(); });
    ASSERT_EQ(In(*tablet, [] { return Gems(); }), gemsBefore);

    // Both buy; the phone's purchase saves first.
    ASSERT_TRUE(In(*tablet, [] { return phone::BuyFirstPack(); }));
    ASSERT_TRUE(In(*phone, [] { return phone::BuyFirstPack(); }));
    ASSERT_TRUE(PurchaseEnds(*phone));
    EXPECT_EQ(In(*phone, [] { return Gems(); }), gemsBefore + kPackGems);
    // The tablet's save is refused: the account was written since it loaded.
    phone::StepSeconds(*tablet, 10.0);
  }
  for (const char* name : {"tablet", "phone", "tablet", "phone"}) {
    SCOPED_TRACE(std::string("the next start of the ") + name);
    const Start s = StartAndPlay(name);
    EXPECT_EQ(s.gemsInMenu, gemsBefore + 2 * kPackGems);
    EXPECT_EQ(s.gemsInGame, gemsBefore + 2 * kPackGems);
    EXPECT_EQ(s.purchases, 2);
    EXPECT_EQ(s.gemsSpentOnSkills, 0);
  }
  // Played by the bot, the gems go on skill levels, all of them.
  const Start s = StartAndPlay("tablet", true);
  EXPECT_EQ(s.purchases, 2);
  EXPECT_GT(s.gemsSpentOnSkills, 0);
  EXPECT_EQ(s.gemsInGame + s.gemsSpentOnSkills, gemsBefore + 2 * kPackGems);
}

}  // namespace
}  // namespace gralmok
