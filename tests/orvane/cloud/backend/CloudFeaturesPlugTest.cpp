/*
 * Runs CloudFeaturesPlug against a local HTTP server and checks how the answer changes the four
 * cloud switches. A test sets the switches, tells the server what to answer, starts a plug and
 * steps the world until onFinished fires or the time is up. The request is handled on a server
 * thread while the test thread steps frames, so the two share the answer and the recorded form
 * under one mutex. The plug must finish exactly once whether the answer is good, faulty or never
 * comes.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/core/Object.hpp"
#include "orvane/cloud/backend/CloudFeaturesPlug.hpp"
#include "tests/orvane/cloud/backend/CloudFixture.hpp"
#include "tests/platform/web/LoopbackHttpServer.hpp"

namespace orvane::cloud::test {
namespace {

// Answers "/switches" with the body it is given, or not until released.
class FeatureServer {
 public:
  FeatureServer() {
    http_.Server().Post("/switches", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      form_ = req.get_param_value("postHash") + "|" + req.get_param_value("platform") + "|" +
              req.get_param_value("bundle_id");
      if (silent_) {
        // The lock is dropped before the long wait, since holding it would block Answer and Form
        // on the test thread.
        lock.unlock();
        http_.WaitForRelease(std::chrono::seconds(30));
        return;
      }
      res.status = status_;
      res.set_content(body_, "application/json");
    });
    // Started only after the route is registered, so no request can arrive before its handler
    // exists.
    http_.Start();
  }
  void Answer(std::string body, int status = 200, bool silent = false) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
    silent_ = silent;
  }
  // Returns a copy made under the lock. The handler overwrites the form on each request, so this
  // is the latest one.
  std::string Form() {
    std::lock_guard lock(mutex_);
    return form_;
  }
  std::string Url() const { return http_.Url("/switches"); }

 private:
  std::mutex mutex_;
  bool silent_ = false;
  int status_ = 200;
  std::string body_;
  std::string form_;
  // Last, so it stops first, while the handler's state still exists.
  web::test::LoopbackHttpServer http_;
};

class CloudFeaturesPlugTest : public CloudFixture {
 protected:
  // Each call creates a new object with its own plug, and all plugs count into the same finished_.
  // The keys a to d stand for the connect, global, split-test and player switches in that order.
  CloudFeaturesPlug& MakePlug() {
    CloudFeaturesPlug* plug = engine::Object::Create("plug")->AddComponent<CloudFeaturesPlug>();
    plug->windowsAzureURL = server_.Url();
    plug->httpPostHash = "hash-1";
    plug->CloudConnectKey = "a";
    plug->CloudGlobalConfigKey = "b";
    plug->CloudABTestConfigKey = "c";
    plug->CloudPlayerDataKey = "d";
    plug->onFinished.Add([this] { ++finished_; });
    return *plug;
  }
  // Frames of 10 ms (with a real pause for the answer) until the plug
  // finishes or `seconds` of world time have passed; how many ran.
  int RunFor(double seconds) {
    const double end = world_.GetTime().realtimeSinceStartup + seconds;
    int frames = 0;
    while (finished_ == 0 && world_.GetTime().realtimeSinceStartup < end) {
      world_.Step(0.01f);
      ++frames;
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return frames;
  }

  FeatureServer server_;
  // RunFor stops at once while this is not zero, so the table test resets it before starting the
  // next plug.
  int finished_ = 0;
};

// A key that is missing or holds anything but true or false leaves its switch as it was and logs
// an error, while the other keys still apply. In the third row only d is a boolean, so only the
// player switch goes off. With status 500 the body is ignored although it holds a valid false.
TEST_F(CloudFeaturesPlugTest, OnlyJsonBooleansSetSwitchesAndEveryOutcomeFinishesOnce) {
  const struct {
    std::string body;
    int status;
    Switches after;
    std::vector<std::string> errors;
  } cases[] = {
      {R"({"a": false})",
       200,
       {false, true, true, true},
       {"no key b in response from", "no key c in response from", "no key d in response from"}},
      {R"({"a": true, "b": false, "c": true, "d": false})", 200, {true, false, true, false}, {}},
      {R"({"a": "false", "b": 0, "c": null, "d": false})",
       200,
       {true, true, true, false},
       {"key a has wrong value: \"false\" in response from", "key b has wrong value: 0 in response from",
        "key c has wrong value: null in response from"}},
      {"not json", 200, {true, true, true, true}, {"Invalid CloudFeaturesPlug json: not json"}},
      {R"({"a": false})", 500, {true, true, true, true}, {"error reading response from " + server_.Url()}},
      {"", 200, {true, true, true, true}, {"error reading response from"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body + " " + std::to_string(c.status));
    SetSwitches({true, true, true, true});
    log_.Clear();
    finished_ = 0;
    server_.Answer(c.body, c.status);
    MakePlug().startCloudPlug();
    RunFor(5.0);
    // Steps on for half a second after the finish, so that a second call of onFinished would be
    // counted.
    StepFor(0.5);
    EXPECT_EQ(finished_, 1);
    const CloudFeaturesConfig& f = Features();
    EXPECT_EQ(f.enableCloudConnect, c.after.connect);
    EXPECT_EQ(f.enableCloudGlobalConfig, c.after.global);
    EXPECT_EQ(f.enableCloudABTestConfig, c.after.abtest);
    EXPECT_EQ(f.enableCloudPlayerData, c.after.player);
    for (const std::string& error : c.errors)
      EXPECT_TRUE(log_.Contains(logging::Level::Error, error)) << error;
    if (c.errors.empty()) {
      EXPECT_EQ(log_.Count(logging::Level::Error, ""), 0u);
    }
  }
  EXPECT_EQ(server_.Form(), "hash-1|android|com.orvane.gralmok");
}

TEST_F(CloudFeaturesPlugTest, NoAnswerTimesOutAfterNineSecondsWhileFramesKeepRunning) {
  SetSwitches({true, false, true, false});
  server_.Answer("", 200, true);
  MakePlug().startCloudPlug();
  // At 10 ms a frame, 8.9 seconds make about 890 frames, and the bound of 880 leaves room for
  // rounding. The next 0.3 seconds carry the clock past nine.
  const int frames = RunFor(8.9);
  EXPECT_EQ(finished_, 0);
  EXPECT_GE(frames, 880) << "the wait yields to the frame loop";
  RunFor(0.3);
  EXPECT_EQ(finished_, 1);
  EXPECT_EQ(log_.Count(logging::Level::Error, "TIMEOUT"), 1u);
  StepFor(12.0, 0.5f);
  EXPECT_EQ(finished_, 1);
  // Together with the next check this shows connect still on and global still off, as they were
  // set before the timeout.
  EXPECT_FALSE(Features().enableCloudConnect && Features().enableCloudGlobalConfig);
  EXPECT_TRUE(Features().enableCloudConnect);
}

}  // namespace
}  // namespace orvane::cloud::test
