// The cloud client against the real backend program over loopback, seeded
// with the shipped documents: starts online and offline, and a backend that
// dies mid-session and comes back on the same port and storage.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "tests/orvane/cloud/client/ClientFixture.hpp"

namespace orvane::cloud::test {
namespace {

// One gralmok-backend process; its URL read from what it prints.
class BackendProcess {
 public:
  ~BackendProcess() { Kill(SIGTERM); }

  bool Start(const std::string& db, int port) {
    std::vector<std::string> args{GRALMOK_BACKEND_BIN, "--port", std::to_string(port), "--db", db};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
    char line[512];
    while (out_ && std::fgets(line, sizeof line, out_)) {
      const std::string l = line;
      const auto at = l.find("listening on ");
      if (at == std::string::npos) continue;
      url_ = l.substr(at + 13, l.find(',', at) - at - 13);
      return true;
    }
    return false;
  }
  void Kill(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    if (out_) std::fclose(out_);
    out_ = nullptr;
  }
  const std::string& Url() const { return url_; }
  int Port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  std::string url_;
};

class EndToEnd : public ClientFixture {
 protected:
  EndToEnd() {
    dir_ = std::filesystem::temp_directory_path() / ("cloud-e2e-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  ~EndToEnd() override {
    backend_.Kill(SIGTERM);
    std::filesystem::remove_all(dir_);
  }
  std::string Db() const { return (dir_ / "backend.sqlite").string(); }

  std::filesystem::path dir_;
  BackendProcess backend_;
};

TEST_F(EndToEnd, StartsOnlineAndOfflineAndRecoversFromABackendKill) {
  ASSERT_TRUE(backend_.Start(Db(), 0));
  SetSwitches(true, true, true, true);

  // First start: the documents are loaded and the default save uploaded.
  Restart(backend_.Url());
  Outcome start = Start();
  ASSERT_TRUE(start.Succeeded()) << (start.errors.empty() ? "" : start.errors[0].ToString());
  EXPECT_TRUE(Client().LastGlobalConfig().IsObject());
  EXPECT_TRUE(BackendSave().IsObject());
  Marker() = 21;
  ASSERT_TRUE(ForceSave().Succeeded());

  // Second start: from the backend's save.
  Restart(backend_.Url());
  ASSERT_TRUE(Start().Succeeded());
  EXPECT_EQ(Marker(), 21);

  // Offline: from the device's copy.
  SetSwitches(false, false, false, false);
  Restart(backend_.Url());
  ASSERT_TRUE(Start().Succeeded());
  EXPECT_EQ(Marker(), 21);

  // The backend dies mid-session: the next save fails, nothing reports
  // success, and the device copy holds the newest state.
  SetSwitches(true, true, true, true);
  Restart(backend_.Url());
  ASSERT_TRUE(Start().Succeeded());
  const int port = backend_.Port();
  Marker() = 22;
  backend_.Kill(SIGKILL);
  const Outcome failed = ForceSave();
  EXPECT_EQ(failed.successes, 0);
  EXPECT_EQ(failed.errors.size(), 1u);
  EXPECT_EQ(MarkerOf(text::Json::Parse(DeviceCopy()).value), 22);
  // The error scene's popup for this failure belongs to the cloud error
  // handler; its own tests drive the retry from the popup.

  // Back on the same port and storage: a retried save succeeds, and a
  // restarted client starts from the newest state.
  ASSERT_TRUE(backend_.Start(Db(), port));
  const Outcome retried = ForceSave();
  ASSERT_TRUE(retried.Succeeded()) << (retried.errors.empty() ? "" : retried.errors[0].ToString());
  EXPECT_EQ(MarkerOf(BackendSave()), 22);
  Restart(backend_.Url());
  ASSERT_TRUE(Start().Succeeded());
  EXPECT_EQ(Marker(), 22);
}

}  // namespace
}  // namespace orvane::cloud::test
