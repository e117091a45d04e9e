#pragma once
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/HandleType.hpp"

namespace orvane::common {

// One attachment point: its kind and the transform it points at.
struct HandleData {
  static constexpr std::string_view CAST_OBJECT = "castObject";

  HandleData() = default;
  explicit HandleData(HandleType type) : Type(type) {}

  HandleType Type = HandleType::None;
  engine::Ref<engine::Transform> Transform;

  ENGINE_FIELDS(HandleData, Type, Transform)
};

}  // namespace orvane::common
