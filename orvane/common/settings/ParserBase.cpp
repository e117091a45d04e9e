/*
 * Answers the text forms of player-data export and import with an empty result and a "BASE" log
 * line, which shows that no override took the call.
 */
#include "orvane/common/settings/ParserBase.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"

namespace orvane::common {

std::string ParserBase::ExportPlayerData() {
  logging::Info("cloud", "ExportPlayerData BASE");
  return {};
}

DocumentReadResult ParserBase::ImportPlayerData(std::string_view /*document*/) {
  logging::Info("cloud", "ImportPlayerData BASE");
  return {};
}

ENGINE_COMPONENT(ParserBase);

}  // namespace orvane::common
