#include "engine/physics/CharacterMover.hpp"

#include <algorithm>
#include <cmath>

#include "log/Log.hpp"

namespace engine {

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr int kMaxSlides = 4;
constexpr int kMaxDepenetration = 3;
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

glm::vec3 Flat(glm::vec3 v) { return glm::vec3(v.x, 0.0f, v.z); }
}  // namespace

CharacterMover::CharacterMover(PhysicsWorld& world, const CharacterMoverDef& def, glm::vec3 position)
    : world_(world), def_(def), position_(position) {
  hits_.reserve(16);
  BodyDef body;
  body.shape = Capsule();
  body.kind = BodyKind::Kinematic;
  body.position = position_;
  body.layer = def_.layer;
  body.user = def_.user;
  body.group = def_.group;
  body_ = world_.CreateBody(body);
}

CharacterMover::~CharacterMover() { world_.DestroyBody(body_); }

ShapeDef CharacterMover::Capsule() const {
  const float radius = std::max(def_.radius, 0.01f);
  return ShapeDef::Capsule(radius, std::max(def_.height, 2.0f * radius), 1, def_.centre);
}

LayerMask CharacterMover::Mask() const {
  return def_.collisionMask ? *def_.collisionMask : world_.Layers().CollisionMask(def_.layer);
}

bool CharacterMover::Walkable(glm::vec3 normal) const {
  const float cosLimit = std::cos(glm::radians(std::clamp(def_.slopeLimit, 0.0f, 90.0f)));
  return normal.y >= cosLimit - 1e-4f;
}

void CharacterMover::SetDef(const CharacterMoverDef& def) {
  def_ = def;
  overlapCheck_ = true;
  world_.SetShape(body_, Capsule());
  world_.SetLayer(body_, def_.layer);
  SyncBody();
}

void CharacterMover::SetEnabled(bool enabled) {
  enabled_ = enabled;
  world_.SetEnabled(body_, enabled);
}

void CharacterMover::SetPosition(glm::vec3 position) {
  position_ = position;
  overlapCheck_ = true;
  SyncBody();
}

void CharacterMover::SyncBody() { world_.SetPose(body_, position_, kIdentity); }

void CharacterMover::Depenetrate() {
  const ShapeDef shape = Capsule();
  for (int i = 0; i < kMaxDepenetration; ++i) {
    const glm::vec3 push = world_.ShapeDepenetration(shape, position_, kIdentity, Mask(), body_);
    if (glm::dot(push, push) < 1e-8f) return;
    position_ += push;
  }
}

bool CharacterMover::EdgeIsGround(const RaycastHit& hit, LayerMask mask) const {
  // The round bottom meets the edge of a step with a slanted normal; the
  // face just beyond the edge tells whether it can be stood on.
  glm::vec3 out = Flat(hit.point - (position_ + def_.centre));
  const float len = glm::length(out);
  if (len < 1e-4f) return false;
  out *= 0.02f / len;
  const auto ground = world_.Raycast(hit.point + out + kUp * 0.05f, -kUp, 0.1f, mask, QueryTriggers::Ignore);
  return ground && ground->body != body_ && Walkable(ground->normal);
}

void CharacterMover::Slide(glm::vec3 motion, Pass pass, float snapExtra) {
  const ShapeDef shape = Capsule();
  const LayerMask mask = Mask();
  const float skin = std::max(def_.skinWidth, 0.001f);
  const glm::vec3 original = motion;
  for (int i = 0; i < kMaxSlides; ++i) {
    const float length = glm::length(motion);
    if (length < 1e-5f) return;
    const glm::vec3 dir = motion / length;
    // Ground snapping reaches a little further down than asked, only to
    // keep a walking character on the ground.
    const float extra = (pass == Pass::Down && i == 0) ? snapExtra : 0.0f;
    const auto hit = world_.ShapeCast(shape, position_, kIdentity, dir, length + extra + skin, mask,
                                      QueryTriggers::Ignore, body_);
    if (!hit) {
      position_ += motion;
      return;
    }
    // Keep the skin as a gap across the surface, not along the motion, so
    // a slide along that surface starts clear of it.
    const float across = std::max(std::abs(glm::dot(dir, hit->normal)), 0.25f);
    const float travel = std::clamp(hit->distance - skin / across, 0.0f, length + extra);
    if (hit->distance <= 1e-4f) overlapCheck_ = true;
    const bool walkable = Walkable(hit->normal) || (pass == Pass::Down && EdgeIsGround(*hit, mask));
    if (travel > length && !(pass == Pass::Down && walkable)) {
      // Only the snap reach found something, and not ground: no snap.
      position_ += motion;
      return;
    }
    position_ += dir * travel;
    hits_.push_back(ControllerHit{hit->body, hit->user, hit->point, hit->normal, dir, length});
    glm::vec3 rest = dir * std::max(0.0f, length - travel);
    glm::vec3 n = hit->normal;
    switch (pass) {
      case Pass::Up:
        if (n.y < -0.1f) flags_ |= kCollisionAbove;
        return;
      case Pass::Side:
        if (!walkable) {
          flags_ |= kCollisionSides;
          // Steep faces act as walls: slide along them without climbing.
          const glm::vec3 flat = Flat(n);
          if (glm::dot(flat, flat) < 1e-8f) return;
          n = glm::normalize(flat);
        }
        break;
      case Pass::Down:
        if (walkable) {
          flags_ |= kCollisionBelow;
          return;
        }
        flags_ |= kCollisionSides;
        break;
    }
    rest -= n * glm::dot(rest, n);
    // Never slide back against the asked direction.
    if (glm::dot(rest, original) <= 0.0f) return;
    motion = rest;
  }
}

