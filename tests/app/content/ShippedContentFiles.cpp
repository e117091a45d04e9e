/*
 * Walks the data root on disk and turns its JSON files into sorted name lists. SceneNames goes by
 * file name alone, while TemplatePaths opens the JSON files below Resources through ReadDocument
 * and keeps those whose $type is Template. Both sort at the end because directory iteration has no
 * set order.
 */
#include "tests/app/content/ShippedContentFiles.hpp"

#include <algorithm>
#include <fstream>

namespace shipped_content {

nlohmann::json ReadDocument(const std::filesystem::path& path) {
  std::ifstream in(path);
  // Exceptions are off, so a missing file, read as empty input, also ends as a discarded value.
  return nlohmann::json::parse(in, nullptr, false);
}

std::vector<std::string> SceneNames(const std::filesystem::path& dataRoot) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dataRoot / "Scenes")) {
    if (entry.path().extension() != ".json" || entry.path().stem() == "BuildList") continue;
    names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> TemplatePaths(const std::filesystem::path& dataRoot) {
  const std::filesystem::path root = dataRoot / "Resources";
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const nlohmann::json document = ReadDocument(entry.path());
    if (!document.is_object() || document.value("$type", "") != "Template") continue;
    std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
    // Turns "Actions/Burn.json" into "Actions/Burn".
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace shipped_content
