/*
 * Checks the snapshot buffer behind an animal's movement from both ends. As owner, the movement
 * samples itself while frames run and writes its queue as a batch. As a remote copy, it queues the
 * samples it reads and plays them back between a pair, a smoothed delay behind the server clock.
 * The fixture builds batches by hand in a single world, and a test calls MakeRemote first when it
 * needs the receiving side.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/network/NetworkNPCMovement.hpp"
#include "orvane/network/NetworkSnapshotSwitchCommand.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/Stream.hpp"

namespace orvane::network {
namespace {

using rooms::Value;

// An animal's movement in a world without a room client: the server clock
// is the world's own, and owner 0 is this device.
class SnapshotControllerTest : public ::testing::Test {
 protected:
  SnapshotControllerTest() : scope_(world_) {
    engine::Object* o = engine::Object::Create("wolf");
    view_ = o->AddComponent<rooms::NetworkViewComponent>();
    o->AddComponent<common::NetworkCharacterCache>();
    movement_ = o->AddComponent<NetworkNPCMovement>();
  }
  // Owner 2 is another device, so from here on the movement plays received samples instead of
  // recording its own.
  void MakeRemote() { view_->SetOwner(2); }
  double Now() const { return world_.GetTime().unscaledTime; }

  static NPCSnapshot Sample(double timestamp, float x) {
    NPCSnapshot s;
    s.Timestamp = timestamp;
    s.position = {x, 0, 0};
    return s;
  }
  // A batch sent `transit` seconds ago.
  void Receive(std::initializer_list<NPCSnapshot> samples, double transit = 0.0) {
    Value::Array array;
    for (const NPCSnapshot& s : samples) array.push_back(Value::Custom(NPCSnapshot::kTypeCode, s));
    // A batch is a flag that it has content, the time it was sent, then the samples. An earlier
    // send time is what makes the batch look long under way.
    rooms::Stream stream =
        rooms::Stream::ForReading({Value(true), Value(Now() - transit), Value(std::move(array))});
    movement_->OnSerializeView(stream, {});
  }
  // Outside a pause, writing also empties the queue, so a second call would not give the same
  // batch.
  rooms::Stream Written() {
    rooms::Stream stream(true);
    movement_->OnSerializeView(stream, {});
    return stream;
  }
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) world_.Step(dt);
  }

  engine::World world_;
  engine::World::Scope scope_;
  rooms::NetworkViewComponent* view_ = nullptr;
  NetworkNPCMovement* movement_ = nullptr;
};

TEST_F(SnapshotControllerTest, PlaybackFractionBetweenThePair) {
  MakeRemote();
  Receive({Sample(10.0, 0), Sample(10.1, 1)}, 0.15);  // target delay 0.05 + 0.15
  movement_->AdvanceBuffer();
  ASSERT_TRUE(movement_->FromSnapshot() && movement_->ToSnapshot());
  EXPECT_NEAR(movement_->SmoothedDelay(), 0.2, 1e-9);
  // Playback stands at 10.25 - 0.2 = 10.05, halfway from 10.0 to 10.1.
  EXPECT_NEAR(movement_->PlaybackFraction(10.25), 0.5f, 1e-5f);
}

TEST_F(SnapshotControllerTest, TwoSamplesOfOneTimeHoldTheNewerInsteadOfDividingByZero) {
  MakeRemote();
  Receive({Sample(5.0, 0), Sample(5.0, 1)});
  movement_->AdvanceBuffer();
  // Both samples are at 5.0, so the time between them, by which the fraction would be divided, is
  // zero.
  const float t = movement_->PlaybackFraction(7.0);
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_EQ(t, 1.0f);
}

TEST_F(SnapshotControllerTest, DelayRisesAtOnceToTheCapAndFallsSlowly) {
  MakeRemote();
  // 0.85 + 0.05 would be 0.9 and is held at 0.6. The next batch asks for 0.05 + 0.05 = 0.1.
  Receive({Sample(Now(), 0)}, 0.85);
  EXPECT_DOUBLE_EQ(movement_->SmoothedDelay(), 0.6);
  Receive({Sample(Now(), 0)}, 0.05);
  EXPECT_DOUBLE_EQ(movement_->SmoothedDelay(), 0.6) << "a lower target does not cut it at once";
  double previous = movement_->SmoothedDelay();
  for (int second = 0; second < 60; ++second) {
    // Fifty frames of 0.02 s make one second, after which the delay may be lower but not below its
    // target of 0.1.
    Frames(50);
    EXPECT_LE(movement_->SmoothedDelay(), previous);
    EXPECT_GE(movement_->SmoothedDelay(), 0.1 - 1e-9);
    previous = movement_->SmoothedDelay();
  }
  EXPECT_NEAR(previous, 0.1, 0.01);
}

TEST_F(SnapshotControllerTest, OneSampleAppliesNothingTwoApplyTheOlderAtOnce) {
  MakeRemote();
  movement_->GetTransform().SetPosition({50, 0, 0});
  // One sample gives no pair to play between, so the animal stays at 50. Once the second arrives
  // it must jump to the older sample at 7 instead of easing across the 43 m.
  Receive({Sample(Now(), 7)});
  Frames(3);
  EXPECT_FALSE(movement_->HasAppliedSnapshot());
  EXPECT_FLOAT_EQ(movement_->GetTransform().Position().x, 50);
  Receive({Sample(Now() + 0.05, 8)});
  Frames(1);
  EXPECT_TRUE(movement_->HasAppliedSnapshot());
  EXPECT_NEAR(movement_->GetTransform().Position().x, 7, 0.2f);
}

TEST_F(SnapshotControllerTest, ANewerSampleNeverGoesBackInTime) {
  MakeRemote();
  // Brings the clock to about 1 s, so that t0 lies near 0.1 and not before zero.
  Frames(50);
  const double t0 = Now() - 0.9;  // playback is past all of them
  // The third sample is older than the second, and playing it would take the animal back in time.
  // Playback has to end on the last one, at t0 + 0.2.
  Receive({Sample(t0, 0), Sample(t0 + 0.1, 1), Sample(t0 + 0.05, 9), Sample(t0 + 0.2, 2)});
  Frames(1);
  ASSERT_TRUE(movement_->ToSnapshot());
  EXPECT_DOUBLE_EQ(movement_->ToSnapshot()->Timestamp, t0 + 0.2);
  EXPECT_EQ(movement_->QueuedCount(), 0u);
}

TEST_F(SnapshotControllerTest, APausedOwnerSendsNothingAndKeepsItsFiveNewest) {
  movement_->SetPaused(true);
  // Sampling goes on during the pause, but the queue is held to five, so most of these 2 s are
  // gone by the end.
  Frames(100);
  rooms::Stream paused = Written();
  ASSERT_EQ(paused.Count(), 1u);
  EXPECT_EQ(paused.Values()[0], Value(false));
  EXPECT_EQ(movement_->QueuedCount(), 5u);

  movement_->SetPaused(false);
  rooms::Stream sent = Written();
  ASSERT_EQ(sent.Count(), 3u);
  EXPECT_EQ(sent.Values()[0], Value(true));
  const auto* samples = sent.Values()[2].As<Value::Array>();
  ASSERT_TRUE(samples);
  ASSERT_EQ(samples->size(), 5u);
  double last = -1;
  for (const Value& v : *samples) {
    const NPCSnapshot* s = v.AsCustomObject<NPCSnapshot>();
    ASSERT_TRUE(s);
    EXPECT_GT(s->Timestamp, last) << "oldest first";
    last = s->Timestamp;
  }
  EXPECT_EQ(movement_->QueuedCount(), 0u);
}

TEST_F(SnapshotControllerTest, ABatchOfTheWrongKindsIsDroppedWithoutHarm) {
  MakeRemote();
  // In turn: a flag of the wrong kind, a batch that ends after a wrong send time, a number in
  // place of the samples, and a list with one wrong and one good entry.
  const Value::Array bad[] = {
      {Value(std::int32_t{1})},
      {Value(true), Value(std::int32_t{3})},
      {Value(true), Value(1.0), Value(std::int32_t{3})},
      {Value(true), Value(1.0),
       Value(Value::Array{Value(std::int16_t{2}), Value::Custom(NPCSnapshot::kTypeCode, Sample(1, 1))})},
  };
  for (const Value::Array& values : bad) {
    rooms::Stream stream = rooms::Stream::ForReading(values);
    movement_->OnSerializeView(stream, {});
  }
  EXPECT_EQ(movement_->QueuedCount(), 1u) << "only the one good sample is kept";
}

TEST_F(SnapshotControllerTest, TheSwitchCommandPausesAndAlwaysClears) {
  MakeRemote();
  // Fills the queue, so that the command has something to clear.
  Receive({Sample(1, 0), Sample(2, 1), Sample(3, 2)});
  auto* command = engine::Object::Create("switch")->AddComponent<NetworkSnapshotSwitchCommand>();
  command->mode = SnapshotSwitchMode::Disable;
  command->Execute(common::ActionParamsFactory::CreateActionParams(nullptr, &movement_->GetObject()), true);
  EXPECT_TRUE(movement_->Paused());
  EXPECT_EQ(movement_->QueuedCount(), 0u);
  // Enabling would end the pause if it reached the movement, but the target below is another
  // object.
  command->mode = SnapshotSwitchMode::Enable;
  command->Execute(
      common::ActionParamsFactory::CreateActionParams(nullptr, engine::Object::Create("no character")), true);
  EXPECT_TRUE(movement_->Paused()) << "an object without a character is left alone";
}

}  // namespace
}  // namespace orvane::network
