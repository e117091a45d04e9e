/*
 * Brings in Bullet with its warnings silenced and converts vectors, rotations and poses between
 * glm and Bullet, component by component. The diagnostic push and pop confine the silencing to
 * Bullet's headers.
 */
#pragma once
// Bullet's headers, for this folder's sources only; some of them trip our
// warnings even as system headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::bt {

inline btVector3 V(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 G(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
// Bullet takes w last and glm takes it first: no rotation is (0, 0, 0, 1) here and (1, 0, 0, 0) in
// glm.
inline btQuaternion Q(glm::quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat G(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform T(glm::vec3 p, glm::quat q) { return btTransform(Q(q), V(p)); }

}  // namespace engine::bt
