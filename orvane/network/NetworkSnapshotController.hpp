#pragma once
#include <cstdint>
#include <optional>
#include <type_traits>

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/network/ISnapshotController.hpp"
#include "orvane/network/Mathd.hpp"
#include "orvane/network/NetworkBehaviour.hpp"
#include "orvane/network/NetworkSnapshot.hpp"
#include "orvane/network/NetworkTime.hpp"
#include "orvane/network/SnapshotQueue.hpp"
#include "rooms/Stream.hpp"

namespace orvane::network {

// Movement by snapshots. The owner of the view samples its character at
// snapshotRate, stamps each sample with the server time and sends what it
// holds in batches through the view's stream: [true, send time, samples] or
// [false]. Every other copy buffers them and plays them back smoothedDelay
// seconds in the past, between the two samples that enclose the playback
// time. What a sample holds and how it is taken, applied and interpolated
// is the subclass's; T carries its wire code as T::kTypeCode.
template <class T>
class NetworkSnapshotController : public NetworkBehaviour, public ISnapshotController {
  static_assert(std::is_base_of_v<NetworkSnapshot, T>);

 public:
  static constexpr std::size_t kMaxUnsent = 5;
  static constexpr double kMaxDelay = 0.6;

  NetworkSnapshotController() = default;
  // A copy takes the settings; its stream starts empty.
  NetworkSnapshotController(const NetworkSnapshotController& o)
      : NetworkBehaviour(o), snapshotRate(o.snapshotRate), extraDelay(o.extraDelay), paused(o.paused) {}
  NetworkSnapshotController& operator=(const NetworkSnapshotController& o) {
    NetworkBehaviour::operator=(o);
    snapshotRate = o.snapshotRate;
    extraDelay = o.extraDelay;
    paused = o.paused;
    return *this;
  }

  // The actions that pause and resume a character's stream find it through
  // the character's cache: found now, as the character is built, and not in
  // play when a pooled animal first goes back to its pool.
  void OnCreate() override {
    NetworkBehaviour::OnCreate();
    if (auto* character = GetComponent<common::CharacterCache>())
      character->GetCachedComponent<ISnapshotController>();
  }

  bool Paused() const override { return paused; }
  void SetPaused(bool p) override { paused = p; }
  bool IsMine() override { return IsViewMine(); }
  void ClearQueue() override {
    queue_.Clear();
    fromSnapshot_.reset();
    toSnapshot_.reset();
    firstApplied_ = false;
  }
  bool HasAppliedSnapshot() const { return firstApplied_; }

  double SmoothedDelay() const { return smoothedDelay_; }
  double TargetDelay() const { return targetDelay_; }
  std::size_t QueuedCount() const { return queue_.Count(); }
  const std::optional<T>& FromSnapshot() const { return fromSnapshot_; }
  const std::optional<T>& ToSnapshot() const { return toSnapshot_; }

  void OnSerializeView(rooms::Stream& stream, const rooms::MessageInfo& info) override {
    if (stream.IsWriting())
      Write(stream);
    else
      Read(stream, info);
  }

  void OnFrame() override {
    engine::World& world = GetWorld();
    const bool mine = IsMine();
    if (mine != wasMine_) {
      ClearQueue();
      wasMine_ = mine;
    }
    smoothedDelay_ = Mathd::Clamp(
        0.0, Mathd::Lerp(smoothedDelay_, targetDelay_, world.GetTime().deltaTime * 0.1), kMaxDelay);
    if (mine) {
      Capture(world);
      return;
    }
    AdvanceBuffer();
    if (!fromSnapshot_ || !toSnapshot_) return;
    if (!firstApplied_) {
      firstApplied_ = true;
      ApplySnapshot(*fromSnapshot_);
    }
    InterpolateSnapshots(*fromSnapshot_, *toSnapshot_, PlaybackFraction(NetworkTime::ServerTime(world)));
  }

