/*
 * Tests the local copy of the player's save: how it is written, read back and protected against
 * empty or unreadable text. Each test has a real settings file on disk in a world of its own, and
 * RecordingParser stands between the controller and the game's data. Data goes from the parser's
 * export through the controller into the enciphered settings, and comes back through an import.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/StoredSettings.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/backend/LocalPlayerDataController.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/common/settings/ParserBase.hpp"
#include "orvane/common/settings/PrefsStore.hpp"

namespace orvane::cloud {
namespace {

using common::CryptPrefs;
using common::PrefsStore;

// Exports what it is told and keeps what it imports.
struct RecordingParser : common::ParserBase {
  std::string exported;
  std::vector<std::string> imported;
  std::string ExportPlayerData() override { return exported; }
  common::DocumentReadResult ImportPlayerData(std::string_view document) override {
    // The view is copied into a string, because the text it refers to need not outlive the call.
    imported.emplace_back(document);
    return {};
  }
};

class LocalPlayerDataControllerTest : public ::testing::Test {
 protected:
  LocalPlayerDataControllerTest() {
    // The process id and the test's name are part of the path, so tests running at the same time
    // do not share a file.
    path_ = (std::filesystem::temp_directory_path() /
             ("local-save-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite"))
                .string();
    // A file left by an aborted run with the same process id would otherwise supply a save that
    // the test did not write.
    std::filesystem::remove(path_);
    world_.EmplaceService<engine::StoredSettings>(engine::StoredSettingsDef{path_});
    engine::Object* object = engine::Object::Create("CloudClient");
    controller_ = object->AddComponent<LocalPlayerDataController>();
    parser_ = object->AddComponent<RecordingParser>();
  }
  ~LocalPlayerDataControllerTest() override {
    std::error_code ec;
    // SQLite may keep two side files next to the database, so they are removed too. The overload
    // with an error code is used because a missing file is normal here and a destructor must not
    // throw.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix, ec);
  }
  std::size_t Pending() { return world_.Service<engine::StoredSettings>().PendingChanges(); }

  std::string path_;
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  LocalPlayerDataController* controller_ = nullptr;
  RecordingParser* parser_ = nullptr;
};

TEST_F(LocalPlayerDataControllerTest, WritesAreCommittedAtOnceAndTheLastOneIsRead) {
  parser_->exported = R"({"PlayerProgress":{"Level":3}})";
  controller_->SavePlayerData(*parser_);
  EXPECT_EQ(Pending(), 0u);
  controller_->SaveJSONPlayerData(R"({"PlayerProgress":{"Level":4}})");
  EXPECT_EQ(Pending(), 0u);
  // The store on disk, as a restarted game opens it.
  engine::StoredSettings reopened(engine::StoredSettingsDef{path_});
  // Two saves leave one entry, since the second replaces the first under the same key.
  EXPECT_EQ(reopened.Count(), 1u);
  EXPECT_FALSE(PrefsStore::HasKey("playerSave")) << "the copy is stored enciphered";

  controller_->LoadPlayerData(*parser_);
  // The controller imports once, and the text is the Level 4 document written last, not the Level
  // 3 one.
  EXPECT_EQ(parser_->imported, (std::vector<std::string>{R"({"PlayerProgress":{"Level":4}})"}));
}

TEST_F(LocalPlayerDataControllerTest, NoCopyLeavesTheParserAlone) {
  // Without a copy the parser is not called at all. An import of empty text would be a different
  // result, as the parser would have to deal with it.
  controller_->LoadPlayerData(*parser_);
  EXPECT_TRUE(parser_->imported.empty());
}

TEST_F(LocalPlayerDataControllerTest, EmptyExportDoesNotReplaceTheCopy) {
  controller_->SaveJSONPlayerData(R"({"a":1})");
  parser_->exported.clear();
  // An export can come back empty. Storing it would destroy the last good save, so the controller
  // refuses it, logs an error and leaves {"a":1} in place.
  controller_->SavePlayerData(*parser_);
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "empty save text refused"));
  EXPECT_EQ(CryptPrefs::GetString(LocalPlayerDataController::PlayerSaveKey), R"({"a":1})");
}

TEST_F(LocalPlayerDataControllerTest, UnreadableCopyIsLoggedNotImportedAndKept) {
  controller_->SaveJSONPlayerData(R"({"a":1})");
  const std::string storedKey = CryptPrefs::StoredKey(LocalPlayerDataController::PlayerSaveKey);
  // Written past CryptPrefs under the enciphered key, so the entry exists but cannot be
  // deciphered.
  PrefsStore::SetString(storedKey, "garbled by a bad write");
  controller_->LoadPlayerData(*parser_);
  EXPECT_TRUE(parser_->imported.empty());
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "cannot be read and is kept"));
  // The raw text has to remain exactly as it was. Loading neither deletes nor overwrites a copy it
  // cannot read.
  EXPECT_EQ(PrefsStore::GetString(storedKey, ""), "garbled by a bad write");
}

}  // namespace
}  // namespace orvane::cloud
