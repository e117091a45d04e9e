#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/services/AnalyticsConnector.hpp"
#include "orvane/common/settings/ParserBase.hpp"
#include "text/Json.hpp"

namespace orvane::common {

// Wraps the exported player data in an enciphered envelope for the cloud
// and guards the import of plain player data: a device that has saved to
// the cloud (the "success" marker under versionKey) never imports plain data
// again, and an envelope is never imported as plain data.
class PlayerDataProcessor : public SingletonBehaviour<PlayerDataProcessor> {
 public:
  void OnCreate() override;

  const std::string& GetVersionKey() const { return versionKey; }
  // {"<outerFieldName>": Encrypt(exported player data)}
  std::string GetProcessedData();
  void ProcessData(const text::Json& data);

  std::string Encrypt(std::string_view text) const;
  std::string Decrypt(std::string_view text) const;

  ParserBase* Parser() const { return parser_.Get(); }

  // Settings of the scene.
  std::string outerFieldName;
  std::string baseFieldName;
  std::string versionKey;
  std::string versionValue;
  std::string version;
  std::vector<int> key;

  ENGINE_FIELDS(PlayerDataProcessor, outerFieldName, baseFieldName, versionKey, versionValue, version, key)

 private:
  engine::Ref<AnalyticsConnector> analyticsConnector_;
  engine::Ref<ParserBase> parser_;
};

}  // namespace orvane::common
