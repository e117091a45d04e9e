#pragma once
// A world with the in-house adverts controller, a save, a temporary
// persistent data folder and a loopback server for the document and the
// pictures, on the virtual clock.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Application.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfigParser.hpp"
#include "orvane/game/adverts/InHouseAdDownloadController.hpp"
#include "orvane/game/adverts/InHouseAdsController.hpp"
#include "orvane/game/progression/PlayerSaveHolder.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "tests/platform/engine/data/TestFiles.hpp"
#include "tests/platform/web/LoopbackHttpServer.hpp"
#include "web/WebClient.hpp"

namespace orvane::gralmok::test {

// A 2×1 PNG (red, green).
inline std::string TinyPng() {
  static const unsigned char bytes[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
      0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8,
      0xcf, 0xc0, 0xf0, 0x1f, 0x04, 0x01, 0x10, 0xf8, 0x03, 0xfd, 0x53, 0xfd, 0x8f, 0x19, 0x00,
      0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The document's fields for one advert; the tests change what they need.
struct AdSpec {
  std::string game = "Fox";
  std::string id = "a";
  int priority = 3;
  std::vector<std::string> pictures = {"a.png"};
  bool mixing = false;
  float timeFromAppLaunch = 0, timeBetweenDisplays = 0, timeFromRegularInterstitial = 0;
  float probability = 1;
  bool saveAsInterstitial = true;
  int maxDisplays = 100, maxClicksAd = 100, maxClicksGame = 100;
  std::string url = "https://play.example/fox";
  bool appendSource = false;
};

inline InHouseAdConfig Record(const AdSpec& s) {
  InHouseAdConfig ad;
  ad.targetGameName = s.game;
  ad.iD = s.id;
  ad.priority = static_cast<InHouseAdPriority>(s.priority);
  ad.isEnabled = true;
  ad.allowMixingInterstitialWithLowerPriority = s.mixing;
  ad.showFreeUsers = ad.showPaidUsers = true;
  ad.targetUrlAndroid = s.url;
  ad.appendSourceGameToUrlAndroid = s.appendSource;
  ad.timeFromAppLaunch = s.timeFromAppLaunch;
  ad.timeBetweenDisplays = s.timeBetweenDisplays;
  ad.timeFromRegularInterstitial = s.timeFromRegularInterstitial;
  ad.displayProbalilityOverRegularAds = s.probability;
  ad.saveTimeAsInterstitial = s.saveAsInterstitial;
  ad.maxDisplayCount = s.maxDisplays;
  ad.maxClickedCountThisAd = s.maxClicksAd;
  ad.maxClickedCountThisGame = s.maxClicksGame;
  ad.pictureFilenames = s.pictures;
  return ad;
}

// Serves "/doc.json" and "/graphics/<game>/<file>" from what the test put
// in; counts the requests per path; "hold" makes picture answers wait.
class AdServer {
 public:
  AdServer() {
    httplib::Server& server = http_.Server();
    server.Get("/doc.json", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      ++hits_[req.path];
      if (documentStatus_ != 200) {
        res.status = documentStatus_;
        return;
      }
      res.set_content(document_, "application/json");
    });
    server.Get(R"(/graphics/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      bool hold = false;
      {
        std::lock_guard lock(mutex_);
        ++hits_[req.path];
        hold = hold_;
      }
      if (hold) http_.WaitForRelease(std::chrono::seconds(10));
      std::lock_guard lock(mutex_);
      const auto it = files_.find(req.matches[1]);
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "image/png");
    });
    http_.Start();
  }
  std::string Url(std::string_view path) const { return http_.Url(path); }
  void SetDocument(std::string text, int status = 200) {
    std::lock_guard lock(mutex_);
    document_ = std::move(text);
    documentStatus_ = status;
  }
  void SetFile(const std::string& gameAndName, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[gameAndName] = std::move(bytes);
  }
  void Hold() {
    std::lock_guard lock(mutex_);
    hold_ = true;
  }
  void Release() { http_.Release(); }
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }
  int PictureHits() {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& [path, count] : hits_) n += path.starts_with("/graphics/") ? count : 0;
    return n;
  }

 private:
  std::mutex mutex_;
  std::string document_;
  int documentStatus_ = 200;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> hits_;
  bool hold_ = false;
  // Last, so it stops before the files its handlers read go.
  web::test::LoopbackHttpServer http_;
};

