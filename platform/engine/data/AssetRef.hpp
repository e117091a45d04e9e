#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/data/AssetType.hpp"
#include "engine/data/Codecs.hpp"

namespace engine {

namespace detail {
bool IsValidResourcePath(std::string_view path);
// Loads the asset a reference field names, through the context's resources or
// the current world's; null (reported) when it is missing or of another type.
// `attempted` is false when there was no world to load from.
std::shared_ptr<Asset> LoadReferencedAsset(const std::string& path, const AssetType& type, ReadContext& ctx,
                                           bool& attempted);
// The same outside any read, for a reference resolved on first use.
std::shared_ptr<Asset> LoadReferencedAsset(const std::string& path, const AssetType& type);
// Identifies the current world's Resources (null with no world).
const void* CurrentResourcesTag();
}  // namespace detail

// A field that refers to another asset (a data asset or a template) by its
// resource path. Copies share the target, as references do.
//
// A reference read from a file does not own its target: the world's
// Resources does, so assets that refer to each other in a cycle are freed
// with the world. Once that cache is gone the path is loaded again, in the
// current world, on the next Get. A reference made from an asset in code
// keeps that asset alive.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::shared_ptr<T> asset)  // NOLINT: a loaded asset is a reference to itself
      : path_(asset ? asset->ResourcePath() : std::string()), owned_(std::move(asset)) {}
  explicit AssetRef(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  // Read every frame by many components: a target already at hand is
  // returned without taking a share of it, and a reference to nothing
  // answers at once (only a path is ever loaded, so with none there is no
  // target to look for).
  T* Get() const {
    if (owned_) return owned_.get();
    if (path_.empty()) return nullptr;
    if (loadedRaw_ && !loaded_.expired()) return loadedRaw_;
    return Load();
  }
  std::shared_ptr<T> Shared() const {
    if (owned_) return owned_;
    if (auto target = loaded_.lock()) return target;
    if (path_.empty() || (triedWith_ && triedWith_ == CurrentWorldTag())) return nullptr;
    triedWith_ = CurrentWorldTag();
    auto target = std::dynamic_pointer_cast<T>(detail::LoadReferencedAsset(path_, AssetTypeOf<T>()));
    Remember(target);
    return target;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  friend bool operator==(const AssetRef& a, const AssetRef& b) {
    return a.path_ == b.path_ && a.Get() == b.Get();
  }

 private:
  friend struct CodecTraits<AssetRef<T>>;
  static const void* CurrentWorldTag() { return detail::CurrentResourcesTag(); }
  // Get's rare way, kept out of its callers so that theirs stay short.
  [[gnu::noinline]] T* Load() const { return Shared().get(); }
  void Remember(const std::shared_ptr<T>& target) const {
    loaded_ = target;
    loadedRaw_ = target.get();
  }

  std::string path_;
  std::shared_ptr<T> owned_;
  mutable std::weak_ptr<T> loaded_;
  mutable T* loadedRaw_ = nullptr;           // what loaded_ holds, while it lives
  mutable const void* triedWith_ = nullptr;  // a missing target is looked for once per world
};

// Stored as the target's resource path, or null.
template <class T>
struct CodecTraits<AssetRef<T>> {
  static constexpr const char* kKind = "a resource path";
  static ReadStatus Read(const nlohmann::json& in, AssetRef<T>& v, ReadContext& ctx) {
    if (in.is_null()) {
      v = AssetRef<T>();
      return ReadStatus::Ok;
    }
    if (!in.is_string()) return ReadStatus::WrongKind;
    AssetRef<T> ref(in.get<std::string>());
    if (!ref.path_.empty() && !detail::IsValidResourcePath(ref.path_)) {
      ctx.Problem("'" + ref.path_ + "' is not a resource path");
      return ReadStatus::Reported;
    }
    // A target that is missing keeps its path, so the asset writes back as
    // it was read.
    if (!ref.path_.empty()) {
      bool attempted = false;
      auto target = std::dynamic_pointer_cast<T>(
          detail::LoadReferencedAsset(ref.path_, AssetTypeOf<T>(), ctx, attempted));
      ref.Remember(target);
      if (attempted)
        ref.triedWith_ =
            ctx.resources ? static_cast<const void*>(ctx.resources) : detail::CurrentResourcesTag();
    }
    v = std::move(ref);
    return ReadStatus::Ok;
  }
  static void Write(const AssetRef<T>& v, nlohmann::json& out, WriteContext&) {
    if (v.Path().empty())
      out = nullptr;
    else
      out = v.Path();
  }
};

}  // namespace engine
