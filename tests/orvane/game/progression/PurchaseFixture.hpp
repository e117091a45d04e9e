/*
 * Runs the game against a simulated store, a fake cloud and a recording report sink, so that a
 * test can move time on by hand and read what the player would see. PurchaseRun builds the world,
 * installs the fakes, creates the purchase managers and steps until the store is connected; the
 * test then buys, steps frames and ends cloud saves itself. Two runs share nothing but the folder,
 * so destroying one run and building another on the same folder plays a process that died and
 * started again.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/purchases/IAPPrefsSaveCacheManager.hpp"
#include "orvane/common/purchases/IAPWrapper.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/GralIAPConfig.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/GralIAPSaveManager.hpp"
#include "orvane/game/progression/GralSaveController.hpp"
#include "orvane/game/progression/IPurchaseCloud.hpp"
#include "orvane/game/progression/IPurchaseReports.hpp"
#include "orvane/game/progression/IPurchaseScreens.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/CustomInfoPopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/PurchaseScreens.hpp"
#include "orvane/game/ui/ResourcesReceivedPopup.hpp"
#include "orvane/game/ui/SimpleLoadingPopup.hpp"
#include "store/StoreClient.hpp"
#include "tests/orvane/game/progression/FakeCloud.hpp"

namespace orvane::gralmok {

// What the player sees of the purchase screens: the popups of the popup
// manager's template, which the run loads as the game does.
struct ShownPopups {
  // Needs the popup creator to exist, which PurchaseRun sees to by instantiating its template.
  PopupCreator& Creator() const { return *PopupCreator::Instance(); }
  const PopupNameMap& Map() const { return Creator().PopupMap(); }
  // The cast is unchecked: the installed screens must be a PurchaseScreens.
  PurchaseScreens& Screens() const { return *static_cast<PurchaseScreens*>(IPurchaseScreens::Current()); }
  template <class P = GralPopup>
  P* Find(std::string_view type) const {
    // Null when the popup is not a P. The helpers below dereference the result directly, so the
    // type passed to them must name a popup of the class they ask for.
    return dynamic_cast<P*>(Creator().GetPopupWithType(type));
  }
  bool Shown(std::string_view type) const { return Find(type)->isShown; }
  bool Loading() const { return Shown(Map().SimpleLoading()); }
  // Reads the text even while the popup is hidden; Loading() tells whether it is on screen.
  std::string LoadingText() const { return Find<SimpleLoadingPopup>(Map().SimpleLoading())->textField->text; }
  // The amount a resources notice shows.
  std::string Amount(std::string_view type) const {
    return Find<ResourcesReceivedPopup>(type)->resources->text;
  }
  bool AnyNoticeShown() const { return Shown(Map().GemsReceived()) || Shown(Map().PointsReceived()); }
  std::string Description(std::string_view type) const {
    return Find<CustomInfoPopup>(type)->descriptionField->text;
  }
  std::string OkCaption(std::string_view type) const {
    return Find<CustomInfoPopup>(type)->okButtonTextField->text;
  }
  // The OK caption is red when the player cannot pay.
  bool OkAffordable(std::string_view type) const {
    return Find<CustomInfoPopup>(type)->okButtonTextField->color != engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
  }
  void PressOk(std::string_view type) const { Find<CustomInfoPopup>(type)->okButton->Press(); }
};

// Writes each report as one line in call order, so a test can compare the whole log at once.
// Several arguments are left out of the lines, among them the cloud result of a failed save.
struct FakeReports : IPurchaseReports {
  void ReportIAPPressed(std::string_view gameID, std::string_view source, std::string_view, int,
                        bool isFirst) override {
    log.push_back("pressed " + std::string(gameID) + " " + std::string(source) + (isFirst ? " first" : ""));
  }
  void ReportShowShop(std::string_view source, std::string_view, int, bool isFirst) override {
    log.push_back("shop " + std::string(source) + (isFirst ? " first" : ""));
  }
  void ReportIAPSaveStarted(int attempts) override {
    log.push_back("saveStarted " + std::to_string(attempts));
  }
  void ReportIAPSaveSuccess(int attempts) override {
    log.push_back("saveSuccess " + std::to_string(attempts));
  }
  void ReportIAPSaveError(int attempts, const cloud::CloudResult&) override {
    log.push_back("saveError " + std::to_string(attempts));
  }
  void ReportIAPSaveFatalError(std::string_view, int, std::string_view, std::string_view) override {
    log.push_back("fatal");
  }
  int GetStatistic(std::string_view name, std::string_view holder, std::string_view list) override {
    // An unknown statistic is created here and reads as 0.
    return stats[Key(name, holder, list)];
  }
  int AddStatistic(std::string_view name, std::string_view holder, std::string_view list,
                   int amount) override {
    return stats[Key(name, holder, list)] += amount;
  }
  static std::string Key(std::string_view n, std::string_view h, std::string_view l) {
    return std::string(h) + "/" + std::string(l) + "/" + std::string(n);
  }

  std::vector<std::string> log;
  std::map<std::string, int> stats;
};

// One run of the game with the simulated store on `folder` and the stored
// settings in `folder`/prefs.db, so a second run finds what the first left.
// `cloudStarted` false: the cloud start (and with it the save) is still to
// come when the store connects; the test ends it with cloud.OnStartSuccess.
class PurchaseRun {
 public:
  static constexpr const char* kSceneName = "Empty";
  explicit PurchaseRun(const std::filesystem::path& folder, bool cloudStarted = true) : scope_(world_) {
    // Set before the first step, because the frames stepped below already run the start.
    cloud.connectedOnStart = cloudStarted;
    engine::StoredSettingsDef prefs;
    prefs.path = (folder / "prefs.db").string();
    world_.EmplaceService<engine::StoredSettings>(prefs);
    store::StoreDef def;
    def.dataFolder = folder;
    store_ = &world_.EmplaceService<store::StoreClient>(def);
    // With frames of 0.1 s, the 3 frames below cover the connection, and 8 frames after a purchase
    // (0.8 s) cover the store's answer at 0.5 s.
    store_->Settings().connectDelaySeconds = 0.1f;
    store_->Settings().responseDelaySeconds = 0.5f;
    // The fakes go in before the template and the managers are created, so those find them from
    // their first call on.
    IPurchaseCloud::Install(&cloud);
    IPurchaseReports::Install(&reports);
    // Purchases are recorded with the scene they were made in.
    engine::Scenes::Current().Load(kSceneName);
    world_.Step(0.1f);
    popups_ = engine::InstantiateTemplate("UI/PopupCreator");
    mediator = GralIAPMediator::Instance();
    saveManager = GralIAPSaveManager::Instance();
    saveController = GralSaveController::Instance();
    // Called just to create the wrapper. The mediator and the save manager exist by then, so they
    // are there when the store connects and hands over unfinished payments.
    common::IAPWrapper::Instance();
    Frames(3);  // started and connected
  }
  // The globals are cleared while the fakes are still alive. No save is finished here, so whatever
  // was open stays open for the next run.
  ~PurchaseRun() {
    IPurchaseCloud::Install(nullptr);
    IPurchaseReports::Install(nullptr);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.1f);
  }
  PlayerRPGController& Player() { return PlayerSaveManager::Instance()->GetMainPlayerRPGController(); }
  int Gems() { return Player().GetCurrencyValue("gems"); }
  GralIAPConfig& Config() { return GameConfigManager::Instance()->Get<GralIAPConfig>(); }
  // Points into the current save holder, so fetch it again after RecreateSaveInstance, which
  // destroys the old one.
  common::PurchaseData& Records() { return PlayerSaveManager::Instance()->SaveHolder()->PurchaseData(); }
  static bool Pending() { return common::IAPPrefsSaveCacheManager::IsIAPStoredToSave(); }
  // Whether the store counts the transaction delivered (it hands it over
  // again at the next start until then).
  bool Delivered(const std::string& transactionID) {
    // A transaction the store does not know counts as not delivered.
    const store::Transaction* t = store_->Transactions().Find(transactionID);
    return t && t->delivered;
  }
  engine::World& World() { return world_; }
  store::StoreClient& Store() { return *store_; }

  // The fakes are declared before world_, so they are destroyed after it; scope_ needs world_ and
  // therefore follows it.
  FakeCloud cloud;
  ShownPopups screens;
  FakeReports reports;
  GralIAPMediator* mediator = nullptr;
  GralIAPSaveManager* saveManager = nullptr;
  GralSaveController* saveController = nullptr;

 private:
  engine::World world_;
  engine::World::Scope scope_;
  store::StoreClient* store_ = nullptr;
  engine::Object* popups_ = nullptr;
};

// A fresh folder for one test's runs.
inline std::filesystem::path PurchaseTestFolder() {
  // The path depends on the running test alone, so a second call in the same test wipes the first
  // folder. Take it once and pass it on when several runs must share it. Outside a test there is
  // no test info to read.
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("orv-purchases-" + std::string(info->test_suite_name()) + "-" + info->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace orvane::gralmok
