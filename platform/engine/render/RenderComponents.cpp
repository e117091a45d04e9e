#include "engine/render/RenderComponents.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/BloomEffect.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Projector.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

ENGINE_COMPONENT(Camera);
ENGINE_COMPONENT(BloomEffect);
ENGINE_COMPONENT(Renderer);
ENGINE_COMPONENT(Projector);
ENGINE_COMPONENT(ParticleSystem);

void RegisterRenderComponents() {}

}  // namespace engine
