/*
 * Runs the in-house adverts from document to click. ReadConfig starts the download, whose success
 * callback imports the text and calls ParseConfigs to build the sorted rotation; the rotation is
 * announced at once or by a routine that waits for a first picture. CanShowInHouseAd then picks an
 * advert and stores it in activeAd, on which the texture, display, click and close methods all
 * work, so it has to succeed before they have any effect. AdClosed reorders the rotation for the
 * next choice.
 */
#include "orvane/game/adverts/InHouseAdsController.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Files.hpp"
#include "engine/render/Application.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"
#include "orvane/common/core/DUZerer.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfigParser.hpp"
#include "orvane/game/adverts/HeldConfig.hpp"
#include "orvane/game/adverts/InHouseAdDownloadController.hpp"
#include "orvane/game/adverts/InHouseAdEligibility.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/progression/ISaveTriggerSources.hpp"
#include "web/WebClient.hpp"

namespace orvane::gralmok {
namespace {

constexpr std::string_view kAdsTag = "ads";
using common::DUZerer;

int PriorityOf(const ActiveInHouseAd& ad) { return static_cast<int>(ad.config->priority); }

}  // namespace

ENGINE_COMPONENT(InHouseAdsController);
ENGINE_TYPE(InHouseAdsController);
ENGINE_METHOD(InHouseAdsController, CheckIfAnyAdLoaded);

double InHouseAdsController::Now() const { return GetWorld().GetTime().realtimeSinceStartup; }

// Called for their side effect: both getters add their component when the object lacks it, so the
// two exist before the first read.
void InHouseAdsController::OnCreate() {
  Parser();
  DownloadController();
}

void InHouseAdsController::OnEnable() { ListenToErrorHandler(); }

void InHouseAdsController::OnDisable() {
  UnsubscribeDownload();
  if (reloadId_ != 0 && GralCloudErrorHandler::hasInstance())
    GralCloudErrorHandler::Instance()->inHouseAdsReload.Remove(reloadId_);
  // Back to 0 even when the handler is already gone, so that the next OnEnable can register again.
  reloadId_ = 0;
}

// The cloud error handler asks for a new read after a successful retry.
void InHouseAdsController::ListenToErrorHandler() {
  // A non-zero id means already registered, so the calls from OnEnable and ReadConfig together add
  // one listener. The second call matters when the handler did not exist yet at OnEnable.
  if (reloadId_ != 0 || !GralCloudErrorHandler::hasInstance()) return;
  reloadId_ =
      GralCloudErrorHandler::Instance()->inHouseAdsReload.Add(this, &InHouseAdsController::ReadConfig);
}

InHouseAdsParsableConfig& InHouseAdsController::LocalConfig() {
  return HeldConfig(localConfig_, fallbackLocal_);
}

GlobalInHouseAdConfig& InHouseAdsController::GlobalConfig() {
  return HeldConfig(globalConfig_, fallbackGlobal_);
}

GlobalInHouseAdConfigParser& InHouseAdsController::Parser() {
  GlobalInHouseAdConfigParser* parser = GetComponent<GlobalInHouseAdConfigParser>();
  return parser ? *parser : *GetObject().AddComponent<GlobalInHouseAdConfigParser>();
}

InHouseAdDownloadController& InHouseAdsController::DownloadController() {
  InHouseAdDownloadController* downloads = GetComponent<InHouseAdDownloadController>();
  if (!downloads) downloads = GetObject().AddComponent<InHouseAdDownloadController>();
  // Set on each call, so the downloader works with the same configuration object as this
  // controller.
  downloads->globalConfig = &GlobalConfig();
  return *downloads;
}

cloud::CloudConditionChecker* InHouseAdsController::Checker() {
  if (!checker_.Get())
    checker_ = engine::Ref<cloud::CloudConditionChecker>(engine::FindFirst<cloud::CloudConditionChecker>());
  return checker_.Get();
}

void InHouseAdsController::SubscribeDownload() {
  InHouseAdDownloadController& downloads = DownloadController();
  // An id of 0 means not subscribed. A second ReadConfig before the first answer therefore adds no
  // second listener, which would parse the same document twice.
  if (downloadedId_ == 0)
    downloadedId_ = downloads.OnConfigDownloaded.Add(this, &InHouseAdsController::OnConfigDownloadSuccess);
  if (failedId_ == 0)
    failedId_ = downloads.OnConfigDownloadFailed.Add(this, &InHouseAdsController::OnConfigDownloadError);
}

void InHouseAdsController::UnsubscribeDownload() {
  // Looked up directly and not through DownloadController(), which would add a component just to
  // unsubscribe from it, even while this object is being disabled.
  if (InHouseAdDownloadController* downloads = GetComponent<InHouseAdDownloadController>()) {
    downloads->OnConfigDownloaded.Remove(downloadedId_);
    downloads->OnConfigDownloadFailed.Remove(failedId_);
  }
  downloadedId_ = failedId_ = 0;
}

void InHouseAdsController::ReadConfig() {
  logging::Info(kAdsTag, "InHouseAdsController.ReadConfig");
  ListenToErrorHandler();
  if (!LocalConfig().adsEnabled) return;
  // The picture wait of an earlier read may still be running; left alone, it could announce the
  // old rotation while the new document is on its way.
  if (isConfigLoading) StopRoutine("CheckIfAnyAdLoaded");
  SubscribeDownload();
  // During a reload over a ready rotation the flags stay as they are, so adverts can still show
  // until the answer comes.
  if (!isConfigReady) isConfigLoading = true;
  DownloadController().LoadConfig(LocalConfig().configUrl);
}

void InHouseAdsController::OnConfigDownloadSuccess(const std::string& text) {
  UnsubscribeDownload();
  // The document comes from outside: one that does not read whole counts as
  // a failed download, and the adverts stay as the last good one left them.
  const common::DocumentReadResult read = Parser().ImportCustomData(GlobalConfig(), text);
  if (!read.Ok()) {
    logging::Error(kAdsTag, "In-house advert document not taken: {}", read.firstError);
    OnConfigDownloadError();
    return;
  }
  ParseConfigs();
}

// Clearing isConfigReady makes CanShowInHouseAd refuse until a later read is marked loaded; the
// rotation itself is not touched here.
void InHouseAdsController::OnConfigDownloadError() {
  isConfigReady = false;
  isConfigLoading = false;
  UnsubscribeDownload();
}

void InHouseAdsController::ParseConfigs() {
  // Has to come before the loop: the new adverts look for their pictures there, and stopping
  // afterwards could cancel their own downloads.
  DownloadController().StopAllDownloads();
  activeAds.clear();
  // The records of the last rotation are gone with the last document.
  activeAd.reset();
  if (!LocalConfig().adsEnabled) return;
  const std::string& gameId = engine::Application::Current().identifier;
  for (InHouseAdConfig& record : GlobalConfig().inHouseAds) {
    if (!InHouseAdEligibility::IsAdEnabledForThisGame(record, gameId)) continue;
    auto advert = std::make_shared<ActiveInHouseAd>(record, &DownloadController());
    // Reloads the counters and looks for the pictures.
    if (!advert->CanBeDisplayed()) continue;
    activeAds.push_back(advert);
  }
  // Stable, so adverts of equal priority keep their document order: priorities 3, 0, 3 become 0,
  // then the first 3, then the second 3.
  std::stable_sort(activeAds.begin(), activeAds.end(),
                   [](const auto& a, const auto& b) { return PriorityOf(*a) < PriorityOf(*b); });
  if (IsAnyAdLoaded()) {
    MarkConfigLoaded(false);
    return;
  }
  // Both stamps must be set before the routine starts, as it measures its time limit and its check
  // interval from them.
  loadCheckStartTime = lastLoadCheckTime = Now();
  StartRoutine("CheckIfAnyAdLoaded");
}

bool InHouseAdsController::IsAnyAdLoaded() {
  if (!LocalConfig().adsEnabled) return false;
  // An empty rotation has no picture to wait for, so it counts as loaded and the configuration
  // becomes ready with 0 adverts.
  if (activeAds.empty()) return true;
  return std::any_of(activeAds.begin(), activeAds.end(), [](const auto& ad) { return ad->areGraphicsReady; });
}

void InHouseAdsController::MarkConfigLoaded(bool stopCheck) {
  isConfigReady = true;
  isConfigLoading = false;
  if (stopCheck) StopRoutine("CheckIfAnyAdLoaded");
  logging::Info(kAdsTag, "In-house adverts ready: {} in the rotation", activeAds.size());
  OnConfigLoadedAndParsed.Invoke();
}

engine::Routine InHouseAdsController::CheckIfAnyAdLoaded() {
  for (;;) {
    const double now = Now();
    if (now >= loadCheckStartTime + kPictureWaitSeconds) {
      logging::Warn(kAdsTag, "In-house adverts: no picture arrived within {} s", kPictureWaitSeconds);
      co_return;
    }
    if (now > lastLoadCheckTime + kPictureCheckInterval) {
      lastLoadCheckTime = now;
      if (IsAnyAdLoaded()) {
        // Not through MarkConfigLoaded(true): a routine does not stop itself.
        MarkConfigLoaded(false);
        co_return;
      }
    }
    co_await engine::WaitFrame{};
  }
}

bool InHouseAdsController::CanShowInHouseAd(bool onlyAggressive, double lastRegularAdTime) {
  DUZerer::NonProductionLog("CanShowInHouseAd time: " + std::to_string(lastRegularAdTime));
  if (!isConfigReady || !LocalConfig().adsEnabled) return false;
  // Only the first suitable advert is timed. If it still has to wait, the answer is false and the
  // adverts behind it are not tried.
  std::shared_ptr<ActiveInHouseAd> candidate;
  if (!IsAdReadyToDisplay(onlyAggressive, candidate)) return false;
  DUZerer::NonProductionLog("CanShowInHouseAd2");
  const double now = Now();
  const InHouseAdConfig& record = *candidate->config;
  // Before the first display lastShownTime is 0, so timeFromAppLaunch counts from the clock's
  // start. Later the gap between displays applies: shown at 100 s with a gap of 60, the next
  // display is possible only after 160 s.
  const double wait = adWasShown ? record.timeBetweenDisplays : record.timeFromAppLaunch;
  if (!(lastShownTime < now - wait)) return false;
  DUZerer::NonProductionLog("CanShowInHouseAd3");
  // A lastRegularAdTime of 0 stands for no regular advert so far and skips this test.
  if (lastRegularAdTime != 0 && !(now - record.timeFromRegularInterstitial > lastRegularAdTime)) return false;
  DUZerer::NonProductionLog("CanShowInHouseAd4");
  // Replaced only when every test has passed; a refusal leaves the former activeAd in place.
  activeAd = candidate;
  return true;
}

// Takes the first match in rotation order, which is how priority and the moves made by AdClosed
// take effect. On false `advert` is a blank object and not null, so callers must go by the return
// value.
bool InHouseAdsController::IsAdReadyToDisplay(bool onlyAggressive, std::shared_ptr<ActiveInHouseAd>& advert) {
  advert = std::make_shared<ActiveInHouseAd>();
  if (!LocalConfig().adsEnabled) return false;
  for (const std::shared_ptr<ActiveInHouseAd>& ad : activeAds) {
    if (!ad->areGraphicsReady) continue;
    if (onlyAggressive && !ad->config->allowAggresiveLocation) continue;
    if (!InHouseAdEligibility::IsAdEnabledForThisPlayer(*ad->config, Checker())) continue;
    advert = ad;
    return true;
  }
  return false;
}

float InHouseAdsController::GetActiveDisplayProbabilityOverRegularAds() const {
  return activeAd && activeAd->config ? activeAd->config->displayProbalilityOverRegularAds : 0.0f;
}

std::shared_ptr<engine::Texture2D> InHouseAdsController::GetActiveAdTexture() {
  return activeAd ? activeAd->GetCurrentPicture() : nullptr;
}

bool InHouseAdsController::AdDisplayedAndGetIfSaveAsAds() {
  if (!activeAd || !activeAd->config) return false;
  const InHouseAdConfig& record = *activeAd->config;
  const bool saveAsInterstitial = record.saveTimeAsInterstitial;
  adWasShown = true;
  // Read before CountDisplay raises the counter; afterwards no display would look like the first.
  const bool first = activeAd->displayData.displayCount < 1;
  OnAdDisplayed.Invoke(record.targetGameName, record.iD, first);
  if (ISaveTriggerSources* sources = ISaveTriggerSources::Current())
    sources->InHouseAdDisplayed.Invoke(record.targetGameName, record.iD, first);
  activeAd->CountDisplay();
  lastShownTime = Now();
  return saveAsInterstitial;
}

void InHouseAdsController::AdClicked() {
  if (!activeAd || !activeAd->config) return;
  const std::string url = activeAd->GetTargetUrl();
  logging::Info(kAdsTag, "AdClicked: {}", url);
  const InHouseAdConfig& record = *activeAd->config;
  const bool first = activeAd->displayData.clickedCount < 1;
  OnAdClicked.Invoke(record.targetGameName, record.iD, first);
  if (ISaveTriggerSources* sources = ISaveTriggerSources::Current())
    sources->InHouseAdClicked.Invoke(record.targetGameName, record.iD, first);
  activeAd->CountClick();
  // Reorders or drops the advert but keeps activeAd, so GetActiveAdTexture can still answer while
  // the advert is on screen.
  AdClosed(false);
  logging::Info(kAdsTag, "AdClicked2: {}", url);
  if (!url.empty()) web::WebClient::Get().OpenUrl(url);
}

void InHouseAdsController::AdClosed(bool forgetActive) {
  if (!activeAd) return;
  // Not found when an earlier AdClosed(false) dropped the advert but kept it as activeAd; hence
  // the tests against end() before each erase.
  const auto at = std::find(activeAds.begin(), activeAds.end(), activeAd);
  if (!activeAd->CanBeDisplayed()) {
    // Out until the next document is read.
    if (activeAd->config) activeAd->config->isEnabled = false;
    if (at != activeAds.end()) activeAds.erase(at);
  } else if (activeAds.size() >= 2 && at != activeAds.end()) {
    const std::shared_ptr<ActiveInHouseAd> ad = activeAd;
    // Moved to the very end, so adverts of lower priority get their turn before it shows again.
    if (ad->config->allowMixingInterstitialWithLowerPriority) {
      activeAds.erase(at);
      activeAds.push_back(ad);
    } else {
      // Directly behind the first advert of its priority (behind its
      // successor when it is that first advert itself).
      std::size_t p = 0;
      while (p < activeAds.size() && PriorityOf(*activeAds[p]) < PriorityOf(*ad)) ++p;
      // With A, B and C all of priority 0, closing A gives p = 0; erasing leaves B, C and
      // inserting at 1 gives B, A, C.
      activeAds.erase(at);
      // The cap matters for the last advert: with priorities 0 and 3, closing the second gives p =
      // 1, and p + 1 = 2 lies past the one element left, so it goes in at 1.
      const std::size_t insertAt = std::min(p + 1, activeAds.size());
      activeAds.insert(activeAds.begin() + static_cast<std::ptrdiff_t>(insertAt), ad);
    }
  }
  if (forgetActive) activeAd.reset();
}

#ifndef NDEBUG
void InHouseAdsController::SaveConfig() {
  // Kept in memory before anything is written, so LoadConfig can read it back even when the file
  // could not be saved.
  tempConfig = Parser().ExportCustomData(GlobalConfig());
  const std::filesystem::path file = engine::Application::Current().PersistentDataPath() / kDevelopmentCopy;
  engine::FileStatus written = engine::Files::CreateFolders(file.parent_path());
  if (written.Ok()) written = engine::Files::WriteAtomically(file, tempConfig);
  if (!written.Ok()) logging::Error(kAdsTag, "{}", written.error);
  DUZerer::NonProductionLog("ParsedConfig:" + tempConfig);
}

// Reads the text in memory, not the file, and leaves the rotation as it is; ParseConfigs has to
// run for the change to reach it.
void InHouseAdsController::LoadConfig() { Parser().ImportCustomData(GlobalConfig(), tempConfig); }
#endif

}  // namespace orvane::gralmok
