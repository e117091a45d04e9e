// A paid purchase in the shipped game whose process is killed (SIGKILL, so
// nothing is flushed or closed) at a moment between the store's charge and
// the end of the purchase, then started again, three times, on what it left
// on disk: the store's transaction record, the stored settings with the
// device copy of the save, and the embedded backend's file. Whatever the
// moment, the pack is granted exactly once and the stored save records it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "../ProgramOutput.hpp"
#include "Phone.hpp"
#include "app/gralmok/ClientApp.hpp"
#include "engine/core/World.hpp"
#include "engine/data/StoredSettings.hpp"
#include "orvane/common/purchases/IAPResponse.hpp"
#include "orvane/common/purchases/IAPWrapper.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/IPurchaseCloud.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace gralmok {
namespace {

namespace fs = std::filesystem;
using orvane::gralmok::GralIAPMediator;
using orvane::gralmok::PlayerSaveManager;

using phone::Gems;
using phone::In;
using phone::kFrameRate;
using phone::kPackGems;
using phone::MenuReached;
using phone::PhoneHome;
using phone::PhoneOptions;
using phone::QuietPlayer;
using phone::Records;
using phone::ShopOpen;
using phone::StepSeconds;
using phone::StepUntil;
constexpr const char* kProfile = "default";

// Where the game is when its process dies.
enum class Moment {
  AfterFrames,        // a number of frames after the purchase began
  AnswerArrived,      // the store's success reached the purchase flow, nothing granted yet
  RewardGranted,      // right after the reward was granted and recorded
  PurchaseSaveBegun,  // the save that carries the purchase has begun
};
struct CrashCase {
  const char* name;
  Moment moment;
  int frames = 0;
  // Whether the save on disk holds the purchase when the process dies: it
  // does from the moment the reward is granted on.
  bool storedAtDeath = false;
};
void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

[[noreturn]] void KillNow() {
  raise(SIGKILL);
  _exit(99);
}

// The child: plays past the menu until the store is connected, notes the
// gems, buys the first shop slot and is killed at the case's moment. Exits
// with a code when it never gets there.
[[noreturn]] void BuyAndDie(const CrashCase& c, const fs::path& gemsFile) {
  ClientApp app(PhoneOptions(), QuietPlayer());
  if (!app.Start()) _exit(2);
  const auto shopOpen = [&] { return ShopOpen(app); };
  if (!StepUntil(app, shopOpen, 90.0)) _exit(3);
  In(app, [&] {
    std::ofstream(gemsFile) << Gems() << "\n";
    GralIAPMediator* mediator = GralIAPMediator::Instance();
    switch (c.moment) {
      case Moment::AnswerArrived:
        mediator->OnPurchaseSucceeded.Add([] { KillNow(); });
        break;
      case Moment::RewardGranted:
        mediator->OnPurchaseRewarded.Add([](const orvane::common::IAPResponse&) { KillNow(); });
        break;
      case Moment::PurchaseSaveBegun:
        orvane::gralmok::IPurchaseCloud::Current()->OnForceSaveStarted.Add([] {
          if (GralIAPMediator::Instance()->IsIAPProcessing()) KillNow();
        });
        break;
      case Moment::AfterFrames:
        break;
    }
    phone::BuyFirstPack();
  });
  if (c.moment == Moment::AfterFrames) {
    for (int f = 0; f < c.frames; ++f) app.Frame();
    KillNow();
  }
  StepSeconds(app, 10.0);
  _exit(4);
}

// Runs the child; the gems it had before buying, or nothing when it was not
// killed at its moment (its output in `out`).
std::optional<int> RunKilledPhone(const CrashCase& c, const fs::path& home, std::string& out) {
  const fs::path outFile = home / "killed-run.txt";
  const fs::path gemsFile = home / "gems-before.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
    }
    BuyAndDie(c, gemsFile);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  out = programtest::ReadFile(outFile);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    out += "\n(exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
    return std::nullopt;
  }
  int gems = -1;
  std::ifstream(gemsFile) >> gems;
  if (gems < 0) return std::nullopt;
  return gems;
}

