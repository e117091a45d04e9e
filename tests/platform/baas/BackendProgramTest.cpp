// The gralmok-backend program: serves on the port it is given and stops
// cleanly on SIGTERM, with what it stored kept; killed, it keeps what it
// answered.
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "BackendFixture.hpp"

namespace baas::test {
namespace {

// The program is looked for beside the running test binary, so the working directory plays no
// part. If the link cannot be read the path is empty, which Start treats like a program that was
// not built.
std::string ProgramPath() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : (self.parent_path() / "gralmok-backend").string();
}

// One run of the program as a child process. A successful Start must be followed by one Stop or
// Kill: both close the output stream and reap the child, so neither may run twice.
struct Program {
  pid_t pid = -1;
  FILE* out = nullptr;
  std::string url;

  // Port 0 lets the system pick a free port, so the real address has to be read from the program's
  // output. False means no binary, no pipe, or output that ended before the address line; in the
  // last case pid and out stay set and the caller cleans them up.
  bool Start(const std::string& db, std::vector<std::string> options = {}) {
    const std::string path = ProgramPath();
    if (path.empty() || !std::filesystem::exists(path)) return false;
    std::vector<std::string> args{path, "--port", "0", "--db", db};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change between here and execv.
    // execv finds the end of the list by the null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = fork();
    if (pid == 0) {
      // The child's standard output becomes the pipe. Both original descriptors are then closed,
      // so the pipe ends when the child's standard output does.
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      execv(path.c_str(), argv.data());
      // Reached only when execv fails. _exit leaves out the exit handlers and buffered output that
      // the child copied from the test process.
      _exit(127);
    }
    // The parent gives up its write end; while it held one, fgets would wait forever instead of
    // seeing the end of the output.
    close(fds[1]);
    out = fdopen(fds[0], "r");
    char line[512];
    while (out && std::fgets(line, sizeof line, out)) {
      const std::string l = line;
      const auto at = l.find("listening on ");
      if (at == std::string::npos) continue;
      // The address lies between the phrase, 13 characters long, and the next comma. With the
      // phrase at 5 and the comma at 40, it starts at 18 and is 40 - 5 - 13 = 22 characters long.
      url = l.substr(at + 13, l.find(',', at) - at - 13);
      return true;
    }
    return false;
  }
  // Exit status after SIGTERM, and everything it printed meanwhile.
  int Stop(std::string& printed) {
    // The signal goes first, then the output is read to its end, and only then is the child
    // reaped. Waiting before reading could hang if the child blocked on a full pipe.
    kill(pid, SIGTERM);
    char line[512];
    while (std::fgets(line, sizeof line, out)) printed += line;
    std::fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1, so a test that expects 0 fails
    // for that as well as for an error exit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Ends it at once, as a crash or an out-of-memory kill would.
  void Kill() {
    // SIGKILL cannot be caught, so the program gets no chance to write or close anything more.
    kill(pid, SIGKILL);
    std::fclose(out);
    // Waiting here makes sure the old process is gone before a test starts another on the same
    // database.
    waitpid(pid, nullptr, 0);
  }
};

// Posts one packet in the wire form; the response body.
std::string Post(const std::string& url, const nlohmann::json& packet) {
  httplib::Client c(url);
  c.set_read_timeout(10, 0);
  const auto res = c.Post(std::string(kDispatchPath), packet.dump(), "application/json");
  // A failed transfer gives an empty body. Parsed without exceptions, that becomes a discarded
  // value, which the is_object checks catch.
  return res ? res->body : std::string();
}

TEST(BackendProgram, ServesOnItsPortAndStopsCleanlyOnSigterm) {
  TempDir dir;
  const std::string db = dir.File("program.sqlite");
  std::string profile;
  // Both runs open the same database file: the first fills it and the second must find what is
  // there.
  for (int run = 0; run < 2; ++run) {
    Program program;
    if (!program.Start(db)) GTEST_SKIP() << "gralmok-backend is not built next to the tests";
    ClientDef def;
    def.serviceUrl = program.url;
    auto stored = std::make_shared<MemoryKeyValueStore>();
    // The key-value store is new in each run, so the anonymous id is set by hand; it is what ties
    // the second run to the first run's player.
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

TEST(BackendProgram, ResetCodesGoToTheMailDropAndOnlyTheirDigestIsStored) {
  TempDir dir;
  const std::string db = dir.File("program.sqlite");
  const std::string drop = dir.File("mail");
  Program program;
  if (!program.Start(db, {"--mail-dir", drop}))
    GTEST_SKIP() << "gralmok-backend is not built next to the tests";
  ClientDef def;
  def.serviceUrl = program.url;
  Player p(def, nullptr, std::make_shared<MemoryKeyValueStore>());
  ASSERT_TRUE(p.Run([&](auto ok, auto fail) {
                 // The account is created here, because a reset for an unknown address is refused
                 // and would leave no mail.
                 p.C().AuthenticateEmailPassword("drop@example.com", "drop-pass-1", true, ok, fail);
               }).ok);
  ASSERT_TRUE(p.Run([&](auto ok, auto fail) { p.C().ResetEmailPassword("drop@example.com", ok, fail); }).ok);
  p.C().Shutdown();
  std::string printed;
  // The program has ended before its files are read, so nothing is still being written to them.
  EXPECT_EQ(program.Stop(printed), 0);

  std::vector<std::filesystem::path> mails;
  for (const auto& e : std::filesystem::directory_iterator(drop)) mails.push_back(e.path());
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].extension(), ".eml");
  // The mail holds a usable code, so its file must not be readable by the group.
  EXPECT_EQ(std::filesystem::status(mails[0]).permissions() & std::filesystem::perms::group_read,
            std::filesystem::perms::none);
  std::ifstream in(mails[0]);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("To: drop@example.com"), std::string::npos) << text;
  // The code is taken as the 32 characters after the last space, which leaves out a line end that
  // may follow it.
  const std::string code = text.substr(text.rfind(' ') + 1, 32);
  // The search does not go into subdirectories, so the mail itself, which must contain the code,
  // is not searched.
  for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
    if (!e.is_regular_file()) continue;
    std::ifstream file(e.path(), std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find(code), std::string::npos) << e.path();
  }
}