  // Moves the playback pair on while the newer sample has been reached.
  void AdvanceBuffer() {
    const double now = NetworkTime::ServerTime(GetWorld());
    while (!queue_.Empty()) {
      if (fromSnapshot_ && toSnapshot_ && fromSnapshot_->Timestamp <= toSnapshot_->Timestamp &&
          now <= toSnapshot_->Timestamp + smoothedDelay_)
        return;
      fromSnapshot_ = toSnapshot_;
      toSnapshot_ = queue_.Pop();
    }
  }

  // Where playback stands between the pair: below 0 before the older sample,
  // above 1 past the newer. Two samples of one time give 1 (the newer holds).
  float PlaybackFraction(double serverNow) const {
    const double span = toSnapshot_->Timestamp - fromSnapshot_->Timestamp;
    if (span == 0.0) return 1.0f;
    return static_cast<float>((serverNow - fromSnapshot_->Timestamp - smoothedDelay_) / span);
  }

  int snapshotRate = 20;
  float extraDelay = 0.05f;
  bool paused = false;

 protected:
  virtual T CreateSnapshot() = 0;
  virtual void ApplySnapshot(const T& snapshot) = 0;
  virtual void InterpolateSnapshots(const T& from, const T& to, float t) = 0;

 private:
  void Capture(engine::World& world) {
    const float now = NetworkTime::RealtimeSinceStartup(world);
    const float period = snapshotRate > 0 ? 1.0f / static_cast<float>(snapshotRate) : 1.0f;
    if (now - lastCaptureTime_ <= period) return;
    T snapshot = CreateSnapshot();
    snapshot.Timestamp = NetworkTime::ServerTime(world);
    queue_.Push(snapshot);
    lastCaptureTime_ = now;
    if (queue_.Count() > kMaxUnsent) queue_.Pop();
  }

  void Write(rooms::Stream& stream) {
    if (paused || queue_.Empty()) {
      stream.Write(false);
      return;
    }
    stream.Write(true);
    stream.Write(NetworkTime::ServerTime(GetWorld()));
    rooms::Value::Array& samples = stream.WriteArray();
    while (!queue_.Empty()) stream.AppendCustom(samples, T::kTypeCode, queue_.Pop());
  }

  void Read(rooms::Stream& stream, const rooms::MessageInfo& info) {
    const bool* follows = stream.Read().As<bool>();
    if (!follows) {
      logging::Warn("network", "snapshots of view {}: no flag; the batch is dropped", ViewIdOf(info));
      return;
    }
    if (!*follows) return;
    const double* sentAt = stream.Read().As<double>();
    const rooms::Value::Array* samples = stream.Read().As<rooms::Value::Array>();
    if (!sentAt || !samples) {
      logging::Warn("network", "snapshots of view {}: a batch without its time or samples is dropped",
                    ViewIdOf(info));
      return;
    }
    targetDelay_ = extraDelay + (NetworkTime::ServerTime(GetWorld()) - *sentAt);
    if (targetDelay_ > smoothedDelay_) smoothedDelay_ = Mathd::Clamp(0.0, targetDelay_, kMaxDelay);
    bool logged = false;
    for (const rooms::Value& v : *samples) {
      if (const T* s = v.AsCustomObject<T>()) {
        queue_.Push(*s);
      } else if (!logged) {
        logged = true;
        logging::Warn("network", "snapshots of view {}: a sample of kind {} is dropped", ViewIdOf(info),
                      rooms::ValueKindName(v.Kind()));
      }
    }
  }

  static int ViewIdOf(const rooms::MessageInfo& info) { return info.view ? info.view->ViewId() : 0; }

  SnapshotQueue<T> queue_;
  std::optional<T> fromSnapshot_;
  std::optional<T> toSnapshot_;
  double smoothedDelay_ = 0.0;
  double targetDelay_ = 0.0;
  float lastCaptureTime_ = 0.0f;
  bool firstApplied_ = false;
  bool wasMine_ = false;
  // Its fields are reflected by each subclass: snapshotRate, extraDelay, paused.
};

}  // namespace orvane::network
