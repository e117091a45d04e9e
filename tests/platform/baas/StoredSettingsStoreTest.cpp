#include "BackendFixture.hpp"
#include "baas/StoredSettingsStore.hpp"
#include "engine/data/StoredSettings.hpp"

namespace baas::test {
namespace {

// The game is killed right after its first login, before it saves its own
// settings: the next start still finds the same account.
TEST(StoredSettingsStore, IdsOutliveARunThatNeverSavedItsSettings) {
  TempDir dir;
  Backend backend(Mode::InProcess, dir.File("backend.sqlite"));
  const engine::StoredSettingsDef def{dir.File("settings.sqlite")};
  std::string profile;
  {
    engine::StoredSettings settings(def);
    Player p(backend.Def(), backend.SharedService(), std::make_shared<StoredSettingsStore>(settings));
    Outcome first = p.Anonymous();
    ASSERT_TRUE(first.ok) << first.text;
    profile = p.C().ProfileId();
    settings.SetString("unrelated", "pending");  // the game's own change, not saved by it
  }
  engine::StoredSettings settings(def);
  auto store = std::make_shared<StoredSettingsStore>(settings);
  EXPECT_EQ(store->Get("baas.profileId"), profile);
  Player p(backend.Def(), backend.SharedService(), store);
  Outcome again = p.Anonymous();
  ASSERT_TRUE(again.ok) << again.text;
  EXPECT_EQ(again.Data()["profileId"], profile);
  EXPECT_EQ(again.Data()["newUser"], false);

  p.C().ResetStoredAnonymousId();
  p.C().ResetStoredProfileId();
  p.C().ResetStoredAuthenticationType();
  EXPECT_FALSE(store->Get("baas.anonymousId"));
  EXPECT_FALSE(store->Get("baas.profileId"));
  EXPECT_FALSE(store->Get("baas.authenticationType"));
}

}  // namespace
}  // namespace baas::test
