#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "orvane/common/core/DocumentReadResult.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfig.hpp"
#include "text/Json.hpp"

namespace orvane::gralmok {

// Reads the in-house advert document ({"CustomObject": {"InHouseAds": [...],
// "GraphicsUrl": ...}}) into a GlobalInHouseAdConfig and writes one back as
// compact text. The asset belongs to the data holder; the parser only names
// it. The document comes from outside: a read that is not Ok() changed no
// advert list (see GlobalInHouseAdConfig::Document) and counts as failed.
class GlobalInHouseAdConfigParser : public engine::Component {
 public:
  // Names `asset` as the target, then reads `text` into it. Text that is not
  // JSON is logged ("Invalid json: " and the text) and changes nothing.
  common::DocumentReadResult ImportCustomData(GlobalInHouseAdConfig& asset, std::string_view text);
  // Into the target named by an earlier call.
  common::DocumentReadResult ImportCustomData(const text::Json& tree);
  common::DocumentReadResult ImportCustomData(std::string_view text);

  // Names `asset` as the target and writes it.
  std::string ExportCustomData(GlobalInHouseAdConfig& asset);
  // Writes the target; "" (logged) when none was named.
  std::string ExportCustomData();

  // Set by the calls that take an asset; the data holder keeps it alive.
  GlobalInHouseAdConfig* targetAsset = nullptr;

 private:
  common::DocumentReadResult ParseCustomData(const text::Json& root);
  common::DocumentReadResult ParseText(std::string_view text);
};

}  // namespace orvane::gralmok
