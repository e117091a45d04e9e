// The version of the account's save that the device's save grew from: kept
// for its own profile only, read from the backend's answers, and never
// trusted when the stored entry is damaged.
#include "orvane/cloud/backend/PlayerSaveVersion.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "tests/orvane/cloud/backend/CloudFixture.hpp"

namespace orvane::cloud::test {
namespace {

using common::CryptPrefs;

class PlayerSaveVersionTest : public CloudFixture {};

// A single entry holds one profile id with its version. Storing for bob therefore replaces what
// was kept for ann, and asking for an id other than the stored one gives kUnknown.
TEST_F(PlayerSaveVersionTest, KeptForItsProfileOnly) {
  EXPECT_EQ(PlayerSaveVersion::Stored("ann"), PlayerSaveVersion::kUnknown);
  PlayerSaveVersion::Store("ann", 7);
  EXPECT_EQ(PlayerSaveVersion::Stored("ann"), 7);
  EXPECT_EQ(PlayerSaveVersion::Stored("bob"), PlayerSaveVersion::kUnknown)
      << "another profile's version would refuse every write of this one";
  EXPECT_EQ(PlayerSaveVersion::Stored(""), PlayerSaveVersion::kUnknown);
  // kNoSave is knowledge in its own right, distinct from kUnknown, and has to survive being
  // stored.
  PlayerSaveVersion::Store("bob", PlayerSaveVersion::kNoSave);
  EXPECT_EQ(PlayerSaveVersion::Stored("bob"), PlayerSaveVersion::kNoSave);
  EXPECT_EQ(PlayerSaveVersion::Stored("ann"), PlayerSaveVersion::kUnknown) << "one device, one profile";
  // Storing kUnknown removes the entry instead of writing a value.
  PlayerSaveVersion::Store("bob", PlayerSaveVersion::kUnknown);
  EXPECT_FALSE(CryptPrefs::HasKey(PlayerSaveVersion::kKey));
}

// A usable entry is a JSON object with a text profileId and a numeric version. The strings break
// this one way at a time, and -9 shows that being a number is not enough.
TEST_F(PlayerSaveVersionTest, ADamagedEntryReadsAsUnknown) {
  for (const char* stored : {"", "7", "{\"profileId\":\"ann\"}", "{\"profileId\":\"ann\",\"version\":\"7\"}",
                             "{\"profileId\":3,\"version\":7}", "{\"profileId\":\"ann\",\"version\":-9}"}) {
    SCOPED_TRACE(stored);
    // Written straight into the preferences, past Store, to plant text of any shape.
    CryptPrefs::SetString(PlayerSaveVersion::kKey, stored);
    EXPECT_EQ(PlayerSaveVersion::Stored("ann"), PlayerSaveVersion::kUnknown);
  }
}

// A null data means the account has no save, while a missing data or a malformed version settles
// nothing and gives kUnknown. The row with version 5 shows that the save's contents are not
// needed.
TEST_F(PlayerSaveVersionTest, ReadFromTheBackendsAnswers) {
  const struct {
    const char* answer;
    std::int64_t version;
  } cases[] = {
      {R"({"status":200,"data":{"entityId":"e","version":4,"data":{"PlayerSave":{}}}})", 4},
      {R"({"status":200,"data":{"entityId":"e","version":5}})", 5},
      {R"({"status":200,"data":null})", PlayerSaveVersion::kNoSave},
      {R"({"status":200})", PlayerSaveVersion::kUnknown},
      {R"({"status":200,"data":{"entityId":"e"}})", PlayerSaveVersion::kUnknown},
      {R"({"status":200,"data":{"version":"4"}})", PlayerSaveVersion::kUnknown},
      {R"({"status":200,"data":{"version":-2}})", PlayerSaveVersion::kUnknown},
      {R"({"status":200,"data":[4]})", PlayerSaveVersion::kUnknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    const text::JsonParseResult parsed = text::Json::Parse(c.answer);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(PlayerSaveVersion::FromAnswer(parsed.value), c.version);
  }
  // Reading the answers above has left LastRead alone; a version is recorded there through
  // SetLastRead.
  EXPECT_EQ(PlayerSaveVersion::LastRead(), PlayerSaveVersion::kUnknown);
  PlayerSaveVersion::SetLastRead(3);
  EXPECT_EQ(PlayerSaveVersion::LastRead(), 3);
}

}  // namespace
}  // namespace orvane::cloud::test
