/*
 * Tests the settings kept in PrefsStore, both the plain choices of SettingsPrefsManager and the
 * enciphered entries of CryptPrefs. CryptPrefs writes into the same store under a derived key, so
 * the tests reach below it through PrefsStore to inspect or damage an entry. Reads distinguish
 * three cases: an absent entry gives the default silently, a damaged one gives the default and
 * logs an error, and an intact one that is not a number gives zero.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/common/settings/PrefsStore.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"

namespace orvane::common {
namespace {

class StoredSettingsTest : public ::testing::Test {
 protected:
  engine::World world_;
  engine::World::Scope scope_{world_};
  // Records the log from before the test body on, so checks for missing errors cover the whole
  // test.
  logging::Capture log_;
};

TEST_F(StoredSettingsTest, PlainChoicesAndTheirDefaults) {
  EXPECT_EQ(SettingsPrefsManager::getSelectedQuality(), -1);
  EXPECT_TRUE(SettingsPrefsManager::getAudioSettings());
  EXPECT_TRUE(SettingsPrefsManager::getMusicSettings());
  SettingsPrefsManager::setSelectedQuality(3);
  SettingsPrefsManager::setAudioSettings(false);
  EXPECT_EQ(SettingsPrefsManager::getSelectedQuality(), 3);
  EXPECT_FALSE(SettingsPrefsManager::getAudioSettings());
  // Off is stored as 0; the fallback of -9 would show up if the entry were missing.
  EXPECT_EQ(PrefsStore::GetInt("audioSettings", -9), 0);
  // A stored 2 reads as off, so the getter does not treat every nonzero value as on.
  PrefsStore::SetInt("musicSettings", 2);
  EXPECT_FALSE(SettingsPrefsManager::getMusicSettings());
}

TEST_F(StoredSettingsTest, EncipheredValuesRoundTripAndHideNameAndValue) {
  CryptPrefs::SetString("versionKey", "success");
  CryptPrefs::SetInt("coins", -1234567);
  CryptPrefs::SetFloat("ratio", 0.1f);
  EXPECT_EQ(CryptPrefs::GetString("versionKey", "none"), "success");
  EXPECT_EQ(CryptPrefs::GetInt("coins", 5), -1234567);
  EXPECT_EQ(CryptPrefs::GetFloat("ratio", 5.0f), 0.1f);
  EXPECT_TRUE(CryptPrefs::HasKey("coins"));
  // The plain store has no entry under the readable name; it lies under StoredKey().
  EXPECT_FALSE(PrefsStore::HasKey("coins"));
  const std::string stored = PrefsStore::GetString(CryptPrefs::StoredKey("coins"), "");
  EXPECT_EQ(stored.find("1234567"), std::string::npos);

  CryptPrefs::DeleteKey("coins");
  EXPECT_FALSE(CryptPrefs::HasKey("coins"));
  EXPECT_EQ(CryptPrefs::GetInt("coins", 5), 5);
}

// Floats are stored in the shortest text that reads back to the same float,
// so no value drifts through a save.
TEST_F(StoredSettingsTest, EncipheredFloatsRoundTripExactly) {
  // The set holds the next float above 0.1, the largest finite float, the smallest normal
  // magnitude and negative zero. Bits are compared because == would accept 0.0 for -0.0.
  for (float v : {std::nextafter(0.1f, 1.0f), 3.4028235e38f, -1.17549435e-38f, 123456.79f, -0.0f}) {
    CryptPrefs::SetFloat("f", v);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(CryptPrefs::GetFloat("f", 1.0f)), std::bit_cast<std::uint32_t>(v))
        << v;
  }
}

TEST_F(StoredSettingsTest, AbsentEntriesGiveTheDefault) {
  EXPECT_EQ(CryptPrefs::GetInt("never", 42), 42);
  EXPECT_EQ(CryptPrefs::GetFloat("never", 1.5f), 1.5f);
  EXPECT_EQ(CryptPrefs::GetString("never", "d"), "d");
  // A missing entry is an ordinary case, unlike one that fails its check, and so logs no error.
  EXPECT_EQ(log_.Count(logging::Level::Error, ""), 0u);
}

// An entry edited in the store is detected, reads as the default, and stays.
TEST_F(StoredSettingsTest, CorruptEntryReadsAsDefaultAndIsKept) {
  CryptPrefs::SetInt("gems", 77);
  const std::string storedKey = CryptPrefs::StoredKey("gems");
  std::string sealed = PrefsStore::GetString(storedKey, "");
  for (const std::string& bad : {sealed.substr(0, sealed.size() / 2), std::string("garbage"), std::string(),
                                 std::string(sealed.rbegin(), sealed.rend())}) {
    PrefsStore::SetString(storedKey, bad);
    // Cleared in each round, so every damaged form has to cause its own error.
    log_.Clear();
    EXPECT_EQ(CryptPrefs::GetInt("gems", 9), 9);
    EXPECT_EQ(CryptPrefs::GetString("gems", "d"), "d");
    EXPECT_TRUE(log_.Contains(logging::Level::Error, "Crypt.Prefs: entry 'gems' fails its check"));
    // Reading neither deletes nor repairs the entry: the damaged text is still there.
    EXPECT_EQ(PrefsStore::GetString(storedKey, "?"), bad);
  }
  // Written under another secret: unreadable, not misread.
  CryptPrefs::SetInt("gems", 77);
  // The stored key depends on the secret as well, so the old entry is no longer found under this
  // name.
  CryptPrefs::SetSecret("another secret");
  EXPECT_FALSE(CryptPrefs::HasKey("gems"));
}

TEST_F(StoredSettingsTest, TextThatIsNotANumberReadsAsZeroWithoutShowingIt) {
  CryptPrefs::SetString("level", "letters");
  // The entry exists and opens correctly, so the default of 8 does not apply and the failed parse
  // gives 0.
  EXPECT_EQ(CryptPrefs::GetInt("level", 8), 0);
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Crypt.Prefs:intFromCryptedString Cannot parse:"));
  EXPECT_EQ(CryptPrefs::GetFloat("level", 8.0f), 0.0f);
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Crypt.Prefs:floatFromCryptedString Cannot parse:"));
  // The errors must not reveal the deciphered text.
  EXPECT_FALSE(log_.Contains("letters"));
}

TEST_F(StoredSettingsTest, DeleteAllClearsPlainAndEncipheredEntries) {
  // One enciphered and one plain entry share the store, and a single call has to clear both.
  CryptPrefs::SetInt("a", 1);
  SettingsPrefsManager::setSelectedQuality(2);
  CryptPrefs::DeleteAll();
  EXPECT_FALSE(CryptPrefs::HasKey("a"));
  EXPECT_EQ(SettingsPrefsManager::getSelectedQuality(), -1);
}

TEST(StoredSettingsWorlds, EachWorldHasItsOwnStore) {
  engine::World a, b;
  {
    // The inner block ends the scope of the first world before the second becomes current.
    engine::World::Scope s(a);
    CryptPrefs::SetInt("k", 1);
  }
  engine::World::Scope s(b);
  EXPECT_FALSE(CryptPrefs::HasKey("k"));
}

}  // namespace
}  // namespace orvane::common
