/*
 * Creates a uniquely named folder with Resources and Scenes inside, and deletes the whole tree on
 * destruction. WriteResource turns a path such as "Templates/Wolf" into
 * Resources/Templates/Wolf.json.
 */
#pragma once
// A temporary data folder that a test fills with files and removes after.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::test {

class TempDataDir {
 public:
  TempDataDir() {
    // The process id separates test programs running at once; the counter separates folders within
    // one.
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("orv-data-") + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++) + "-" + (info ? info->name() : "x");
    // Parameterized tests have a slash in their names, which would otherwise create a subfolder.
    for (char& c : name)
      if (c == '/') c = '_';
    root_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(root_ / "Resources");
    std::filesystem::create_directories(root_ / "Scenes");
  }
  ~TempDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& Root() const { return root_; }

  // Writes `text` to <root>/<relative>, making folders as needed.
  void Write(const std::string& relative, const std::string& text) const {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line endings exactly as given.
    std::ofstream(file, std::ios::binary) << text;
  }
  void WriteResource(const std::string& path, const std::string& json) const {
    Write("Resources/" + path + ".json", json);
  }

 private:
  std::filesystem::path root_;
};

}  // namespace engine::test