TEST(BackendProgram, CreatesListedGlobalEntitiesWhereTheirIdsAreFree) {
  TempDir dir;
  const std::string db = dir.File("program.sqlite");
  // The list names this document without a directory, so the program has to find it next to the
  // list. Both temporary streams close at the end of their statements, before the program starts.
  std::ofstream(dir.File("doc.json")) << R"({"Key":{"Value":"7"}})";
  std::ofstream(dir.File("list.json"))
      << R"({"globalEntities": [{"entityType": "globalConfig", "indexedId": "Test_globalConfig",)"
      << R"( "acl": {"other": 1}, "document": "doc.json"}]})";
  for (int run = 0; run < 2; ++run) {
    Program program;
    if (!program.Start(db, {"--seed", dir.File("list.json")}))
      GTEST_SKIP() << "gralmok-backend is not built next to the tests";
    ClientDef def;
    def.serviceUrl = program.url;
    Player p(def, nullptr, std::make_shared<MemoryKeyValueStore>());
    ASSERT_TRUE(p.Anonymous().ok);
    // Up to 10 entries are asked for, so a second entity made by the second start would show in
    // the count.
    const Outcome listed = p.Run(
        [&](auto ok, auto fail) { p.C().ListGlobalEntitiesByIndexedId("Test_globalConfig", 10, ok, fail); });
    ASSERT_TRUE(listed.ok) << listed.text;
    // The second start finds the id taken and creates nothing more.
    ASSERT_EQ(listed.Data()["entityList"].size(), 1u) << run;
    EXPECT_EQ(listed.Data()["entityList"][0]["data"]["Key"]["Value"], "7");
    p.C().Shutdown();
    std::string printed;
    EXPECT_EQ(program.Stop(printed), 0);
  }
  Program broken;
  EXPECT_FALSE(broken.Start(db, {"--seed", dir.File("missing.json")}))
      << "an unreadable list stops the program";
  if (broken.out) std::fclose(broken.out);
  // The check on pid matters: waitpid with -1 would wait for any child of the test process.
  if (broken.pid > 0) waitpid(broken.pid, nullptr, 0);
}

TEST(BackendProgram, ChangesResentAfterAKillAndRestartAreAnsweredNotAppliedAgain) {
  TempDir dir;
  const std::string db = dir.File("program.sqlite");
  Program program;
  if (!program.Start(db)) GTEST_SKIP() << "gralmok-backend is not built next to the tests";
  const nlohmann::json auth = {{"packetId", 1},
                               {"messages",
                                {{{"operation", "authenticate.anonymous"},
                                  {"data", {{"appId", "gralmok"}, {"anonymousId", "killed"}}}}}}};
  const nlohmann::json signedIn = nlohmann::json::parse(Post(program.url, auth), nullptr, false);
  ASSERT_TRUE(signedIn.is_object()) << signedIn;
  const std::string session = signedIn["responses"][0]["data"]["sessionId"];
  // Packets are built by hand because the test chooses their ids. The same id gives the same
  // packet again, which is what a resend is.
  const auto increment = [&](std::uint64_t id) {
    return nlohmann::json{
        {"sessionId", session},
        {"packetId", id},
        {"messages",
         {{{"operation", "statistics.update"}, {"data", {{"statistics", {{"games", "INC#1"}}}}}}}}};
  };
  // Indexed by packet id. Id 1 was the login, so slots 0 and 1 stay empty.
  std::string answers[41];
  for (std::uint64_t id = 2; id <= 40; ++id) answers[id] = Post(program.url, increment(id));
  // Ids 2 to 40 are 39 packets, each adding 1.
  ASSERT_NE(answers[40].find("\"games\":39"), std::string::npos) << answers[40];
  program.Kill();

  Program restarted;
  ASSERT_TRUE(restarted.Start(db));
  // The last packet and a recent one, as a client that never heard their answers sends them again.
  EXPECT_EQ(Post(restarted.url, increment(40)), answers[40]);
  // The first answer to packet 20 was given when the count was 19. Applying it again now would
  // answer a higher count, so equal text shows the kept answer came back.
  EXPECT_EQ(Post(restarted.url, increment(20)), answers[20]);
  // One older than the recent ones is refused, not applied.
  const nlohmann::json old = nlohmann::json::parse(Post(restarted.url, increment(3)), nullptr, false);
  ASSERT_TRUE(old.is_object()) << old;
  // An answer without a reason code reads as 0 and fails the comparison, so an accepted packet
  // cannot pass here.
  EXPECT_EQ(old["responses"][0].value("reason_code", 0), reason::kBadRequest) << old;
  const nlohmann::json read = {
      {"sessionId", session},
      {"packetId", 41},
      {"messages", {{{"operation", "statistics.read"}, {"data", nlohmann::json::object()}}}}};
  const nlohmann::json stats = nlohmann::json::parse(Post(restarted.url, read), nullptr, false);
  ASSERT_TRUE(stats.is_object()) << stats;
  // Three packets were resent and the count is still 39; each one applied again would have added
  // 1.
  EXPECT_EQ(stats["responses"][0]["data"]["statistics"]["games"], 39) << stats;
  std::string printed;
  EXPECT_EQ(restarted.Stop(printed), 0);
}

}  // namespace
}  // namespace baas::test
