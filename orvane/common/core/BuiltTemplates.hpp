#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/TypeNames.hpp"

namespace orvane::common {

// The T of templates stored at resource paths, each built once per owner
// under an inactive holder object so that it never runs itself: what pools
// copy their instances from. Looking up a path already built allocates
// nothing.
template <class T>
class BuiltTemplates {
 public:
  BuiltTemplates(std::string holderName, std::string logTag)
      : holderName_(std::move(holderName)), logTag_(std::move(logTag)) {}

  // Null (logged) when there is no such template or it carries no T; null
  // for an empty path.
  T* Get(std::string_view path) {
    if (path.empty()) return nullptr;
    if (auto it = built_.find(path); it != built_.end() && it->second) return it->second.Get();
    auto loaded = engine::Resources::Load<engine::Template>(path);
    if (!loaded) return nullptr;
    if (!holder_) {
      engine::Object* holder = engine::Object::Create(holderName_);
      holder->SetActive(false);
      holder_ = holder;
    }
    engine::Object* built = engine::Instantiate(*loaded, &holder_->GetTransform());
    T* component = built ? built->GetComponent<T>() : nullptr;
    if (!component) {
      logging::Error(logTag_, "The template '{}' carries no {}.", path, SimpleTypeName(typeid(T)));
      if (built) engine::DestroyImmediate(built);
      return nullptr;
    }
    built_.insert_or_assign(std::string(path), engine::Ref<T>(component));
    return component;
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::string holderName_;
  std::string logTag_;
  std::unordered_map<std::string, engine::Ref<T>, Hash, std::equal_to<>> built_;
  engine::Ref<engine::Object> holder_;
};

}  // namespace orvane::common
