/*
 * Writes a skin texture into a renderer's material, first assigning a new one if there is none.
 */
#include "orvane/game/ui/SkinPainting.hpp"

#include <memory>

#include "engine/render/Material.hpp"

namespace orvane::gralmok {

void PaintMainTexture(engine::Renderer& renderer, std::string_view texture) {
  engine::Material* material = renderer.GetMaterial();
  if (!material) {
    renderer.SetSharedMaterial(std::make_shared<engine::Material>());
    // Read back, so the texture goes to the material the renderer hands out.
    material = renderer.GetMaterial();
  }
  if (material) material->SetTexture(kMainTextureProperty, texture);
}

}  // namespace orvane::gralmok
