// The cloud client against the real backend program over loopback, seeded
// with the shipped documents: starts online and offline, and a backend that
// dies mid-session and comes back on the same port and storage.
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "tests/orvane/cloud/client/BackendProcess.hpp"
#include "tests/orvane/cloud/client/ClientFixture.hpp"

namespace orvane::cloud::test {
namespace {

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
