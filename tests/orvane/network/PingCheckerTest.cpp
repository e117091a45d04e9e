/*
 * Checks the running mean of ping samples, first with samples added by hand and then with the
 * checker's own timed sampling on a harness phone. The checker keeps a window of the latest
 * samples and reports their mean through an event, which the fixture collects in a list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "orvane/network/PingChecker.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::network {
namespace {

class PingCheckerTest : public ::testing::Test {
 protected:
  PingCheckerTest() {
    engine::World::Scope scope(*phone_.world);
    checker_ = engine::Object::Create("ping")->AddComponent<PingChecker>();
    checker_->AveragePingReported.Add([this](float mean) { reports_.push_back(mean); });
  }

  roomstest::Harness h_;
  roomstest::TestClient& phone_ = h_.AddClient("phone");
  PingChecker* checker_ = nullptr;
  std::vector<float> reports_;
};

TEST_F(PingCheckerTest, TheMeanIsOfTheWindowAndNineThousandNineHundredNinetyNineWithoutSamples) {
  EXPECT_EQ(checker_->GetAveragePing(), PingChecker::kNoSamples);
  checker_->sampleCount = 3;
  // 601 / 3 = 200.33, which a mean cut to whole numbers would miss.
  for (const int ms : {100, 200, 301}) checker_->AddSample(ms);
  EXPECT_NEAR(checker_->GetAveragePing(), 200.33f, 0.005f);
}

TEST_F(PingCheckerTest, ReportsComeEverySampleCountSamplesWhileTheWindowSlidesByOne) {
  checker_->sampleCount = 3;
  checker_->AddSample(10);
  checker_->AddSample(20);
  EXPECT_TRUE(reports_.empty()) << "reported before the window was full";
  checker_->AddSample(30);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_FLOAT_EQ(reports_[0], 20.0f);
  checker_->AddSample(40);
  EXPECT_EQ(checker_->Samples(), (std::vector<int>{20, 30, 40}));
  // The fifth sample moves the window but reports nothing; the sixth completes the second three,
  // (40 + 50 + 60) / 3 = 50.
  checker_->AddSample(50);
  EXPECT_EQ(reports_.size(), 1u);
  checker_->AddSample(60);
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_FLOAT_EQ(reports_[1], 50.0f);
}

TEST_F(PingCheckerTest, EachGameRestartsTheOneSamplingChainOnTheRealClock) {
  {
    engine::World::Scope scope(*phone_.world);
    phone_.world->GetTime().timeScale = 0.0f;  // the game's clock stands still
    checker_->StartWithValues(0.25f, 20);
  }
  h_.StepSeconds(1.0);
  {
    engine::World::Scope scope(*phone_.world);
    checker_->StartWithValues(0.25f, 20);
    checker_->StartWithValues(0.25f, 20);
  }
  // Samples fall at 0, 0.25 and so on to 1.75 s, which makes eight. A second chain would double
  // that, and samples kept from the first second would add to it.
  h_.StepSeconds(1.9);
  // One chain: a sample at the start and one every quarter second after.
  EXPECT_EQ(checker_->Samples().size(), 8u);
  EXPECT_TRUE(reports_.empty());
  // The twentieth sample falls at 4.75 s, within the 4.9 s now run.
  h_.StepSeconds(3.0);
  EXPECT_EQ(reports_.size(), 1u) << "20 samples take 5 s of one chain";
}

}  // namespace
}  // namespace orvane::network
