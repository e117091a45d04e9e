/*
 * Runs type-erased reads and writes of JSON through the reflect function held in TypeInfo.
 * ReadFields and FillDataAsset reject input that is not an object before ReadRecord touches the
 * target.
 */
#include "engine/data/Fields.hpp"

namespace engine {

void ReadFields(const nlohmann::json& in, void* object, const TypeInfo& info, ReadContext& ctx) {
  if (!in.is_object()) {
    ctx.Problem(std::string("expected an object, got ") + detail::JsonKindName(in));
    return;
  }
  detail::ReadRecord(in, object, info.reflect, ctx);
}

nlohmann::json WriteFields(void* object, const TypeInfo& info, WriteContext ctx) {
  return detail::WriteRecord(object, info.reflect, ctx);
}

namespace detail {
bool FillDataAsset(Asset& asset, const nlohmann::json& in, ReadContext& ctx) {
  if (!in.is_object()) {
    ctx.Problem(std::string("a data asset file holds an object, got ") + JsonKindName(in));
    return false;
  }
  // An asset class without declared fields has nothing to read.
  if (const TypeInfo* info = TypeRegistry::Find(typeid(asset)))
    detail::ReadRecord(in, dynamic_cast<void*>(&asset), info->reflect, ctx);
  // True says only that the file held an object; problems with single fields are left to ctx.
  return true;
}
}  // namespace detail

}  // namespace engine
