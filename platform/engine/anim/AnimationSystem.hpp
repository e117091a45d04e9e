#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/World.hpp"

namespace engine {

class Animator;
class AnimationPlayer;

// Steps the animators and animation players of one world after the late frame
// hooks, on the world's scaled frame time. Components add themselves while
// they are switched on.
class AnimationSystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  static AnimationSystem& Of(World& world);

  void Add(Animator& a);
  void Remove(Animator& a);
  void Add(AnimationPlayer& p);
  void Remove(AnimationPlayer& p);

  // Advances everything by dt seconds (the frame hook passes the frame time).
  void Step(float dt);

  std::size_t AnimatorCount() const { return animators_.size() - holes_; }

 private:
  void Compact();
  template <class T>
  static void AddTo(std::vector<T*>& list, T& item);
  template <class T>
  static void RemoveFrom(std::vector<T*>& list, T& item, bool stepping, std::size_t& holes);
  template <class T>
  static void CompactList(std::vector<T*>& list, std::size_t& holes);

  World& world_;
  World::HookId hook_ = 0;
  std::vector<Animator*> animators_;  // null: removed while stepping
  std::vector<AnimationPlayer*> players_;
  std::size_t holes_ = 0;
  std::size_t playerHoles_ = 0;
  int stepping_ = 0;
};

}  // namespace engine
