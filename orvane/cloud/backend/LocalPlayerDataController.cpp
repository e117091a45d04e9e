#include "orvane/cloud/backend/LocalPlayerDataController.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/common/settings/ParserBase.hpp"

namespace orvane::cloud {

using common::CryptPrefs;

bool LocalPlayerDataController::SavePlayerData(common::ParserBase& parser) {
  return SaveJSONPlayerData(parser.ExportPlayerData());
}

bool LocalPlayerDataController::SaveJSONPlayerData(std::string_view text) {
  if (InnerCloudStatus::DebugMode()) logging::Info("cloud", "LocalPlayerDataController.SaveJSONPlayerData");
  if (text.empty()) {
    logging::Error(
        "cloud",
        "LocalPlayerDataController.SaveJSONPlayerData: empty save text refused; the device copy is kept");
    return false;
  }
  CryptPrefs::SetString(PlayerSaveKey, text);
  // The copy is what survives a crash or a failed upload: never left in memory only.
  return CryptPrefs::Save();
}

void LocalPlayerDataController::LoadPlayerData(common::ParserBase& parser) {
  if (!CryptPrefs::HasKey(PlayerSaveKey)) return;
  const std::string text = CryptPrefs::GetString(PlayerSaveKey, "");
  if (text.empty()) {
    // The stored entry failed its check (CryptPrefs has said why). Importing
    // nothing keeps the save the parser holds; the entry stays for inspection.
    logging::Error("cloud",
                   "LocalPlayerDataController.LoadPlayerData: the device copy cannot be read and is kept");
    return;
  }
  parser.ImportPlayerData(std::string_view(text));
}

std::string LocalPlayerDataController::StoredPlayerData() const {
  if (!CryptPrefs::HasKey(PlayerSaveKey)) return {};
  return CryptPrefs::GetString(PlayerSaveKey, "");
}

ENGINE_COMPONENT(LocalPlayerDataController);

}  // namespace orvane::cloud
