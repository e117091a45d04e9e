#pragma once
// A phone that runs the shipped game as the program does (settings on disk,
// embedded services), driven frame by frame from a test, and the folder
// where it keeps its files from one start to the next.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/gralmok/ClientApp.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/currencies/PurchaseData.hpp"
#include "orvane/common/purchases/IAPWrapper.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/GralIAPConfig.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace gralmok::phone {

namespace fs = std::filesystem;

constexpr int kFrameRate = 30;
constexpr int kPackGems = 100;  // the first shop slot's reward

// The session goes on past the menu into a room; the player there neither
// fights nor levels up, so no gems come from anywhere but purchases.
inline Options PhoneOptions(const std::string& profile = "default") {
  Options o;
  o.profile = profile;
  o.frameRate = kFrameRate;
  o.roomSeconds = 1e9;
  o.autoplayBot = false;
  return o;
}
inline ClientHost QuietPlayer() {
  ClientHost host;
  host.roomDoings = false;
  return host;
}

// The phones' data folder, its files kept from one start to the next.
class PhoneHome {
 public:
  explicit PhoneHome(const std::string& name)
      : path_(fs::temp_directory_path() / ("gralmok-purchase-" + std::to_string(getpid()) + "-" + name)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
    setenv("ORV_DATA_HOME", path_.c_str(), 1);
  }
  ~PhoneHome() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

template <class F>
auto In(ClientApp& app, F&& f) {
  engine::World::Scope scope(app.World());
  return f();
}

inline bool StepUntil(ClientApp& app, const std::function<bool()>& done, double seconds) {
  for (double t = 0.0; t < seconds; t += 1.0 / kFrameRate) {
    app.Frame();
    if (done()) return true;
  }
  return false;
}
inline void StepSeconds(ClientApp& app, double seconds) {
  StepUntil(
      app, [] { return false; }, seconds);
}
inline bool MenuReached(const ClientApp& app) {
  const SessionDriver* s = app.Session();
  return s && !s->Failed() && s->NextStage() > SessionDriver::Stage::Menu;
}
// Past the menu with the store connected: the shop can sell.
inline bool ShopOpen(ClientApp& app) {
  return MenuReached(app) && In(app, [] {
           return orvane::common::IAPWrapper::hasInstance() &&
                  orvane::common::IAPWrapper::Instance()->IsInitialized();
         });
}
// In the room, the gameplay started.
inline bool Playing(const ClientApp& app) {
  const SessionDriver* s = app.Session();
  return s && !s->Failed() && s->NextStage() == SessionDriver::Stage::RoomLeft;
}

// In the phone's world.
inline int Gems() {
  return orvane::gralmok::PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetCurrencyValue(
      "gems");
}
inline orvane::common::PurchaseData& Records() {
  return orvane::gralmok::PlayerSaveManager::Instance()->SaveHolder()->PurchaseData();
}
// The player presses the first shop slot; false when the purchase is refused.
inline bool BuyFirstPack() {
  const auto& config = orvane::gralmok::GameConfigManager::Instance()->Get<orvane::gralmok::GralIAPConfig>();
  return orvane::gralmok::GralIAPMediator::Instance()->Purchase(config.Slot1(), "shop");
}

}  // namespace gralmok::phone
