// The server program: it listens where it is told, serves a client, prints
// its counters when asked (SIGUSR1) and at exit, and stops cleanly on SIGTERM.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "RoomsHarness.hpp"
#include "rooms/EnetClientTransport.hpp"
#include "rooms/EnetServerTransport.hpp"

using namespace rooms;

TEST(ServerProgram, ServesAClientPrintsItsCountersWhenAskedAndStopsOnASignal) {
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gralmok-rooms";
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "gralmok-rooms is not built next to the tests";
  std::uint16_t port;
  {
    EnetServerTransport probe(0, 1, "127.0.0.1");
    port = probe.Port();
  }
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(program.c_str(), program.c_str(), "--bind", "127.0.0.1", "--region",
          fmt::format("us={}", port).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ClientDef def;
  def.userId = "probe";
  def.regions = {{"us", fmt::format("127.0.0.1:{}", port)}};
  def.connector = EnetClientTransport::Connector();
  RoomClient client(def);
  bool ready = false;
  // The process may take a moment to start listening; retry the connect.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (std::chrono::steady_clock::now() < end && !client.InRoom()) {
    if (client.State() == ConnectionState::Disconnected) client.ConnectToRegion("us", "1.0");
    if (client.IsConnectedAndReady() && !ready) {
      ready = true;
      client.CreateRoom("", RoomOptions{});
    }
    client.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(client.InRoom());
  EXPECT_EQ(client.CurrentRegion(), "us");
  close(out[1]);
  // The counters on demand, while the client is still there.
  std::string printed;
  char buf[4096];
  kill(pid, SIGUSR1);
  const auto asked = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < asked && printed.find("clients 1,") == std::string::npos) {
    client.Service();
    pollfd fd{out[0], POLLIN, 0};
    if (poll(&fd, 1, 5) > 0) {
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n > 0) printed.append(buf, static_cast<std::size_t>(n));
    }
  }
  EXPECT_NE(printed.find("region us: clients 1,"), std::string::npos) << printed;
  printed.clear();
  kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) printed.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  // The counters at exit, the room this client made among them.
  EXPECT_NE(printed.find("region us: clients"), std::string::npos) << printed;
  EXPECT_NE(printed.find("rooms 1,"), std::string::npos) << printed;
}
