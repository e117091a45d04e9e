#pragma once
#include <vector>

#include "engine/core/World.hpp"

namespace engine {

class ParticleSystem;

// Steps one world's particle systems after the late frame hooks and clears
// debug shapes whose time is over at the end of the frame.
class RenderSystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;
  static RenderSystem& Of(World& world);

  void Add(ParticleSystem& p);
  void Remove(ParticleSystem& p);
  void Step(float dt);

 private:
  World& world_;
  World::HookId stepHook_ = 0;
  World::HookId endHook_ = 0;
  std::vector<ParticleSystem*> particles_;
  std::size_t holes_ = 0;
  int stepping_ = 0;
};

}  // namespace engine
