#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.hpp"

namespace engine {

enum class RuntimePlatform { Android, IPhone, Desktop };

// What the app knows of itself and its device: identifier, version, device
// model, the folder for its own files; and opening links, which this machine
// records instead of handing them to a browser or store.
class Application {
 public:
  Application();
  static Application& Of(World& world) { return world.Service<Application>(); }
  static Application& Current() { return Of(World::Get()); }

  std::string identifier = "com.orvane.gralmok";
  std::string version = "1.0.0";
  std::string deviceModel = "headless";
  std::string productName = "Gralmok";
  RuntimePlatform platform = RuntimePlatform::Android;

  // Where the app keeps its own files (downloaded pictures among them):
  // ORV_USER_DATA when set, else the user's data folder of the stored
  // settings, so that every run with its own data folder keeps its files
  // there too (or the temporary folder when there is none).
  const std::filesystem::path& PersistentDataPath() const { return persistentDataPath_; }
  void SetPersistentDataPath(std::filesystem::path p) { persistentDataPath_ = std::move(p); }

  // Records the link. Links that are not http(s), a store scheme or mailto,
  // or that carry control characters, are refused with a log line.
  bool OpenUrl(std::string_view url);
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

 private:
  std::filesystem::path persistentDataPath_;
  std::vector<std::string> openedUrls_;
};

}  // namespace engine
