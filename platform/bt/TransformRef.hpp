#pragma once
// What a shared transform variable holds: a weak reference to an engine
// transform, which reads as null once its object is destroyed.
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
class Object;
}  // namespace engine

namespace bt {

using TransformRef = engine::Ref<engine::Transform>;

}  // namespace bt
