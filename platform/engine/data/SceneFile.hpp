#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/TemplateNode.hpp"

namespace engine {

// A scene as its file under data/Scenes/ holds it:
//   {"settings": {...}, "objects": [ {object node} | {"template": "Path", ...overrides} ]}
// Root objects are given inline or as template references; settings are free
// members that scene code reads with Scene::ReadSettings.
struct SceneFile {
  std::string name;
  nlohmann::json settings = nlohmann::json::object();
  std::vector<TemplateNode> roots;

  std::size_t CountObjects() const;
  // Reads <scenesRoot>/<name>.json; nullopt (logged) when it is missing or
  // not a scene. Problems in single objects are logged and those objects left out.
  static std::optional<SceneFile> Load(const std::filesystem::path& scenesRoot, const std::string& name);
  static std::optional<SceneFile> Parse(const nlohmann::json& in, const std::string& name, ReadContext& ctx);
};

// The scenes of the build, by name and index, from data/Scenes/BuildList.json:
//   {"scenes": ["Empty", "Init", "Menu"]}
class BuildList {
 public:
  static BuildList Load(const std::filesystem::path& scenesRoot);

  int Count() const { return static_cast<int>(names_.size()); }
  // The name at an index, or empty when the index is out of range.
  std::string NameAt(int index) const;
  // The index of a name, or -1 when the build does not list it.
  int IndexOf(std::string_view name) const;
  const std::vector<std::string>& Names() const { return names_; }
  void SetNames(std::vector<std::string> names) { names_ = std::move(names); }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
