#pragma once
// What a shared transform variable holds: a reference to an engine transform.
namespace engine {
class Transform;
class Object;
}  // namespace engine

namespace bt {

using TransformRef = engine::Transform*;

}  // namespace bt
