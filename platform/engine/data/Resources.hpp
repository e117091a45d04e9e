#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/AssetType.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

// Content loaded by resource path: "Configs/_NonCloud/NetworkConfig" is the
// file <data>/Resources/Configs/_NonCloud/NetworkConfig.json. One per world
// (World::Service<Resources>()); loaded assets stay cached in it, so every
// caller of a path shares one instance. A failed load is not cached: it is
// tried (and logged) again on the next call.
//
// A data asset file is a JSON object of the asset's fields. It may name its
// class with "$type" (the name its ENGINE_TYPE registered), which lets a
// path be loaded through a base class.
class Resources {
 public:
  Resources();

  static Resources& Of(World& world) { return world.Service<Resources>(); }
  static Resources& Current() { return Of(World::Get()); }

  // The data folder: ORV_DATA from the environment when set, else the
  // repository's data/ folder the build was made from.
  static std::filesystem::path DefaultDataRoot();
  void SetDataRoot(std::filesystem::path root);
  const std::filesystem::path& DataRoot() const { return dataRoot_; }
  std::filesystem::path ResourceRoot() const { return dataRoot_ / "Resources"; }

  // The asset at `path` as a T, or null (with a log line) when there is none,
  // its file is unreadable, or it is not a T.
  template <class T>
  std::shared_ptr<T> Get(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Get(path, AssetTypeOf<T>()));
  }
  std::shared_ptr<Asset> Get(std::string_view path, const AssetType& type);

  // Every T under `folder` and its sub-folders, ordered by path. Files of
  // other types are passed over.
  template <class T>
  std::vector<std::shared_ptr<T>> GetAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : GetAll(folder, AssetTypeOf<T>())) out.push_back(std::dynamic_pointer_cast<T>(a));
    return out;
  }
  std::vector<std::shared_ptr<Asset>> GetAll(std::string_view folder, const AssetType& type);

  bool IsCached(std::string_view path) const;
  // Forgets every cached asset; holders keep theirs alive.
  void Clear() { cache_.clear(); }

  // The current world's, as game code calls them.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return Current().Get<T>(path);
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    return Current().GetAll<T>(folder);
  }

  // An independent working copy of an asset, of its own class even when
  // reached through a base: changing it leaves the loaded asset as it was.
  // Nested records are copied; references to other assets are shared.
  template <class T>
  static std::shared_ptr<T> Copy(const T& asset) {
    if (const TypeInfo* info = TypeRegistry::Find(typeid(asset)); info && info->cloneAsset)
      return std::dynamic_pointer_cast<T>(info->cloneAsset(asset));
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
      if (typeid(asset) == typeid(T)) return std::make_shared<T>(asset);
    }
    return nullptr;
  }

  // The asset's fields as JSON, the way its file stores them: reading a file
  // and writing it back gives the same JSON.
  static nlohmann::json ToJson(const Asset& asset);

  // True when `path` is a resource path that stays inside the resource root
  // (relative, no "..", no empty parts).
  static bool IsValidPath(std::string_view path);

 private:
  std::optional<std::filesystem::path> FileFor(std::string_view path, const AssetType& type) const;
  std::shared_ptr<Asset> LoadFile(const std::string& path, const std::filesystem::path& file,
                                  const AssetType& type, bool quietIfOtherType);

  std::filesystem::path dataRoot_;
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::shared_ptr<Asset>, Hash, std::equal_to<>> cache_;
};

}  // namespace engine
