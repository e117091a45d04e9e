// The server program: it listens where it is told, serves a client, prints
// its counters when asked (SIGUSR1) and at exit, stops cleanly on SIGTERM,
// and checks the game's custom wire types by their form.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "RoomsHarness.hpp"
#include "rooms/EnetClientTransport.hpp"
#include "rooms/EnetServerTransport.hpp"

using namespace rooms;

namespace {

// gralmok-rooms as a child process serving one region on a free loopback
// port, its standard output in a pipe.
struct ServerProcess {
  std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gralmok-rooms";
  std::uint16_t port = 0;
  pid_t pid = -1;
  int out = -1;
  std::string printed;

  bool Built() const { return std::filesystem::exists(program); }
  void Start(const std::string& region) {
    {
      EnetServerTransport probe(0, 1, "127.0.0.1");
      port = probe.Port();
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      execl(program.c_str(), program.c_str(), "--bind", "127.0.0.1", "--region",
            fmt::format("{}={}", region, port).c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    out = fds[0];
  }
  // Appends what the process printed within `ms` milliseconds.
  void Read(int ms) {
    char buf[4096];
    pollfd fd{out, POLLIN, 0};
    if (poll(&fd, 1, ms) <= 0) return;
    const ssize_t n = read(out, buf, sizeof buf);
    if (n > 0) printed.append(buf, static_cast<std::size_t>(n));
  }
  // SIGTERM, then everything it printed until it exited; its exit status.
  int Stop() {
    kill(pid, SIGTERM);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    char buf[4096];
    for (ssize_t n; (n = read(out, buf, sizeof buf)) > 0;) printed.append(buf, static_cast<std::size_t>(n));
    close(out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ClientDef Client(const std::string& region, const std::string& userId) const {
    ClientDef def;
    def.userId = userId;
    def.regions = {{region, fmt::format("127.0.0.1:{}", port)}};
    def.connector = EnetClientTransport::Connector();
    return def;
  }
};

// Services the client until it is in a room it made, retrying the connect
// while the process starts listening.
bool IntoARoom(RoomClient& client, const std::string& region) {
  bool ready = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (std::chrono::steady_clock::now() < end && !client.InRoom()) {
    if (client.State() == ConnectionState::Disconnected) client.ConnectToRegion(region, "1.0");
    if (client.IsConnectedAndReady() && !ready) {
      ready = true;
      client.CreateRoom("", RoomOptions{});
    }
    client.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return client.InRoom();
}

}  // namespace

TEST(ServerProgram, ServesAClientPrintsItsCountersWhenAskedAndStopsOnASignal) {
  ServerProcess server;
  if (!server.Built()) GTEST_SKIP() << "gralmok-rooms is not built next to the tests";
  server.Start("us");
  RoomClient client(server.Client("us", "probe"));
  EXPECT_TRUE(IntoARoom(client, "us"));
  EXPECT_EQ(client.CurrentRegion(), "us");
  // The counters on demand, while the client is still there.
  kill(server.pid, SIGUSR1);
  const auto asked = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < asked && server.printed.find("clients 1,") == std::string::npos) {
    client.Service();
    server.Read(5);
  }
  EXPECT_NE(server.printed.find("region us: clients 1,"), std::string::npos) << server.printed;
  server.printed.clear();
  EXPECT_EQ(server.Stop(), 0);
  // The counters at exit, the room this client made among them.
  EXPECT_NE(server.printed.find("region us: clients"), std::string::npos) << server.printed;
  EXPECT_NE(server.printed.find("rooms 1,"), std::string::npos) << server.printed;
}

TEST(ServerProgram, RefusesAGameSnapshotNotInItsFormSoTheRoomStaysReadable) {
  ServerProcess server;
  if (!server.Built()) GTEST_SKIP() << "gralmok-rooms is not built next to the tests";
  server.Start("eu");
  RoomClient client(server.Client("eu", "member"));
  roomstest::Recorder rec;
  client.AddListener(&rec);
  ASSERT_TRUE(IntoARoom(client, "eu"));
  // Code 65 is the game's player snapshot, 27 bytes: one byte is refused,
  // the right size taken.
  client.SetPlayerProperties(client.LocalActor(), PropertyTable{{"s", Value::CustomBytes(65, Bytes{1})}});
  client.SetPlayerProperties(client.LocalActor(),
                             PropertyTable{{"ok", Value::CustomBytes(65, Bytes(27, 0))}});
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < end && rec.playerChanges.empty()) {
    client.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(rec.Has("PropertiesRejected"));
  ASSERT_EQ(rec.playerChanges.size(), 1u);
  EXPECT_TRUE(rec.playerChanges.front().second.Contains("ok"));
  EXPECT_FALSE(client.LocalPlayer()->properties.Contains("s"));
  client.Disconnect();
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_NE(server.printed.find("custom values 1)"), std::string::npos) << server.printed;
}

namespace {
// Starts the program with `args`; its standard output goes to `out`.
pid_t StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args, int& out) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  out = pipeEnds[0];
  return pid;
}

int ExitCode(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::filesystem::path RoomsProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gralmok-rooms";
}

// Everything the program printed until it closed its output.
std::string ReadToEnd(int out) {
  std::string printed;
  char buf[4096];
  for (ssize_t n; (n = read(out, buf, sizeof buf)) > 0;) printed.append(buf, static_cast<std::size_t>(n));
  close(out);
  return printed;
}

// Kills the program should a test stop early, so that none outlives it.
struct KillOnExit {
  pid_t& pid;
  ~KillOnExit() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
};

// The first of two free loopback ports side by side, for a region's two
// hosts; 0 when none were found.
std::uint16_t TwoFreePorts() {
  for (int attempt = 0; attempt < 20; ++attempt) {
    EnetServerTransport first(0, 1, "127.0.0.1");
    EnetServerTransport second(static_cast<std::uint16_t>(first.Port() + 1), 1, "127.0.0.1");
    if (first.Ok() && second.Ok() && first.Port() < 65535) return first.Port();
  }
  return 0;
}

// A client of the program's host on `port`, with a recorder of what it hears.
struct ProgramClient {
  roomstest::Recorder rec;
  std::unique_ptr<RoomClient> client;
  ProgramClient(std::uint16_t port, const std::string& userId) {
    ClientDef def;
    def.userId = userId;
    def.regions = {{"eu", fmt::format("127.0.0.1:{}", port)}};
    def.connector = EnetClientTransport::Connector();
    client = std::make_unique<RoomClient>(def);
    client->AddListener(&rec);
  }
  RoomClient* operator->() { return client.get(); }
};

// Services the clients every few milliseconds until `done`, for at most
// `seconds`; `each` runs before every round.
bool Pump(std::vector<ProgramClient*> clients, const std::function<bool()>& done, double seconds,
          const std::function<void()>& each = {}) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    if (each) each();
    for (ProgramClient* c : clients) c->client->Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

// Connects the client (again while the program starts listening) until it
// is ready; false after `seconds`.
bool ConnectReady(ProgramClient& c, double seconds = 10) {
  return Pump(
      {&c}, [&] { return c->IsConnectedAndReady(); }, seconds,
      [&] {
        if (c->State() == ConnectionState::Disconnected) c->ConnectToRegion("eu", "1.0");
      });
}
}  // namespace

TEST(ServerProgram, HostsOnThreadsKeepTheirOwnRoomsAndOneAddressMayHoldMoreWhenAllowed) {
  const std::filesystem::path program = RoomsProgram();
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "gralmok-rooms is not built next to the tests";
  // Nonsense counts are refused before anything listens.
  const std::vector<std::vector<std::string>> refused = {
      {"--hosts", "0"}, {"--hosts", "65"}, {"--hosts", "2x"}, {"--max-per-address", "0"}};
  for (const auto& bad : refused) {
    int out = -1;
    const pid_t pid = StartProgram(program, bad, out);
    ASSERT_GE(pid, 0);
    EXPECT_EQ(ExitCode(pid), 2) << bad[0] << " " << bad[1];
    close(out);
  }
  const std::uint16_t port = TwoFreePorts();
  ASSERT_NE(port, 0);
  constexpr int kClients = 70;  // past the default share of one address
  int out = -1;
  const pid_t pid = StartProgram(
      program,
      {"--bind", "127.0.0.1", "--port", std::to_string(port), "--hosts", "2", "--max-per-address", "80"},
      out);
  ASSERT_GE(pid, 0);
  auto connect = [&](const std::string& user, std::uint16_t to) {
    ClientDef def;
    def.userId = user;
    def.regions = {{"eu", fmt::format("127.0.0.1:{}", to)}};
    def.connector = EnetClientTransport::Connector();
    return std::make_unique<RoomClient>(def);
  };
  std::vector<std::unique_ptr<RoomClient>> clients;
  for (int i = 0; i < kClients; ++i) clients.push_back(connect(fmt::format("u{}", i), port));
  auto second = connect("second", static_cast<std::uint16_t>(port + 1));
  auto pumpUntil = [&](const std::function<bool()>& done, double seconds = 15) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && !done()) {
      for (auto& c : clients) {
        if (c->State() == ConnectionState::Disconnected) c->ConnectToRegion("eu", "1.0");
        c->Service();
      }
      if (second->State() == ConnectionState::Disconnected) second->ConnectToRegion("eu", "1.0");
      second->Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  EXPECT_TRUE(pumpUntil([&] {
    for (auto& c : clients)
      if (!c->IsConnectedAndReady()) return false;
    return second->IsConnectedAndReady();
  }));
  // A room lives on the host it was made on: the other host does not know it.
  clients[0]->CreateRoom("here", RoomOptions{});
  ASSERT_TRUE(pumpUntil([&] { return clients[0]->InRoom(); }));
  clients[1]->JoinRoom("here");
  second->JoinRoom("here");
  EXPECT_TRUE(pumpUntil([&] { return clients[1]->InRoom(); }));
  pumpUntil([] { return false; }, 0.5);  // time for the second host's answer
  EXPECT_FALSE(second->InRoom());
  clients.clear();
  second.reset();
  kill(pid, SIGTERM);
  EXPECT_EQ(ExitCode(pid), 0);
  const std::string printed = ReadToEnd(out);
  EXPECT_NE(printed.find(fmt::format("region eu on UDP port {}", port)), std::string::npos) << printed;
  EXPECT_NE(printed.find(fmt::format("region eu on UDP port {}", port + 1)), std::string::npos) << printed;
  EXPECT_NE(printed.find("from a crowded address 0"), std::string::npos) << printed;
}

TEST(ServerProgram, OneUserIdAndOneAddressesShareHoldForAllHostsTogether) {
  const std::filesystem::path program = RoomsProgram();
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "gralmok-rooms is not built next to the tests";
  const std::uint16_t port = TwoFreePorts();
  ASSERT_NE(port, 0);
  const auto second = static_cast<std::uint16_t>(port + 1);
  int out = -1;
  pid_t pid = StartProgram(
      program,
      {"--bind", "127.0.0.1", "--port", std::to_string(port), "--hosts", "2", "--max-per-address", "3"}, out);
  ASSERT_GE(pid, 0);
  KillOnExit guard{pid};
  ProgramClient first(port, "same");
  ASSERT_TRUE(ConnectReady(first));
  // Connected on one host, the id is not welcomed on the other.
  ProgramClient twin(second, "same");
  twin->ConnectToRegion("eu", "1.0");
  EXPECT_TRUE(Pump(
      {&first, &twin}, [&] { return twin.rec.Has("Disconnected"); }, 10));
  EXPECT_FALSE(twin.rec.Has("ConnectedToMaster"));
  ASSERT_FALSE(twin.rec.causes.empty());
  EXPECT_EQ(twin.rec.causes.back(), DisconnectCause::InvalidAuthentication);
  // Three connections from this address over both hosts, and no fourth.
  ProgramClient u1(port, "u1");
  ProgramClient u2(second, "u2");
  ASSERT_TRUE(ConnectReady(u1));
  ASSERT_TRUE(ConnectReady(u2));
  ProgramClient u3(second, "u3");
  u3->ConnectToRegion("eu", "1.0");
  Pump(
      {&first, &u1, &u2, &u3}, [&] { return u3->State() == ConnectionState::Disconnected; }, 10);
  EXPECT_FALSE(u3.rec.Has("ConnectedToMaster"));
  for (ProgramClient* c : {&first, &u1, &u2}) EXPECT_TRUE((*c)->IsConnectedAndReady());
  kill(pid, SIGTERM);
  EXPECT_EQ(ExitCode(std::exchange(pid, -1)), 0);
  const std::string printed = ReadToEnd(out);
  EXPECT_NE(printed.find("user ids 1"), std::string::npos) << printed;
  EXPECT_NE(printed.find("from a crowded address 1"), std::string::npos) << printed;
}

TEST(ServerProgram, AnHonestRandomJoinWaitsForItsRoomBesideThreeHundredPeersAskingInALobbyOfTheirOwn) {
  const std::filesystem::path program = RoomsProgram();
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "gralmok-rooms is not built next to the tests";
  const std::uint16_t port = TwoFreePorts();
  ASSERT_NE(port, 0);
  int out = -1;
  pid_t pid = StartProgram(
      program, {"--bind", "127.0.0.1", "--port", std::to_string(port), "--max-per-address", "400"}, out);
  ASSERT_GE(pid, 0);
  KillOnExit guard{pid};
  constexpr int kAskers = 300;  // more than the server's waiting places
  std::vector<std::unique_ptr<ProgramClient>> askers;
  std::vector<ProgramClient*> all;
  for (int i = 0; i < kAskers; ++i) {
    askers.push_back(std::make_unique<ProgramClient>(port, fmt::format("s{}", i)));
    all.push_back(askers.back().get());
  }
  ProgramClient maker(port, "maker");
  ProgramClient joiner(port, "joiner");
  ASSERT_TRUE(ConnectReady(maker));
  ASSERT_TRUE(ConnectReady(joiner));
  all.push_back(&maker);
  all.push_back(&joiner);
  // Each asker asks in its own lobby again as soon as it is told no, at
  // most every 50 ms; none ever makes a room.
  const JoinRandomDef spam{LobbyRef{"spam", LobbyType::Sql}, "", 0, Matchmaking::FillRoom};
  std::vector<int> told(kAskers, -1);
  auto lastAsk = std::chrono::steady_clock::now();
  const auto ask = [&] {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastAsk < std::chrono::milliseconds(50)) return;
    lastAsk = now;
    for (int i = 0; i < kAskers; ++i) {
      ProgramClient& c = *askers[static_cast<std::size_t>(i)];
      if (c->State() == ConnectionState::Disconnected) c->ConnectToRegion("eu", "1.0");
      const int failed = c.rec.Count("RandomJoinFailed");
      if (!c->IsConnectedAndReady() || failed == told[static_cast<std::size_t>(i)]) continue;
      told[static_cast<std::size_t>(i)] = failed;
      c->JoinRandomRoom(spam);
    }
  };
  ASSERT_TRUE(Pump(
      all,
      [&] {
        return std::all_of(askers.begin(), askers.end(),
                           [](const auto& c) { return (*c)->IsConnectedAndReady(); });
      },
      60, ask));
  Pump(
      all, [] { return false; }, 2, ask);

