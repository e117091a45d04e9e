#pragma once
#include <string_view>

#include "engine/render/Renderer.hpp"

namespace orvane::gralmok {

// The material property a character's skin texture goes to.
inline constexpr std::string_view kMainTextureProperty = "_MainTex";

// Gives the renderer's own material (a new one when it has none) the
// texture as its main texture, so other users of the shared material keep theirs.
void PaintMainTexture(engine::Renderer& renderer, std::string_view texture);

}  // namespace orvane::gralmok
