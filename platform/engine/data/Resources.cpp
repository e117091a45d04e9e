/*
 * Turns resource paths into shared Asset objects. Get checks the path, tries the cache, and
 * otherwise has FileFor pick a file and LoadFile build the asset; GetAll walks a folder and sends
 * uncached files through the same LoadFile. LoadFile chooses between raw text, a decoded picture
 * and JSON whose fields are filled in. Reading fields can lead back into Get through
 * detail::LoadReferencedAsset, so the cache may change while a load is still running.
 */
#include "engine/data/Resources.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/data/PictureDecoders.hpp"
#include "engine/data/Texture2D.hpp"
#include "log/Log.hpp"

#ifndef ORV_DATA_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define ORV_DATA_DIR "data"
#endif

namespace engine {
namespace {
constexpr std::string_view kTag = "data";
constexpr const char* kTextExtensions[] = {".txt", ".csv", ".json", ".bytes"};

// The name for log lines, from the most readable source down: registered name, stored name,
// "TextAsset", and last the compiler's own type name.
std::string TypeLabel(const AssetType& type) {
  if (const TypeInfo* info = TypeRegistry::Find(*type.type)) return info->name;
  if (type.storedName) return type.storedName;
  if (type.text) return "TextAsset";
  return type.type->name();
}

// Textures may also be picture files (".png") once a decoder for their
// extension is registered; a JSON texture of the same path wins.
bool IsTextureType(const AssetType& type) { return type.type && *type.type == typeid(Texture2D); }

bool IsPictureFile(const std::filesystem::path& file, const AssetType& type) {
  return IsTextureType(type) && FindPictureDecoder(file.extension().string()) != nullptr;
}

// The texture in a picture file's bytes, or null with the reason in `error`.
std::shared_ptr<Asset> DecodeTexture(const std::filesystem::path& file, const std::string& bytes,
                                     std::string& error) {
  const PictureDecoder decode = FindPictureDecoder(file.extension().string());
  DecodedPicture picture;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (!decode || !decode(std::span<const std::uint8_t>(data, bytes.size()), picture, error)) return nullptr;
  auto texture = std::make_shared<Texture2D>(picture.width, picture.height, std::move(picture.rgba));
  // A width of 0 after construction means the texture did not take the decoded size and pixels.
  if (texture->Width() == 0) {
    error = "the picture is empty or too large";
    return nullptr;
  }
  return texture;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  // Only a read error on `in` counts as failure. An empty file sets the fail bit on `s` instead,
  // and so still gives an empty string.
  if (in.bad()) return std::nullopt;
  return std::move(s).str();
}
}  // namespace

Resources::Resources() : dataRoot_(DefaultDataRoot()) {}

std::filesystem::path Resources::DefaultDataRoot() {
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("ORV_DATA"); env && *env) return std::filesystem::path(env);
  return std::filesystem::path(ORV_DATA_DIR);
}

void Resources::SetDataRoot(std::filesystem::path root) {
  dataRoot_ = std::move(root);
  cache_.clear();  // what was loaded came from the old folder
}

bool Resources::IsValidPath(std::string_view path) { return detail::IsValidResourcePath(path); }

bool detail::IsValidResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  if (path.find(':') != std::string_view::npos) return false;  // drive letters, URLs
  std::size_t start = 0;
  // Checks each part between slashes. For "a/b" the parts are "a" (0 to 1) and "b" (2 to 3), then
  // start is 4 and the loop ends; "a//b" gives an empty part at 2 and is refused. A name such as
  // "a..b" passes, since only a whole part of ".." is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

bool Resources::IsCached(std::string_view path) const { return cache_.find(path) != cache_.end(); }