  // The maker is told there is no room, makes one that opens a second later;
  // the joiner asks meanwhile and waits for it instead of being told no.
  const JoinRandomDef game{LobbyRef{"game", LobbyType::Sql}, "", 0, Matchmaking::FillRoom};
  maker->JoinRandomRoom(game);
  ASSERT_TRUE(Pump(
      all, [&] { return maker.rec.Has("RandomJoinFailed"); }, 10, ask));
  RoomOptions closed;
  closed.isOpen = false;
  closed.isVisible = true;
  maker->CreateRoom("", closed, game.lobby);
  ASSERT_TRUE(Pump(
      all, [&] { return maker->InRoom(); }, 10, ask));
  joiner->JoinRandomRoom(game);
  Pump(
      all, [] { return false; }, 1, ask);
  EXPECT_FALSE(joiner.rec.Has("RandomJoinFailed"));
  maker->SetRoomOpen(true);
  EXPECT_TRUE(Pump(
      all, [&] { return joiner->InRoom() || joiner.rec.Has("RandomJoinFailed"); }, 10, ask));
  ASSERT_TRUE(joiner->InRoom());
  EXPECT_EQ(joiner->CurrentRoom()->name, maker->CurrentRoom()->name);
  askers.clear();
  kill(pid, SIGTERM);
  EXPECT_EQ(ExitCode(std::exchange(pid, -1)), 0);
  close(out);
}
