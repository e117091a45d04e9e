/*
 * Drives the frame counter with hand-made frame lengths and checks when it announces a rate and
 * what it reads. Intervals are half a second of game time, while the rate is measured in real
 * time, so the time scale moves the announcements but not the value. Each test steps its own
 * world, and the counter lives in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.hpp"
#include "orvane/common/application/FpsCounter.hpp"

namespace orvane::common {
namespace {

class FpsCounterTest : public ::testing::Test {
 protected:
  void Run(int frames, float realFrame) {
    for (int i = 0; i < frames; ++i) world_.Step(realFrame);
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  // Initialized after scope_, since Instance needs a current world.
  FpsCounter* counter_ = FpsCounter::Instance();
  std::vector<float> heard_;
};

TEST_F(FpsCounterTest, ASteadyThirtyFramesReadsThirtyEveryHalfSecond) {
  counter_->OnFpsChanged.Add([this](float fps) { heard_.push_back(fps); });
  EXPECT_EQ(counter_->output, "...");
  std::vector<int> framesAtAnnouncement;
  for (int frame = 1; frame <= 60; ++frame) {
    world_.Step(1.0f / 30);
    if (heard_.size() > framesAtAnnouncement.size()) framesAtAnnouncement.push_back(frame);
  }
  ASSERT_EQ(heard_.size(), 4u);  // two seconds of game time
  for (float fps : heard_) EXPECT_NEAR(fps, 30.0f, 1e-3f);
  EXPECT_EQ(counter_->output, "30.00 FPS");
  // Half a second at thirty frames a second is 15 frames, so no interval may drift by one.
  for (std::size_t i = 1; i < framesAtAnnouncement.size(); ++i)
    EXPECT_EQ(framesAtAnnouncement[i] - framesAtAnnouncement[i - 1], 15) << i;
}

TEST_F(FpsCounterTest, AListenerAddedMidIntervalHearsAtItsEnd) {
  Run(8, 1.0f / 30);
  counter_->OnFpsChanged.Add([this](float fps) { heard_.push_back(fps); });
  // The 16 frames in all pass the interval's end at frame 15 once.
  Run(8, 1.0f / 30);
  EXPECT_EQ(heard_.size(), 1u);
}

TEST_F(FpsCounterTest, HalfTimeScaleAtSixtyStillReadsSixtyOverARealSecond) {
  world_.GetTime().timeScale = 0.5f;
  counter_->OnFpsChanged.Add([this](float fps) { heard_.push_back(fps); });
  // At half speed 55 frames make about 0.46 seconds of game time; ten more reach 0.54 and cross
  // the half second once.
  Run(55, 1.0f / 60);
  EXPECT_TRUE(heard_.empty());  // the interval runs in game time: about one real second
  Run(10, 1.0f / 60);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_NEAR(heard_[0], 60.0f, 0.01f);
}

TEST_F(FpsCounterTest, AStoppedClockNeverGivesNotANumber) {
  Run(20, 1.0f / 30);
  const float before = counter_->fps;
  world_.GetTime().timeScale = 0.0f;
  Run(100, 1.0f / 30);
  EXPECT_EQ(counter_->fps, before);  // the interval does not advance in stopped game time
  // An interval that ends with no measured frame keeps the last value.
  counter_->accum = 0.0f, counter_->frames = 0, counter_->timeleft = 0.0f;
  // The state is set by hand to an interval that is over with no frames counted, where a plain
  // division would be 0 / 0.
  counter_->Count(0.0f, 0.0f);
  EXPECT_FALSE(std::isnan(counter_->fps));
  EXPECT_EQ(counter_->fps, before);
  EXPECT_EQ(counter_->output, "30.00 FPS");
}

}  // namespace
}  // namespace orvane::common
