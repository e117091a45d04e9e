/*
 * Runs an advert network as a small state machine driven by a queue of timed notifications. An
 * accepted Load or Show changes the state at once and queues its outcome through At. Deliver,
 * hooked into the world's message phase, takes the due entries in time order, and Handle updates
 * state and record before it calls the game's handlers. Random draws come from one seeded
 * generator, so their order matters for repeatable runs.
 */
#include "ads/SimulatedNetwork.hpp"

#include <algorithm>

#include "ads/AdsRecord.hpp"
#include "log/Log.hpp"

namespace ads {

SimulatedNetwork::SimulatedNetwork(std::string name, AdNetworkSettings settings, std::uint64_t seed,
                                   bool selfLoading)
    : name_(std::move(name)),
      settings_(settings),
      selfLoading_(selfLoading),
      world_(&engine::World::Get()),
      random_(seed) {
  // The callback captures this, so the object must keep its address while the hook is registered;
  // the destructor removes it.
  hook_ = world_->AddPhaseHook(engine::Phase::DeliverMessages, [this] { Deliver(); });
}

SimulatedNetwork::~SimulatedNetwork() { world_->RemovePhaseHook(hook_); }

double SimulatedNetwork::Now() const { return world_->GetTime().realtimeSinceStartup; }

bool SimulatedNetwork::Draw(float chance) {
  // The strict comparison makes a chance of 0 fail even when the draw is exactly 0.
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < chance;
}

void SimulatedNetwork::At(double due, Kind kind, bool fill, std::string reason) {
  timed_.push_back(Timed{due, kind, fill, std::move(reason)});
}

bool SimulatedNetwork::Initialize(std::string_view appKey) {
  if (appKey.empty()) {
    logging::Error("ads", "{}: initialised without an app key; the network stays off", name_);
    return false;
  }
  // A repeat call with a non-empty key succeeds but keeps the first key and starts no second load.
  if (initialized_) return true;
  initialized_ = true;
  appKey_ = std::string(appKey);
  logging::Info("ads", "{}: initialised", name_);
  if (selfLoading_) Load();
  return true;
}

void SimulatedNetwork::Load() {
  if (!initialized_) {
    // Due now, yet delivered by a Deliver pass, so the caller hears of the failure after this call
    // has returned.
    At(Now(), Kind::LoadDone, false, "not initialised");
    return;
  }
  if (state_ != State::Idle) return;
  state_ = State::Loading;
  ++world_->Service<AdsRecord>().loadsRequested;
  bool fill;
  // Scripted fills are used up before the generator is asked, so a scripted load leaves the random
  // sequence where it was.
  if (!scripted_.empty()) {
    fill = scripted_.front();
    scripted_.pop_front();
  } else {
    fill = Draw(settings_.fillRate);
  }
  At(Now() + settings_.loadSeconds, Kind::LoadDone, fill, fill ? std::string() : "no fill");
}

bool SimulatedNetwork::Show() {
  if (state_ != State::Ready) {
    ++world_->Service<AdsRecord>().showsFailed;
    At(Now(), Kind::ShowFailed, false, initialized_ ? "no advert ready" : "not initialised");
    return false;
  }
  state_ = State::Showing;
  const double now = Now();
  AdsRecord& record = world_->Service<AdsRecord>();
  record.shown.push_back(ShownAd{name_, now, false, false});
  At(now, Kind::Shown);
  // A click falls halfway through the display: shown at 10 s with showSeconds 5, it comes at 12.5
  // s and the close at 15 s.
  if (Draw(settings_.clickRate)) At(now + settings_.showSeconds * 0.5, Kind::Clicked);
  // With showSeconds 0 these entries share one due time, and the stable sort in Deliver keeps the
  // order in which they were queued here.
  At(now + settings_.showSeconds, Kind::Closed);
  return true;
}

void SimulatedNetwork::Deliver() {
  const double now = Now();
  // In time order; handlers may queue more, which wait for a later pass.
  std::stable_sort(timed_.begin(), timed_.end(),
                   [](const Timed& a, const Timed& b) { return a.due < b.due; });
  // Due entries leave timed_ before they are handled, because Handle and the game's handlers can
  // call At, which may reallocate that vector. An entry due exactly now is included.
  std::vector<Timed> due;
  auto split = std::find_if(timed_.begin(), timed_.end(), [&](const Timed& t) { return t.due > now; });
  due.assign(std::make_move_iterator(timed_.begin()), std::make_move_iterator(split));
  timed_.erase(timed_.begin(), split);
  for (const Timed& t : due) Handle(t);
}

void SimulatedNetwork::Handle(const Timed& t) {
  AdsRecord& record = world_->Service<AdsRecord>();
  switch (t.kind) {
    case Kind::LoadDone:
      if (t.fill) {
        state_ = State::Ready;
        if (events.loaded) events.loaded();
      } else {
        if (state_ == State::Loading) state_ = State::Idle;
        ++record.loadsFailed;
        logging::Info("ads", "{}: load failed: {}", name_, t.reason);
        // The wait counts from the delivery of the failure: handled at 4 s with retrySeconds 10,
        // the retry falls due at 14 s.
        if (selfLoading_ && initialized_) At(Now() + settings_.retrySeconds, Kind::Retry);
        if (events.loadFailed) events.loadFailed(t.reason);
      }
      break;
    case Kind::Retry:
      // Has no effect if the state is no longer Idle, for instance when the game asked for a load
      // during the wait.
      Load();
      break;
    case Kind::Shown:
      if (events.shown) events.shown();
      break;
    case Kind::Clicked:
      // The record is shared by the world's networks, so the search runs from the back to the
      // newest entry with this name.
      for (auto it = record.shown.rbegin(); it != record.shown.rend(); ++it)
        if (it->network == name_) {
          it->clicked = true;
          break;
        }
      if (events.clicked) events.clicked();
      break;
    case Kind::Closed:
      state_ = State::Idle;
      for (auto it = record.shown.rbegin(); it != record.shown.rend(); ++it)
        if (it->network == name_) {
          it->closed = true;
          break;
        }
      // Load needs the Idle state set above. It runs before the closed handler, which therefore
      // already finds a load under way.
      if (selfLoading_) Load();
      if (events.closed) events.closed();
      break;
    case Kind::ShowFailed:
      if (events.showFailed) events.showFailed(t.reason);
      break;
  }
}

}  // namespace ads
