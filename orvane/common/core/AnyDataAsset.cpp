/*
 * Loads assets without fixing their class, by handing Resources a type description that accepts
 * every asset.
 */
#include "orvane/common/core/AnyDataAsset.hpp"

#include <typeinfo>

#include "engine/data/AssetType.hpp"
#include "engine/data/Resources.hpp"

namespace orvane::common {
namespace {

const engine::AssetType& AnyDataAssetType() {
  // Built once and static, because callers receive a reference to it.
  static const engine::AssetType type = [] {
    engine::AssetType t;
    t.type = &typeid(engine::Asset);
    t.accepts = [](const engine::Asset&) { return true; };
    t.fill = &engine::detail::FillDataAsset;
    return t;
  }();
  return type;
}

}  // namespace

std::shared_ptr<engine::Asset> AnyDataAsset::Load(std::string_view path) {
  // An empty path gives null without asking Resources.
  if (path.empty()) return nullptr;
  return engine::Resources::Current().Get(path, AnyDataAssetType());
}

}  // namespace orvane::common
