/*
 * Loads scene files and the build list from the scenes folder. Both go through ReadJsonFile;
 * SceneFile::Load then hands the JSON to Parse, which builds one TemplateNode per root object,
 * while BuildList::Load collects scene names whose position becomes their index. No live objects
 * are created here.
 */
#include "engine/data/SceneFile.hpp"

#include <fstream>
#include <sstream>

#include "engine/data/Fields.hpp"
#include "engine/data/Resources.hpp"
#include "log/Log.hpp"

namespace engine {
namespace {
constexpr std::string_view kSceneFileTag = "data";

// Two kinds of failure: nullopt when the file cannot be opened, which the caller logs in its own
// way, and a discarded value for bad JSON, which is already logged. Callers must test for both
// before using the value.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string_view what) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  try {
    return nlohmann::json::parse(s.str());
  } catch (const nlohmann::json::exception& e) {
    logging::Error(kSceneFileTag, "{} ({}) is not valid JSON: {}", what, file.string(), e.what());
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
}
}  // namespace

std::size_t SceneFile::CountObjects() const {
  std::size_t n = 0;
  for (const auto& r : roots) n += r.CountObjects();
  return n;
}

std::optional<SceneFile> SceneFile::Parse(const nlohmann::json& in, const std::string& name,
                                          ReadContext& ctx) {
  if (!in.is_object()) {
    ctx.Problem(std::string("a scene file holds an object, got ") + detail::JsonKindName(in));
    return std::nullopt;
  }
  SceneFile scene;
  scene.name = name;
  if (const auto s = in.find("settings"); s != in.end()) {
    if (s->is_object())
      scene.settings = *s;
    else
      ctx.Problem(std::string("\"settings\" is an object, got ") + detail::JsonKindName(*s));
  }
  if (const auto objects = in.find("objects"); objects != in.end()) {
    if (!objects->is_array()) {
      ctx.Problem(std::string("\"objects\" is a list, got ") + detail::JsonKindName(*objects));
    } else {
      scene.roots.reserve(objects->size());
      for (std::size_t i = 0; i < objects->size(); ++i) {
        // The path's length is saved and restored around each object, so a problem names the right
        // entry and the next one does not build on the last one's path.
        const std::size_t size = ctx.fieldPath.size();
        ctx.fieldPath += "objects";
        ctx.fieldPath += detail::IndexSuffix(i);
        TemplateNode node;
        // A node that fails to parse is skipped, so positions in `roots` can differ from those in
        // the file: if the second of three fails, the third becomes roots[1].
        if (TemplateNode::Parse((*objects)[i], node, ctx)) scene.roots.push_back(std::move(node));
        ctx.fieldPath.resize(size);
      }
    }
  }
  return scene;
}

std::optional<SceneFile> SceneFile::Load(const std::filesystem::path& scenesRoot, const std::string& name) {
  if (!Resources::IsValidPath(name)) {
    logging::Error(kSceneFileTag, "'{}' is not a scene name", name);
    return std::nullopt;
  }
  const auto file = scenesRoot / (name + ".json");
  const auto json = ReadJsonFile(file, "Scene '" + name + "'");
  if (!json) {
    logging::Error(kSceneFileTag, "Scene not found: '{}' (no {})", name, file.string());
    return std::nullopt;
  }
  if (json->is_discarded()) return std::nullopt;
  ReadContext ctx;
  ctx.file = "Scenes/" + name + ".json";
  return Parse(*json, name, ctx);
}

BuildList BuildList::Load(const std::filesystem::path& scenesRoot) {
  BuildList list;
  const auto file = scenesRoot / "BuildList.json";
  const auto json = ReadJsonFile(file, "The scene build list");
  if (!json) {
    logging::Warn(kSceneFileTag, "No scene build list at {}", file.string());
    return list;
  }
  if (json->is_discarded()) return list;
  ReadContext ctx;
  ctx.file = "Scenes/BuildList.json";
  std::vector<std::string> names;
  // The key must be known to exist before the lookup below, because operator[] on a const JSON
  // object does not allow a missing key.
  if (!json->is_object() || !json->contains("scenes")) {
    ctx.Problem("the build list is an object with a \"scenes\" list");
    return list;
  }
  ctx.fieldPath = "scenes";
  ReadValue((*json)["scenes"], names, ctx);
  for (auto& n : names) {
    // Entries left out take no index: "Init", "Init", "Menu" gives Init 0 and Menu 1.
    if (!Resources::IsValidPath(n) || list.IndexOf(n) >= 0) {
      logging::Warn(kSceneFileTag,
                    "Scenes/BuildList.json: '{}' is not a scene name or is listed twice; left out", n);
      continue;
    }
    list.names_.push_back(std::move(n));
  }
  return list;
}

std::string BuildList::NameAt(int index) const {
  // Tested before the cast, since -1, as IndexOf returns for an unknown name, would become a huge
  // unsigned index.
  if (index < 0 || index >= Count()) return {};
  return names_[static_cast<std::size_t>(index)];
}

int BuildList::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
