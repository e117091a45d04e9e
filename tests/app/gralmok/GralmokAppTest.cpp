// Runs the game client as a user would and reads what it prints.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "ProgramOutput.hpp"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
};

using programtest::ReadFile;

// Runs the client with `args`, its data home in a fresh folder, optionally
// sending SIGTERM once its output shows `termOnceSeen` (waiting on what it
// prints, not on a delay, keeps a loaded machine from signalling it before
// it is up).
RunResult RunClient(const std::string& args, const std::string& termOnceSeen = {},
                    const std::string& homeName = "") {
  const auto home =
      std::filesystem::temp_directory_path() / ("gralmok-app-" + std::to_string(getpid()) + homeName);
  std::filesystem::create_directories(home);
  const auto outFile = home / "out.txt";
  RunResult r;
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("ORV_DATA_HOME", home.c_str(), 1);
    std::string cmd = std::string("exec ") + GRALMOK_BIN + " " + args + " > " + outFile.string() + " 2>&1";
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (!termOnceSeen.empty()) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadFile(outFile).find(termOnceSeen) == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(pid, SIGTERM);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = ReadFile(outFile);
  std::filesystem::remove_all(home);
  return r;
}

TEST(GralmokApp, RunsFramesOnTheVirtualClockWithItsServices) {
  const RunResult r = RunClient("--scene Start --frames 120");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("virtual clock, 121 frames, game time 2.000 s"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("scene \"Start\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("cloud online, profile"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("split tests: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("rooms embedded, connected to the master server"), std::string::npos) << r.out;
}

// The refused connection arrives on the backend client's own thread, so the
// run takes the real clock: virtual frames can all pass before it under load.
TEST(GralmokApp, StartsOfflineWhenTheBackendCannotBeReached) {
  const RunResult r = RunClient("--scene Start --seconds 2 --memory-settings --backend http://127.0.0.1:1");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("cloud offline (backend unreachable), profile"), std::string::npos) << r.out;
}

TEST(GralmokApp, TheGameplaySceneBringsItsWorldPlayerAndAnimals) {
  const RunResult r = RunClient("--scene Gameplay --frames 60 --memory-settings");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("scene \"Gameplay\""), std::string::npos) << r.out;
  // The local player, and the offline room's animals in the spawn areas.
  const std::size_t at = r.out.find(" characters");
  ASSERT_NE(at, std::string::npos) << r.out;
  const std::size_t from = r.out.rfind(' ', at - 1) + 1;
  EXPECT_GT(std::stoi(r.out.substr(from, at - from)), 2) << r.out;
  EXPECT_EQ(r.out.find("unknown component"), std::string::npos) << r.out;
  // Every config of the shipped data holder is a type the program knows.
  EXPECT_EQ(r.out.find("unknown asset class"), std::string::npos) << r.out;
}

TEST(GralmokApp, DataHomeFlagPlacesTheStoredSettings) {
  const auto dir = std::filesystem::temp_directory_path() / ("gralmok-home-" + std::to_string(getpid()));
  const RunResult r = RunClient("--scene Start --frames 2 --profile flagged --data-home " + dir.string());
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "flagged.db")) << r.out;
  std::filesystem::remove_all(dir);
}

TEST(GralmokApp, BadCommandLinesAreRefused) {
  for (const char* args :
       {"--frames", "--frames -3", "--fps 0", "--stage-seconds 0", "--bogus", "--profile ../x --frames 1"}) {
    const RunResult r = RunClient(args);
    EXPECT_NE(r.exitCode, 0) << args << "\n" << r.out;
  }
  EXPECT_EQ(RunClient("--scene NoSuchScene --frames 1").exitCode, 1);
}

TEST(GralmokApp, StopsCleanlyOnTerminate) {
  const RunResult r = RunClient("--scene Start --seconds 30 --memory-settings", "connected to region");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("real clock"), std::string::npos) << r.out;
}

}  // namespace