std::uint8_t CharacterMover::Move(glm::vec3 displacement, float dt) {
  const bool wasGrounded = IsGrounded();
  flags_ = kCollisionNone;
  hits_.clear();
  if (!enabled_) return flags_;
  if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) || !std::isfinite(displacement.z)) {
    logging::Warn("physics", "character move by a displacement that is not finite ignored");
    return flags_;
  }
  if (glm::length(displacement) < def_.minMoveDistance) {
    velocity_ = glm::vec3(0.0f);
    flags_ = wasGrounded ? kCollisionBelow : kCollisionNone;
    return flags_;
  }
  // Pushing out of overlaps costs a query per nearby body, so it runs when
  // something hints at one (a placement, a sweep that starts touching) and
  // every few moves for bodies that moved into the capsule.
  if (overlapCheck_ || (++moveCount_ % 8) == 0) {
    overlapCheck_ = false;
    Depenetrate();
  }
  // A push out of an overlap corrects the position; it is not motion the
  // character made, so it stays out of the velocity callers carry on with.
  const glm::vec3 afterPushOut = position_;

  const glm::vec3 horizontal = Flat(displacement);
  const bool walking = glm::dot(horizontal, horizontal) > 1e-10f;
  const float stepUp =
      walking && (wasGrounded || displacement.y <= 0.0f) ? std::max(def_.stepOffset, 0.0f) : 0.0f;

  const glm::vec3 beforeMove = position_;
  Passes(displacement, horizontal, walking, stepUp, wasGrounded);
  if (stepUp > 0.0f && !IsGrounded()) {
    // A step that does not end on ground is no step (the foot of a steep
    // slope, the edge of a drop): move again without it.
    position_ = beforeMove;
    flags_ = kCollisionNone;
    hits_.clear();
    Passes(displacement, horizontal, walking, 0.0f, wasGrounded);
  }

  SyncBody();
  velocity_ = dt > 0.0f ? (position_ - afterPushOut) / dt : glm::vec3(0.0f);
  if (listener_)
    for (const ControllerHit& h : hits_) listener_(h);
  return flags_;
}

void CharacterMover::Passes(glm::vec3 displacement, glm::vec3 horizontal, bool walking, float stepUp,
                            bool wasGrounded) {
  // Up: the rise of the step and any upward motion.
  const float up = stepUp + std::max(displacement.y, 0.0f);
  const float beforeUp = position_.y;
  if (up > 0.0f) Slide(kUp * up, Pass::Up, 0.0f);
  const float rose = position_.y - beforeUp;
  const float stepped = std::min(rose, stepUp);

  if (walking) Slide(horizontal, Pass::Side, 0.0f);

  // Down: back off the step, any downward motion, and a snap to the ground
  // while walking on it.
  const float down = stepped + std::max(-displacement.y, 0.0f);
  const float snap = wasGrounded && displacement.y <= 0.0f ? std::max(def_.stepOffset, 0.0f) : 0.0f;
  if (down > 0.0f || snap > 0.0f) Slide(-kUp * std::max(down, 1e-4f), Pass::Down, snap);
}

bool CharacterMover::SimpleMove(glm::vec3 speed, float dt) {
  if (dt <= 0.0f) return IsGrounded();
  if (IsGrounded() && verticalSpeed_ < 0.0f) verticalSpeed_ = 0.0f;
  verticalSpeed_ += world_.Gravity().y * dt;
  Move(glm::vec3(speed.x * dt, verticalSpeed_ * dt, speed.z * dt), dt);
  if (IsGrounded()) verticalSpeed_ = 0.0f;
  return IsGrounded();
}

}  // namespace engine
