/*
 * Finds and reads the web client's JSON settings. Load starts from a default-built WebSettings and
 * overwrites a field only when its key is present and passes its check, so one bad value costs
 * that value and not the rest. A file that is missing or is no JSON object gives the plain
 * defaults.
 */
#include "web/WebSettings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "log/Log.hpp"

namespace web {

// Without ORV_DATA_DIR the path is relative and so depends on the working directory.
std::filesystem::path WebSettings::DefaultFile() {
#ifdef ORV_DATA_DIR
  return std::filesystem::path(ORV_DATA_DIR) / "Web" / "WebSettings.json";
#else
  return "data/Web/WebSettings.json";
#endif
}

WebSettings WebSettings::Load(const std::filesystem::path& file) {
  WebSettings s;
  std::ifstream in(file);
  if (!in) {
    logging::Warn("web", "no web settings at '{}', using defaults", file.string());
    return s;
  }
  // With exceptions off, malformed text parses to a discarded value, which is no object, so the
  // next check covers it too.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    logging::Error("web", "web settings '{}' are not a JSON object, using defaults", file.string());
    return s;
  }
  if (auto it = j.find("internetReachability"); it != j.end()) {
    if (auto r = it->is_string() ? ParseReachability(it->get<std::string>()) : std::nullopt)
      s.reachability = *r;
    else
      logging::Error("web", "web settings: unknown internetReachability, keeping {}",
                     ToString(s.reachability));
  }
  // Checks the value as a double, then casts it to the field's own type: 2.7 worker threads become
  // 2, while 0.5 is refused as below 1.
  auto number = [&](const char* key, auto& field, double min) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number() || it->get<double>() < min) {
      logging::Error("web", "web settings: '{}' must be a number of at least {}", key, min);
      return;
    }
    field = static_cast<std::decay_t<decltype(field)>>(it->get<double>());
  };
  number("timeoutSeconds", s.timeoutSeconds, 0.001);
  number("maxResponseBytes", s.maxResponseBytes, 1);
  number("maxPictureSide", s.maxPictureSide, 1);
  number("maxPicturePixels", s.maxPicturePixels, 1);
  number("workerThreads", s.workerThreads, 1);
  if (auto it = j.find("userAgent"); it != j.end() && it->is_string()) s.userAgent = it->get<std::string>();
  if (auto it = j.find("localSites"); it != j.end()) {
    if (!it->is_array()) {
      logging::Error("web", "web settings: 'localSites' must be an array");
      return s;
    }
    for (const nlohmann::json& site : *it) {
      // For a site that is no object both iterators become end(), which the tests below catch
      // before anything is dereferenced.
      const auto base = site.is_object() ? site.find("base") : site.end();
      const auto folder = site.is_object() ? site.find("folder") : site.end();
      if (base == site.end() || folder == site.end() || !base->is_string() || !folder->is_string() ||
          base->get<std::string>().find("://") == std::string::npos || folder->get<std::string>().empty()) {
        logging::Error("web", "web settings: a local site needs a 'base' address and a 'folder'; skipped");
        continue;
      }
      std::string address = base->get<std::string>();
      while (address.ends_with('/')) address.pop_back();
      // The folder is taken from beside the settings file; an absolute one replaces that parent
      // path.
      s.localSites.push_back({std::move(address), file.parent_path() / folder->get<std::string>()});
    }
  }
  return s;
}

}  // namespace web
