/*
 * Decides whether one in-house advert may show, counts its displays and clicks, and supplies its
 * pictures and link. Counters are copied from the player's statistics into displayData, raised
 * there and written back, while the total for the target game is added to the statistics directly.
 * Pictures are files in a folder per target game; those found are listed by name and decoded only
 * when asked for, and missing ones are handed to the download controller. CanBeDisplayed refreshes
 * all of this, so it comes before a picture is taken and a display counted.
 */
#include "orvane/game/adverts/ActiveInHouseAd.hpp"

#include <algorithm>
#include <span>
#include <system_error>

#include "engine/data/Files.hpp"
#include "engine/render/Application.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/DUZerer.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/game/adverts/InHouseAdDownloadController.hpp"
#include "web/WebClient.hpp"

namespace orvane::gralmok {
namespace {

constexpr std::string_view kTag = "ads";

// Null when there is no save holder. Callers check for it: reading then leaves the counters at
// their reset values, and writing is skipped.
common::UniversalStatisticsStorage* Statistics() {
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  return save ? &save->InhouseAdsDisplayStatistics() : nullptr;
}

}  // namespace

ActiveInHouseAd::ActiveInHouseAd(InHouseAdConfig& record, InHouseAdDownloadController* downloads)
    : config(&record), areGraphicsReady(true), downloads_(downloads) {}

void ActiveInHouseAd::ReloadState() {
  areGraphicsReady = false;
  // Counts not yet saved are dropped here, which is why CountDisplay and CountClick save at once.
  displayData = {};
  if (config) {
    if (common::UniversalStatisticsStorage* stats = Statistics()) {
      displayData.clickedCount = stats->GetStat(CLICKED, config->targetGameName, config->iD);
      displayData.displayCount = stats->GetStat(DISPLAYED, config->targetGameName, config->iD);
      displayData.nextGraphicToDisplayIndex =
          stats->GetStat(NEXT_GRAPHIC_INDEX, config->targetGameName, config->iD);
    }
  }
  CheckPictures();
}

// Rebuilt from the files each time, so a picture deleted since the last look
// is fetched again and one found again is not listed twice.
void ActiveInHouseAd::CheckPictures() {
  if (!config) return;
  loadedGraphics.reset();
  areGraphicsReady = false;
  // The game name and the file names come from the configuration and become parts of a path, so
  // one that fails this check is neither looked up nor downloaded.
  if (!engine::Files::IsSafePart(config->targetGameName)) return;
  for (const std::string& name : config->pictureFilenames) {
    if (!engine::Files::IsSafePart(name)) continue;
    // With an error code the lookup does not throw; a file that cannot be examined counts as
    // missing and goes to the download branch.
    std::error_code ec;
    if (std::filesystem::is_regular_file(GetPicturePath(name), ec))
      AddLoadedPicture(name);
    else if (InHouseAdDownloadController* downloads = downloads_.Get())
      downloads->TryToDownloadImage(weak_from_this().lock(), name);
  }
}

// Has side effects: the reload may start downloads. Missing pictures do not make the answer false,
// so a caller can still get null from GetCurrentPicture.
bool ActiveInHouseAd::CanBeDisplayed() {
  ReloadState();
  common::DUZerer::NonProductionLog("CanBeDisplayed 1");
  if (!config) return false;
  // A limit is the number allowed: with a maximum of 3, a count of 2 passes and 3 does not. A
  // limit of 0 keeps the advert off.
  if (displayData.clickedCount >= config->maxClickedCountThisAd) return false;
  common::DUZerer::NonProductionLog("CanBeDisplayed2");
  common::UniversalStatisticsStorage* stats = Statistics();
  // Clicks on all adverts for the same target game add up under TOTAL, so one advert's clicks can
  // keep its siblings from showing.
  const int gameClicks = stats ? stats->GetStat(CLICKED, config->targetGameName, TOTAL) : 0;
  if (gameClicks >= config->maxClickedCountThisGame) return false;
  common::DUZerer::NonProductionLog("CanBeDisplayed3");
  if (displayData.displayCount >= config->maxDisplayCount) return false;
  common::DUZerer::NonProductionLog("CanBeDisplayed4");
  return true;
}

void ActiveInHouseAd::CountDisplay() {
  if (!Count(displayData.displayCount, DISPLAYED)) return;
  // Moves on before saving, so the new count and the next index are stored together. Take the
  // current picture before calling this, or it will be the following one.
  AdvancePicture();
  SaveCounters();
}

void ActiveInHouseAd::CountClick() {
  if (Count(displayData.clickedCount, CLICKED)) SaveCounters();
}

// One more for this advert and for its game's total.
bool ActiveInHouseAd::Count(int& counter, std::string_view statistic) {
  if (!config) return false;
  ++counter;
  // Added as a difference because adverts for the same game share this total; SaveCounters writes
  // only this advert's own numbers.
  if (common::UniversalStatisticsStorage* stats = Statistics())
    stats->AddToStat(statistic, 1, config->targetGameName, TOTAL);
  return true;
}

void ActiveInHouseAd::SaveCounters() {
  common::UniversalStatisticsStorage* stats = Statistics();
  if (!config || !stats) return;
  stats->SetStat(CLICKED, displayData.clickedCount, config->targetGameName, config->iD);
  stats->SetStat(DISPLAYED, displayData.displayCount, config->targetGameName, config->iD);
  stats->SetStat(NEXT_GRAPHIC_INDEX, displayData.nextGraphicToDisplayIndex, config->targetGameName,
                 config->iD);
}

void ActiveInHouseAd::AdvancePicture() {
  const int count = loadedGraphics ? static_cast<int>(loadedGraphics->size()) : 0;
  ++displayData.nextGraphicToDisplayIndex;
  // With three pictures the index runs 0, 1, 2, 0. With none, it is set back to 0.
  if (displayData.nextGraphicToDisplayIndex >= count) displayData.nextGraphicToDisplayIndex = 0;
}

std::shared_ptr<engine::Texture2D> ActiveInHouseAd::GetCurrentPicture() {
  if (!loadedGraphics || loadedGraphics->empty()) return nullptr;
  // A stored index from a run with more pictures starts the turn again
  // rather than leaving the advert without a picture for good.
  int& index = displayData.nextGraphicToDisplayIndex;
  if (index < 0 || index >= static_cast<int>(loadedGraphics->size())) index = 0;
  return LoadPicture(GetPicturePath((*loadedGraphics)[static_cast<std::size_t>(index)]));
}

std::shared_ptr<engine::Texture2D> ActiveInHouseAd::LoadPicture(const std::filesystem::path& path) {
  std::error_code ec;
  // A missing file gives null without a log entry; a failed read or decode is logged.
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  const engine::FileText read = engine::Files::ReadAll(path);
  if (!read.Ok()) {
    logging::Error(kTag, "In-house advert picture {}: {}", path.string(), read.error);
    return nullptr;
  }
  // Views the bytes held by read without copying, so read must live until decoding is done.
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(read.text.data()),
                                            read.text.size());
  web::DecodeResult decoded = web::WebClient::Get().DecodePicture(bytes);
  if (!decoded.Ok()) {
    logging::Error(kTag, "In-house advert picture {} does not decode: {}", path.string(), decoded.error);
    return nullptr;
  }
  return std::make_shared<engine::Texture2D>(decoded.texture.width, decoded.texture.height,
                                             std::move(decoded.texture.rgba));
}

