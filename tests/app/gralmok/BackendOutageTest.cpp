// A session of the game over a backend process that goes away while the
// player is in the room: a short outage is ridden out by trying the failed
// saves again, a lasting one ends the room and the failure report names it,
// and one that outlasts the session leaves the progress on the device, as
// the summary says.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ChildProcess.hpp"
#include "tests/orvane/cloud/client/BackendProcess.hpp"

namespace {

using Process = programtest::ChildProcess;
using orvane::cloud::test::BackendProcess;

constexpr const char* kFailedSave = "CloudPlayerDataController.on_ErrorSave";

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A backend on a storage file of its own, and a session on it that stays
// `roomSeconds` in the room and waits `stageSeconds` for each next stage.
class BackendOutage : public ::testing::Test {
 protected:
  BackendOutage()
      : dir_(std::filesystem::temp_directory_path() / ("gralmok-outage-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~BackendOutage() override {
    backend_.Kill(SIGTERM);
    std::filesystem::remove_all(dir_);
  }
  std::string Db() const { return (dir_ / "backend.sqlite").string(); }
  std::unique_ptr<Process> StartSession(const char* name, int roomSeconds, int stageSeconds = 60) {
    EXPECT_TRUE(backend_.Start(Db(), 0));
    port_ = backend_.Port();
    return std::make_unique<Process>(name, std::string(GRALMOK_BIN) + " --memory-settings --backend " +
                                               backend_.Url() + " --room-seconds " +
                                               std::to_string(roomSeconds) + " --stage-seconds " +
                                               std::to_string(stageSeconds));
  }
  // The backend killed once the room is open, and kept away until a save
  // has failed.
  void KillInTheRoomUntilASaveFails(const Process& session) {
    ASSERT_TRUE(session.WaitFor("] room open", std::chrono::seconds(90))) << session.Output();
    backend_.Kill(SIGKILL);
    ASSERT_TRUE(session.WaitFor(kFailedSave, std::chrono::seconds(30))) << session.Output();
  }

  std::filesystem::path dir_;
  BackendProcess backend_;
  int port_ = 0;
};

TEST_F(BackendOutage, AFewSecondsWithoutTheBackendDoNotEndTheRoom) {
  auto session = StartSession("short-outage", 20);
  KillInTheRoomUntilASaveFails(*session);
  // Six seconds more without it, then back on the same port and storage.
  std::this_thread::sleep_for(std::chrono::seconds(6));
  ASSERT_TRUE(backend_.Start(Db(), port_));
  EXPECT_EQ(session->Wait(), 0) << session->Output();
  const std::string out = session->Output();
  EXPECT_NE(out.find("] back in customisation: quit reason QuitButton"), std::string::npos) << out;
  EXPECT_NE(out.find("gralmok: session complete"), std::string::npos) << out;
  EXPECT_NE(out.find("try 1 of 5 in 1 s"), std::string::npos) << out;
  EXPECT_EQ(Count(out, "the background save failed after"), 0u) << out;
  EXPECT_NE(out.find("gralmok: last game's progress: on the backend"), std::string::npos) << out;
}

TEST_F(BackendOutage, ASessionThatEndsWhileItsSaveIsRetriedSaysTheProgressIsOnTheDevice) {
  // The room ends while the backend is still away: the session completes,
  // its last save waiting for a later try, and the summary says so.
  auto session = StartSession("ends-in-outage", 8);
  KillInTheRoomUntilASaveFails(*session);
  EXPECT_EQ(session->Wait(), 0) << session->Output();
  const std::string out = session->Output();
  EXPECT_NE(out.find("] back in customisation: quit reason QuitButton"), std::string::npos) << out;
  EXPECT_NE(out.find("gralmok: session complete, its progress not on the backend yet;"), std::string::npos)
      << out;
  EXPECT_NE(out.find("gralmok: last game's progress: kept on the device, waiting for the backend"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("gralmok: last game's progress: on the backend"), std::string::npos) << out;
}

TEST_F(BackendOutage, ABackendThatStaysAwayEndsTheRoomAndIsNamedInTheReport) {
  // Past every try the room ends for the cloud error; with nobody to press
  // Retry in the error scene the session then fails, naming what failed.
  // It waits there 15 s rather than the usual minute: the error scene
  // stays however long it waits.
  auto session = StartSession("lasting-outage", 60, 15);
  KillInTheRoomUntilASaveFails(*session);
  EXPECT_EQ(session->Wait(), 1) << session->Output();
  const std::string out = session->Output();
  EXPECT_NE(out.find("try 5 of 5 in 16 s"), std::string::npos) << out;
  EXPECT_NE(out.find("quit reason CloudError"), std::string::npos) << out;
  EXPECT_NE(out.find("session failed: stage \"back in customisation\" missing after 15 s"), std::string::npos)
      << out;
  const std::size_t report = out.find("session failed: ");
  ASSERT_NE(report, std::string::npos) << out;
  const std::string line = out.substr(report, out.find('\n', report) - report);
  EXPECT_NE(line.find("last error: cloud save: Type: InternetConnection,code:90001"), std::string::npos)
      << line;
}

}  // namespace
