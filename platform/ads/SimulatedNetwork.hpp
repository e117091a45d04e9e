#pragma once
// The advert network both packages simulate: an interstitial is loaded (it
// fills at the fill rate), shown, maybe clicked, and closed after a while.
// Every notification runs on the main thread while the world delivers
// messages, never inside the call that caused it.
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsSettings.hpp"
#include "engine/core/World.hpp"

namespace ads {

class SimulatedNetwork {
 public:
  struct Events {
    std::function<void()> loaded;
    std::function<void(const std::string& reason)> loadFailed;
    std::function<void()> shown;
    std::function<void()> clicked;
    std::function<void()> closed;
    std::function<void(const std::string& reason)> showFailed;
  };

  // `selfLoading` networks load on initialisation, after each display and
  // (after retrySeconds) after a failed load.
  SimulatedNetwork(std::string name, AdNetworkSettings settings, std::uint64_t seed, bool selfLoading);
  ~SimulatedNetwork();
  SimulatedNetwork(const SimulatedNetwork&) = delete;
  SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

  // False (logged) for an empty app key; the network then stays off.
  bool Initialize(std::string_view appKey);
  bool Initialized() const { return initialized_; }
  const std::string& AppKey() const { return appKey_; }

  void Load();  // nothing while a load runs, an advert is ready or shown
  bool IsReady() const { return state_ == State::Ready; }
  bool IsShowing() const { return state_ == State::Showing; }
  // False when nothing is ready: showFailed follows.
  bool Show();

  // Test hook: the fill of the next loads, in order, before the fill rate decides.
  void ScriptLoads(std::vector<bool> fills) { scripted_.assign(fills.begin(), fills.end()); }
  AdNetworkSettings& Settings() { return settings_; }
  const std::string& Name() const { return name_; }

  Events events;

 private:
  enum class State { Idle, Loading, Ready, Showing };
  enum class Kind { LoadDone, Shown, Clicked, Closed, ShowFailed, Retry };
  struct Timed {
    double due;
    Kind kind;
    bool fill = false;
    std::string reason;
  };
  void At(double due, Kind kind, bool fill = false, std::string reason = {});
  void Deliver();
  void Handle(const Timed& t);
  double Now() const;
  bool Draw(float chance);

  std::string name_;
  AdNetworkSettings settings_;
  bool selfLoading_;
  engine::World* world_;
  engine::World::HookId hook_ = 0;
  std::mt19937_64 random_;
  std::deque<bool> scripted_;
  std::vector<Timed> timed_;
  State state_ = State::Idle;
  bool initialized_ = false;
  std::string appKey_;
};

}  // namespace ads
