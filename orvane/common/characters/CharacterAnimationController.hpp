#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/PoseWatch.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/VectorMath.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"

namespace orvane::common {

class CharacterCache;
class IMovementController;

struct IdleAnimationInfo {
  std::string StartTrigger;
  std::string EndTrigger;
  float Duration = 0.0f;  // seconds
  ENGINE_FIELDS(IdleAnimationInfo, StartTrigger, EndTrigger, Duration)
};

// Feeds the character's animator from its mover every frame (speed, turning,
// ground contact), plays special idles while it stands, and offers the calls
// by which the rest of the game animates it.
class CharacterAnimationController : public engine::Component {
 public:
  static constexpr int kSpeedSamples = 5;
  static constexpr float kStandingSpeed = 0.05f;

  CharacterAnimationController() = default;
  CharacterAnimationController(const CharacterAnimationController& o)
      : Component(o),
        deathVariants(o.deathVariants),
        specialIdleAnimations(o.specialIdleAnimations),
        specialIdleMinWait(o.specialIdleMinWait),
        specialIdleMaxWait(o.specialIdleMaxWait) {}
  CharacterAnimationController& operator=(const CharacterAnimationController& o) {
    deathVariants = o.deathVariants;
    specialIdleAnimations = o.specialIdleAnimations;
    specialIdleMinWait = o.specialIdleMinWait;
    specialIdleMaxWait = o.specialIdleMaxWait;
    return *this;
  }

  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTriggers();
  // A random death animation, not alive, no pending trigger, in that order.
  void SetDeath();
  // Ends standing, and a special idle that plays.
  void RegisterInteraction();

  // The value "HorizontalVelocity" takes for an animal at this average speed.
  float GaitValue(float averageSpeed) const;
  engine::Animator* GetAnimator() const { return animator_.Get(); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  int deathVariants = 0;
  std::vector<IdleAnimationInfo> specialIdleAnimations;
  float specialIdleMinWait = 0.0f;
  float specialIdleMaxWait = 0.0f;

 private:
  void FindAnimator();
  // The mover the character's cache gives, kept while it lives (the cache
  // too keeps a living one) and asked for again once it is gone.
  IMovementController* Mover(CharacterCache& cache) {
    return moverComponent_.Get() ? mover_ : FindMover(cache);
  }
  [[gnu::noinline]] IMovementController* FindMover(CharacterCache& cache);
  void OnCharacterInitialized(const std::shared_ptr<SpecificCharacterData>& data);
  // Sets the speed, turning and ground contact parameters and notes them.
  void WriteParameters(engine::Animator& a, float horizontal, float angular, bool grounded);
  // Plays the special idles of a character standing; it has some.
  void SpecialIdleStep(float dt);
  int ChooseSpecialIdle();

  const int horizontalVelocityId_ = engine::Animator::StringToHash("HorizontalVelocity");
  const int groundedId_ = engine::Animator::StringToHash("IsGrounded");
  const int angularSpeedId_ = engine::Animator::StringToHash("AngularSpeed");
  const int deathVariantId_ = engine::Animator::StringToHash("DeathVariant");

  engine::Ref<CharacterCache> cache_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::Component> moverComponent_;
  IMovementController* mover_ = nullptr;
  std::shared_ptr<SpecificCharacterData> characterData_;
  float idleWait_ = 0.0f;
  float idleTime_ = 0.0f;
  float specialIdleTime_ = 0.0f;
  int currentSpecialIdle_ = -1;
  int lastSpecialIdleIndex_ = -1;
  std::array<float, kSpeedSamples> speedSamples_{};
  int oldestSample_ = 0;
  float averageSpeed_ = 0.0f;
  // The character's up and forward directions, and the pose they were
  // worked out from.
  engine::PoseWatch directionsWatch_;
  glm::vec3 up_{0.0f, 1.0f, 0.0f};
  glm::vec3 forward_{0.0f, 0.0f, 1.0f};
  // The last velocity seen, with its speed along the ground and the sign of
  // its way (backward: -1), while the directions stayed as they were.
  struct GroundSpeed {
    glm::vec3 velocity{0.0f};
    float speed = 0.0f;
    float sign = 1.0f;
    bool known = false;
  };
  GroundSpeed ground_;
  float turning_ = 0.0f;
  // What the last write set, on which animator, and that animator's count
  // of parameter changes right after.
  struct Written {
    const engine::Animator* to = nullptr;
    std::uint32_t changes = 0;
    float horizontal = 0.0f;
    float angular = 0.0f;
    bool grounded = false;
    // Whether a's parameters are still as that write left them with these
    // very values (bit for bit), so that writing them again would change
    // nothing.
    bool Holds(const engine::Animator& a, float h, float turn, bool ground) const {
      return to == &a && changes == a.ParameterChanges() && engine::vec::SameBits(horizontal, h) &&
             engine::vec::SameBits(angular, turn) && grounded == ground;
    }
  };
  Written written_;
  bool reportedNoMover_ = false;

  ENGINE_FIELDS(CharacterAnimationController, deathVariants, specialIdleAnimations, specialIdleMinWait,
                specialIdleMaxWait)
};

}  // namespace orvane::common
