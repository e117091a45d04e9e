#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace engine {

namespace detail {
void RemapRecord(void* value, void (*reflect)(void*, FieldVisitor&), const CopyMap& map);
}

// What reflection knows of a type that declared its fields: enough to read
// and write an instance reached through a base pointer (a component or an
// asset), and to make data assets named by "$type" in their file.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  void (*reflect)(void* object, FieldVisitor& v) = nullptr;      // object: the most derived type
  std::shared_ptr<Asset> (*createAsset)() = nullptr;             // set for default-constructible assets
  std::shared_ptr<Asset> (*cloneAsset)(const Asset&) = nullptr;  // set for copyable assets
};

// Filled while the program starts (each ENGINE_TYPE registers its type) and
// read-only afterwards, so it is type metadata rather than per-world state.
class TypeRegistry {
 public:
  template <class T>
  static bool Add(std::string_view name);

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  template <class T>
  static const TypeInfo* Find() {
    return Find(std::type_index(typeid(T)));
  }

 private:
  static bool Insert(TypeInfo info);
};

template <class T>
bool TypeRegistry::Add(std::string_view name) {
  TypeInfo info;
  info.name = std::string(name);
  info.type = std::type_index(typeid(T));
  info.reflect = [](void* p, FieldVisitor& v) { FieldAccess::Reflect(*static_cast<T*>(p), v); };
  if constexpr (std::is_base_of_v<Asset, T>) {
    if constexpr (std::is_default_constructible_v<T>)
      info.createAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
    if constexpr (std::is_copy_constructible_v<T>)
      info.cloneAsset = [](const Asset& a) -> std::shared_ptr<Asset> {
        return std::make_shared<T>(static_cast<const T&>(a));
      };
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    // Copies of a tree (engine::Instantiate) point the references they hold
    // into the original tree at the copies.
    ComponentType::Of<T>().SetRemapper([](Component& c, const CopyMap& map) {
      detail::RemapRecord(
          static_cast<void*>(&static_cast<T&>(c)),
          [](void* p, FieldVisitor& v) { FieldAccess::Reflect(*static_cast<T*>(p), v); }, map);
    });
  }
  return Insert(std::move(info));
}

}  // namespace engine
