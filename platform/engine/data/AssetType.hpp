#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <typeinfo>

#include "engine/data/Asset.hpp"
#include "engine/data/Codecs.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/TypeRegistry.hpp"

namespace engine {

// How Resources makes and fills an asset of one C++ type.
struct AssetType {
  const std::type_info* type = nullptr;
  // The "$type" a file of this kind carries ("Template"), or null for data
  // assets, whose "$type" is the registered name of their class.
  const char* storedName = nullptr;
  bool text = false;  // the file is read as raw text, not JSON
  std::shared_ptr<Asset> (*create)() = nullptr;
  bool (*accepts)(const Asset&) = nullptr;  // the asset is a T
  // Fills a new asset from its file; false when the file cannot be used.
  bool (*fill)(Asset&, const nlohmann::json&, ReadContext&) = nullptr;
};

namespace detail {
bool FillDataAsset(Asset& asset, const nlohmann::json& in, ReadContext& ctx);
}

// An asset class that is not a plain data asset says how its file is read
// with `static bool FillAsset(T&, const nlohmann::json&, ReadContext&)` and
// `static constexpr const char* kStoredName`.
template <class T>
const AssetType& AssetTypeOf() {
  static_assert(std::is_base_of_v<Asset, T>, "Resources load classes derived from engine::Asset");
  static const AssetType type = [] {
    AssetType t;
    t.type = &typeid(T);
    if constexpr (std::is_same_v<T, TextAsset>) t.text = true;
    if constexpr (requires { T::kStoredName; }) t.storedName = T::kStoredName;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      t.create = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
    if constexpr (std::is_same_v<T, Asset>)
      t.accepts = [](const Asset&) { return true; };
    else
      t.accepts = [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; };
    if constexpr (requires(T & a, const nlohmann::json& j, ReadContext& c) { T::FillAsset(a, j, c); }) {
      t.fill = [](Asset& a, const nlohmann::json& j, ReadContext& c) {
        return T::FillAsset(static_cast<T&>(a), j, c);
      };
    } else if constexpr (Reflected<T>) {
      t.fill = [](Asset& a, const nlohmann::json& j, ReadContext& c) {
        if (TypeRegistry::Find(typeid(a))) return detail::FillDataAsset(a, j, c);
        // Declared its fields by hand without registering: read as T.
        if (!j.is_object()) return false;
        detail::ReadRecord(j, static_cast<void*>(&static_cast<T&>(a)), &detail::Reflect<T>, c);
        return true;
      };
    } else {
      t.fill = &detail::FillDataAsset;
    }
    return t;
  }();
  return type;
}

}  // namespace engine
