/*
 * Exercises the framework's components inside a live world: player data export and import, save
 * access, links, scene messages, localization and enciphered settings. Most tests create objects,
 * add a component and step frames so that its lifecycle runs, then look at what it logged,
 * announced or opened. Components that read their settings on waking are assembled on an inactive
 * object and switched on last. The final test leaves the fixture and opens the same settings file
 * from two worlds in turn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/ui/Text.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/application/EnvironmentEventsLauncher.hpp"
#include "orvane/common/application/FacebookLinkOpener.hpp"
#include "orvane/common/application/GlobalLinksController.hpp"
#include "orvane/common/application/LinksProvider.hpp"
#include "orvane/common/application/RegionTranslator.hpp"
#include "orvane/common/application/TranslateSettings.hpp"
#include "orvane/common/core/EngineObjectExtensions.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/common/localization/Localize.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/common/settings/CryptTester.hpp"
#include "orvane/common/settings/PlayerDataProcessor.hpp"
#include "web/WebClient.hpp"

namespace orvane::common {
namespace {

class FrameworkTest : public ::testing::Test {
 protected:
  // The default of 0.1 seconds a frame lets the tests count waiting time in tenths.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world_.Step(dt);
  }
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
};

// Returns whatever text the test puts in exported and keeps each imported document as text, so
// tests can tell whether an import got through and with what content.
class RecordingParser : public ParserBase {
 public:
  std::string exported;
  std::vector<std::string> imported;
  std::string ExportPlayerData() override { return exported; }
  DocumentReadResult ImportPlayerData(const text::Json& document) override {
    imported.push_back(document.Dump());
    return {};
  }
};
ENGINE_COMPONENT(RecordingParser);

// The parser is created first, on its own object, so that the processor can find it when it wakes.
// It is handed back through the reference parameter.
PlayerDataProcessor* MakeProcessor(RecordingParser*& parser, std::vector<int> key = {3, 1, 4}) {
  parser = engine::Object::Create("parser")->AddComponent<RecordingParser>();
  engine::Object* o = engine::Object::Create("PlayerDataProcessor");
  o->SetActive(false);  // settings first, references found when it comes alive
  PlayerDataProcessor* p = o->AddComponent<PlayerDataProcessor>();
  p->outerFieldName = "payload";
  p->baseFieldName = "base";
  p->versionKey = "cloudSaveMarker";
  p->key = std::move(key);
  // Waking happens here. The field names and the key must be in place by now, and so must the
  // parser.
  o->SetActive(true);
  return p;
}

// Takes the parsed value without checking for errors, so pass it only text known to be valid JSON.
text::Json Parse(std::string_view s) { return text::Json::Parse(s).value; }

TEST_F(FrameworkTest, ProcessedDataIsAnEnvelopeOfTheEncipheredExport) {
  RecordingParser* parser = nullptr;
  PlayerDataProcessor* p = MakeProcessor(parser);
  EXPECT_EQ(p->Parser(), parser);
  // An empty export is not enciphered: the envelope carries an empty string.
  EXPECT_EQ(p->GetProcessedData(), R"({"payload":""})");
  parser->exported = R"({"level":12,"name":"Rex"})";
  const text::Json envelope = Parse(p->GetProcessedData());
  const std::string sealed(envelope["payload"].StringView());
  EXPECT_NE(sealed, parser->exported);
  // Deciphering with the same processor must give back the export character for character.
  EXPECT_EQ(p->Decrypt(sealed), parser->exported);
  EXPECT_EQ(PlayerDataProcessor::Instance(), p);
}

TEST_F(FrameworkTest, PlainDataImportsOnlyUntilTheCloudSaveMarker) {
  RecordingParser* parser = nullptr;
  PlayerDataProcessor* p = MakeProcessor(parser);
  // The outer field is there but holds an object instead of a string, which is the first kind of
  // rejection.
  p->ProcessData(Parse(R"({"payload":{"base":1}})"));
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Invalid Player Data Input 1"));
  // Here it is a string, but not one that deciphers to usable data, which is the second kind.
  // Neither may reach the parser.
  p->ProcessData(Parse(R"({"payload":"xyz"})"));
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Invalid Player Data Input 2"));
  EXPECT_TRUE(parser->imported.empty());

  // Without the outer field the document counts as plain data and goes to the parser unchanged.
  p->ProcessData(Parse(R"({"level":3})"));
  ASSERT_EQ(parser->imported.size(), 1u);
  EXPECT_EQ(parser->imported[0], R"({"level":3})");
  // Once "success" is stored under the version key, plain data is dropped, so the count of imports
  // stays at 1.
  CryptPrefs::SetString(p->GetVersionKey(), "success");
  p->ProcessData(Parse(R"({"level":4})"));
  EXPECT_EQ(parser->imported.size(), 1u);
}

TEST_F(FrameworkTest, BaseParserExportsNothingAndSaysSo) {
  ParserBase* base = engine::Object::Create("p")->AddComponent<ParserBase>();
  EXPECT_EQ(base->ExportPlayerData(), "");
  base->ImportPlayerData(std::string_view("{}"));
  EXPECT_TRUE(log_.Contains("ExportPlayerData BASE"));
  EXPECT_TRUE(log_.Contains("ImportPlayerData BASE"));
}

TEST_F(FrameworkTest, CommonSaveManagerFetchesTheSaveAgainOnceItIsRecreated) {
  // The shipped save is the game's own type, which this program does not link.
  CommonDataHolder* data = CommonDataHolder::Instance();
  data->Initialize();
  data->save = ScriptableData(std::make_shared<CommonSaveHolder>(), "commonSave");
  // Assigning the field changes only the template; the working copy is made from it here.
  data->RecreateSaveInstance();
  CommonSaveHolder* holder = CommonSaveManager::Instance()->SaveHolder();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(CommonSaveManager::Instance()->SaveHolder(), holder);
  EXPECT_EQ(data->GetSave<CommonSaveHolder>().get(), holder);

  data->RecreateSaveInstance();
  CommonSaveHolder* recreated = CommonSaveManager::Instance()->SaveHolder();
  ASSERT_NE(recreated, nullptr);
  // Compared with the holder's current copy rather than with the old pointer, because new memory
  // may reuse the old address and a check for inequality would prove nothing.
  EXPECT_EQ(recreated, data->GetSave<CommonSaveHolder>().get()) << "never the destroyed copy";
}

TEST_F(FrameworkTest, TranslateSettingsTurnsTheProcessedValueBackIntoADocument) {
  TranslateSettings* translate = TranslateSettings::Instance();
  translate->dataName = "playerData";
  translate->paramz = {3, 1, 4, 1, 5};
  // The text must be processed with the same paramz that the component holds, or it could not be
  // turned back.
  const std::string processed = RegionTranslator::SetRegions(R"({"gems":"5"})", translate->paramz);
  text::Json wrapped = text::Json::Object();
  wrapped.Set("playerData", text::Json::String(processed));
  EXPECT_EQ(translate->TranslateAllSettings(wrapped, false).Dump(), R"({"gems":"5"})");

  text::Json other = text::Json::Object();
  other.Set("somethingElse", text::Json::String("x"));
  EXPECT_EQ(translate->TranslateAllSettings(other, true).Dump(), other.Dump()) << "no such member";
  text::Json garbled = text::Json::Object();
  // This text turns back correctly but is not JSON. The caller then gets its own document
  // unchanged, along with a logged error.
  garbled.Set("playerData", text::Json::String(RegionTranslator::SetRegions("{oops", translate->paramz)));
  EXPECT_EQ(translate->TranslateAllSettings(garbled, false).Dump(), garbled.Dump());
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Invalid JSON in playerData processor JSON"));
}

TEST_F(FrameworkTest, EnvironmentLauncherAnnouncesLoadAndUnload) {
  std::vector<std::string> heard;
  // Listeners go in before the component exists, so an announcement made too early would be heard
  // as well.
  Messenger<>::AddListener(EnvironmentEventsLauncher::kSceneLoaded, [&] { heard.emplace_back("loaded"); });
  Messenger<>::AddListener(EnvironmentEventsLauncher::kSceneUnloaded,
                           [&] { heard.emplace_back("unloaded"); });
  engine::Object* o = engine::Object::Create("environment");
  o->AddComponent<EnvironmentEventsLauncher>();
  EXPECT_TRUE(heard.empty());
  // The load message comes with the first frame, not from AddComponent.
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));
  engine::Destroy(o);
  // After Destroy the unload message must have arrived by the end of the next frame.
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "unloaded"}));
}

class FacebookTest : public FrameworkTest {
 protected:
  FacebookTest() { opener_ = engine::Object::Create("fb")->AddComponent<FacebookLinkOpener>(); }
  const std::vector<std::string>& Opened() { return web::WebClient::Get().OpenedUrls(); }
  FacebookLinkOpener* opener_;
};

TEST_F(FacebookTest, OpensTheWebPageWhenTheAppDoesNotTakeOver) {
  opener_->openFacebook();
  // isOpening is still set from the first call, so this one is ignored.
  opener_->openFacebook();  // a second tap while trying does nothing more
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0], LinksProvider::SocialAppPageLink());
  // Twelve frames make 1.2 seconds, enough for the wait to run out. No pause was seen, so the web
  // page opens as the fallback.
  Frames(12);
  ASSERT_EQ(Opened().size(), 2u);
  EXPECT_EQ(Opened()[1], LinksProvider::SocialPageLink());
  EXPECT_FALSE(opener_->isOpening);
}

TEST_F(FacebookTest, NoWebPageWhenTheGamePausedForTheApp) {
  opener_->openFacebook();
  Frames(2);
  // A pause during the wait is taken as the app having come to the front. Resuming does not undo
  // that, and the flag is cleared once the wait is over.
  world_.SetPaused(true);
  world_.SetPaused(false);
  Frames(12);
  EXPECT_EQ(Opened().size(), 1u);
  EXPECT_FALSE(opener_->pausedWhileOpening);
}

TEST_F(FacebookTest, NoWebPageAfterAFrozenSecond) {
  opener_->openFacebook();
  // Four such frames give about 1.33 seconds of game time against four real ones. The wait ends,
  // but the lost real time counts as the app having taken over.
  Frames(4, 1.0f);  // game time advances at most a third of a second per frame
  EXPECT_EQ(Opened().size(), 1u);
  EXPECT_FALSE(opener_->isOpening);
}

class Label : public engine::Component, public ILocalize {
 public:
  std::string shown;
  void Localize(std::string_view text) override { shown = text; }
};
ENGINE_COMPONENT(Label);

TEST_F(FrameworkTest, LocalizeFillsItsElementWhenCreated) {
  // Set before any Localize wakes, because the text is looked up at that moment.
  LocalizationController::SetSystemLanguage("German");
  engine::Object* o = engine::Object::Create("label");
  // Localize looks for its target and reads its key on waking, so both must be there before the
  // object becomes active.
  o->SetActive(false);
  Label* label = o->AddComponent<Label>();
  o->AddComponent<Localize>()->key = "play";
  o->SetActive(true);
  EXPECT_EQ(label->shown, "Spielen");

  // A text control takes precedence over any ILocalize beside it.
  engine::Object* t = engine::Object::Create("text");
  t->SetActive(false);
  auto* text = t->AddComponent<engine::ui::Text>();
  Label* beside = t->AddComponent<Label>();
  t->AddComponent<Localize>()->key = "play";
  t->SetActive(true);
  EXPECT_EQ(text->text, "Spielen");
  EXPECT_EQ(beside->shown, "");

  engine::Object* bare = engine::Object::Create("bare");
  // This object is already active, so the component wakes inside AddComponent and finds nothing to
  // fill.
  bare->AddComponent<Localize>();
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Text == NULL and ILocalize == NULL!"));

  Localize* late = o->GetComponent<Localize>();
  Frames(1);
  late->SetKey("Music");  // the game is running: an editing tool does nothing
  EXPECT_EQ(late->Key(), "play");
}

TEST_F(FrameworkTest, CryptTesterShowsTheRoundTrip) {
  CryptTester* t = engine::Object::Create("tester")->AddComponent<CryptTester>();
  t->input1 = "Hello, cipher! 123";
  // The flag works like a button: the next frame runs the round trip and sets it back to false.
  t->crypt = true;
  Frames(1);
  EXPECT_FALSE(t->crypt);
  // output1 holds the enciphered text, so it must differ from the input, while input2 and input3
  // hold the text turned back.
  EXPECT_NE(t->output1, t->input1);
  EXPECT_EQ(t->input2, t->input1);
  EXPECT_EQ(t->input3, t->input1);
}

TEST_F(FrameworkTest, ActiveMeansActiveInTheHierarchy) {
  engine::Object* parent = engine::Object::Create("parent");
  engine::Object* child = engine::Object::Create("child", &parent->GetTransform());
  EXPECT_TRUE(EngineObjectExtensions::GetActive(child));
  // The child's own flag is untouched; it counts as inactive only because its parent is. A null
  // object also counts as inactive.
  parent->SetActive(false);
  EXPECT_FALSE(EngineObjectExtensions::GetActive(child));
  EXPECT_FALSE(EngineObjectExtensions::GetActive(nullptr));
}

TEST_F(FrameworkTest, LinkButtonsOpenTheConfiguredAddresses) {
  GlobalLinksController* c = engine::Object::Create("links")->AddComponent<GlobalLinksController>();
  c->OpenMoreGames();
  c->OpenPrivacyPolicy();
  c->OpenTwitterPage();
  // One list comparison checks the number of addresses, their order and their content.
  EXPECT_EQ(web::WebClient::Get().OpenedUrls(),
            (std::vector<std::string>{LinksProvider::MoreGamesLink(), LinksProvider::PrivacyPolicyLink(),
                                      LinksProvider::TwitterLink()}));
}

// Enciphered entries survive a restart: a new world on the same file reads them.
TEST(CryptPrefsFile, EntriesReadBackAfterARestart) {
  const auto file = std::filesystem::temp_directory_path() / "orv-common-cryptprefs.db";
  std::filesystem::remove(file);
  engine::StoredSettingsDef def;
  def.path = file.string();
  {
    engine::World w;
    engine::World::Scope s(w);
    // The file-backed store must be in the world before the first CryptPrefs call, so that the
    // entries land in this file.
    w.EmplaceService<engine::StoredSettings>(def);
    CryptPrefs::SetInt("coins", 250);
    CryptPrefs::SetString("marker", "success");
    // Written out before the block ends and takes the world and its store with it. The second
    // world then has only the file to read from.
    CryptPrefs::Save();
  }
  {
    engine::World w;
    engine::World::Scope s(w);
    w.EmplaceService<engine::StoredSettings>(def);
    EXPECT_EQ(CryptPrefs::GetInt("coins", 0), 250);
    EXPECT_EQ(CryptPrefs::GetString("marker"), "success");
  }
  // SQLite may leave write-ahead log and shared memory files beside the database. Removing one
  // that does not exist is not an error.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

}  // namespace
}  // namespace orvane::common
