// The gralmok-backend program: serves on the port it is given and stops
// cleanly on SIGTERM, with what it stored kept.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "BackendFixture.hpp"

namespace baas::test {
namespace {

std::string ProgramPath() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : (self.parent_path() / "gralmok-backend").string();
}

struct Program {
  pid_t pid = -1;
  FILE* out = nullptr;
  std::string url;

  bool Start(const std::string& db) {
    const std::string path = ProgramPath();
    if (path.empty() || !std::filesystem::exists(path)) return false;
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = fork();
    if (pid == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      execl(path.c_str(), path.c_str(), "--port", "0", "--db", db.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    out = fdopen(fds[0], "r");
    char line[512];
    while (out && std::fgets(line, sizeof line, out)) {
      const std::string l = line;
      const auto at = l.find("listening on ");
      if (at == std::string::npos) continue;
      url = l.substr(at + 13, l.find(',', at) - at - 13);
      return true;
    }
    return false;
  }
  // Exit status after SIGTERM, and everything it printed meanwhile.
  int Stop(std::string& printed) {
    kill(pid, SIGTERM);
    char line[512];
    while (std::fgets(line, sizeof line, out)) printed += line;
    std::fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST(BackendProgram, ServesOnItsPortAndStopsCleanlyOnSigterm) {
  TempDir dir;
  const std::string db = dir.File("program.sqlite");
  std::string profile;
  for (int run = 0; run < 2; ++run) {
    Program program;
    if (!program.Start(db)) GTEST_SKIP() << "gralmok-backend is not built next to the tests";
    ClientDef def;
    def.serviceUrl = program.url;
    auto stored = std::make_shared<MemoryKeyValueStore>();
    if (run == 1) stored->Set("baas.anonymousId", "program-device");
    Player p(def, nullptr, stored);
    if (run == 0) {
      stored->Set("baas.anonymousId", "program-device");
      ASSERT_TRUE(p.Anonymous().ok);
      profile = p.C().ProfileId();
      ASSERT_TRUE(p.WriteSave(R"({"level":"9"})").ok);
    } else {
      // The second run of the program finds the first run's player and save.
      ASSERT_TRUE(p.Anonymous().ok);
      EXPECT_EQ(p.C().ProfileId(), profile);
      EXPECT_EQ(p.ReadSave().Data()["data"]["level"], "9");
    }
    p.C().Shutdown();
    std::string printed;
    EXPECT_EQ(program.Stop(printed), 0);
    EXPECT_NE(printed.find("stopped"), std::string::npos) << printed;
  }
}

}  // namespace
}  // namespace baas::test
