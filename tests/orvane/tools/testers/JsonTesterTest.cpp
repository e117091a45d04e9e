// The parser timing tester: what it stores and shows.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/tools/testers/JsonTester.hpp"

namespace orvane::tools {
namespace {

// Checks how JsonTester formats a duration, then what its read and write steps store and show when
// it sits beside a parser on one object. A write keeps both exported documents in the tester, and
// a later read starts from those.
TEST(JsonTesterText, MillisecondsAreWholeTicksOverTenThousand) {
  using std::chrono::nanoseconds;
  // A tick is 100 ns: 12,345,678 ns is 123,456 whole ticks, the last 78 ns are dropped, and
  // dividing by 10,000 gives 12.3456.
  EXPECT_EQ(JsonTester::TimingText("Save Write: ", nanoseconds(12'345'678)), "Save Write: 12.3456[ms]");
  EXPECT_EQ(JsonTester::TimingText("Config Read: ", nanoseconds(2'000'000)), "Config Read: 2[ms]");
  // 99 ns is less than one tick, so it counts as zero.
  EXPECT_EQ(JsonTester::TimingText("Save Read: ", nanoseconds(99)), "Save Read: 0[ms]");
}

class JsonTesterTest : public ::testing::Test {
 protected:
  JsonTesterTest() {
    engine::Object* o = engine::Object::Create("Tester");
    // The object stays inactive until its texts and button are assigned, so the tester finds them
    // in place when it is activated.
    o->SetActive(false);
    parser_ = o->AddComponent<gralmok::CloudDataParserGenerated>();
    tester_ = o->AddComponent<JsonTester>();
    tester_->saveText = engine::Object::Create("Save", &o->GetTransform())->AddComponent<engine::ui::Text>();
    tester_->configText =
        engine::Object::Create("Config", &o->GetTransform())->AddComponent<engine::ui::Text>();
    tester_->writeButton =
        engine::Object::Create("Write", &o->GetTransform())->AddComponent<engine::ui::Button>();
    o->SetActive(true);
  }
  engine::World world_;
  // Declared after world_, so it is destroyed first and never outlives the world it refers to.
  engine::World::Scope scope_{world_};
  gralmok::CloudDataParserGenerated* parser_ = nullptr;
  JsonTester* tester_ = nullptr;
};

TEST_F(JsonTesterTest, ReadBeforeWriteImportsEmptyTextsAndStillShowsTimings) {
  tester_->ReadJson();
  EXPECT_EQ(tester_->saveText->text.rfind("Save Read: ", 0), 0u);
  EXPECT_EQ(tester_->configText->text.rfind("Config Read: ", 0), 0u);
  EXPECT_TRUE(tester_->configText->text.ends_with("[ms]"));
}

TEST_F(JsonTesterTest, WriteKeepsBothDocumentsForTheNextRead) {
  // Pressing the button also proves that the tester attached itself to it.
  tester_->writeButton->Press();
  EXPECT_EQ(tester_->saveJSON, parser_->ExportPlayerData());
  EXPECT_EQ(tester_->configJSON, parser_->ExportGlobalConfig());
  EXPECT_FALSE(tester_->configJSON.empty());
  EXPECT_EQ(tester_->saveText->text.rfind("Save Write: ", 0), 0u);
  logging::Capture capture;
  tester_->ReadJson();
  EXPECT_EQ(tester_->configText->text.rfind("Config Read: ", 0), 0u);
}

TEST_F(JsonTesterTest, SurvivesSceneLoads) {
  world_.Step(0.02f);
  EXPECT_EQ(tester_->GetObject().SceneHandle(), engine::kKeptScene);
}

}  // namespace
}  // namespace orvane::tools
