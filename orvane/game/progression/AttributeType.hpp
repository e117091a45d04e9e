#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The four attributes a player raises with points; Null is none.
enum class AttributeType : int { Null = 0, Health = 1, Damage = 2, Defence = 3, Speed = 4 };
ENGINE_ENUM(AttributeType, Null, Health, Damage, Defence, Speed)

}  // namespace orvane::gralmok
