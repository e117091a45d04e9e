/*
 * Drives a debug component that runs a generated parser's exports and imports, keeps the exported
 * text and logs each operation. An export sets the ready flag for its own document, configuration
 * or save. Without a parser an operation logs an error and changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/tools/DataParserDebug.hpp"

namespace orvane::tools {
namespace {

class DataParserDebugTest : public ::testing::Test {
 protected:
  DataParserDebugTest() {
    // The two components sit on separate objects and are not linked; a test that needs the parser
    // assigns generated itself.
    debug_ = engine::Object::Create("ParserDebug")->AddComponent<DataParserDebug>();
    parser_ = engine::Object::Create("Parser")->AddComponent<gralmok::CloudDataParserGenerated>();
  }
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  DataParserDebug* debug_ = nullptr;
  gralmok::CloudDataParserGenerated* parser_ = nullptr;
};

TEST_F(DataParserDebugTest, ExportsKeepTheirDocumentsAndTimeTheConfiguration) {
  debug_->generated = engine::Ref(parser_);
  debug_->DebugExportConfig();
  EXPECT_TRUE(debug_->ConfigReady());
  // A second export straight from the parser must give the same text, so exporting may not alter
  // the data.
  EXPECT_EQ(debug_->GetConfigJson(), parser_->ExportGlobalConfig());
  EXPECT_TRUE(log_.Contains("Export Config: "));

  debug_->DebugImportConfig();
  EXPECT_TRUE(log_.Contains("Import Config: "));
  EXPECT_TRUE(debug_->ConfigReady());  // stays set after imports
  EXPECT_FALSE(debug_->SaveReady());
  debug_->DebugExportSave();
  EXPECT_TRUE(debug_->SaveReady());
  EXPECT_FALSE(debug_->GetSaveJson().empty());
}

TEST_F(DataParserDebugTest, WithoutAParserEveryOperationOnlyLogs) {
  debug_->DebugImportSave();
  debug_->DebugExportConfig();
  EXPECT_FALSE(debug_->ConfigReady());
  // One error for the import and one for the export; neither may be skipped silently.
  EXPECT_EQ(log_.Count(logging::Level::Error, "no parser is set"), 2u);
}

}  // namespace
}  // namespace orvane::tools