const nlohmann::json* FindMember(const nlohmann::json& j, const std::string& name) {
  if (j.is_object()) {
    if (auto it = j.find(name); it != j.end()) return &*it;
    for (const auto& [key, value] : j.items())
      if (const nlohmann::json* found = FindMember(value, name)) return found;
  } else if (j.is_array()) {
    for (const auto& value : j)
      if (const nlohmann::json* found = FindMember(value, name)) return found;
  }
  return nullptr;
}

// The purchase records of the save as the device keeps it on disk.
nlohmann::json StoredPurchaseData(const fs::path& home) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::StoredSettingsDef def;
  def.path = (home / (std::string(kProfile) + ".db")).string();
  world.EmplaceService<engine::StoredSettings>(def);
  const std::string text = orvane::common::CryptPrefs::GetString("playerSave");
  const nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* records = save.is_discarded() ? nullptr : FindMember(save, "PurchaseData");
  return records ? *records : nlohmann::json();
}

int IntOf(const nlohmann::json& j) {
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_string()) return std::atoi(j.get<std::string>().c_str());
  return -1;
}

// The store answers 1 s (30 frames) after the purchase begins.
const CrashCase kCases[] = {
    {"the store has charged, its answer is on its way", Moment::AfterFrames, 0, false},
    {"half a second after buying", Moment::AfterFrames, 15, false},
    {"the answer arrived, before the reward", Moment::AnswerArrived, 0, false},
    {"the reward granted, before its save", Moment::RewardGranted, 0, true},
    {"the purchase save begun", Moment::PurchaseSaveBegun, 0, true},
    {"1.1 s after buying", Moment::AfterFrames, 33, true},
    {"2.5 s after buying", Moment::AfterFrames, 75, true},
    {"long after the purchase ended", Moment::AfterFrames, 150, true},
};

class PurchaseCrash : public ::testing::TestWithParam<CrashCase> {};

TEST_P(PurchaseCrash, ThePackIsGrantedOnceAndRecordedInTheStoredSave) {
  const CrashCase& c = GetParam();
  PhoneHome home("crash");
  std::string killedRun;
  const std::optional<int> gemsBefore = RunKilledPhone(c, home.Path(), killedRun);
  ASSERT_TRUE(gemsBefore) << "the phone was not killed at its moment:\n" << killedRun;
  {
    const nlohmann::json stored = StoredPurchaseData(home.Path());
    ASSERT_TRUE(stored.is_object()) << "no purchase records in the device copy of the save";
    EXPECT_EQ(IntOf(stored.value("IapCount", nlohmann::json())), c.storedAtDeath ? 1 : 0)
        << "as the killed phone left it: " << stored.dump();
  }

  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE("start " + std::to_string(start) + " after the kill");
    {
      ClientApp app(PhoneOptions(), QuietPlayer());
      ASSERT_TRUE(app.Start());
      const auto menuReached = [&] { return MenuReached(app); };
      ASSERT_TRUE(StepUntil(app, menuReached, 90.0)) << "never reached the menu";
      // Time for a payment handed over late, its save and the end of its flow.
      StepSeconds(app, 5.0);
      In(app, [&] {
        EXPECT_EQ(Gems(), *gemsBefore + kPackGems);
        EXPECT_EQ(Records().IapCount(), 1);
        EXPECT_EQ(Records().PurchaseHistory().size(), 1u);
        EXPECT_FALSE(GralIAPMediator::Instance()->IsIAPProcessing());
      });
    }
    const nlohmann::json stored = StoredPurchaseData(home.Path());
    ASSERT_TRUE(stored.is_object()) << "no purchase records in the device copy of the save";
    EXPECT_EQ(IntOf(stored.value("IapCount", nlohmann::json())), 1) << stored.dump();
    const nlohmann::json history = stored.value("PurchaseHistory", nlohmann::json::array());
    EXPECT_EQ(history.size(), 1u) << stored.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(KilledAt, PurchaseCrash, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CrashCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace
}  // namespace gralmok
