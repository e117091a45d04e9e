#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "orvane/common/core/DocumentReadResult.hpp"
#include "text/Json.hpp"

namespace orvane::common {

// How the cloud layer imports and exports the three documents (global
// configuration, split-test configuration, player data). The document
// reader and writer implements it; one is expected in the loaded scenes.
// The base reads nothing and exports empty text.
class ParserBase : public engine::Component {
 public:
  virtual std::string ExportABTestConfig() { return {}; }
  virtual DocumentReadResult ImportABTestConfig(std::string_view /*document*/) { return {}; }
  virtual DocumentReadResult ImportABTestConfig(const text::Json& /*document*/) { return {}; }
  virtual std::string ExportGlobalConfig() { return {}; }
  // A format error keeps its field and the import reads on; the result says
  // whether everything applied (here and for the player data).
  virtual DocumentReadResult ImportGlobalConfig(std::string_view /*document*/) { return {}; }
  virtual DocumentReadResult ImportGlobalConfig(const text::Json& /*document*/) { return {}; }
  virtual std::string ExportPlayerData();
  virtual DocumentReadResult ImportPlayerData(std::string_view document);
  virtual DocumentReadResult ImportPlayerData(const text::Json& /*document*/) { return {}; }
  virtual void CreateDefaultPlayerSave() {}
  virtual void RestoreDefaultPlayerSave() {}

  std::string defaultPlayerSaveJson;  // the player save as first created
};

}  // namespace orvane::common
