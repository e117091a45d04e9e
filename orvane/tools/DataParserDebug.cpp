#include "orvane/tools/DataParserDebug.hpp"

#include <chrono>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"

namespace orvane::tools {
namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Known to every build: developer-only content that carries it is removed
// by its DevelopmentBuildOnly unless the program runs as a development build.
ENGINE_COMPONENT(DataParserDebug);
ENGINE_TYPE(DataParserDebug);

gralmok::CloudDataParserGenerated* DataParserDebug::Parser(const char* operation) const {
  gralmok::CloudDataParserGenerated* parser = generated.Get();
  if (!parser) logging::Error("cloud", "DataParserDebug.{}: no parser is set", operation);
  return parser;
}

void DataParserDebug::DebugExportSave() {
  if (auto* parser = Parser("DebugExportSave")) {
    saveJSON = parser->ExportPlayerData();
    saveReady = true;
  }
}

void DataParserDebug::DebugExportConfig() {
  if (auto* parser = Parser("DebugExportConfig")) {
    const auto start = std::chrono::steady_clock::now();
    configJSON = parser->ExportGlobalConfig();
    logging::Info("cloud", "Export Config: {}ms \n", MillisecondsSince(start));
    configReady = true;
  }
}

void DataParserDebug::DebugExportABTest() {
  if (auto* parser = Parser("DebugExportABTest")) {
    abTestJSON = parser->ExportABTestConfig();
    abTestReady = true;
  }
}

void DataParserDebug::DebugImportSave() {
  if (auto* parser = Parser("DebugImportSave")) parser->ImportPlayerData(std::string_view(saveJSON));
}

void DataParserDebug::DebugImportConfig() {
  if (auto* parser = Parser("DebugImportConfig")) {
    const auto start = std::chrono::steady_clock::now();
    parser->ImportGlobalConfig(std::string_view(configJSON));
    logging::Info("cloud", "Import Config: {}ms", MillisecondsSince(start));
  }
}

void DataParserDebug::DebugImportABTest() {
  if (auto* parser = Parser("DebugImportABTest")) parser->ImportABTestConfig(std::string_view(abTestJSON));
}

void DataParserDebug::CreateDefaultPlayerData() {
  if (auto* parser = Parser("CreateDefaultPlayerData")) parser->CreateDefaultPlayerSave();
}

void DataParserDebug::RestoreDefaultPlayerData() {
  if (auto* parser = Parser("RestoreDefaultPlayerData")) parser->RestoreDefaultPlayerSave();
}

}  // namespace orvane::tools