std::optional<std::filesystem::path> Resources::FileFor(std::string_view path, const AssetType& type) const {
  const std::filesystem::path base = ResourceRoot() / std::filesystem::path(std::string(path));
  std::error_code ec;
  if (type.text) {
    // The first extension that exists wins, in array order: with both "notes.txt" and "notes.csv"
    // present, "notes" gives the .txt file.
    for (const char* ext : kTextExtensions) {
      std::filesystem::path f = base;
      f += ext;
      if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return std::nullopt;
  }
  std::filesystem::path f = base;
  // The extension is appended, not replaced, so a dot in the name survives: "v1.2" becomes
  // "v1.2.json", where replace_extension would give "v1.json".
  f += ".json";
  if (std::filesystem::is_regular_file(f, ec)) return f;
  if (IsTextureType(type)) {
    for (const std::string& ext : PictureExtensions()) {
      std::filesystem::path picture = base;
      picture += ext;
      if (std::filesystem::is_regular_file(picture, ec)) return picture;
    }
  }
  return std::nullopt;
}

std::shared_ptr<Asset> Resources::Get(std::string_view path, const AssetType& type) {
  if (!IsValidPath(path)) {
    logging::Error(kTag, "'{}' is not a resource path (relative, without '..' or a file extension)", path);
    return nullptr;
  }
  // The cache is keyed by path alone, so a path already loaded as one type is refused for a type
  // that does not accept it; no second file is tried.
  if (const auto it = cache_.find(path); it != cache_.end()) {
    if (type.accepts(*it->second)) return it->second;
    logging::Error(kTag, "Resource '{}' is not a {}", path, TypeLabel(type));
    return nullptr;
  }
  const auto file = FileFor(path, type);
  if (!file) {
    logging::Error(kTag, "Resource not found: '{}' (no file under {})", path, ResourceRoot().string());
    return nullptr;
  }
  return LoadFile(std::string(path), *file, type, false);
}

std::shared_ptr<Asset> Resources::LoadFile(const std::string& path, const std::filesystem::path& file,
                                           const AssetType& type, bool quietIfOtherType) {
  const auto text = ReadWholeFile(file);
  if (!text) {
    logging::Error(kTag, "Resource '{}': cannot read {}", path, file.string());
    return nullptr;
  }
  // Text assets take the bytes as they are, so a .json file asked for as text is not parsed and
  // may hold anything.
  if (type.text) {
    auto asset = type.create();
    static_cast<TextAsset&>(*asset).text = *text;
    asset->resourcePath_ = path;
    cache_[path] = asset;
    return asset;
  }
  if (IsPictureFile(file, type)) {
    std::string error;
    std::shared_ptr<Asset> texture = DecodeTexture(file, *text, error);
    if (!texture) {
      logging::Error(kTag, "Resource '{}' ({}) could not be read as a picture: {}", path, file.string(),
                     error);
      return nullptr;
    }
    texture->resourcePath_ = path;
    cache_[path] = texture;
    return texture;
  }

  nlohmann::json json;
  try {
    json = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    logging::Error(kTag, "Resource '{}' ({}) is not valid JSON: {}", path, file.string(), e.what());
    return nullptr;
  }

  std::string storedName;
  if (json.is_object()) {
    if (const auto it = json.find("$type"); it != json.end() && it->is_string())
      storedName = it->get<std::string>();
  }
  // GetAll passes quietIfOtherType because a folder may mix types; a direct Get logs the mismatch.
  auto otherType = [&](std::string_view actual) -> std::shared_ptr<Asset> {
    if (!quietIfOtherType)
      logging::Error(kTag, "Resource '{}' is a {}, not a {}", path, actual, TypeLabel(type));
    return nullptr;
  };

  std::shared_ptr<Asset> asset;
  // Three ways to choose the class. A type with its own stored name accepts a file with that
  // "$type" or none; otherwise a "$type" is looked up in the registry, and the result must be
  // accepted by the requested type, which is how a base class can load a derived one; without a
  // "$type" the requested type makes itself, if it can.
  if (type.storedName) {
    if (!storedName.empty() && storedName != type.storedName) return otherType(storedName);
    if (type.create) asset = type.create();
  } else if (!storedName.empty()) {
    const TypeInfo* info = TypeRegistry::Find(storedName);
    if (!info || !info->createAsset) {
      // A template is a known kind of file though not a registered asset class, so it counts as
      // another type and GetAll can pass over it without an error.
      if (storedName == "Template") return otherType(storedName);
      logging::Error(kTag, "Resource '{}' names the unknown asset class '{}'", path, storedName);
      return nullptr;
    }
    asset = info->createAsset();
    if (!type.accepts(*asset)) return otherType(storedName);
  } else if (type.create) {
    asset = type.create();
  }
  if (!asset) {
    logging::Error(kTag, "Resource '{}': a {} cannot be made; the file must name its class with \"$type\"",
                   path, TypeLabel(type));
    return nullptr;
  }
  asset->resourcePath_ = path;
  asset->storedTypeName_ = storedName;

  // Cached before its fields are read so that assets referring to each other
  // in a cycle find this one instead of loading it again.
  cache_[path] = asset;
  ReadContext ctx;
  ctx.file = "Resources/" + path + file.extension().string();
  ctx.resources = this;
  // The early cache entry is taken out again on failure, so the next call retries the file instead
  // of getting a half-read asset.
  if (!type.fill(*asset, json, ctx)) {
    cache_.erase(path);
    logging::Error(kTag, "Resource '{}' could not be read as a {}", path, TypeLabel(type));
    return nullptr;
  }
  return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::GetAll(std::string_view folder, const AssetType& type) {
  std::vector<std::shared_ptr<Asset>> out;
  // An empty folder name means the whole resource root, so it must skip IsValidPath, which refuses
  // an empty string.
  if (!folder.empty() && !IsValidPath(folder)) {
    logging::Error(kTag, "'{}' is not a resource folder", folder);
    return out;
  }
  const std::filesystem::path dir = folder.empty() ? ResourceRoot() : ResourceRoot() / std::string(folder);
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return out;

  std::vector<std::pair<std::string, std::filesystem::path>> files;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string ext = it->path().extension().string();
    const bool wanted = type.text ? std::find(std::begin(kTextExtensions), std::end(kTextExtensions), ext) !=
                                        std::end(kTextExtensions)
                                  : ext == ".json" || IsPictureFile(it->path(), type);
    if (!wanted) continue;
    std::filesystem::path rel = std::filesystem::relative(it->path(), ResourceRoot(), ec);
    if (ec) continue;
    rel.replace_extension();
    files.emplace_back(rel.generic_string(), it->path());
  }
  // Sorting by path and then file gives a stable result order and puts files of the same path side
  // by side, as unique needs. For a texture with "a.json" and "a.png" the JSON file sorts first
  // and is the one kept.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              files.end());

  for (const auto& [path, file] : files) {
    if (!IsValidPath(path)) continue;
    std::shared_ptr<Asset> asset;
    // Cached assets of another type are dropped without a log line, matching the quiet load below.
    // Files that fail to load are left out of the list too.
    if (const auto it = cache_.find(path); it != cache_.end())
      asset = type.accepts(*it->second) ? it->second : nullptr;
    else
      asset = LoadFile(path, file, type, true);
    if (asset) out.push_back(std::move(asset));
  }
  return out;
}

nlohmann::json Resources::ToJson(const Asset& asset) {
  nlohmann::json out = nlohmann::json::object();
  // The registry is asked for the asset's dynamic type, so the address must be that of the whole
  // object; dynamic_cast to void* gives it even when the Asset base lies at an offset.
  if (const TypeInfo* info = TypeRegistry::Find(typeid(asset)))
    out = WriteFields(dynamic_cast<void*>(const_cast<Asset*>(&asset)), *info);
  // Added after WriteFields, whose result replaces `out`. Files that had no "$type" get none.
  if (!asset.storedTypeName_.empty()) out["$type"] = asset.storedTypeName_;
  return out;
}

namespace detail {
std::shared_ptr<Asset> LoadReferencedAsset(const std::string& path, const AssetType& type, ReadContext& ctx,
                                           bool& attempted) {
  // The context's own Resources come first and the current world's are the fallback. `attempted`
  // stays false when there are neither, which lets the caller tell "nothing to load with" from a
  // load that failed.
  Resources* resources = ctx.resources;
  if (!resources && World::Current()) resources = &Resources::Of(*World::Current());
  attempted = resources != nullptr;
  if (!resources) return nullptr;
  auto asset = resources->Get(path, type);
  if (!asset) ctx.Problem("refers to '" + path + "', which could not be loaded");
  return asset;
}

// Serves as an identity only: the address differs between the Resources of two live worlds and is
// null without a current world.
const void* CurrentResourcesTag() {
  World* world = World::Current();
  return world ? static_cast<const void*>(&Resources::Of(*world)) : nullptr;
}

std::shared_ptr<Asset> LoadReferencedAsset(const std::string& path, const AssetType& type) {
  if (!World::Current()) return nullptr;
  return Resources::Of(*World::Current()).Get(path, type);
}
}  // namespace detail

}  // namespace engine
