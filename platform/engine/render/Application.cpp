/*
 * Settles where the app keeps its files when it is constructed, and lists the links it accepts. A
 * link passes a character check, then a scheme check.
 */
#include "engine/render/Application.hpp"

#include <cstdlib>

#include "engine/data/StoredSettings.hpp"
#include "log/Log.hpp"

namespace engine {

Application::Application() {
  if (const char* p = std::getenv("ORV_USER_DATA"); p && *p)
    persistentDataPath_ = p;
  else if (const std::optional<std::string> home = StoredSettings::DataHome())
    persistentDataPath_ = *home;
  else
    persistentDataPath_ = std::filesystem::temp_directory_path() / "gralmok";
}

bool Application::OpenUrl(std::string_view url) {
  // Runs first so that the log lines below, which print the link, never carry control characters.
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and count
  // as below 0x20.
  for (const char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      logging::Warn("app", "refused to open a link with control characters");
      return false;
    }
  static constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "itms-apps://",
                                                  "mailto:"};
  bool known = false;
  for (auto s : kSchemes)
    if (url.substr(0, s.size()) == s) known = true;
  if (!known) {
    logging::Warn("app", "refused to open '{}': not a web, store or mail link", url);
    return false;
  }
  logging::Info("app", "open link {}", url);
  openedUrls_.emplace_back(url);
  return true;
}

}  // namespace engine
