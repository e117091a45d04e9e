// The sessions `make run` plays: from the first scene through the menu and
// customisation into a cooperative room and back, embedded and with two
// clients on a room server of their own.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.hpp"
#include "FreeUdpPort.hpp"

namespace {

const char* const kStages[] = {"] first scene",
                               "] services",
                               "] cloud start: succeeded",
                               "] menu",
                               "] customisation",
                               "] room joined",
                               "] gameplay active: player spawned",
                               "] room open",
                               "] room left",
                               "] back in customisation: quit reason QuitButton"};

using Process = programtest::ChildProcess;
using programtest::FreeUdpPort;

void ExpectEveryStage(const std::string& out) {
  std::size_t from = 0;
  for (const char* stage : kStages) {
    const std::size_t at = out.find(stage, from);
    EXPECT_NE(at, std::string::npos) << "missing, or out of order: " << stage << "\n" << out;
    if (at != std::string::npos) from = at;
  }
  EXPECT_NE(out.find("gralmok: session complete"), std::string::npos) << out;
}

// The text after `key` up to the end of its line, empty when absent.
std::string LineAfter(const std::string& out, const std::string& key) {
  const std::size_t at = out.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  return out.substr(from, out.find('\n', from) - from);
}

// The game-history record the save kept of the game just played: its count
// of records, players on average and at most, and its duration.
struct LastGame {
  int records = 0;
  double avgPlayers = 0.0;
  int maxPlayers = 0;
  double duration = 0.0;
};
LastGame LastGameOf(const std::string& out) {
  LastGame g;
  const std::string line = LineAfter(out, "gralmok: last game in the save: ");
  std::sscanf(line.c_str(), "%d of them; players %lf on average, %d at most; duration %lf s", &g.records,
              &g.avgPlayers, &g.maxPlayers, &g.duration);
  return g;
}

TEST(GralmokSession, TheEmbeddedSessionPlaysEveryStage) {
  Process client("embedded", std::string(GRALMOK_BIN) + " --memory-settings --room-seconds 3");
  EXPECT_EQ(client.Wait(), 0) << client.Output();
  const std::string out = client.Output();
  ExpectEveryStage(out);
  EXPECT_NE(out.find("virtual clock"), std::string::npos) << out;
  EXPECT_NE(out.find("played by the bot"), std::string::npos) << out;
  EXPECT_NE(out.find("QuitButton and YES"), std::string::npos) << out;
  // Nothing went wrong on the way that the game noticed.
  EXPECT_EQ(LineAfter(out, "gralmok: log: "), "0 warnings, 0 errors; last warning: none; last error: none")
      << out;
}

// Two sessions on one data home: the second finds the first's game in the
// stored save, and under a German locale the menu speaks German. The
// second runs as a development build and ends at the developer console and
// the cloud test screen.
TEST(GralmokSession, ASecondSessionFindsTheFirstGameStoredAndSpeaksTheDevicesLanguage) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("gralmok-session-" + std::to_string(getpid()) + "-two");
  std::filesystem::remove_all(home);
  struct RemoveHome {
    std::filesystem::path p;
    ~RemoveHome() { std::filesystem::remove_all(p); }
  } removeHome{home};

  Process first(home, "env LANG=en_GB.UTF-8 " + std::string(GRALMOK_BIN) + " --room-seconds 3", false);
  ASSERT_EQ(first.Wait(), 0) << first.Output();
  const std::string one = first.Output();
  ExpectEveryStage(one);
  EXPECT_NE(one.find("(profile \"session\")"), std::string::npos) << one;
  const LastGame g1 = LastGameOf(one);
  EXPECT_EQ(g1.records, 1) << one;
  // One player from just after the start (the game starts before its
  // player is made, so the first instant counts no one).
  EXPECT_GE(g1.avgPlayers, 0.95) << one;
  EXPECT_LE(g1.avgPlayers, 1.0) << one;
  EXPECT_EQ(g1.maxPlayers, 1) << one;
  // The stay in the room: from the player's spawn to the quit button and YES.
  EXPECT_GE(g1.duration, 3.0) << one;
  EXPECT_LE(g1.duration, 4.5) << one;
  EXPECT_NE(LineAfter(one, "menu labels: ").find("Sound = Sound"), std::string::npos) << one;
  EXPECT_NE(LineAfter(one, "customisation labels: ").find("Play = Play"), std::string::npos) << one;

