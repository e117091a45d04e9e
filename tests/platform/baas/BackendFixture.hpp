#pragma once
// A backend for tests, in-process or behind the HTTP server on a free
// loopback port, and a player (a world with a client) that calls it and waits
// for the callback.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "baas/Client.hpp"
#include "baas/HttpServer.hpp"
#include "baas/Service.hpp"
#include "baas/SqliteStorage.hpp"
#include "engine/core/World.hpp"

namespace baas::test {

inline constexpr const char* kAdminEmail = "admin@example.com";
inline constexpr const char* kAdminPassword = "admin-secret-1";

enum class Mode { InProcess, Http };

inline std::string ModeName(const ::testing::TestParamInfo<Mode>& info) {
  return info.param == Mode::InProcess ? "InProcess" : "Http";
}

// A fresh folder per test, removed afterwards.
struct TempDir {
  TempDir() {
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("baas-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string File(const std::string& name) const { return (path / name).string(); }
  std::filesystem::path path;
};

struct Outcome {
  bool done = false;
  bool ok = false;
  int calls = 0;  // callbacks received; must end as 1
  int status = 0;
  int reasonCode = 0;
  std::string text;
  std::thread::id thread;
  nlohmann::json Data() const {
    auto j = nlohmann::json::parse(text, nullptr, false);
    return j.is_object() && j.contains("data") ? j["data"] : nlohmann::json();
  }
};

// One device: its own world, stored settings and client.
class Player {
 public:
  Player(ClientDef def, std::shared_ptr<Service> inProcess,
         std::shared_ptr<KeyValueStore> stored = std::make_shared<MemoryKeyValueStore>())
      : stored_(std::move(stored)), client_(&world_, std::move(def), std::move(inProcess), stored_) {
    client_.Initialize();
  }

  Client& C() { return client_; }
  KeyValueStore& Stored() { return *stored_; }

  // Starts a call with callbacks that fill an outcome, then steps the world
  // until the outcome arrives.
  template <class Start>
  Outcome Run(Start start) {
    auto out = std::make_shared<Outcome>();
    start(Ok(out), Fail(out));
    Wait(*out);
    return *out;
  }
  static SuccessCallback Ok(std::shared_ptr<Outcome> out) {
    return [out](const std::string& text) {
      out->calls++;
      out->done = out->ok = true;
      out->status = 200;
      out->text = text;
      out->thread = std::this_thread::get_id();
    };
  }
  static FailureCallback Fail(std::shared_ptr<Outcome> out) {
    return [out](int st, int rc, const std::string& text) {
      out->calls++;
      out->done = true;
      out->ok = false;
      out->status = st;
      out->reasonCode = rc;
      out->text = text;
      out->thread = std::this_thread::get_id();
    };
  }
  void Wait(const Outcome& out) {
    // A guard against a hang, not a timing check.
    for (int i = 0; i < 20000 && !out.done; ++i) {
      world_.Step(0.01f);
      if (!out.done) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // A few more frames: a second callback for the same call would show now.
    for (int i = 0; i < 3; ++i) world_.Step(0.01f);
  }
  void StepUntilIdle() {
    for (int i = 0; i < 20000 && client_.Outstanding() > 0; ++i) {
      world_.Step(0.01f);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  Outcome Anonymous() {
    return Run([&](auto ok, auto fail) { client_.AuthenticateAnonymous(true, ok, fail); });
  }
  Outcome Email(const std::string& email, const std::string& password, bool create = true) {
    return Run(
        [&](auto ok, auto fail) { client_.AuthenticateEmailPassword(email, password, create, ok, fail); });
  }
  Outcome WriteSave(const std::string& data, std::int64_t version = -1) {
    return Run([&](auto ok, auto fail) {
      client_.UpdatePlayerEntity("playerSave", data, R"({"other":1})", version, ok, fail);
    });
  }
  Outcome ReadSave() {
    return Run([&](auto ok, auto fail) { client_.ReadPlayerEntity("playerSave", ok, fail); });
  }

 private:
  engine::World world_;
  std::shared_ptr<KeyValueStore> stored_;
  Client client_;
};

class Backend {
 public:
  // `adjust` changes the settings before the service starts.
  Backend(Mode mode, const std::string& dbPath, std::function<std::int64_t()> clock = {},
          const std::function<void(ServiceDef&)>& adjust = {})
      : mode_(mode) {
    ServiceDef def;
    def.adminEmail = kAdminEmail;
    def.adminPassword = kAdminPassword;
    def.hashCost = HashCost::Minimum;
    def.products = nlohmann::json::array({{{"itemId", "gems_100"}, {"price", 0.99}}});
    def.clock = std::move(clock);
    def.sendMail = [mails = mails_](const Mail& m) {
      std::lock_guard lock(mails->mutex);
      mails->sent.push_back(m);
      return true;
    };
    if (adjust) adjust(def);
    std::string error;
    auto storage = SqliteStorage::Open(SqliteStorageDef{dbPath, {}}, error);
    EXPECT_TRUE(storage) << error;
    service_ = Service::Create(std::move(def), std::move(storage), error);
    EXPECT_TRUE(service_) << error;
    if (mode_ == Mode::Http) {
      HttpServerDef http;
      http.readTimeoutSeconds = 5;
      http.keepAliveSeconds = 1;
      server_ = std::make_unique<HttpServer>(service_, http);
      EXPECT_TRUE(server_->Start(error)) << error;
    }
  }
  ~Backend() { Stop(); }

  ClientDef Def() const {
    ClientDef d;
    if (server_) d.serviceUrl = server_->Url();
    d.packetTimeoutsSeconds = {5};
    d.authenticationTimeoutSeconds = 5;
    return d;
  }
  std::unique_ptr<Player> NewPlayer(
      std::shared_ptr<KeyValueStore> stored = std::make_shared<MemoryKeyValueStore>()) {
    return std::make_unique<Player>(Def(), mode_ == Mode::InProcess ? service_ : nullptr, std::move(stored));
  }
  // A request body as the HTTP server or the in-process service takes it.
  std::pair<int, std::string> Raw(const std::string& body);
  // The service goes away: the server stops, the in-process one is dropped.
  void Stop() {
    if (server_) server_->Stop();
    server_.reset();
    if (service_) service_->Stop();
  }
  Service& Svc() { return *service_; }
  int Port() const { return server_ ? server_->Port() : 0; }
  // The mails the service sent to `recipient`, oldest first.
  std::vector<Mail> MailsTo(const std::string& recipient) const {
    std::lock_guard lock(mails_->mutex);
    std::vector<Mail> out;
    for (const Mail& m : mails_->sent)
      if (m.recipient == recipient) out.push_back(m);
    return out;
  }
  std::shared_ptr<Service> SharedService() const { return service_; }
  Mode GetMode() const { return mode_; }

 private:
  struct SentMails {
    std::mutex mutex;
    std::vector<Mail> sent;
  };
  Mode mode_;
  std::shared_ptr<SentMails> mails_ = std::make_shared<SentMails>();
  std::shared_ptr<Service> service_;
  std::unique_ptr<HttpServer> server_;
};

}  // namespace baas::test
