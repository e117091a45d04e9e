#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/ui/AttributeView.hpp"

namespace orvane::gralmok {

// A row of the attributes tab and the attribute it shows.
struct AttributeViewData {
  engine::Ref<AttributeView> view;
  AttributeType name = AttributeType::Null;

  ENGINE_FIELDS(AttributeViewData, view, name)
};

}  // namespace orvane::gralmok
