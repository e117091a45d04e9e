#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "engine/data/Files.hpp"
#include "engine/data/Scene.hpp"

namespace engine {

class Object;

// Writes live object trees back in the form template and scene files have
// (see TemplateNode and SceneFile): names, tags, layers, active flags, local
// poses, every component with its declared fields, and references inside the
// trees as ids. Loading what it writes builds the same trees.
class SceneWriter {
 public:
  // One object node with its children. Ids start with `idPrefix`, so that
  // trees added to an existing file keep clear of its own ids.
  static nlohmann::json WriteTree(const Object& root, std::string_view idPrefix = {});
  // A scene file of these roots, with the scene's settings.
  static nlohmann::json WriteScene(std::span<Object* const> roots,
                                   const nlohmann::json& settings = nlohmann::json::object(),
                                   std::string_view idPrefix = {});
  static nlohmann::json WriteScene(Scene scene);
  // The scene's file written at `file` (folders made as needed).
  static FileStatus SaveScene(Scene scene, const std::filesystem::path& file);
};

}  // namespace engine
