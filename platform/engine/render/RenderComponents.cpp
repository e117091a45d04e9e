/*
 * Gathers the component registrations of the drawing types in one source file, at namespace scope.
 */
#include "engine/render/RenderComponents.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/BloomEffect.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Projector.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

namespace engine {

ENGINE_COMPONENT(Camera);
ENGINE_COMPONENT(BloomEffect);
ENGINE_COMPONENT(Renderer);
ENGINE_COMPONENT(MeshFilter);
ENGINE_COMPONENT(MeshRenderer);
ENGINE_COMPONENT(SkinnedMeshRenderer);
ENGINE_COMPONENT(Projector);
ENGINE_COMPONENT(ParticleSystem);

// The body is empty because the registrations stand outside it; a call refers to this source file,
// which makes a linker take it in from a static library.
void RegisterRenderComponents() {}

}  // namespace engine