void ActiveInHouseAd::AddLoadedPicture(const std::string& fileName) {
  // The list is created with the first name, and a single picture is enough to mark the graphics
  // ready.
  if (!loadedGraphics) loadedGraphics.emplace();
  if (std::find(loadedGraphics->begin(), loadedGraphics->end(), fileName) == loadedGraphics->end())
    loadedGraphics->push_back(fileName);
  areGraphicsReady = true;
}

std::string ActiveInHouseAd::GetTargetUrl() const {
  if (!config) return {};
  std::string url = config->targetUrlAndroid;
  if (config->appendSourceGameToUrlAndroid) {
    std::string product = engine::Application::Current().productName;
    // "My Game" becomes "MyGame", as a space may not stand in a URL.
    std::erase(product, ' ');
    url += "&referrer=utm_source" + product;
  }
  return url;
}

std::filesystem::path ActiveInHouseAd::GetGraphicsRoot() const {
  return engine::Application::Current().PersistentDataPath() / GRAPHICS_PATH;
}

std::filesystem::path ActiveInHouseAd::GetPictureFolder() const {
  // Without a record this is the graphics root itself. The name is not checked here; CheckPictures
  // does that before it builds a path.
  return GetGraphicsRoot() / (config ? config->targetGameName : std::string());
}

std::filesystem::path ActiveInHouseAd::GetPicturePath(std::string_view fileName) const {
  return GetPictureFolder() / std::string(fileName);
}

}  // namespace orvane::gralmok