class InHouseAdsFixture : public ::testing::Test {
 protected:
  InHouseAdsFixture() {
    engine::Application::Current().SetPersistentDataPath(data_.Root());
    common::CommonDataHolder::Instance()->SetSave(save_, "Configs/Common/CommonSaveHolder");
    controller_ = InHouseAdsController::Instance();
    controller_->LocalConfig().adsEnabled = true;
    controller_->LocalConfig().configUrl = server_.Url("/doc.json");
    controller_->GlobalConfig().graphicsUrl = server_.Url("/graphics");
    controller_->OnConfigLoadedAndParsed.Add([this] { ++readySignals_; });
    controller_->OnAdDisplayed.Add([this](const std::string& g, const std::string& id, bool first) {
      displayed_.push_back(g + "/" + id + (first ? " first" : ""));
    });
    controller_->OnAdClicked.Add([this](const std::string& g, const std::string& id, bool first) {
      clicked_.push_back(g + "/" + id + (first ? " first" : ""));
    });
    // An advert needs the clock past its time from launch, 0 at least.
    Run(1.0);
  }

  // The document of these adverts, as the writer writes it.
  std::string Document(const std::vector<AdSpec>& specs) {
    GlobalInHouseAdConfig asset;
    asset.graphicsUrl = server_.Url("/graphics");
    for (const AdSpec& s : specs) asset.inHouseAds.push_back(Record(s));
    return controller_->Parser().ExportCustomData(asset);
  }
  // Pictures already on the device.
  void PutPicture(const std::string& game, const std::string& name, const std::string& bytes = TinyPng()) {
    data_.Write("AdsGraphics/" + game + "/" + name, bytes);
  }
  std::filesystem::path PicturePath(const std::string& game, const std::string& name) const {
    return data_.Root() / "AdsGraphics" / game / name;
  }
  // The adverts straight into the asset, then the rotation built.
  void Rotation(const std::vector<AdSpec>& specs) {
    controller_->GlobalConfig().inHouseAds.clear();
    for (const AdSpec& s : specs) {
      controller_->GlobalConfig().inHouseAds.push_back(Record(s));
      for (const std::string& picture : s.pictures) PutPicture(s.game, picture);
    }
    controller_->ParseConfigs();
  }
  std::string Order() const {
    std::string ids;
    for (const auto& ad : controller_->activeAds) ids += ad->config->iD;
    return ids;
  }

  // Frames without game time until `done` (real time passes for the
  // loopback transfers); bounded, in case of a fault.
  void StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      world_.Step(0.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Until every download has ended and been handled.
  void Settle() {
    StepUntil([this] {
      return web::WebClient::Get().PendingCount() == 0 &&
             controller_->DownloadController().RunningDownloads() == 0;
    });
  }
  // Until the document is read and `pictures` picture downloads are under way.
  void UntilPicturesRequested(std::size_t pictures) {
    StepUntil([&] {
      return server_.Hits("/doc.json") > 0 &&
             controller_->DownloadController().RunningDownloads() == pictures;
    });
  }
  // Virtual seconds in steps of a quarter, which add up exactly.
  void Run(double seconds) {
    const double end = world_.GetTime().realtimeSinceStartup + seconds;
    while (world_.GetTime().realtimeSinceStartup + 0.25 <= end) world_.Step(0.25f);
    const double rest = end - world_.GetTime().realtimeSinceStartup;
    if (rest > 0) world_.Step(static_cast<float>(rest));
  }
  double Now() { return world_.GetTime().realtimeSinceStartup; }
  // One display of whatever the controller chooses, closed.
  std::string ShowAndClose(double lastRegular = 0) {
    if (!controller_->CanShowInHouseAd(false, lastRegular)) return "-";
    const std::string id = controller_->activeAd->config->iD;
    controller_->AdDisplayedAndGetIfSaveAsAds();
    controller_->AdClosed(true);
    Run(0.25);
    return id;
  }
  // The data holder's working copy of the save.
  PlayerSaveHolder& Save() { return *PlayerSaveManager::Instance()->SaveHolder(); }
  common::UniversalStatisticsStorage& Stats() { return Save().InhouseAdsDisplayStatistics(); }

  engine::test::TempDataDir data_;
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  std::shared_ptr<PlayerSaveHolder> save_ = std::make_shared<PlayerSaveHolder>();
  InHouseAdsController* controller_ = nullptr;
  int readySignals_ = 0;
  std::vector<std::string> displayed_;
  std::vector<std::string> clicked_;
  // Last, so it stops first and releases any handler a worker still waits on.
  AdServer server_;
};

}  // namespace orvane::gralmok::test
