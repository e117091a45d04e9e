#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"

namespace orvane::tools {

// Runs the document parser's exports and imports on demand, keeps the
// documents it produced and times the global configuration's export and
// import: a developer's bench for the parser inside a running scene.
class DataParserDebug : public engine::Component {
 public:
  void DebugExportSave();
  void DebugExportConfig();
  void DebugExportABTest();
  // Each import reads the text its export last kept (empty before any).
  void DebugImportSave();
  void DebugImportConfig();
  void DebugImportABTest();
  void CreateDefaultPlayerData();
  void RestoreDefaultPlayerData();

  const std::string& GetSaveJson() const { return saveJSON; }
  const std::string& GetConfigJson() const { return configJSON; }
  const std::string& GetABTestJSON() const { return abTestJSON; }
  bool SaveReady() const { return saveReady; }
  bool ConfigReady() const { return configReady; }
  bool ABtestReady() const { return abTestReady; }

  // Set once the document has been exported; never cleared.
  bool saveReady = false;
  bool configReady = false;
  bool abTestReady = false;
  engine::Ref<gralmok::CloudDataParserGenerated> generated;
  std::string abTestJSON;
  std::string configJSON;
  std::string saveJSON;

 private:
  // The parser, or null with an error line naming the operation.
  gralmok::CloudDataParserGenerated* Parser(const char* operation) const;

  ENGINE_FIELDS(DataParserDebug, generated)
};

}  // namespace orvane::tools
