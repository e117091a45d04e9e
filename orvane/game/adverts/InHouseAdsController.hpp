#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Texture2D.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/adverts/ActiveInHouseAd.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfig.hpp"
#include "orvane/game/adverts/InHouseAdsParsableConfig.hpp"

namespace orvane::cloud {
class CloudConditionChecker;
}

namespace orvane::gralmok {

class GlobalInHouseAdConfigParser;
class InHouseAdDownloadController;

// Runs the game's own adverts for the maker's other games: fetches their
// document, reads it, builds the rotation of adverts this game may show and
// within their limits, waits a few seconds for their pictures, says when it
// is ready, chooses the advert of a display, counts displays and clicks in
// the player save and opens the promoted game's page on a click. Times are
// seconds of the application clock. Kept across scene loads (it sits in
// "Services"), as the adverts are shown in the scenes that follow.
class InHouseAdsController : public common::SingletonBehaviour<InHouseAdsController> {
 public:
  static constexpr double kPictureWaitSeconds = 5.0;
  static constexpr double kPictureCheckInterval = 0.5;

  // Fetches and reads the document (nothing while in-house adverts are off).
  void ReadConfig();
  void OnConfigDownloadSuccess(const std::string& text);
  void OnConfigDownloadError();
  // Rebuilds the rotation from the configuration asset.
  void ParseConfigs();
  engine::Routine CheckIfAnyAdLoaded();
  bool IsAnyAdLoaded();
  void MarkConfigLoaded(bool stopCheck);

  // Whether an in-house advert may show now; on true `activeAd` is the one.
  bool CanShowInHouseAd(bool onlyAggressive, double lastRegularAdTime);
  bool IsAdReadyToDisplay(bool onlyAggressive, std::shared_ptr<ActiveInHouseAd>& advert);
  float GetActiveDisplayProbabilityOverRegularAds() const;
  std::shared_ptr<engine::Texture2D> GetActiveAdTexture();
  // Counts a display of `activeAd`; answers whether it counts as an
  // interstitial for the regular schedule.
  bool AdDisplayedAndGetIfSaveAsAds();
  void AdClicked();
  // Puts `activeAd` back into the rotation, or drops it at a limit.
  void AdClosed(bool forgetActive);
  double LastShownTime() const { return lastShownTime; }

#ifndef NDEBUG
  // Development only: the asset as document text (kept, and written to the
  // development copy), and that text read back into the asset.
  void SaveConfig();
  void LoadConfig();
#endif

  InHouseAdsParsableConfig& LocalConfig();
  GlobalInHouseAdConfig& GlobalConfig();
  GlobalInHouseAdConfigParser& Parser();
  InHouseAdDownloadController& DownloadController();
  cloud::CloudConditionChecker* Checker();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isConfigReady = false;
  bool isConfigLoading = false;
  double loadCheckStartTime = 0;
  double lastLoadCheckTime = 0;
  double lastShownTime = 0;
  bool adWasShown = false;
  std::vector<std::shared_ptr<ActiveInHouseAd>> activeAds;
  std::shared_ptr<ActiveInHouseAd> activeAd;
  std::string tempConfig;

  engine::Callbacks<> OnConfigLoadedAndParsed;
  // Target game, advert id, first time for this player.
  engine::Callbacks<const std::string&, const std::string&, bool> OnAdDisplayed;
  engine::Callbacks<const std::string&, const std::string&, bool> OnAdClicked;

  // Under the persistent data folder.
  static constexpr const char* kDevelopmentCopy = "InHouseAds/GlobalInHouseAdConfig.txt";

  ENGINE_FIELDS(InHouseAdsController)

 private:
  double Now() const;
  void SubscribeDownload();
  void UnsubscribeDownload();
  void ListenToErrorHandler();

  InHouseAdsParsableConfig* localConfig_ = nullptr;
  GlobalInHouseAdConfig* globalConfig_ = nullptr;
  InHouseAdsParsableConfig fallbackLocal_;
  GlobalInHouseAdConfig fallbackGlobal_;
  engine::Ref<cloud::CloudConditionChecker> checker_;
  bool checkerLooked_ = false;
  engine::CallbackId downloadedId_ = 0;
  engine::CallbackId failedId_ = 0;
  engine::CallbackId reloadId_ = 0;
};

}  // namespace orvane::gralmok
