/*
 * Checks a key-value settings store through its public calls: typed values in memory, files
 * reopened by a later instance, and files shared with or abandoned by other processes. Most file
 * tests follow one path: TempFolder gives a directory, At turns a file path into a definition, one
 * StoredSettings writes and saves, and another opened on the same path shows what reached the
 * disk. The process tests fork, and their children report by exit code or pipe, because a failed
 * assertion in a child would not reach the parent's results.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/data/StoredSettings.hpp"
#include "log/CaptureSink.hpp"

namespace {

using engine::StoredSettings;
using engine::StoredSettingsDef;

// A fresh folder per test, removed afterwards.
struct TempFolder {
  TempFolder() {
    // mkdtemp writes the generated name over the six X characters, so it needs a writable buffer
    // that lives until the call is done.
    std::string pattern = (std::filesystem::temp_directory_path() / "settings-test-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    // The error_code overload does not throw on a failed removal, and a throw here would end the
    // whole test program. Tests declare the folder first, so it is destroyed last, after the
    // stores that have files in it are closed.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string File(const std::string& name) const { return (path / name).string(); }
  std::filesystem::path path;
};

// Appending, not "k" + to_string(k): GCC 12 warns falsely on the latter at -O3.
std::string Key(int k) {
  std::string key("k");
  key += std::to_string(k);
  return key;
}

// Sets the path alone; tests that need another busy timeout change it on the result.
StoredSettingsDef At(const std::string& path) {
  StoredSettingsDef def;
  def.path = path;
  return def;
}

// A default-constructed store has no file behind it, yet Save() on it still reports success.
TEST(StoredSettingsValues, GetSetHasAndKindsInMemory) {
  StoredSettings s;
  EXPECT_FALSE(s.Persistent());
  EXPECT_EQ(s.GetInt("selectedQuality", -1), -1);
  EXPECT_EQ(s.GetString("playerSave", "none"), "none");
  s.SetInt("selectedQuality", 3);
  s.SetFloat("volume", 0.25f);
  s.SetString("playerSave", "{\"PlayerSave\":{}}");
  EXPECT_TRUE(s.HasKey("selectedQuality"));
  EXPECT_EQ(s.GetInt("selectedQuality", -1), 3);
  EXPECT_EQ(s.GetFloat("volume"), 0.25f);
  EXPECT_EQ(s.GetStringView("playerSave"), "{\"PlayerSave\":{}}");
  // A read of another kind than the stored one gives the fallback.
  struct Case {
    const char* key;
    // True where that getter should give its fallback. "volume" holds a float, so GetInt gives -7
    // and GetString "fb", while GetFloat gives 0.25: numbers are not converted between kinds.
    bool intFallback, floatFallback, stringFallback;
  };
  const Case cases[] = {{"selectedQuality", false, true, true},
                        {"volume", true, false, true},
                        {"playerSave", true, true, false},
                        {"absent", true, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(s.GetInt(c.key, -7) == -7, c.intFallback) << c.key;
    EXPECT_EQ(s.GetFloat(c.key, -7.0f) == -7.0f, c.floatFallback) << c.key;
    EXPECT_EQ(s.GetString(c.key, "fb") == "fb", c.stringFallback) << c.key;
  }
  // A set changes the kind too.
  s.SetString("selectedQuality", "high");
  EXPECT_EQ(s.GetInt("selectedQuality", -1), -1);
  s.DeleteKey("volume");
  EXPECT_FALSE(s.HasKey("volume"));
  s.DeleteAll();
  EXPECT_EQ(s.Count(), 0u);
  EXPECT_TRUE(s.Save());
}

TEST(StoredSettingsFile, SavedChangesSurviveReopeningDeletesToo) {
  TempFolder dir;
  const std::string file = dir.File("p.db");
  {
    // The inner scope destroys this instance before the next one opens the file, so the later
    // reads come from disk.
    StoredSettings s(At(file));
    ASSERT_TRUE(s.Persistent());
    s.SetInt("audioSettings", 0);
    s.SetFloat("f", -1.5f);
    // The count 21 covers 4 letters, the null byte and 16 more characters. Without it the string
    // would end after "with".
    s.SetString("s", std::string("with\0nul and 'quotes'", 21));
    s.SetInt("gone", 1);
    // The quote and the SQL text belong to the key. Pasted into a statement they would end the
    // literal early; here the key must come back whole with its 9.
    s.SetInt("key'); DROP TABLE settings; --", 9);
    // SQLite turns a NaN bound as a double into NULL, so this value is easily lost. The later read
    // has 0.0f as its fallback, which would expose that.
    s.SetFloat("nan", std::nanf(""));
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(s.PendingChanges(), 0u);
    // Both keys are already on disk, so the second save has to remove one entry and replace
    // another, not just add new ones.
    s.DeleteKey("gone");
    s.SetInt("audioSettings", 1);
    ASSERT_TRUE(s.Save());
  }
  StoredSettings again(At(file));
  EXPECT_EQ(again.GetInt("audioSettings", -1), 1);
  EXPECT_EQ(again.GetFloat("f"), -1.5f);
  EXPECT_EQ(again.GetString("s"), std::string("with\0nul and 'quotes'", 21));
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(again.GetInt("key'); DROP TABLE settings; --"), 9);
  EXPECT_TRUE(std::isnan(again.GetFloat("nan", 0.0f)));
  // Order matters within one save: if the delete-all reached the file after the set, "after" would
  // be gone too and the count would be 0, not 1.
  again.DeleteAll();
  again.SetString("after", "x");  // set after a delete-all in the same save
  ASSERT_TRUE(again.Save());
  StoredSettings third(At(file));
  EXPECT_EQ(third.Count(), 1u);
  EXPECT_EQ(third.GetString("after"), "x");
}

TEST(StoredSettingsFile, ClosingSavesPendingChangesAndOpeningAnotherDropsThem) {
  TempFolder dir;
  {
    StoredSettings s(At(dir.File("a.db")));
    // There is no Save() here; the destructor at the end of the scope writes the change.
    s.SetInt("kept", 5);
  }
  StoredSettings s(At(dir.File("a.db")));
  EXPECT_EQ(s.GetInt("kept"), 5);
  s.SetInt("dropped", 1);
  // Opening another file drops unsaved changes, unlike destruction, which writes them. Going to
  // b.db and back makes the store read a.db afresh, so a missing "dropped" means it never got
  // there.
  ASSERT_TRUE(s.Open(At(dir.File("b.db"))));
  ASSERT_TRUE(s.Open(At(dir.File("a.db"))));
  EXPECT_FALSE(s.HasKey("dropped"));
  EXPECT_EQ(s.GetInt("kept"), 5);
}

TEST(StoredSettingsFile, ProfilesAreSeparateFilesInTheDataFolder) {
  TempFolder dir;
  // Neither folder exists yet. SQLite does not make missing directories, so the saves below work
  // only if the settings code creates them.
  const std::string home = (dir.path / "nested" / "data").string();
  ASSERT_EQ(setenv("ORV_DATA_HOME", home.c_str(), 1), 0);
  const auto one = StoredSettingsDef::ForProfile("player-1");
  const auto two = StoredSettingsDef::ForProfile("player_2.test");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->path, home + "/player-1.db");
  {
    StoredSettings a(*one);
    StoredSettings b(*two);  // side by side, each with its own file
    a.SetInt("n", 1);
    b.SetInt("n", 2);
    ASSERT_TRUE(a.Save());
    ASSERT_TRUE(b.Save());
  }
  EXPECT_EQ(StoredSettings(*one).GetInt("n"), 1);
  EXPECT_EQ(StoredSettings(*two).GetInt("n"), 2);

  logging::Capture capture;
  // Empty names, separators of both kinds, a leading dot and spaces are refused, while
  // "player_2.test" above shows that a dot inside is accepted. Length is limited as well: 65
  // letters are too many.
  const char* bad[] = {"", "../escape", "a/b", ".hidden", "name with space", "x\\y"};
  for (const char* name : bad) EXPECT_FALSE(StoredSettingsDef::ForProfile(name).has_value()) << name;
  EXPECT_FALSE(StoredSettingsDef::ForProfile(std::string(65, 'a')).has_value());
  EXPECT_TRUE(capture.Contains("not a plain file name"));
  unsetenv("ORV_DATA_HOME");
}

TEST(StoredSettingsFile, DataHomeFollowsTheEnvironment) {
  // Goes down the lookup one variable at a time. Each is unset before the next is tried, so that
  // it cannot answer in its place. The first is used as it stands; the other two get a subfolder
  // added.
  setenv("ORV_DATA_HOME", "/data/own", 1);
  EXPECT_EQ(StoredSettings::DataHome(), "/data/own");
  unsetenv("ORV_DATA_HOME");
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(StoredSettings::DataHome(), "/xdg/gralmok");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(StoredSettings::DataHome(), "/home/p/.local/share/gralmok");
}

TEST(StoredSettingsFile, AFailedSaveKeepsItsChangesPending) {
  TempFolder dir;
  const std::string file = dir.File("busy.db");
  StoredSettingsDef def = At(file);
  // With no time to wait for the lock, the save below fails at once.
  def.busyTimeoutMs = 0;
  StoredSettings s(def);
  s.SetInt("a", 1);
  ASSERT_TRUE(s.Save());
  // Another process holds the write lock.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock now; a plain BEGIN would put it off until a statement needs it,
  // and the save would get through. SQLite locks between connections, so a second one in this
  // process is enough.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  s.SetInt("a", 2);
  s.SetInt("b", 3);
  const auto status = s.Save();
  EXPECT_FALSE(status.ok);
  EXPECT_FALSE(status.message.empty());
  // Both keys still wait, "a" with its newer value 2. The save after the ROLLBACK must write them
  // without another set.
  EXPECT_EQ(s.PendingChanges(), 2u);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_TRUE(s.Save());
  StoredSettings reader(At(file));
  EXPECT_EQ(reader.GetInt("a"), 2);
  EXPECT_EQ(reader.GetInt("b"), 3);
}

TEST(StoredSettingsFile, UnreadableFileIsMovedAsideNotOverwritten) {
  TempFolder dir;
  const std::string file = dir.File("corrupt.db");
  { std::ofstream(file) << "this is not a database, but it is the player's file"; }
  logging::Capture capture;
  StoredSettings s(At(file));
  ASSERT_TRUE(s.Persistent());
  EXPECT_EQ(s.Count(), 0u);
  s.SetInt("fresh", 1);
  ASSERT_TRUE(s.Save());
  bool keptOld = false;
  // The end of the new name is not known here, so the folder is searched by prefix. rfind with
  // position 0 can match only at the start of the name.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path))
    if (entry.path().filename().string().rfind("corrupt.db.corrupt-", 0) == 0) {
      std::ifstream in(entry.path());
      std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      keptOld = content.find("player's file") != std::string::npos;
    }
  EXPECT_TRUE(keptOld);
  EXPECT_TRUE(capture.Contains("moving it aside"));
}

// A child process saves, then keeps saving and changing values until it is
// killed; whatever it was doing, the parent finds the last confirmed save
// or a later one, whole.
TEST(StoredSettingsFile, SurvivesAKilledProcess) {
  TempFolder dir;
  const std::string file = dir.File("killed.db");
  constexpr int kKeys = 100;
  int pipeFds[2];
  // Made before the fork so that both processes inherit both ends; each then closes the one it
  // does not use.
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    StoredSettings s(At(file));
    for (int generation = 1;; ++generation) {
      // All 100 keys get the same number in a round, so a half-written save would show as a mix of
      // generations.
      for (int k = 0; k < kKeys; ++k) s.SetInt(Key(k), generation);
      s.SetString("blob", std::string(4096, static_cast<char>('a' + generation % 26)));
      // _exit leaves without running the exit handlers or flushing the stdio buffers copied from
      // the parent.
      if (!s.Save()) _exit(3);
      // The byte goes out only after Save() succeeded, so a parent that has read 5 knows
      // generation 5 is on disk.
      if (generation == 1 || generation == 5) {
        const char byte = static_cast<char>(generation);
        if (write(pipeFds[1], &byte, 1) != 1) _exit(4);
      }
      // It reaches the disk with the next round's save, so it trails the other keys: a file at
      // generation 7 holds 6 here.
      s.SetInt("unsaved", generation);  // set but never saved before the next round
    }
  }
  // While the parent held its own write end open, read would block for ever if the child died
  // early, instead of returning 0.
  close(pipeFds[1]);
  char byte = 0;
  ASSERT_EQ(read(pipeFds[0], &byte, 1), 1);
  ASSERT_EQ(read(pipeFds[0], &byte, 1), 1);  // generation 5 confirmed saved
  ASSERT_EQ(byte, 5);
  // SIGKILL cannot be caught, so no destructor gets to save the pending changes.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipeFds[0]);
  // A child that left through _exit(3) or _exit(4) fails here.
  ASSERT_TRUE(WIFSIGNALED(status));

  StoredSettings s(At(file));
  const int generation = s.GetInt("k0", -1);
  EXPECT_GE(generation, 5);
  for (int k = 0; k < kKeys; ++k) EXPECT_EQ(s.GetInt(Key(k), -1), generation) << k;
  EXPECT_EQ(s.GetString("blob"), std::string(4096, static_cast<char>('a' + generation % 26)));
  EXPECT_LT(s.GetInt("unsaved", -1), generation);
}

// Four processes: two per profile. Different profiles never meet; the two on
// one profile take turns on its file and neither loses a save.
TEST(StoredSettingsFile, ProcessesRunSideBySide) {
  TempFolder dir;
  constexpr int kSaves = 20;
  std::vector<pid_t> children;
  for (int c = 0; c < 4; ++c) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      StoredSettingsDef def = At(dir.File(c < 2 ? "a.db" : "b.db"));
      // Two processes may want one file at the same moment; the wait lets the later save queue
      // instead of failing.
      def.busyTimeoutMs = 5000;
      for (int i = 0; i < kSaves; ++i) {
        // Reopening reads what the other process saved meanwhile.
        StoredSettings s(def);
        // Names such as "c1_19" are unique to a process and a round, so a lost save lowers the
        // final count below 2 * 20 = 40.
        std::string key("c");
        key += std::to_string(c);
        key += '_';
        key += std::to_string(i);
        s.SetInt(key, i);
        if (!s.Save()) _exit(2);
      }
      // Without this the child would carry on in the parent's code and run the remaining tests a
      // second time.
      _exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  StoredSettings a(At(dir.File("a.db")));
  StoredSettings b(At(dir.File("b.db")));
  EXPECT_EQ(a.Count(), 2u * kSaves);
  EXPECT_EQ(b.Count(), 2u * kSaves);
  EXPECT_EQ(a.GetInt("c1_19", -1), 19);
  EXPECT_FALSE(a.HasKey("c2_0"));
  EXPECT_EQ(b.GetInt("c3_7", -1), 7);
}

TEST(StoredSettingsWorld, IsAPerWorldService) {
  TempFolder dir;
  engine::World a;
  engine::World b;
  a.Service<StoredSettings>().SetInt("x", 1);
  EXPECT_FALSE(b.Service<StoredSettings>().HasKey("x"));
  engine::World c;
  // The definition is handed on to the store's constructor, and later Service calls must return
  // this same instance, not a fresh one without a file.
  auto& opened = c.EmplaceService<StoredSettings>(At(dir.File("world.db")));
  EXPECT_TRUE(opened.Persistent());
  EXPECT_EQ(&c.Service<StoredSettings>(), &opened);
}

}  // namespace