  Process second(home, "env LANG=de_DE.UTF-8 " + std::string(GRALMOK_BIN) + " --room-seconds 3 --development",
                 false);
  ASSERT_EQ(second.Wait(), 0) << second.Output();
  const std::string two = second.Output();
  ExpectEveryStage(two);
  EXPECT_EQ(LastGameOf(two).records, 2) << two;
  const std::string labels =
      LineAfter(two, "menu labels: ") + " | " + LineAfter(two, "customisation labels: ");
  for (const char* german :
       {"Log In = Anmelden", "Sound = Ton", "Music = Musik", "Account = Konto", "Play = Spielen"})
    EXPECT_NE(labels.find(german), std::string::npos) << german << " in: " << labels;
  // What the player read in the room and at the quit question is German:
  // none of the English texts of the popups and of the code is on screen.
  for (const char* where : {"gameplay texts: ", "quit question texts: "}) {
    const std::string line = LineAfter(two, where);
    ASSERT_FALSE(line.empty()) << where << " in: " << two;
    std::vector<std::string> shown;
    for (std::size_t start = 0; start <= line.size();) {
      const std::size_t bar = line.find(" | ", start);
      shown.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 3;
    }
    for (const std::string& text : shown) {
      for (const char* english :
           {"Are you sure you want to quit?", "YES", "NO", "Yes", "No", "LVL", "Cancel", "Retry", "Reconnect",
            "Rate", "Later", "Unlock", "Upgrade", "Gems received", "Points received"})
        EXPECT_NE(text, english) << where << line;
      EXPECT_NE(text.rfind("Might: ", 0), 0u) << where << line;
      EXPECT_NE(text.rfind("LVL ", 0), 0u) << where << line;
      // The progress caption carries the blank of its translation.
      for (std::size_t at = text.find("Stufe"); at != std::string::npos; at = text.find("Stufe", at + 1))
        EXPECT_FALSE(at + 5 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 5])))
            << where << line;
    }
  }
  EXPECT_NE(LineAfter(two, "quit question texts: ").find("JA"), std::string::npos) << two;
  EXPECT_NE(two.find("run as a development build"), std::string::npos) << two;
  EXPECT_NE(two.find("developer console open: profile id \""), std::string::npos) << two;
  EXPECT_NE(two.find("cloud test screen: status \"Initialized\""), std::string::npos) << two;
  EXPECT_NE(two.find("cloud test screen: Connect pressed, connected"), std::string::npos) << two;
  EXPECT_NE(two.find("developer tools visit complete"), std::string::npos) << two;
  // The cloud state outlived the scenes: the screen's second connection
  // knows the profile the start signed in.
  EXPECT_EQ(LineAfter(two, "gralmok: cloud online, profile ").rfind("none", 0), std::string::npos) << two;
  EXPECT_EQ(LineAfter(two, "gralmok: log: "), "0 warnings, 0 errors; last warning: none; last error: none")
      << two;
}

TEST(GralmokSession, TwoClientsOnARoomServerMeetInOneRoom) {
  const std::string port = std::to_string(FreeUdpPort());
  Process server("rooms", std::string(GRALMOK_ROOMS_BIN) + " --bind 127.0.0.1 --port " + port);
  ASSERT_TRUE(server.WaitFor("on UDP port", std::chrono::seconds(30))) << server.Output();
  const std::string rooms = " --memory-settings --rooms 127.0.0.1:" + port;
  // The first stays long enough for the second to come in.
  Process first("first", std::string(GRALMOK_BIN) + rooms + " --room-seconds 10");
  ASSERT_TRUE(first.WaitFor("] room open", std::chrono::seconds(90))) << first.Output();
  // The first plays as the bot, the second with the plain character: the
  // bot is an ordinary player to the other phone.
  Process second("second", std::string(GRALMOK_BIN) + rooms + " --room-seconds 3 --player");
  const int secondExit = second.Wait();
  const int firstExit = first.Wait();
  server.Terminate();
  server.Wait();
  EXPECT_EQ(firstExit, 0) << first.Output();
  EXPECT_EQ(secondExit, 0) << second.Output();
  for (const Process* p : {&first, &second}) {
    const std::string out = p->Output();
    ExpectEveryStage(out);
    EXPECT_NE(out.find("players 2 at most"), std::string::npos) << out;
    EXPECT_NE(out.find("real clock"), std::string::npos) << out;
  }
  EXPECT_NE(first.Output().find("played by the bot"), std::string::npos) << first.Output();
  EXPECT_NE(second.Output().find("played by the player"), std::string::npos) << second.Output();
  // The second's chat line reached the first phone's chat view.
  const std::string firstOut = first.Output();
  const std::size_t shown = firstOut.find("gralmok: chat line: ");
  ASSERT_NE(shown, std::string::npos) << firstOut;
  const std::string lines = firstOut.substr(shown);
  EXPECT_NE(lines.find("hello from the player"), std::string::npos) << firstOut;
  // And the first phone's feed told of the second's coming, however soon
  // after the room opened it came.
  EXPECT_NE(lines.find("  joined game"), std::string::npos) << firstOut;
}

TEST(GralmokSession, ArenaAndHuntingClientsPlayInTwoRooms) {
  const std::string port = std::to_string(FreeUdpPort());
  Process server("rooms", std::string(GRALMOK_ROOMS_BIN) + " --bind 127.0.0.1 --port " + port);
  ASSERT_TRUE(server.WaitFor("on UDP port", std::chrono::seconds(30))) << server.Output();
  const std::string rooms = " --memory-settings --rooms 127.0.0.1:" + port;
  Process fighter("fighter", std::string(GRALMOK_BIN) + rooms + " --arena --room-seconds 10");
  ASSERT_TRUE(fighter.WaitFor("] room open", std::chrono::seconds(90))) << fighter.Output();
  Process hunter("hunter", std::string(GRALMOK_BIN) + rooms + " --room-seconds 3");
  const int hunterExit = hunter.Wait();
  const int fighterExit = fighter.Wait();
  server.Terminate();
  server.Wait();
  EXPECT_EQ(fighterExit, 0) << fighter.Output();
  EXPECT_EQ(hunterExit, 0) << hunter.Output();
  auto roomOf = [](const std::string& out) {
    const std::size_t at = out.find("gralmok: room ");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
  };
  for (const Process* p : {&fighter, &hunter}) {
    ExpectEveryStage(p->Output());
    EXPECT_NE(p->Output().find("players 1 at most"), std::string::npos) << p->Output();
  }
  EXPECT_NE(fighter.Output().find("type ArcticSkin, arena"), std::string::npos) << fighter.Output();
  EXPECT_NE(hunter.Output().find("type ArcticSkin, hunting"), std::string::npos) << hunter.Output();
  ASSERT_FALSE(roomOf(hunter.Output()).empty());
  EXPECT_NE(roomOf(fighter.Output()), roomOf(hunter.Output())) << "each mode has its own room";
}

}  // namespace
