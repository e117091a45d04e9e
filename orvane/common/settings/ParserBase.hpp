#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "text/Json.hpp"

namespace orvane::common {

// How the cloud layer imports and exports the three documents (global
// configuration, split-test configuration, player data). The document
// reader and writer implements it; one is expected in the loaded scenes.
// The base reads nothing and exports empty text.
class ParserBase : public engine::Component {
 public:
  virtual std::string ExportABTestConfig() { return {}; }
  virtual void ImportABTestConfig(std::string_view /*document*/) {}
  virtual void ImportABTestConfig(const text::Json& /*document*/) {}
  virtual std::string ExportGlobalConfig() { return {}; }
  virtual void ImportGlobalConfig(std::string_view /*document*/) {}
  virtual void ImportGlobalConfig(const text::Json& /*document*/) {}
  virtual std::string ExportPlayerData();
  virtual void ImportPlayerData(std::string_view document);
  virtual void ImportPlayerData(const text::Json& /*document*/) {}
  virtual void CreateDefaultPlayerSave() {}
  virtual void RestoreDefaultPlayerSave() {}
};

}  // namespace orvane::common
