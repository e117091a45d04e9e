// The backend going away at the worst moment, a service that never answers,
// and a packet sent twice.
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BackendFixture.hpp"

namespace baas::test {
namespace {

using nlohmann::json;

std::string SavedData(const std::string& dbPath, const std::string& profileId) {
  std::string error;
  auto storage = SqliteStorage::Open(SqliteStorageDef{dbPath, {}}, error);
  EXPECT_TRUE(storage) << error;
  if (!storage) return {};
  auto e = storage->ReadSingletonEntity(profileId, "playerSave", 0);
  return e ? e->dataText : std::string("<none>");
}

// The server process is killed while it is inside the write of a new save,
// after the change and before the commit.
TEST(BackendKilled, HttpServerKilledMidWriteKeepsTheLastCommittedEntity) {
  TempDir dir;
  const std::string db = dir.File("backend.sqlite");
  int ready[2];
  int inWrite[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(inWrite), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The server: the second entity write stops before its commit and waits to be killed.
    close(ready[0]);
    close(inWrite[0]);
    int writes = 0;
    SqliteStorageDef sdef{db, [&] {
                            if (++writes == 2) {
                              const char c = 'w';
                              (void)!write(inWrite[1], &c, 1);
                              for (;;) pause();
                            }
                          }};
    std::string error;
    auto storage = SqliteStorage::Open(sdef, error);
    ServiceDef def;
    def.hashCost = HashCost::Minimum;
    auto service = storage ? Service::Create(def, std::move(storage), error) : nullptr;
    HttpServer server(service, HttpServerDef{"127.0.0.1", 0, 2, 5, 1});
    int port = 0;
    if (service && server.Start(error)) port = server.Port();
    (void)!write(ready[1], &port, sizeof port);
    for (;;) pause();
  }
  close(ready[1]);
  close(inWrite[1]);
  int port = 0;
  ASSERT_EQ(read(ready[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
  ASSERT_GT(port, 0);

  ClientDef def;
  def.serviceUrl = "http://127.0.0.1:" + std::to_string(port);
  def.packetTimeoutsSeconds = {5};
  Player p(def, nullptr);
  ASSERT_TRUE(p.Anonymous().ok);
  const std::string profile = p.C().ProfileId();
  ASSERT_TRUE(p.WriteSave(R"({"level":"1"})").ok);

  auto out = std::make_shared<Outcome>();
  p.C().UpdatePlayerEntity("playerSave", R"({"level":"2"})", "{}", 1, Player::Ok(out), Player::Fail(out));
  p.C().SendQueued();
  char c = 0;
  ASSERT_EQ(read(inWrite[0], &c, 1), 1);  // the server is inside the transaction now
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  close(inWrite[0]);

  p.Wait(*out);
  EXPECT_EQ(out->calls, 1);
  EXPECT_FALSE(out->ok);
  EXPECT_EQ(out->status, status::kClientNetworkError);
  EXPECT_EQ(out->reasonCode, reason::kNetworkTimeout);
  EXPECT_EQ(SavedData(db, profile), R"({"level":"1"})");
}

// The in-process service stops with a write queued: the write fails and the
// store keeps what was committed before.
TEST(BackendKilled, InProcessServiceStoppedKeepsTheLastCommittedEntity) {
  TempDir dir;
  const std::string db = dir.File("backend.sqlite");
  std::string profile;
  {
    Backend backend(Mode::InProcess, db);
    auto p = backend.NewPlayer();
    ASSERT_TRUE(p->Anonymous().ok);
    profile = p->C().ProfileId();
    ASSERT_TRUE(p->WriteSave(R"({"level":"1"})").ok);
    auto out = std::make_shared<Outcome>();
    p->C().UpdatePlayerEntity("playerSave", R"({"level":"2"})", "{}", 1, Player::Ok(out), Player::Fail(out));
    backend.Stop();
    p->Wait(*out);
    EXPECT_EQ(out->calls, 1);
    EXPECT_EQ(out->status, status::kClientNetworkError);
  }
  EXPECT_EQ(SavedData(db, profile), R"({"level":"1"})");
}

// A listening socket that never accepts: the connection is made, no answer comes.
TEST(BackendTimeout, SilentServiceTimesOutWithAFailure) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(fd, 8), 0);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);

  ClientDef def;
  def.serviceUrl = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
  def.authenticationTimeoutSeconds = 1;
  Player p(def, nullptr);
  Outcome o = p.Anonymous();
  EXPECT_EQ(o.calls, 1);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.status, status::kClientNetworkError);
  EXPECT_EQ(o.reasonCode, reason::kNetworkTimeout);
  close(fd);
}

TEST(BackendService, ResentPacketIsAnsweredFromMemoryNotAppliedTwice) {
  TempDir dir;
  Backend backend(Mode::InProcess, dir.File("b.sqlite"));
  Packet auth;
  auth.messages.push_back(
      Message{std::string(op::kAuthenticateAnonymous), {{"appId", "gralmok"}, {"anonymousId", "dev1"}}});
  const auto answer = backend.Svc().Handle(auth);
  ASSERT_EQ(answer.size(), 1u);
  const std::string session = json::parse(answer[0])["data"]["sessionId"];

  Packet inc;
  inc.sessionId = session;
  inc.packetId = 2;
  inc.messages.push_back(Message{std::string(op::kUpdateStatistics), {{"statistics", {{"games", "INC#1"}}}}});
  const auto first = backend.Svc().Handle(inc);
  const auto again = backend.Svc().Handle(inc);
  EXPECT_EQ(first, again);
  inc.packetId = 3;
  const auto next = backend.Svc().Handle(inc);
  EXPECT_EQ(json::parse(next[0])["data"]["statistics"]["games"], 2);
}

TEST(BackendService, ClientOfAnotherApplicationOrTooOldIsRefused) {
  TempDir dir;
  std::string error;
  ServiceDef def;
  def.hashCost = HashCost::Minimum;
  def.minimumAppVersion = "0.0.7";
  auto service =
      Service::Create(def, SqliteStorage::Open(SqliteStorageDef{dir.File("b.sqlite"), {}}, error), error);
  ASSERT_TRUE(service) << error;
  struct Case {
    const char* appId;
    const char* version;
    int reasonCode;
  };
  for (const Case& c :
       {Case{"other", "0.0.7", reason::kInvalidAppId},
        Case{"gralmok", "0.0.6", reason::kAppVersionUnsupported},
        Case{"gralmok", "garbage", reason::kAppVersionUnsupported}, Case{"gralmok", "0.1", 0}}) {
    Packet p;
    p.messages.push_back(Message{std::string(op::kAuthenticateAnonymous),
                                 {{"appId", c.appId}, {"appVersion", c.version}, {"anonymousId", "dev"}}});
    EXPECT_EQ(ReadResponseParts(service->Handle(p)[0]).reasonCode, c.reasonCode)
        << c.appId << " " << c.version;
  }
}

TEST(BackendService, VersionTextsBecomeNumbers) {
  EXPECT_EQ(VersionNumber("0.0.7"), 700);
  EXPECT_EQ(VersionNumber("0.0.9.5"), 905);
  EXPECT_EQ(VersionNumber("1.2"), 1020000);
  EXPECT_EQ(VersionNumber(""), -1);
  EXPECT_EQ(VersionNumber("1.x"), -1);
  EXPECT_EQ(VersionNumber("1.100"), -1);
}

TEST(BackendService, AdministratorPasswordComesFromTheSettingsAtEveryStart) {
  TempDir dir;
  const std::string db = dir.File("b.sqlite");
  auto start = [&](const char* password) {
    ServiceDef def;
    def.hashCost = HashCost::Minimum;
    def.adminEmail = kAdminEmail;
    def.adminPassword = password;
    std::string error;
    auto s = Service::Create(def, SqliteStorage::Open(SqliteStorageDef{db, {}}, error), error);
    EXPECT_TRUE(s) << error;
    return s;
  };
  auto login = [](Service& s, const char* password) {
    Packet p;
    p.messages.push_back(Message{
        std::string(op::kAuthenticateEmail),
        {{"appId", "gralmok"}, {"email", kAdminEmail}, {"password", password}, {"forceCreate", false}}});
    return ReadResponseParts(s.Handle(p)[0]).reasonCode;
  };
  {
    auto s = start("first-pass");
    EXPECT_EQ(login(*s, "first-pass"), 0);
  }
  auto s = start("second-pass");
  EXPECT_EQ(login(*s, "first-pass"), reason::kWrongPassword);
  EXPECT_EQ(login(*s, "second-pass"), 0);

  ServiceDef weak;
  weak.adminEmail = kAdminEmail;
  weak.adminPassword = "";
  std::string error;
  EXPECT_FALSE(Service::Create(weak, SqliteStorage::Open(SqliteStorageDef{db, {}}, error), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace baas::test
